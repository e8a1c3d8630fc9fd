#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace zarvo::vrell::Ui::Common {

// The mini map: building icons that show their name on a tap, and the
// quest-man and trail marker slots the quest situation fills.
class Game_Hud_MiniMap : public engine::Component {
 public:
  // The icons by the number a tap passes, with their label keys.
  static constexpr int kIcons = 19;
  static const std::array<const char*, kIcons> kIconNames;
  static const std::array<const char*, kIcons> kIconKeys;
  // The partner bank's icon, the bank trail's fixed marker.
  static constexpr std::size_t kBankIcon = 3;

  Game_Hud_MiniMap() : Component(false) {}

  // The panel's widgets under parent, in an object named "Game_Hud_MiniMap".
  static Game_Hud_MiniMap& Build(engine::GameObject& parent, int questManSlots = 0, int trailSlots = 0);

  // Shows the label at the icon with its name; a number without an icon
  // shows the label where it stands.
  void OnClickBuildingIcon(std::int32_t number);
  void OnClickCloseIcon();

  std::vector<engine::Handle<engine::GameObject>> obj_Quest_Man;
  std::vector<engine::Handle<engine::ui::RectTransform>> rect_Quest_Man;
  std::vector<engine::Handle<engine::ui::Image>> img_Quest_Man;
  std::vector<engine::Handle<engine::GameObject>> obj_Trails;
  std::vector<engine::Handle<engine::ui::RectTransform>> rect_Trails;
  std::vector<engine::Handle<engine::ui::Image>> img_Trail;
  std::array<engine::Handle<engine::ui::RectTransform>, kIcons> _icons;
  engine::Handle<engine::ui::RectTransform> _rect_Icon_Name;
  engine::Handle<engine::ui::Text> _txt_Icon_Name;
  engine::Handle<engine::GameObject> _obj_Icon_CloseBtn;

 protected:
  void OnEnable() override { OnClickCloseIcon(); }
  void OnDisable() override { OnClickCloseIcon(); }
};

}  // namespace zarvo::vrell::Ui::Common
