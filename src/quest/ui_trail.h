#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui::Common {

// The trail screen (Ui_Trail): the player stands at a trail's marker and
// confirms the arrival; a reached trail shows its done look with a spinning
// decoration. The reward is claimed in the quest book.
class UITrail : public UiBase {
 public:
  static constexpr float kSpinSeconds = 3.0f;

  static void Build(engine::GameObject& root);

  void SetTrailArea(std::int32_t trailGroup);
  // The trail's state, or the screen closed with a toast when the trail is
  // not the player's.
  void SetButton();
  void OnClickTrailConfirmButton();
  void OnClickCloseButton() { CloseUI(); }
  void CloseUI();
  void StartConfirmEffect();

  void SetInit() override;
  void CloseLayer() override;
  void BackEvent() override { UiBase::BackEvent(); }

  engine::Handle<engine::ui::Text> _txt_Info1;
  engine::Handle<engine::ui::Text> _txt_Info2;
  engine::Handle<engine::ui::Text> _txt_Trail_Name;
  engine::Handle<engine::GameObject> _obj_Confirm_Button;
  engine::Handle<engine::GameObject> _obj_Confirm_Image;
  engine::Handle<engine::GameObject> _obj_Done_Button;
  engine::Handle<engine::GameObject> _obj_Done_Image;
  engine::Handle<engine::GameObject> _obj_Effect;
  std::int32_t _current_Trail_Num = -1;
  std::optional<engine::tween::Tween> rotateTween;
};

}  // namespace zarvo::vrell::Ui::Common
