#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/sprite.h"
#include "platform/engine/vector2.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle.h"
#include "src/data/opening_slide_table.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui::Common {

// The opening slides (Pop_Slider), shown at world entry and from the guide:
// arrows move a strip of pictures one slide at a time, dots mark the current
// slide, and a switch stops the slides from opening at world entry.
class PopSlider : public UiBase {
 public:
  // The layout's picture slots and dots; slides beyond them are not shown.
  static constexpr int kSlots = 5;
  static constexpr float kMoveSeconds = 0.3f;

  static void Build(engine::GameObject& root);

  // Refills the slides from the table and starts at the first; without
  // slides the pop-up closes.
  void SetInit() override;
  void OnClickLeftButton();
  void OnClickRightButton();
  // On: the slides no longer open at world entry.
  void OnValueChangeToggle(bool isOn);
  void OnClickClose() { CloseUI(); }
  void CloseUI() { CloseLayer(); }
  void CloseLayer() override;

  std::int64_t cur_image_index = 0;
  engine::Vector2 v_Slide{888, 0};

 private:
  void Move(int step);
  void OnMoved(int step);
  bool HasSlide(std::int64_t index) const { return table_Slider.contains(index); }
  void ShowPicture(std::int64_t index);
  void ClearPicture(std::int64_t index);
  void SetDot(std::int64_t index, bool current);

  engine::Handle<engine::ui::Button> btn_Left;
  engine::Handle<engine::ui::Button> btn_Right;
  std::shared_ptr<engine::Sprite> spr_Enable;
  std::shared_ptr<engine::Sprite> spr_Disable;
  engine::Handle<engine::ui::RectTransform> rect_ImageGroup;
  engine::Handle<engine::ui::Toggle> toggle_ShowAgain;
  std::vector<engine::Handle<engine::ui::Image>> img_dots;
  std::vector<engine::Handle<engine::ui::Image>> target_images;
  std::map<std::int64_t, Data::OpeningSlideTable> table_Slider;
  engine::tween::Tween tween_Move;
  bool _setUp = false;  // the switch writes only once the opening has set it
};

}  // namespace zarvo::vrell::Ui::Common
