#pragma once

#include "platform/engine/engine.h"
#include "platform/engine/video_player.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"

namespace zarvo::vrell::Ui {

// A loading view: a video shown in a raw image once its player is prepared,
// a progress bar and an info text.
class UiLoading : public engine::Component {
 public:
  engine::Handle<engine::ui::RawImage> _imgScreen;
  engine::Handle<engine::VideoPlayer> _videoPlayer;
  engine::Handle<engine::ui::Image> _img_barPer;
  engine::Handle<engine::ui::Text> _txtInfo;

  // Prepares the clip, looking every half second, and shows the player's
  // picture once it is prepared.
  engine::Routine PrepareVideo();
  // Only on a prepared player.
  void PlayVideo();
  void StopVideo();
  // The bar's fill.
  void UpDatePer(float fraction);

 protected:
  void Start() override;
};

}  // namespace zarvo::vrell::Ui
