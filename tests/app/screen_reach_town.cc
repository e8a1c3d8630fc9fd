// The town's, the house's and the yard's screens as a player opens them:
// the town picker and its portals, the town map's screen with its
// favourites, a parcel's panel and the search, the house HUD (alone and over
// a portal's map), and the yard HUD in each of its modes with its pop-ups
// and its shop.
#include <gtest/gtest.h>

#include <string>

#include "app/headless_road.h"
#include "platform/engine/camera.h"
#include "platform/engine/transform.h"
#include "platform/ui/touch_screen.h"
#include "src/data/game_datas.h"
#include "src/net/net_protocol_mgr.h"
#include "src/town/forecourt_manager.h"
#include "src/town/forecourt_object.h"
#include "src/town/game_town.h"
#include "src/town/game_town_tiles.h"
#include "src/town/ui_forecourt_hud.h"
#include "src/ui/ui_root.h"
#include "tests/app/screen_reach.h"

namespace zarvo::vrell::testing {

namespace {

using Common::Ui_Type;
using engine::GameObject;

const std::string kHud = app::road::kHud;
const std::string kPicker = "uiParentTop/Ui_Quest_Map_Select_new";
const std::string kTown = "uiParentTop/UI_Town_new";
const std::string kHouse = "uiParentTop/Ui_House_new";
const std::string kYard = "uiParentTop/UI_Forecourt_Hud";
const std::string kShop = "uiParentPopup/UI_YardShop_Main";
const std::string kSlides = "uiParentPopup/Pop_Slider";
// More favourites than the town screen's list shows at once.
constexpr int kFavorites = 12;

bool MapShown(int area) {
  Ui::Game_Town* town = Ui::Game_Town::inst.get();
  engine::Transform* tiles = town ? town->transform().Find("TownMap/TownTiles") : nullptr;
  auto* view = tiles ? tiles->gameObject().GetComponent<Ui::GameTownTiles>() : nullptr;
  return view && Shown(kTown) && view->_townTileMaps[static_cast<std::size_t>(area)]->gameObject().activeInHierarchy();
}

// The player's favourites of an area, as the world login brings them, and
// the own parcel there, so that the town screen shows its list and its way
// home.
void FavoritesAndParcelIn(std::uint16_t area) {
  Data::GameDatas& datas = Data::GameDatas::Instance();
  for (int i = 0; i < kFavorites; ++i) {
    datas.AddFavoriteTileData(
        Shared::Town_Position(area, static_cast<std::uint16_t>(i % 10), static_cast<std::uint16_t>(2 + i / 10)));
  }
  datas.SetMyTown(Shared::Town_Position(area, 5, 5));
}

// The map of one of the picker's towns ("Town_A", area 0; "Town_B", 1),
// through the HUD's town button.
bool OpenTown(ScreenReachTest& test, const std::string& town, int area) {
  if (!InTheWorld(test)) return false;
  if (!ScreenReachTest::Tap(kHud + "/btn_SelectTown") || !ScreenReachTest::Tap(kPicker + "/" + town)) return false;
  return test.RunUntil([area] { return MapShown(area) && Idle(); });
}

// The own house, home through the town screen's button.
bool EnterOwnHouse(ScreenReachTest& test) {
  FavoritesAndParcelIn(0);
  if (!OpenTown(test, "Town_A", 0) || !ScreenReachTest::Tap(kTown + "/_btnGoHome")) return false;
  return test.RunUntil([] { return Shown(kHouse + "/_btnYard") && Idle(); });
}

bool EnterYard(ScreenReachTest& test) {
  if (!EnterOwnHouse(test) || !ScreenReachTest::Tap(kHouse + "/_btnYard")) return false;
  return test.RunUntil([] { return Shown(kYard + "/_obj_NormalMode") && Idle(); });
}

bool EnterYardEditor(ScreenReachTest& test) {
  return EnterYard(test) && ScreenReachTest::Tap(kYard + "/_btn_Mode") &&
         Shown(kYard + "/_obj_MakeMode/_obj_Contents") != nullptr;
}

}  // namespace

std::vector<ScreenCase> TownScreenCases() {
  const auto world = ScreenCase::From::World;
  return {
      {"Town_Picker", {Ui_Type::Ui_Town_Select_Map}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         if (!InTheWorld(test)) return nullptr;
         return ScreenReachTest::Tap(kHud + "/btn_SelectTown") ? Shown(kPicker) : nullptr;
       }},
      {"Town_PickerPortals", {Ui_Type::Ui_Town_Select_Map}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         if (!InTheWorld(test)) return nullptr;
         if (!ScreenReachTest::Tap(kHud + "/btn_SelectTown") || !ScreenReachTest::Tap(kPicker + "/_btnPortal")) {
           return nullptr;
         }
         return Shown(kPicker + "/PopPortalSelect");
       }},
      // The HUD's full map, whose toggles and zoom the town builds into it.
      {"Town_HudFullMap", {}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         if (!InTheWorld(test) || !ScreenReachTest::Tap(kHud + "/obj_MiniMapFrame/_btnMiniMap")) return nullptr;
         return Shown(kHud + "/_objFullMap/Game_Hud_FullMap");
       }},
      {"Town_Map", {Ui_Type::Ui_Town}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         FavoritesAndParcelIn(0);
         return OpenTown(test, "Town_A", 0) ? Shown(kTown) : nullptr;
       }},
      // A neighbour's parcel of town B: its owner comes from the server.
      {"Town_MapParcel", {Ui_Type::Ui_Town}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         FavoritesAndParcelIn(1);
         if (!OpenTown(test, "Town_B", 1) || !test.TouchLot(2, 0)) return nullptr;
         if (!test.RunUntil([] { return Shown(kTown + "/_Information_Group/_btn_Visit") && Idle(); })) return nullptr;
         return Shown(kTown);
       }},
      {"Town_MapSearch", {Ui_Type::Ui_Town}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         if (!OpenTown(test, "Town_A", 0) || !ScreenReachTest::Tap(kTown + "/_btn_Search")) return nullptr;
         return Shown(kTown + "/_Search_Group");
       }},
      // A portal opens the map with the house HUD over it: the town screen's
      // controls stay clear of the HUD's, and the HUD's of the screen's.
      {"Town_MapThroughAPortal", {Ui_Type::Ui_Town}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         FavoritesAndParcelIn(3);
         if (!InTheWorld(test)) return nullptr;
         if (!ScreenReachTest::Tap(kHud + "/btn_SelectTown") || !ScreenReachTest::Tap(kPicker + "/_btnPortal") ||
             !ScreenReachTest::Tap(kPicker + "/PopPortalSelect/Portal_3")) {
           return nullptr;
         }
         if (!test.RunUntil([] { return MapShown(3) && Shown(kHouse) && Idle(); })) return nullptr;
         return Shown(kTown);
       }},
      {"House_OverAPortalsMap", {Ui_Type::Ui_House}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         FavoritesAndParcelIn(3);
         if (!InTheWorld(test)) return nullptr;
         if (!ScreenReachTest::Tap(kHud + "/btn_SelectTown") || !ScreenReachTest::Tap(kPicker + "/_btnPortal") ||
             !ScreenReachTest::Tap(kPicker + "/PopPortalSelect/Portal_3")) {
           return nullptr;
         }
         if (!test.RunUntil([] { return MapShown(3) && Shown(kHouse) && Idle(); })) return nullptr;
         return Shown(kHouse);
       }},
      {"House_Own", {Ui_Type::Ui_House}, world, false,
       [](ScreenReachTest& test) -> GameObject* { return EnterOwnHouse(test) ? Shown(kHouse) : nullptr; }},
      {"Yard", {Ui_Type::UI_Forecourt_HUD}, world, false,
       [](ScreenReachTest& test) -> GameObject* { return EnterYard(test) ? Shown(kYard) : nullptr; }},
      {"Yard_Goods", {Ui_Type::UI_Forecourt_HUD}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         if (!EnterYard(test) || !ScreenReachTest::Tap(kYard + "/_btn_Goods")) return nullptr;
         return Shown(kYard + "/_obj_GoodsPopup");
       }},
      {"Yard_Editor", {Ui_Type::UI_Forecourt_HUD}, world, false,
       [](ScreenReachTest& test) -> GameObject* { return EnterYardEditor(test) ? Shown(kYard) : nullptr; }},
      {"Yard_EditorPlacing", {Ui_Type::UI_Forecourt_HUD}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         if (!EnterYardEditor(test) || !ScreenReachTest::Tap(kYard + "/_obj_MakeMode/_obj_Contents/_btn_Cube_1")) {
           return nullptr;
         }
         return Shown(kYard + "/_obj_MakeMode/_obj_Locker_Object_UI") ? Shown(kYard) : nullptr;
       }},
      // A placed object held until it is picked up to be moved.
      {"Yard_EditorMoving", {Ui_Type::UI_Forecourt_HUD}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         const std::string make = kYard + "/_obj_MakeMode";
         if (!EnterYardEditor(test) || !ScreenReachTest::Tap(make + "/_obj_Contents/_btn_Cube_1")) return nullptr;
         auto* hud = Ui::UiRoot::inst->UiGet<Ui::UIForecourtHUD>(Ui_Type::UI_Forecourt_HUD);
         ForecourtManager* editor = hud ? hud->manager() : nullptr;
         if (editor == nullptr) return nullptr;
         const engine::Vector3 cell = editor->_canMake_position;
         if (!ScreenReachTest::Tap(make + "/_obj_Locker_Object_UI/_btn_Confirm")) return nullptr;
         const ForecourtObject* placed = editor->ObjectAt(cell);
         if (placed == nullptr || engine::Camera::main() == nullptr) {
           ADD_FAILURE() << "no object placed at the yard's cell";
           return nullptr;
         }
         const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(placed->transform().position() +
                                                                               engine::Vector3(0, 0.5f, 0));
         // The finger comes down on the object once the touches of the taps
         // above have reached the yard's own input, a frame for each press
         // and each release.
         test.RunFor(20);
         engine::ui::TouchScreen::Down(0, {at.x, at.y});
         test.RunFor(30);
         EXPECT_TRUE(Shown(make + "/_obj_Placed_Object_UI")) << "the hold at (" << at.x << ", " << at.y << ") on "
                                                             << placed->GetObjectID() << " picked nothing up";
         engine::ui::TouchScreen::Up(0, {at.x, at.y});
         test.RunFor(2);
         return Shown(make + "/_obj_Placed_Object_UI") ? Shown(kYard) : nullptr;
       }},
      {"Yard_EditorLocker", {Ui_Type::UI_Forecourt_HUD}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         if (!EnterYardEditor(test) || !ScreenReachTest::Tap(kYard + "/_obj_MakeMode/_obj_Contents/_btn_Locker")) {
           return nullptr;
         }
         return Shown(kYard + "/_obj_Locker_Popup");
       }},
      {"Yard_Shop", {Ui_Type::UI_YardShop_Main}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         if (!EnterYard(test) || !ScreenReachTest::Tap(kYard + "/_btn_YardShop")) return nullptr;
         return Shown(kShop);
       }},
  };
}

}  // namespace zarvo::vrell::testing
