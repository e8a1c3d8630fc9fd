#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui {

// The town areas by letter.
enum class Town_Childs : std::int32_t {
  Town_Child_A = 0,
  Town_Child_B = 1,
  Town_Child_C = 2,
  Town_Child_D = 3,
  Town_Child_E = 4,
  Town_Child_F = 5,
  Town_Child_G = 6,
  Town_Child_H = 7,
};

// One town of the picker: its sold and all parcels; a press enters it.
class Ui_Town_Select_Btn : public engine::Component {
 public:
  Ui_Town_Select_Btn() : Component(false) {}

  static Ui_Town_Select_Btn& Build(engine::GameObject& parent, std::string name);

  void SetButton(Town_Childs town, std::function<void()> close);
  // The parcel counts again.
  void RefreshData();
  // Enters the town building of that number.
  static void GoTownAction(std::int32_t town);

  Town_Childs _tonwType = Town_Childs::Town_Child_A;
  engine::Handle<engine::ui::Text> txtRemain;
  engine::Handle<engine::ui::Text> txtPopulation;
  engine::Handle<engine::ui::Button> _btn;
};

// The portal panel: the eight towns; a choice opens that area's town map.
class PopPortalSelect : public engine::Component {
 public:
  static constexpr std::array<const char*, 8> TownName = {"A", "B", "C", "D", "E", "F", "G", "H"};

  PopPortalSelect() : Component(false) {}

  static PopPortalSelect& Build(engine::GameObject& parent);

  void SetInit();
  void SetLocal();
  void OnclickEvent(std::int32_t area);

  engine::Handle<engine::ui::Text> _txtTitle;
  engine::Handle<engine::ui::Text> _txtPortalInfo;
  std::vector<engine::Handle<engine::ui::Text>> _listPortalText;
  std::vector<engine::Handle<engine::ui::Button>> _listPortals;
  engine::Handle<engine::ui::Button> _btnClose;
};

// The town picker (Ui_Quest_Map_Select_new): towns A, B and E with their
// parcel counts, and the portal panel to every town.
class Ui_Town_Select : public Common::UiBase {
 public:
  static void Build(engine::GameObject& root);

  void SetInit() override;
  // A reopening counts the parcels again and shows the towns, the portals
  // closed.
  void SetInitData() override;
  void OnClickOpenPortal(bool open);

 private:
  std::vector<engine::Handle<Ui_Town_Select_Btn>> _listTownSelects;
  engine::Handle<engine::ui::Button> _btnClose;
  engine::Handle<PopPortalSelect> _portal;
};

}  // namespace zarvo::vrell::Ui
