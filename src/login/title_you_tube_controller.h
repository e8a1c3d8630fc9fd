#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/video_player.h"
#include "src/data/e_picture_address_location.h"

namespace zarvo::vrell::GameManager {

enum class YouTubeState : std::int32_t {
  YouTubeState_None = 0,
  YouTubeState_Play = 1,
  YouTubeState_Pause = 2,
  YouTubeState_Stop = 3,
};

// The native login's title video: the two video buttons of the sign-in title
// screen open it over the screens; closing it brings the title music back.
class TitleYouTubeController : public engine::Component {
 public:
  TitleYouTubeController() : Component(false) {}

  // Under `root`: the player "youtubePlayer", the close button "objBtnClose",
  // the touch area "btnTouch", the pause mark "objPause" and the loading
  // mark "objStartRead".
  static TitleYouTubeController& Build(engine::GameObject& root);

  void Init();
  void SetYouTubeURL(Common::E_PICTURE_ADDRESS_LOCATION location);
  void OnClickTouch();
  void YouTubePlay();
  void YouTuvePause();
  void CallBackvideoPlayStart();
  void YouTubePlayerCloseOn();
  void OnClickClose();

  engine::Handle<engine::VideoPlayer> youtubePlayer;
  engine::Handle<engine::GameObject> objBtnClose;
  engine::Handle<engine::GameObject> objPause;
  engine::Handle<engine::GameObject> objStartRead;
  YouTubeState youTubeState = YouTubeState::YouTubeState_None;
  std::string strYouTubeURL;

 private:
  bool _isStartRegistered = false;
};

}  // namespace zarvo::vrell::GameManager
