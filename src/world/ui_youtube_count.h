#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui {

// The panel over a full-screen video: its button ends the video. For a
// counted quest video the button stays locked while the seconds count down,
// so the reward is asked for only once the video has run; for a guide video
// it is free at once.
class UIYoutubeCount : public Common::UiBase {
 public:
  static void Build(engine::GameObject& root);

  // Locks the button and counts `seconds` down, one a second; the button is
  // freed one second after the count shows 0.
  void SetCount(std::int32_t seconds, std::function<void()> endAction);
  // The button free at once, with the guide hint.
  void SetGiude(std::function<void()> endAction);
  void EndYoutube();
  // The end action, then the panel closes.
  void OnClickReward();
  void SetInit() override;
  // Always leaves the button freed.
  void CloseLayer() override;
  // Ends the video like the button, but only once the button is free.
  void BackEvent() override;

  engine::Handle<engine::ui::Button> _btn_Reward;
  engine::Handle<engine::ui::Text> _txt_Button;
  engine::Handle<engine::ui::Image> _img_Button;
  std::shared_ptr<engine::Sprite> _spr_Enable;
  std::shared_ptr<engine::Sprite> _spr_Disable;
  engine::Handle<engine::GameObject> _obj_Disable;
  engine::Handle<engine::GameObject> _obj_Enable;
  engine::Handle<engine::GameObject> _obj_Guide;
  std::int32_t Second = 0;  // seconds left

 protected:
  void OnDisable() override;

 private:
  void SetButton(bool enable);
  void StartCount();
  void StopCount();
  void CountStep();

  std::function<void()> _end_callback;
  std::optional<std::uint64_t> _countdown;
};

}  // namespace zarvo::vrell::Ui
