#pragma once

#include <functional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/video_player.h"

namespace zarvo::vrell::World {

// The screen side of the world scene, one instance. Here: the world's
// full-screen video advert and the way back to the world when it ends.
class Game_World : public engine::Component {
 public:
  using Action = std::function<void()>;

  static inline engine::Handle<Game_World> _inst;

  Game_World() : Component(false) {}

  // Takes the main camera while unset, forgets the end action and puts the
  // full-screen player away.
  void SetInit();
  // Plays the world's advert full screen: every screen closes, the main
  // camera and the music stop and the UI state is video playback. The end
  // action, which may be empty, runs when the advert ends.
  void ShowYouTubeAd(Action endCallback);
  // The end of the full-screen video: back to the world with the HUD, the
  // main camera and the world music; the player is put away 0.5 s later.
  void OnFinishYoutube();
  // Hides the full-screen player.
  void CloseYoutube();

  // Scene values: the full-screen player, and the advert's address, a
  // setting of the build.
  engine::Handle<engine::VideoPlayer> _adYoutubeCtr;
  std::string strAdVideoUrl = "https://vrell.example/ad";

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static constexpr float kCloseDelaySeconds = 0.5f;

  engine::Handle<engine::GameObject> _mainCam;
  Action _actYoutubeFinishCallback;
};

}  // namespace zarvo::vrell::World
