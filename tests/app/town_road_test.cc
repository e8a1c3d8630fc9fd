// The assembled client in the town: the town picker's portal opens the map
// of an area with the devserver's sold parcels; a free parcel touched on it
// is bought, the sale comes back from the world hub, the new house opens
// with its HUD and leads into the yard, whose HUD switches the world camera
// and whose way out ends the own room; another player's house is visited;
// the picker and the portals; and the way back into the world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/headless_player.h"
#include "app/headless_road.h"
#include "platform/engine/camera.h"
#include "platform/engine/color.h"
#include "platform/engine/tilemap.h"
#include "platform/ui/text.h"
#include "src/core/command_mgr.h"
#include "src/core/game_state_mgr.h"
#include "src/data/game_datas.h"
#include "src/data/player_data.h"
#include "src/net/net_protocol_mgr.h"
#include "src/town/game_town.h"
#include "src/town/game_town_tiles.h"
#include "src/town/forecourt_manager.h"
#include "src/town/ui_forecourt_hud.h"
#include "src/ui/ui_root.h"
#include "src/world/camera_control.h"
#include "src/world/game_state_world.h"
#include "src/world/game_world.h"
#include "tests/app/client_fixture.h"

namespace zarvo::vrell {
namespace {

using brenn::system::CommandInfo;
using brenn::system::CommandMgr;
using brenn::system::CommandType;

constexpr const char* kMainHud = "uiParentTop/UI_Main_Hud_New";
constexpr const char* kTown = "uiParentTop/UI_Town_new";
constexpr const char* kHouse = "uiParentTop/Ui_House_new";
constexpr const char* kYard = "uiParentTop/UI_Forecourt_Hud";
constexpr const char* kPicker = "uiParentTop/Ui_Quest_Map_Select_new";
constexpr const char* kBox = "uiParentPopup/Ui_PopupLayerBack";
constexpr const char* kNotice = "uiParentPopup/UI_Quest_GetNotice_Popup";
constexpr const char* kSlides = "uiParentPopup/Pop_Slider";

class TownRoadTest : public testing::ClientRoadTest {
 protected:
  TownRoadTest() {
    CommandMgr::Instance().AddListener({this, this, [this](CommandInfo command) { commands.push_back(command); }});
  }

  static std::string TextAt(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    auto* text = object ? object->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text() : "<no text at " + path + ">";
  }
  // `card`: the account holds the identity card, which the world login brings.
  bool EnterWorld(bool card = false) {
    if (!ReachLobby() || !SignInOnPage()) return false;
    if (card) server().id_cards.Grant(server().accounts.AccountById(kId)->usn);
    if (!ReachWorld() || !WorldLoadEnded()) return false;
    if (!RunUntil([&] { return Shown(kMainHud) && !net::NetProtocolMgr::Instance().Mute; })) return false;
    // The greeting slides the world opens with, put away as a player would.
    if (Shown(kSlides) && !Tap(std::string(kSlides) + "/btn_Close")) return false;
    return RunUntil([&] { return !Shown(kSlides) && !net::NetProtocolMgr::Instance().Mute; });
  }
  // Town D's map through the HUD's town picker and its portal.
  bool OpenTownD() {
    if (!Tap(std::string(kMainHud) + "/btn_SelectTown") || !Tap(std::string(kPicker) + "/_btnPortal") ||
        !Tap(std::string(kPicker) + "/PopPortalSelect/Portal_3")) {
      return false;
    }
    return MapShown(3);
  }
  // The area's map on screen once its sold parcels came.
  bool MapShown(int area) {
    return RunUntil([&] {
      Ui::Game_Town* town = Ui::Game_Town::inst.get();
      engine::Transform* tiles = town ? town->transform().Find("TownMap/TownTiles") : nullptr;
      auto* view = tiles ? tiles->gameObject().GetComponent<Ui::GameTownTiles>() : nullptr;
      return view && Shown(kTown) && view->_townTileMaps[static_cast<std::size_t>(area)]->gameObject().activeInHierarchy();
    });
  }
  static std::string ColorAt(int area, int x, int y) {
    auto* view = Ui::Game_Town::inst->transform().Find("TownMap/TownTiles")->gameObject().GetComponent<Ui::GameTownTiles>();
    return engine::ColorUtility::ToHtmlStringRGB(
        view->_townTileMaps[static_cast<std::size_t>(area)]->GetColor(engine::Vector3Int(x, y, 0)));
  }
  static bool BackInTheField() {
    return Shown(kMainHud) && Player::PlayerData::Instance().actor_stat.room_type == Shared::eRoomtype::Field;
  }
  // Town D's free parcel (5, 2) chosen and bought with the identity card;
  // the map stays open behind the sale's notice, which is declined.
  bool BuyParcelInTownD() {
    if (!OpenTownD() || !TouchLot(5, 2)) return false;
    if (!Tap(std::string(kTown) + "/_Information_Group/_btn_Select") || !Tap(std::string(kBox) + "/btnDoubleOk")) {
      return false;
    }
    if (!RunUntil([&] { return Shown(kNotice); }) || !Tap(std::string(kNotice) + "/btnCancel")) return false;
    return RunUntil([&] { return !Shown(kNotice) && Shown(std::string(kTown) + "/_btnGoHome"); });
  }
  std::vector<nlohmann::json> RoomEntries() {
    std::vector<nlohmann::json> entries;
    for (const auto& call : server().world.Calls("Room_EnterRoomReq")) entries.push_back(call.request);
    return entries;
  }

