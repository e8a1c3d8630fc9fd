#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/sprite.h"
#include "platform/engine/vector2.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace zarvo::vrell::Ui::Common {

// The full map panel: the world's icons in six switchable groups, each with a
// sliding knob, and a zoom slider under which the icons keep their size.
class Game_Hud_FullMap : public engine::Component {
 public:
  // The groups in the order of their toggles, knobs and bars.
  enum Group { All = 0, Town, Finance, Resource, Fishing, ESG, kGroups };
  // How long a knob slides.
  static constexpr float kSlideSeconds = 0.3f;

  Game_Hud_FullMap() : Component(false) {}

  // The panel's widgets under parent, in an object named "Game_Hud_FullMap".
  static Game_Hud_FullMap& Build(engine::GameObject& parent);

  // Every group on, its knob at the left and its bar lit.
  void ResetToggles();
  void OnValueChange_All(bool value);
  void OnValueChange_Town(bool value);
  void OnValueChange_Finance(bool value);
  void OnValueChange_Resource(bool value);
  void OnValueChange_Fishing(bool value);
  void OnValueChange_ESG(bool value);
  void OnSliderChange(float value);

  std::array<engine::Handle<engine::ui::Toggle>, kGroups> _toggles;
  std::array<engine::Handle<engine::ui::Image>, kGroups> _img_Bars;
  std::array<engine::Handle<engine::ui::RectTransform>, kGroups> _rect_Bars;
  // The icons of each group but All; the hotel stands in All alone.
  std::array<std::vector<engine::Handle<engine::ui::RectTransform>>, kGroups> _groupIcons;
  engine::Handle<engine::ui::RectTransform> _rect_Hotel;
  std::shared_ptr<engine::Sprite> _spr_Enable;
  std::shared_ptr<engine::Sprite> _spr_Disable;
  engine::Handle<engine::ui::Slider> _slider;
  engine::Handle<engine::Transform> _trans_Content;
  engine::Handle<engine::Transform> _trans_Icon_Panel;
  float _slider_Value = 1;

  engine::Vector2 _vec_Left{-22, 0};
  engine::Vector2 _vec_Right{22, 0};
  engine::Vector2 _end_Position;

 protected:
  void OnEnable() override { ResetToggles(); }

 private:
  void ShowGroup(Group group, bool value);
  void SlideBar(Group group, bool value);
};

}  // namespace zarvo::vrell::Ui::Common