  std::vector<CommandInfo> commands;
};

TEST_F(TownRoadTest, AParcelBoughtInTownDLeadsIntoTheNewHouseAndItsYard) {
  ASSERT_TRUE(EnterWorld(true));
  ASSERT_TRUE(Player::PlayerData::Instance()._myIDCard.has_value());

  ASSERT_TRUE(OpenTownD());
  EXPECT_EQ(Posts("Town/AreaSellInfo"), 1u);
  EXPECT_EQ(ColorAt(3, 2, 1), "FF8C00");  // Ann's, grade 4
  EXPECT_EQ(ColorAt(3, 3, 1), "FF002A");  // Bob's, grade 6
  EXPECT_EQ(ColorAt(3, 5, 2), "449B9B");  // for sale
  EXPECT_EQ(TextAt(std::string(kTown) + "/_txt_Town_Name"), "D Town");
  EXPECT_TRUE(TextAt(std::string(kTown) + "/_txt_Town_Capacity").starts_with("2/32"));
  EXPECT_FALSE(Shown(kMainHud));
  EXPECT_FALSE(engine::Camera::main() && engine::Camera::main()->gameObject().activeInHierarchy());

  // A tap on the free parcel (5, 2) opens its panel with the choice.
  ASSERT_TRUE(TouchLot(5, 2));
  const std::string panel = std::string(kTown) + "/_Information_Group";
  ASSERT_TRUE(Shown(panel + "/_btn_Select"));
  ASSERT_TRUE(Tap(panel + "/_btn_Select"));
  ASSERT_TRUE(Shown(kBox));
  ASSERT_TRUE(Tap(std::string(kBox) + "/btnDoubleOk"));
  ASSERT_TRUE(RunUntil([&] { return Shown(kNotice); }));
  const auto& own = Player::PlayerData::Instance()._tonw_Data;
  ASSERT_TRUE(own.has_value());
  EXPECT_EQ(own->area, 3);
  EXPECT_EQ(own->x, 5);
  EXPECT_EQ(own->y, 2);
  // The world hub tells every player of the sale, and the open map shows it.
  ASSERT_TRUE(RunUntil([&] { return ColorAt(3, 5, 2) == "00FFAE"; })) << ColorAt(3, 5, 2);
  EXPECT_EQ(Data::GameDatas::Instance()._dicPopulations.at(3).x, 3);

  // The house's energy is what the world hub reports there.
  ASSERT_TRUE(server().world_hub.SetEnergy(Player::PlayerData::Instance().id, 37));
  commands.clear();
  ASSERT_TRUE(Tap(std::string(kNotice) + "/btnAction"));
  ASSERT_FALSE(commands.empty());
  EXPECT_EQ(commands[0].command_type, CommandType::CMD_GO_MY_HOME);
  EXPECT_EQ(commands[0].param_1, 5);
  EXPECT_EQ(commands[0].param_2, 2);
  EXPECT_EQ(commands[0].param_6, 3);
  const std::string energy = std::string(kHouse) + "/_obj_EnergyPanel/_txtEnergyValue";
  // The portal's map came with the house HUD already; the house is entered
  // once the room is the own home.
  ASSERT_TRUE(RunUntil([&] {
    return Shown(kHouse) && Player::PlayerData::Instance().actor_stat.room_type == Shared::eRoomtype::Home &&
           !net::NetProtocolMgr::Instance().Mute;
  }));
  EXPECT_TRUE(RunUntil([&] { return TextAt(energy) == "37 / 100"; })) << TextAt(energy);
  const auto entries = RoomEntries();
  ASSERT_FALSE(entries.empty());
  EXPECT_EQ(entries.back()["town_Position"]["area"], 3);
  EXPECT_EQ(entries.back()["town_Position"]["x"], 5);
  EXPECT_EQ(Player::PlayerData::Instance().actor_stat.room_type, Shared::eRoomtype::Home);
  EXPECT_TRUE(Shown(std::string(kHouse) + "/_btnTown"));
  // The house's energy button offers the world HUD's refill; declined, it
  // buys nothing.
  const std::string cost = "uiParentPopup/UI_Cost_Popup_new";
  ASSERT_TRUE(Tap(std::string(kHouse) + "/_obj_EnergyPanel/_btnAddEnergy"));
  ASSERT_TRUE(Shown(cost));
  ASSERT_TRUE(Tap(cost + "/btn_Close"));
  RunFor(5);
  EXPECT_TRUE(server().world.Calls("Shop_TradeReq").empty());

  // Out into the yard: its room, then its editor.
  ASSERT_TRUE(Tap(std::string(kHouse) + "/_btnYard"));
  ASSERT_TRUE(RunUntil([&] { return Shown(kYard) && Player::PlayerData::Instance().room_id == 42; }));
  EXPECT_EQ(RoomEntries().back()["building_id"], 42);
  EXPECT_FALSE(Shown(kHouse));
  auto* editor = Ui::UiRoot::inst->UiGet<Ui::UIForecourtHUD>(Common::Ui_Type::UI_Forecourt_HUD);
  ASSERT_NE(editor, nullptr);
  ASSERT_NE(editor->manager(), nullptr);
  EXPECT_TRUE(editor->manager()->gameObject().activeInHierarchy());  // the yard room is shown

  // And back into the world, running as before.
  ASSERT_TRUE(Tap(std::string(kYard) + "/_btn_GoWorld"));
  ASSERT_TRUE(RunUntil([&] { return BackInTheField(); }));
  EXPECT_EQ(RoomEntries().back()["building_id"], 11);
}

TEST_F(TownRoadTest, TheYardSwitchesTheWorldCameraAndItsWayOutEndsTheOwnRoom) {
  ASSERT_TRUE(EnterWorld(true));
  ASSERT_TRUE(BuyParcelInTownD());
  // Home through the town's own button, which marks the own room.
  ASSERT_TRUE(Tap(std::string(kTown) + "/_btnGoHome"));
  ASSERT_TRUE(RunUntil([&] { return Shown(kHouse) && !net::NetProtocolMgr::Instance().Mute; }));
  ASSERT_TRUE(World::Game_World::_inst && World::Game_World::_inst->isMyRoomEnter);
  ASSERT_TRUE(Tap(std::string(kHouse) + "/_btnYard"));
  World::CameraControl* camera = GameManager::GameStateWorld::WorldCamera();
  ASSERT_NE(camera, nullptr);
  ASSERT_TRUE(RunUntil([&] {
    return Shown(kYard) && Player::PlayerData::Instance().room_id == 42 && camera->target() != nullptr &&
           !net::NetProtocolMgr::Instance().Mute;
  }));

  // The yard's camera buttons switch the world camera's follow both ways.
  const std::string toggle = std::string(kYard) + "/_obj_Normal_CameraUI";
  ASSERT_TRUE(Tap(toggle + "/_btn_Camera_Manual"));
  EXPECT_FALSE(camera->isControlOn());
  EXPECT_TRUE(Player::PlayerData::Instance().allow_Zoom_View);
  ASSERT_TRUE(Tap(toggle + "/_btn_Camera_Auto"));
  EXPECT_TRUE(camera->isControlOn());
  EXPECT_FALSE(Player::PlayerData::Instance().allow_Zoom_View);

  // Out through the world: the own room is over, so the own town's world
  // button later only leaves the town building.
  ASSERT_TRUE(Tap(std::string(kYard) + "/_btn_GoWorld"));
  ASSERT_TRUE(RunUntil([&] { return BackInTheField() && !net::NetProtocolMgr::Instance().Mute; }));
  EXPECT_FALSE(World::Game_World::_inst->isMyRoomEnter);
  ASSERT_TRUE(OpenTownD());
  commands.clear();
  ASSERT_TRUE(Tap(std::string(kTown) + "/_btn_World"));
  ASSERT_FALSE(commands.empty());
  EXPECT_EQ(commands.front().command_type, CommandType::CMD_BUILDING_EXIT);
}

// Town A's map opens zoomed out, its lots a few pixels apart: two fingers
// spread on it zoom it in, neither panning it nor touching a lot, until the
// lot shows a finger wide, and a touch then opens the lot's panel.
TEST_F(TownRoadTest, TwoFingersSpreadOnTheMapZoomItInUntilALotIsWideEnoughToTouch) {
  ASSERT_TRUE(EnterWorld());
  ASSERT_TRUE(Tap(std::string(kMainHud) + "/btn_SelectTown"));
  ASSERT_TRUE(Tap(std::string(kPicker) + "/Town_A"));
  ASSERT_TRUE(MapShown(0));
  RunFor(20);  // the map's glide onto its first cell is over
  const engine::Camera& camera = *Ui::Game_Town::inst->transform()
                                       .Find("TownMap/TownTiles")
                                       ->gameObject()
                                       .GetComponent<Ui::GameTownTiles>()
                                       ->_camera;
  const float zoomedOut = camera.orthographicSize();
  const engine::Vector3 at = camera.transform().position();
  const auto before = app::road::LotOnScreen(1, 1);
  ASSERT_TRUE(before.has_value());
  EXPECT_LT(before->width, app::road::FingerWidth() / 5);

  ASSERT_TRUE(PinchLotIn(1, 1));
  const auto after = app::road::LotOnScreen(1, 1);
  ASSERT_TRUE(after.has_value());
  EXPECT_GE(after->width, app::road::FingerWidth());
  EXPECT_LT(camera.orthographicSize(), zoomedOut);
  EXPECT_LT(engine::Vector3::Distance(camera.transform().position(), at), 1e-5f) << "the pinch panned the map";
  const std::string panel = std::string(kTown) + "/_Information_Group";
  RunFor(20);
  EXPECT_FALSE(Shown(panel)) << "the pinch touched a lot";

  ASSERT_TRUE(TouchLot(1, 1));
  EXPECT_EQ(TextAt(panel + "/_txt_HomeInfo_Coordinate"), "(X:1,Y:1)");
}

// Without the pinch, the run's touch finds the lot a few pixels wide: the
// step fails saying so, and no touch reaches the map.
TEST_F(TownRoadTest, TheRunsTouchOnALotTooSmallForAFingerFailsItsStep) {
  ASSERT_TRUE(EnterWorld());
  std::vector<app::HeadlessPlayer::Step> steps = app::HeadlessPlayer::TownSteps();
  ASSERT_EQ(std::erase_if(steps, [](const auto& step) { return step.name == "pinch the map in"; }), 1u);
  std::string printed;
  EXPECT_FALSE(PlaySteps(std::move(steps), printed)) << printed;
  EXPECT_NE(printed.find("player: touch a parcel: gave up, cannot touch lot (1, 1) at ("), std::string::npos)
      << printed;
  EXPECT_NE(printed.find(" px wide, a finger needs 60"), std::string::npos) << printed;
  RunFor(20);
  EXPECT_FALSE(Shown(std::string(kTown) + "/_Information_Group"));
}

// The run's town road: the picker's town A, a look at one of its parcels and
// the way back into the world.
TEST_F(TownRoadTest, TheHeadlessPlayerLooksAtAParcelOfTownAAndGoesBack) {
  ASSERT_TRUE(EnterWorld());
  std::string printed;
  ASSERT_TRUE(PlaySteps(app::HeadlessPlayer::TownSteps(), printed)) << printed;
  EXPECT_NE(printed.find("A Town, residents "), std::string::npos) << printed;
  EXPECT_NE(printed.find("player: pinch the map in: pinched the map in with two fingers"), std::string::npos)
      << printed;
  EXPECT_NE(printed.find("(X:1,Y:1)"), std::string::npos) << printed;
  EXPECT_TRUE(BackInTheField());
  EXPECT_FALSE(Ui::Game_Town::inst->transform().Find("TownMap")->gameObject().activeSelf());
}

// The last road of scripts/run, from the identity card it claims: a parcel
// of town A bought on the map, the house, the yard with one object bought
// in its shop and one placed, and the world again.
TEST_F(TownRoadTest, TheHeadlessPlayerBuysAParcelFurnishesItsYardAndEndsInTheWorld) {
  ASSERT_TRUE(EnterWorld());
  std::string printed;
  ASSERT_TRUE(PlaySteps(app::HeadlessPlayer::EventQuestSteps(), printed)) << printed;
  ASSERT_TRUE(Player::PlayerData::Instance().IsMyGroundOwnSelect());
  const std::int64_t qel = server().accounts.AccountById(kId)->goods[devserver::kGoodsQel];
  ASSERT_TRUE(PlaySteps(app::HeadlessPlayer::HomeSteps(), printed)) << printed;

  const auto& own = Player::PlayerData::Instance()._tonw_Data;
  ASSERT_TRUE(own.has_value());
  EXPECT_EQ(own->area, 0);
  EXPECT_EQ(own->x, 2);
  EXPECT_EQ(own->y, 1);
  EXPECT_EQ(Posts("Town/Buy"), 1u);
  // The yard shop's object is paid on the server, the editor's stands in the yard.
  const auto bought = server().world.Calls("House_BuyReq");
  ASSERT_EQ(bought.size(), 1u);
  EXPECT_EQ(bought.front().request.value("buy_id", 0u), 12001u);
  EXPECT_EQ(server().accounts.AccountById(kId)->goods[devserver::kGoodsQel], qel - 30);
  EXPECT_EQ(Player::PlayerData::Instance().GetQelCnt(), qel - 30);
  EXPECT_NE(printed.find("place an object in the yard: "), std::string::npos) << printed;
  EXPECT_NE(printed.find("object 1001 stands at (10, 0, 10)"), std::string::npos) << printed;
  EXPECT_LT(printed.find("object 1001 stands at"), printed.find("player: back in the world: "));
  EXPECT_EQ(RoomEntries().back()["building_id"], 11);
  EXPECT_EQ(states().game_state, GameManager::STATE_WORLD);
  EXPECT_EQ(Player::PlayerData::Instance().actor_stat.room_type, Shared::eRoomtype::Field);
}

TEST_F(TownRoadTest, AVisitTheTownPickerAndThePortalsLeadBackIntoTheWorld) {
  ASSERT_TRUE(EnterWorld(true));

  // Visit on Ann's house, for a card holder without a parcel: a visit, no purchase.
  ASSERT_TRUE(OpenTownD());
  ASSERT_TRUE(TouchLot(2, 1));
  const std::string panel = std::string(kTown) + "/_Information_Group";
  ASSERT_TRUE(RunUntil([&] { return Shown(panel + "/_btn_Visit"); }));
  EXPECT_EQ(TextAt(panel + "/_txt_HomeInfo_Title"), "Ann");
  ASSERT_TRUE(Tap(panel + "/_btn_Visit"));
  EXPECT_FALSE(Shown(kBox));
  ASSERT_TRUE(RunUntil([&] {
    return Shown(kHouse) && Player::PlayerData::Instance().actor_stat.room_type == Shared::eRoomtype::Home;
  }));
  EXPECT_EQ(RoomEntries().back()["town_Position"]["x"], 2);
  EXPECT_EQ(Posts("Town/Buy"), 0u);
  ASSERT_TRUE(Tap(std::string(kHouse) + "/_btnGoWorld"));
  ASSERT_TRUE(RunUntil([&] {
    return Shown(kMainHud) && Player::PlayerData::Instance().actor_stat.room_type == Shared::eRoomtype::Field;
  }));

  // Town B through the picker: the neighbours' twelve of forty lots.
  ASSERT_TRUE(Tap(std::string(kMainHud) + "/btn_SelectTown"));
  ASSERT_TRUE(Shown(kPicker));
  ASSERT_TRUE(Tap(std::string(kPicker) + "/Town_B"));
  ASSERT_TRUE(MapShown(1));
  ASSERT_TRUE(Tap(std::string(kTown) + "/_btn_World"));
  EXPECT_TRUE(Shown(kMainHud));
  EXPECT_TRUE(engine::Camera::main() != nullptr);
  ASSERT_TRUE(Tap(std::string(kMainHud) + "/btn_SelectTown"));
  EXPECT_EQ(TextAt(std::string(kPicker) + "/Town_B/txtPopulation"), "12 / 40");

  // Portal 7 opens the map of town H.
  ASSERT_TRUE(Tap(std::string(kPicker) + "/_btnPortal"));
  commands.clear();
  ASSERT_TRUE(Tap(std::string(kPicker) + "/PopPortalSelect/Portal_7"));
  ASSERT_FALSE(commands.empty());
  EXPECT_EQ(commands[0].command_type, CommandType::CMD_GO_TOWN);
  EXPECT_EQ(commands[0].param_1, 7);
  EXPECT_EQ(commands[0].param_2, -1);
  ASSERT_TRUE(MapShown(7));
  EXPECT_EQ(TextAt(std::string(kTown) + "/_txt_Town_Name"), "H Town");

  // The world button: the world as before, its HUD and camera back.
  ASSERT_TRUE(Tap(std::string(kTown) + "/_btn_World"));
  ASSERT_TRUE(RunUntil([&] { return Shown(kMainHud); }));
  EXPECT_FALSE(Ui::Game_Town::inst->transform().Find("TownMap")->gameObject().activeSelf());
  ASSERT_NE(engine::Camera::main(), nullptr);
  EXPECT_TRUE(engine::Camera::main()->gameObject().activeInHierarchy());
}

// A double tap on a parcel's star. The first turns the star at once and the
// second lands on the turned star; the loading cover of the first is down by
// then, as the reply of another request out at the time takes it down. The
// parcel ends a favourite, added once and not removed again.
TEST_F(TownRoadTest, ADoubleTapOnTheStarAddsTheFavouriteOnce) {
  ASSERT_TRUE(EnterWorld());
  ASSERT_TRUE(OpenTownD());
  ASSERT_TRUE(TouchLot(5, 2));
  const std::string panel = std::string(kTown) + "/_Information_Group";
  ASSERT_TRUE(Tap(panel + "/_noFavorites_Button"));
  Ui::UiRoot::inst->CloseLoading();
  ASSERT_TRUE(Tap(panel + "/_Favorites_Button"));
  ASSERT_TRUE(RunUntil([&] { return Posts("Town/AddFavorites") == 1 && !app::road::LoadingCoverUp(); }));
  RunFor(25);

  EXPECT_EQ(Posts("Town/DelFavorites"), 0u);
  const auto& favourites = Data::GameDatas::Instance()._dicFavorite;
  ASSERT_TRUE(favourites.contains(3));
  ASSERT_EQ(favourites.at(3).size(), 1u);
  EXPECT_EQ(favourites.at(3)[0].x, 5);
  EXPECT_EQ(favourites.at(3)[0].y, 2);
  EXPECT_TRUE(Shown(panel + "/_Favorites_Button"));
  EXPECT_FALSE(Shown(panel + "/_noFavorites_Button"));
  EXPECT_FALSE(Shown(kBox));

  // Answered, the star takes a tap again: the favourite goes.
  ASSERT_TRUE(Tap(panel + "/_Favorites_Button"));
  ASSERT_TRUE(RunUntil([&] { return Posts("Town/DelFavorites") == 1 && !app::road::LoadingCoverUp(); }));
  RunFor(10);
  EXPECT_TRUE(favourites.at(3).empty());
  EXPECT_TRUE(Shown(panel + "/_noFavorites_Button"));
}

}  // namespace
}  // namespace zarvo::vrell
