/*
 * Drives the world game state against real engine objects, singletons, tables and loopback
 * servers, and checks what it leaves in the player data, the scene, the UI and the requests sent.
 * The first group feeds certification notifications to a state on a bare scene. The second group
 * builds on fixtures that stack: a world scene with a lobby and tables, then a hub connection,
 * then a login server with music and quest replies. State is shared through singletons, so tests
 * write the player, weather or reply values before they enter the world. Replies arrive from other
 * threads, so hub tests pump frames until a condition holds instead of expecting a result at once.
 */
#include "src/world/game_state_world.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "devserver/dev_server.h"
#include "src/net/messages/quest_messages.h"
#include "platform/device/services.h"
#include "platform/engine/asset_bundle.h"
#include "platform/engine/asset_bundle_writer.h"
#include "platform/engine/audio_clip.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_template.h"
#include "platform/engine/text_asset.h"
#include "platform/prefs/player_prefs.h"
#include "platform/prefs/protected_prefs.h"
#include "src/core/game_state_mgr.h"
#include "src/core/hierarchy_mgr.h"
#include "src/core/singleton.h"
#include "src/core/sound_manager.h"
#include "src/data/client_table.h"
#include "src/data/config_data.h"
#include "src/data/game_datas.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/net/http_client.h"
#include "src/net/messages/session_messages.h"
#include "src/net/messages/town_messages.h"
#include "src/net/messages/world_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "src/net/network_info.h"
#include "src/net/signalr_client.h"
#include "src/ui/ui_root.h"
#include "src/ui/ui_templates.h"
#include "src/world/build_bank.h"
#include "src/world/weather_controller.h"
#include "src/world/world_actor_client.h"
#include "src/world/world_actor_mgr.h"
#include "src/world/world_templates.h"
#include "tests/peers/frame_loop.h"
#include "tests/peers/received_posts.h"
#include "tests/world/actor_fixture.h"
#include "tests/world/world_fixture.h"

namespace {

using namespace std::chrono_literals;
using Shared::eAuthState;
using Shared::eAuthType;
using zarvo::vrell::GameManager::GameStateWorld;
using zarvo::vrell::Player::PlayerData;

// Short names let a table row read as a pattern: {W, W, C, W} is a player whose third state alone
// is complete.
constexpr auto W = eAuthState::Wait;
constexpr auto C = eAuthState::Complete;
// The e-mail, PASS, Brightwake and Halwyn-link states.
using States = std::array<eAuthState, 4>;

// The order here has to match the one in Set and in the table rows, since the four states are told
// apart by position only.
States Current() {
  const PlayerData& player = PlayerData::Instance();
  return {player.auth_mailState, player.auth_passState, player.auth_brightwakeState, player.auth_qvHalwyn};
}
// Writes the player singleton directly, without going through a handler, so a test can begin from
// a combination that no single notification would produce.
void Set(const States& states) {
  PlayerData& player = PlayerData::Instance();
  player.auth_mailState = states[0];
  player.auth_passState = states[1];
  player.auth_brightwakeState = states[2];
  player.auth_qvHalwyn = states[3];
}
// A newly made notification already holds its info, so the fields can be written through it at
// once; a test that wants a notification without a result has to reset it.
Shared::Auth_InfoNoti Noti(eAuthType type, bool success) {
  Shared::Auth_InfoNoti noti;
  noti.info->auth_type = type;
  noti.info->success = success;
  return noti;
}

// The world state on its root beside the UI root, its handlers registered.
class GameStateWorldTest : public ::testing::Test {
 protected:
  GameStateWorldTest() {
    engine::GameObject& common = engine::GameObject::Create("objStateCommon");
    engine::GameObject::Create("PopupRoom", &common.transform());
    zarvo::vrell::system::HierarchyMgr::Instance().objStateCommon = &common;
    zarvo::vrell::Ui::UiRoot::Build().SetInitUi();
    // Shows how far a handler got: the tests expect 1 after a handled notification, even one
    // reporting failure, and 0 after one that carries an error.
    zarvo::vrell::Ui::UiRoot::inst->SetActionCallBack([this] { ++actions; });
    world = &engine::GameObject::Create("objStateWorld").AddComponent<GameStateWorld>();
  }
  // The singletons are released in the destructor's body, while the engine member still exists;
  // members are destroyed only after the body has run.
  ~GameStateWorldTest() override { zarvo::vrell::Util::SingletonRegistry::ReleaseAll(); }

  engine::Engine engine;
  GameStateWorld* world = nullptr;
  int actions = 0;  // runs of the UI root's completion action
};

// One row holds the notification's type and success flag, the four states before it, and all four
// states expected after it.
struct NotiCase {
  const char* name;
  eAuthType type;
  bool success;
  States before;
  States after;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name in its messages;
// without it a failing row would show up as raw bytes.
void PrintTo(const NotiCase& c, std::ostream* os) { *os << c.name; }

class GameStateWorldAuth : public GameStateWorldTest, public ::testing::WithParamInterface<NotiCase> {};

// All four states are compared, not just the one that belongs to the type, so a handler that also
// touches a neighbouring state fails the row.
TEST_P(GameStateWorldAuth, AppliesTheCertificationOutcome) {
  const NotiCase& c = GetParam();
  Set(c.before);
  Shared::Auth_InfoNoti noti = Noti(c.type, c.success);
  world->OnAuthPassNoti(noti);
  EXPECT_EQ(Current(), c.after);
  EXPECT_EQ(actions, 1) << "the completion action runs whatever the outcome";
}

// Cancel rows start from {C, C, C, C}, because a reset to waiting would not show from {W, W, W,
// W}: a successful Brightwake_Cancel then gives {C, C, W, C}. The None row starts from a mix, so a
// change in either direction is noticed.
INSTANTIATE_TEST_SUITE_P(
    Table, GameStateWorldAuth,
    ::testing::Values(
        NotiCase{"Mail", eAuthType::Mail, true, {W, W, W, W}, {C, W, W, W}},
        NotiCase{"Pass", eAuthType::Pass, true, {W, W, W, W}, {W, C, W, W}},
        NotiCase{"Brightwake", eAuthType::Brightwake, true, {W, W, W, W}, {W, W, C, W}},
        NotiCase{"QVHalwyn", eAuthType::QVHalwyn, true, {W, W, W, W}, {W, W, W, C}},
        NotiCase{"BrightwakeCancelWaitsAgain", eAuthType::Brightwake_Cancel, true, {C, C, C, C}, {C, C, W, C}},
        NotiCase{"QVHalwynCancelWaitsAgain", eAuthType::QVHalwyn_Cancel, true, {C, C, C, C}, {C, C, C, W}},
        NotiCase{"FailedCancelChangesNothing", eAuthType::Brightwake_Cancel, false, {C, C, C, C}, {C, C, C, C}},
        NotiCase{"FailedPassChangesNothing", eAuthType::Pass, false, {W, W, W, W}, {W, W, W, W}},
        NotiCase{"FailedHalwynChangesNothing", eAuthType::QVHalwyn, false, {W, W, W, W}, {W, W, W, W}},
        NotiCase{"NoneChangesNothing", eAuthType::None, true, {W, C, W, C}, {W, C, W, C}},
        NotiCase{"EventLinkChangesNothing", eAuthType::QVHalwyn_Event1, true, {W, W, W, W}, {W, W, W, W}},
        NotiCase{"EventCancelChangesNothing", eAuthType::QVHalwyn_Event1_Cancel, true, {C, C, C, C}, {C, C, C, C}}),
    [](const ::testing::TestParamInfo<NotiCase>& info) { return std::string(info.param.name); });

// Here the info pointer itself is null, so the handler has to check it before reading the type.
// The mixed start shows that nothing is set or reset, and the completion action still runs once.
TEST_F(GameStateWorldTest, ANotificationWithoutAResultChangesNoState) {
  Set({W, W, C, C});
  Shared::Auth_InfoNoti noti;
  noti.info.reset();
  world->OnAuthPassNoti(noti);
  EXPECT_EQ(Current(), (States{W, W, C, C}));
  EXPECT_EQ(actions, 1);
}

// The error sits on the notification itself, which is not the same as success being false: that
// case still runs the completion action, this one skips it. The player is never set up here, so
// the check also relies on all four states being Wait in a fresh player.
TEST_F(GameStateWorldTest, AFailedNotificationDoesNothing) {
  Shared::Auth_InfoNoti noti = Noti(eAuthType::Pass, true);
  noti.error = Shared::eError::Expired_Session;
  world->OnAuthPassNoti(noti);
  EXPECT_EQ(Current(), (States{W, W, W, W}));
  EXPECT_EQ(actions, 0);
}

TEST_F(GameStateWorldTest, TheWorldHubsNotificationReachesTheHandler) {
  prefs::ProtectedPrefs::OpenInMemory();
  devserver::DevServer server;
  server.Start();
  auto& info = zarvo::vrell::Network::NetworkInfo::Instance();
  info.SetServerURl(server.world.url(), server.chat.url());
  info.game_server->NetStart();
  // Alternates engine ticks with short sleeps, so the network threads get time to deliver. The
  // deadline is in real time and independent of the 0.02 s each tick gets. The condition is
  // evaluated once more after the loop, so one met by the last tick still counts.
  const auto runUntil = [&](const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 15s;  // only a guard against a hang
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      engine.Tick(0.02f);
      std::this_thread::sleep_for(1ms);
    }
    return done();
  };
  // The push below takes the first connection from the hub's list, so the client has to have
  // arrived there first.
  ASSERT_TRUE(runUntil([&] { return server.world.Connections().size() == 1; }));

  server.world.Push(server.world.Connections().front(), devserver::MakeReplies(Noti(eAuthType::Pass, true)));
  EXPECT_TRUE(runUntil([] { return PlayerData::Instance().auth_passState == C; }));
  EXPECT_EQ(actions, 1);
  // Stops the hub inside the test body, before the fixture's destructor releases the singletons
  // that the connection uses.
  server.Stop();
}

}  // namespace

// ---- The world's life

namespace zarvo::vrell {
namespace {

using GameManager::GameStateBase;
using GameManager::GameStateMgr;
using GameManager::WorldActorMgr;
using Shared::eBuildingType;
using Shared::eRoomtype;

// A state that counts its entries.
class CountedState : public GameStateBase {
 public:
  // Calls the base first, so a change to this state still does what the base class does on entry,
  // with the count added on top.
  void EnterState() override {
    GameStateBase::EnterState();
    ++entered;
  }
  int entered = 0;
};

// The main HUD as far as the world state relies on it: that it opens.
class HudStandIn : public Ui::Common::UiBase {};

// A bank interior that records what the world state asks of it.
class RecordingBank : public World::Build_Bank {
 public:
  // None of the three overrides calls its base, so the real bank's own work is left out and the
  // list holds just the order of the calls.
  void RoomInit() override { calls.emplace_back("RoomInit"); }
  void RoomEnter() override { calls.emplace_back("RoomEnter"); }
  void RoomExit() override { calls.emplace_back("RoomExit"); }
  std::vector<std::string> calls;
};

// Rooms: 1 the open field, 2 a plain building, 5 the second house interior,
// 7 the hotel. Buildings: 11 the open world, 21 a yard, 30 a town house,
// 31 the hotel, 32 the bank, 33 its VIP room, 34 the dump site.
void RegisterRoomTables() {
  auto& registry = *Table::TableMgr::Instance().game_table_mgr;
  Shared::RoomInfoTableInfo rooms;
  rooms.rows = std::vector<Shared::room_info_spec>{{1, 0, eBuildingType::None, eRoomtype::Field},
                                                   {2, 0, eBuildingType::None, eRoomtype::Building},
                                                   {5, 0, eBuildingType::Town, eRoomtype::House},
                                                   {7, 0, eBuildingType::Hotel, eRoomtype::Hotel}};
  registry.AddTable_ForClient(std::make_shared<Table::RoomInfoTable>(std::move(rooms)));
  Shared::BuildingInfoTableInfo buildings;
  // The last column names a row of the room table: building 30 leads to room 5, a house, and 11 to
  // room 1, the field. Buildings 21, 32, 33 and 34 all share room 2, so only the building type can
  // make their visuals differ.
  buildings.rows = std::vector<Shared::building_info_spec>{
      {11, 0, eBuildingType::None, 1},          {21, 0, eBuildingType::Yard, 2},
      {30, 0, eBuildingType::Town, 5},          {31, 0, eBuildingType::Hotel, 7},
      {32, 0, eBuildingType::Bank, 2},          {33, 0, eBuildingType::BankVipRoom, 2},
      {34, 0, eBuildingType::DumpSite, 2}};
  registry.AddTable_ForClient(std::make_shared<Table::BuildingInfoTable>(std::move(buildings)));
}

// The parts of the world object that a room change touches.
const std::vector<std::string> kRoomParts{"BuildingRoom",          "Field",
                                      "Object",                "BuildingRoom/Home",
                                      "BuildingRoom/BankRoom", "BuildingRoom/VIP_Room",
                                      "BuildingRoom/My_Home_2", "BuildingRoom/My_Home_3",
                                      "BuildingRoom/My_Home_4"};

// A part of the created world, shown or not.
engine::GameObject& WorldPart(const std::string& path) {
  // Usable only after the world has been entered and for a path that exists, since the result of
  // Find is dereferenced at once.
  return system::HierarchyMgr::Instance().objStateWorld->transform().Find("World/" + path)->gameObject();
}
// Those of `parts` that are shown themselves.
std::set<std::string> ShownOf(const std::vector<std::string>& parts) {
  // Reads each part's own flag, not whether a parent hides it. BuildingRoom/Home can therefore be
  // in the set while BuildingRoom is not, as in the field row of the room table.
  std::set<std::string> shown;
  for (const std::string& part : parts) {
    if (WorldPart(part).activeSelf()) shown.insert(part);
  }
  return shown;
}
// Every part shown but the world objects.
void ShowAllButObjects() {
  // Gives both directions something to change: parts that have to be hidden start shown, and
  // Object, which every room row expects to be shown, starts hidden.
  for (const std::string& part : kRoomParts) WorldPart(part).SetActive(part != "Object");
}

// The weather effect of the configuration.
constexpr const char* kRain = "Fx_Rain";

// The client configuration file: one value a row, read by position. Rows 20
// and 21 are the weather effect and its switch; the date rows need a date.
std::string ConfigFile(bool weather) {
  const std::set<int> dates{1, 2, 3, 4, 13, 14, 22, 23, 24, 25, 43, 44, 45, 46};
  std::string file = "key,value\n";
  for (int row = 1; row <= 54; ++row) {
    // The choices are tried in order. With weather on, row 20 becomes "row20,Fx_Rain", row 21
    // "row21,1", row 22 "row22,2026-01-01" and row 5 "row5,0". As rows are found by position,
    // adding or dropping one shifts the meaning of those after it.
    const std::string value = row == 20   ? kRain
                              : row == 21 ? (weather ? "1" : "0")
                              : dates.contains(row) ? "2026-01-01"
                                                    : "0";
    file += "row" + std::to_string(row) + "," + value + "\n";
  }
  return file;
}

// The local tables that the world reads on every entry: one active bank board
// and the e-bike gauge's steps at 1000, 2000 and 3000.
void LoadLocalTables() {
  // The fatal assertion at the end returns from this helper alone; the fixture's constructor that
  // called it carries on, with the failure recorded.
  engine::AssetBundleWriter writer("world_local_tables");
  writer.Add(engine::TextAsset("vq_ads_world_object",
                               "id,activation,path,type,px,py,pz,rx,ry,rz,sx,sy,sz\n1,1,,0,0,0,0,0,0,0,1,1,1\n"));
  writer.Add(engine::TextAsset("bike_tank_totalscore", "step,score\n1,1000\n2,2000\n3,3000\n"));
  ASSERT_TRUE(engine::AssetBundle::LoadFromMemory(writer.Finish()));
}

// The world scene with the world object's template in a bundle, the lobby
// beside the world, the room tables and the local tables; saved building 35.
class WorldLifeTest : public testing::WorldTest {
 protected:
  WorldLifeTest() {
    World::WorldTemplates::Register();
    // The effect's template does nothing to its object, which is enough for tests that only ask
    // whether the effect exists and whether it is switched on.
    engine::TemplateRegistry::Instance().Register({kRain, [](engine::GameObject&) {}});
    Ui::UiTemplates::RegisterUiScreen(Common::Ui_Type::Ui_MainHud,
                                      [](engine::GameObject& screen) { screen.AddComponent<HudStandIn>(); });
    LoadBundleNamed("world_life_test", {"World", "UI_Main_Hud_New", "WeatherController", kRain});
    // The counting lobby is placed in the hierarchy before the state manager is initialised, so
    // leaving the world leads to this object and its counter.
    lobby = &engine::GameObject::Create("objStateLobby").AddComponent<CountedState>();
    system::HierarchyMgr::Instance().objStateLobby = &lobby->gameObject();
    GameStateMgr::Instance().Init();
    RegisterRoomTables();
    LoadLocalTables();
    // No row of the building table has this id. The hub tests look for it as the building_id of
    // the first room request, and change it to 40 to tell a second request from the first.
    Player::PlayerData::Instance().saveBuildId = 35;
  }

  // Changes the state without running a frame, so a test that checks right after it sees what the
  // entry did by itself. A failed assertion ends only this helper, not the calling test.
  void EnterWorld() { ASSERT_TRUE(GameStateMgr::Instance().SetGameState(GameManager::STATE_WORLD)); }
  void LeaveWorld() { ASSERT_TRUE(GameStateMgr::Instance().SetGameState(GameManager::STATE_LOBBY)); }
  // The configuration file with weather on or off, raining kRain; once a test.
  static void SetWeather(bool on) {
    // Has to run before EnterWorld, because the entry is the moment when the weather controller is
    // made or left out.
    engine::AssetBundleWriter writer("world_config");
    writer.Add(engine::TextAsset("commonconfig", ConfigFile(on)));
    ASSERT_TRUE(engine::AssetBundle::LoadFromMemory(writer.Finish()));
  }
  std::vector<Common::WeatherController*> Controllers() const {
    return engine.FindObjectsOfType<Common::WeatherController>(true);
  }
  // The place of the created world at a path under it.
  static std::size_t LitTanks() {
    // Adding the flag counts one for each tank that is active itself, so a gauge with the first
    // two of three tanks lit gives 2.
    std::size_t lit = 0;
    for (const auto& tank : WorldPart("Field/EBikeGauge").GetComponent<World::EBikeGaugeForm>()->listTanks) {
      lit += tank->activeSelf();
    }
    return lit;
  }

  CountedState* lobby = nullptr;
};

// Also talks to a world hub on loopback that answers the room request with
// `room`, connected before the test starts.
class WorldHubTest : public WorldLifeTest {
 protected:
  WorldHubTest() {
    prefs::ProtectedPrefs::OpenInMemory();
    server.Start();
    // The script runs on the hub's thread and reads the reply anew on each request, under the lock
    // that SetRoomReply takes. A test can therefore change the answer between two entries.
    server.world.Script("Room_EnterRoomReq", [this](const devserver::HubCall&) {
      const std::lock_guard lock(room_mutex);
      return devserver::MakeReplies(room);
    });
    auto& network = Network::NetworkInfo::Instance();
    network.SetServerURl(server.world.url(), server.chat.url());
    bool connected = false;
    auto& onConnected = net::NetProtocolMgr::Instance().GameEvent_OnConnected;
    const auto token = onConnected.Add([&connected] { connected = true; });
    network.game_server->NetStart();
    // EXPECT is used because GoogleTest's fatal assertions need a function returning void, which a
    // constructor is not.
    EXPECT_TRUE(RunUntil([&] { return connected; }));
    // The handler writes to a local variable of this constructor through a reference, so it has to
    // be removed before the constructor returns; a later reconnect would otherwise write to a dead
    // variable.
    onConnected.Remove(token);
  }
  ~WorldHubTest() override { server.Stop(); }

  bool RunUntil(const std::function<bool()>& done) { return peers::RunUntil(engine, done); }
  std::vector<devserver::HubCall> RoomRequests() const { return server.world.Calls("Room_EnterRoomReq"); }
  // Enters WORLD and waits for the room reply to be taken.
  bool EnterWorldAndWaitForTheRoom() {
    // The count is taken before the entry so that the wait also works on a second one: with one
    // request already logged it waits for two. Both conditions matter, as the count only shows
    // that the hub was asked, while the closed cover shows that the client dealt with the answer.
    const std::size_t before = RoomRequests().size();
    if (!GameStateMgr::Instance().SetGameState(GameManager::STATE_WORLD)) return false;
    return RunUntil([&] { return RoomRequests().size() == before + 1 && !root->objLoading()->activeSelf(); });
  }

  // The hub answers from its own thread.
  void SetRoomReply(Shared::Room_EnterRoomAck ack) {
    const std::lock_guard lock(room_mutex);
    room = std::move(ack);
  }

  // The mutex and the reply are declared before the server, so they are destroyed after it: the
  // hub's script locks the one and reads the other.
  std::mutex room_mutex;
  // The arguments are room type, building, room and score, the same order in which RoomReply fills
  // them from its rows.
  Shared::Room_EnterRoomAck room{eRoomtype::Field, 35, 1, 0};
  devserver::DevServer server;
};

// Checks come in two stages. Everything up to the loading cover is read before the test pumps a
// frame, so it is the entry's own work; the request is looked at only after the reply has closed
// the cover.
TEST_F(WorldHubTest, EnteringBuildsTheWorldOpensTheHudAndAsksForTheSavedBuilding) {
  EnterWorld();
  ASSERT_TRUE(world->worldMapLinkObject);
  EXPECT_EQ(world->worldMapLinkObject->transform().parent(), &world->transform());
  EXPECT_EQ(world->_objectLight_Day.get(), world->worldMapLinkObject->objectLight_Day.get());
  EXPECT_TRUE(WorldPart("Field/Bank_Object_World").activeSelf()) << "its row of the local tables is active";
  EXPECT_FALSE(WorldPart("Field/Bank_Object_World_2").activeSelf()) << "no row";
  EXPECT_TRUE(root->UiIsOpen(Common::Ui_Type::Ui_MainHud));
  EXPECT_TRUE(root->objLoading()->activeSelf()) << "until the room reply";

  ASSERT_TRUE(RunUntil([&] { return !root->objLoading()->activeSelf(); }));
  const auto requests = RoomRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].request["building_id"], 35);
  EXPECT_TRUE(requests[0].request["town_Position"].is_null());
}

// The home_shown flag also decides the room type expected in the actor's stat: Home when set,
// otherwise Field. The Building row therefore expects Field there as well.
struct ReplyCase {
  const char* name;
  eRoomtype room_type;
  std::uint32_t building;
  std::uint32_t room;
  double energy_after;  // the player had 20; the reply says 80
  bool home_shown;
  std::int64_t score_before;
  std::int64_t reply_score;
  std::int64_t score_after;
  std::size_t tanks;  // steps at 1000, 2000 and 3000
};
void PrintTo(const ReplyCase& c, std::ostream* os) { *os << c.name; }

class RoomReply : public WorldHubTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(RoomReply, SetsTheRoomTheEnergyAndTheGauge) {
  const ReplyCase& c = GetParam();
  auto& player = Player::PlayerData::Instance();
  player.actor_stat.curr_energy = 20;
  player.bikeGameTotalScore = c.score_before;
  // Starts from a building that none of the rows replies with, so the check on building_id fails
  // if the reply is not stored.
  player.SetBuildingID(35);
  Shared::Room_EnterRoomAck reply(c.room_type, c.building, c.room, c.reply_score);
  reply.curr_energy = 80;
  SetRoomReply(reply);
  ASSERT_TRUE(EnterWorldAndWaitForTheRoom());

  EXPECT_EQ(player.building_id, c.building);
  EXPECT_EQ(player.room_id, c.room);
  EXPECT_EQ(player.actor_stat.curr_energy, c.energy_after);
  EXPECT_EQ(player.actor_stat.room_type, c.home_shown ? eRoomtype::Home : eRoomtype::Field);
  EXPECT_EQ(WorldPart("MyHome").activeSelf(), c.home_shown);
  EXPECT_EQ(WorldPart("Field").activeSelf(), !c.home_shown);
  EXPECT_EQ(player.bikeGameTotalScore, c.score_after);
  EXPECT_EQ(LitTanks(), c.tanks);

  // The developer panel's shortcut relies on the gauge taken from the world object.
  player.bikeGameTotalScore = 1500;
  // 1500 lies between the steps 1000 and 2000, so two tanks light up. The rows leave three or one
  // lit before this, so 2 can only come from the gauge being set again.
  world->ChangeTank();
  EXPECT_EQ(LitTanks(), 2u);
}

// The score kept is the higher of the player's and the reply's: 500 against 2500 gives 2500, and
// so does 2500 against 500. That is past the steps 1000 and 2000, which lights three tanks, while
// a score of 0 still lights the first. Only the Home row keeps the energy at 20 instead of taking
// 80.
INSTANTIATE_TEST_SUITE_P(
    Rooms, RoomReply,
    ::testing::Values(ReplyCase{"HomeKeepsTheEnergy", eRoomtype::Home, 30, 5, 20, true, 500, 2500, 2500, 3},
                      ReplyCase{"FieldTakesTheEnergyAndKeepsTheHigherScore", eRoomtype::Field, 11, 1, 80, false, 2500,
                                500, 2500, 3},
                      ReplyCase{"BuildingTakesTheEnergy", eRoomtype::Building, 31, 7, 80, false, 0, 0, 0, 1}),
    [](const ::testing::TestParamInfo<ReplyCase>& info) { return std::string(info.param.name); });

// The wait succeeds only if the loading cover closes, so this also checks that an error reply
// takes it down. Energy is set to 20 first, to show that a failed reply does not overwrite it.
TEST_F(WorldHubTest, AFailedRoomReplyShowsTheErrorAndLeavesTheScene) {
  Player::PlayerData::Instance().actor_stat.curr_energy = 20;
  SetRoomReply(Shared::Room_EnterRoomAck(engine::DateTime(), Shared::eError::Not_In_World));
  ASSERT_TRUE(EnterWorldAndWaitForTheRoom());
  EXPECT_NE(root->uiRootPopup()->GetOpenPop(), nullptr) << "the error box";
  EXPECT_EQ(Player::PlayerData::Instance().actor_stat.curr_energy, 20);
  EXPECT_FALSE(WorldPart("MyHome").activeSelf());
  EXPECT_TRUE(WorldPart("Field").activeSelf());
}

TEST_F(WorldHubTest, ALostHubLeadsToTheLobbyAndASecondEntryRebuildsTheWorld) {
  ASSERT_TRUE(EnterWorldAndWaitForTheRoom());
  // A handle reads as null once its object is destroyed, which is how the test can still ask about
  // the old world object after the state has been left.
  const engine::Handle<World::WorldMapLinkObject> first = world->worldMapLinkObject;
  GameStateMgr::Instance().CloseSever();
  EXPECT_EQ(GameStateMgr::Instance().game_state, GameManager::STATE_LOBBY);
  EXPECT_EQ(lobby->entered, 1);
  EXPECT_FALSE(root->UiIsOpen(Common::Ui_Type::Ui_MainHud));
  EXPECT_EQ(first.get(), nullptr) << "the world object goes with the state";
  EXPECT_TRUE(world->gameObject().activeSelf()) << "the state's object stays active";

  // A new id before the second entry shows that the room request reads the saved building each
  // time instead of repeating the first one.
  Player::PlayerData::Instance().saveBuildId = 40;
  ASSERT_TRUE(EnterWorldAndWaitForTheRoom());
  ASSERT_TRUE(world->worldMapLinkObject);
  EXPECT_NE(world->worldMapLinkObject.get(), first.get());
  const auto requests = RoomRequests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].request["building_id"], 40);
  EXPECT_TRUE(root->UiIsOpen(Common::Ui_Type::Ui_MainHud));
}

// No hub takes the room request: no reply will ever close the cover, so the
// entry closes it itself.
TEST_F(WorldLifeTest, ARoomRequestTheHubRefusesLeavesNoLoadingCover) {
  // No frame is run here, so the cover has to be down by the time the state change returns.
  EnterWorld();
  EXPECT_TRUE(root->UiIsOpen(Common::Ui_Type::Ui_MainHud));
  EXPECT_FALSE(root->objLoading()->activeSelf());
}

TEST_F(WorldLifeTest, OnlyWhileWorldIsCurrentDoTicksStepThePlayersAndTheHeartbeats) {
  auto stat = std::make_shared<Shared::ActorStat>();
  stat->curr_speed = 5;
  stat->max_energy = 100;
  stat->curr_energy = 100;
  world_test::RecordingFactory factory;
  std::shared_ptr<Shared::WorldPawn> pawn = factory.CreateWorldPawn(7, 1, 1, Shared::GameTableManagerBase(), stat);
  // The pawn is put straight into the actor manager's dictionary, so any movement has to come from
  // the world state's tick reaching the players in it.
  WorldActorMgr::Instance().dic_player[7] = pawn;
  // The three lists run in parallel, one per axis, and together give the points (0, 0, 0) and
  // (100, 0, 0).
  const auto walk = [&] {
    const std::vector<float> xs{0, 100}, ys{0, 0}, zs{0, 0};
    pawn->fsmControl.OnEvent(Shared::COMMAND_EVENT::COMMAND_MOVE, pawn->world_actor->curr_pos, xs, ys, zs,
                             engine::DateTime(), 1);
  };
  auto& network = Network::NetworkInfo::Instance();

  EnterWorld();
  walk();
  Run(1.0f);
  EXPECT_GT(pawn->pos_x(), 1.0f);
  EXPECT_LT(network.net_time, network.heartbeat_time);

  ASSERT_TRUE(GameStateMgr::Instance().SetGameState(GameManager::STATE_LOBBY));
  // A fresh walk is ordered in the lobby so that the pawn has somewhere to go; standing still then
  // means that ticks no longer reach it. Its position is read after the order, so only movement
  // during the run counts.
  walk();
  const float x = pawn->pos_x();
  const float heartbeat = network.net_time;
  const float chat_heartbeat = network.net_time_chat;
  Run(1.0f);
  EXPECT_EQ(pawn->pos_x(), x);
  EXPECT_EQ(network.net_time, heartbeat);
  EXPECT_EQ(network.net_time_chat, chat_heartbeat);
}

struct RoomCase {
  const char* name;
  std::uint32_t building;
  std::set<std::string> shown;
};
void PrintTo(const RoomCase& c, std::ostream* os) { *os << c.name; }

class RoomVisuals : public WorldLifeTest, public ::testing::WithParamInterface<RoomCase> {};

// The whole set of shown parts is compared, so a part wrongly left on fails the row just as a
// missing one does.
TEST_P(RoomVisuals, ABuildingShowsItsPartsFromEveryPartShown) {
  EnterWorld();
  ShowAllButObjects();
  world->SetRoom(GetParam().building);
  EXPECT_EQ(ShownOf(kRoomParts), GetParam().shown);
}

// Building 30 leads to room 5, a Town house, and keeps My_Home_3 as its only interior. Going to
// the field hides BuildingRoom as a whole and leaves the interiors' own flags alone, which is why
// they are still listed. Type DumpSite likewise leaves the interiors as they were.
INSTANTIATE_TEST_SUITE_P(
    Buildings, RoomVisuals,
    ::testing::Values(
        RoomCase{"YardShowsOnlyTheBuildingRoom", 21, {"BuildingRoom", "Object", "BuildingRoom/BankRoom"}},
        RoomCase{"FieldRoomShowsTheField",
                 11,
                 {"Field", "Object", "BuildingRoom/Home", "BuildingRoom/BankRoom", "BuildingRoom/VIP_Room",
                  "BuildingRoom/My_Home_2", "BuildingRoom/My_Home_3", "BuildingRoom/My_Home_4"}},
        RoomCase{"TownHouseShowsItsInterior", 30, {"BuildingRoom", "Object", "BuildingRoom/My_Home_3"}},
        RoomCase{"Hotel", 31, {"BuildingRoom", "Object", "BuildingRoom/Home"}},
        RoomCase{"Bank", 32, {"BuildingRoom", "Object", "BuildingRoom/BankRoom"}},
        RoomCase{"BankVipRoom", 33, {"BuildingRoom", "Object", "BuildingRoom/VIP_Room"}},
        RoomCase{"OtherTypesOnlyShowTheBuildingRoom",
                 34,
                 {"BuildingRoom", "Object", "BuildingRoom/Home", "BuildingRoom/BankRoom", "BuildingRoom/VIP_Room",
                  "BuildingRoom/My_Home_2", "BuildingRoom/My_Home_3", "BuildingRoom/My_Home_4"}}),
    [](const ::testing::TestParamInfo<RoomCase>& info) { return std::string(info.param.name); });

TEST_F(WorldLifeTest, TheBankIsSetUpOnItsFirstEntryOnlyAndLeftForTheField) {
  EnterWorld();
  engine::GameObject& bankRoom = WorldPart("BuildingRoom/BankRoom");
  // The recording bank takes the place of the world's own one on the same object, so a lookup by
  // the base type finds only the recorder. This has to follow EnterWorld, because each entry
  // creates a new world object.
  engine.DestroyImmediate(*bankRoom.GetComponent<World::Build_Bank>());
  auto& bank = bankRoom.AddComponent<RecordingBank>();
  // The u suffix selects the form of SetRoom that takes a building id over the one that takes a
  // bool. Going to the field before the bank was ever entered must not cause a RoomExit.
  world->SetRoom(11u);
  EXPECT_TRUE(bank.calls.empty()) << "not entered yet";
  world->SetRoom(32u);
  world->SetRoom(32u);
  world->SetRoom(11u);
  // The first 32 gives RoomInit and RoomEnter, the second only RoomEnter, and 11 gives RoomExit,
  // so the set-up is remembered across entries.
  EXPECT_EQ(bank.calls, (std::vector<std::string>{"RoomInit", "RoomEnter", "RoomEnter", "RoomExit"}));
}

// Each step turns the effect the other way from the step before, so a call that did nothing would
// be caught. The bool form of SetRoom means at home when true and outdoors when false.
TEST_F(WorldLifeTest, TheWeatherIsMadeOncePerEntryAndFollowsTheRooms) {
  SetWeather(true);
  EnterWorld();
  const engine::Handle<Common::WeatherController> first = world->weatherController;
  ASSERT_TRUE(first);
  EXPECT_EQ(Controllers().size(), 1u);
  EXPECT_TRUE(first->gameObject().activeSelf());
  ASSERT_TRUE(first->_objWeather) << "made from the configured effect";
  EXPECT_TRUE(first->_isWeatherOn);

  world->SetRoom(21u);
  EXPECT_FALSE(first->_isWeatherOn) << "a yard";
  world->SetRoom(11u);
  EXPECT_TRUE(first->_isWeatherOn) << "the field";
  world->SetRoom(31u);
  EXPECT_FALSE(first->_isWeatherOn) << "the hotel";
  world->SetRoom(false);
  EXPECT_TRUE(first->_isWeatherOn) << "outdoors";
  world->SetRoom(true);
  EXPECT_FALSE(first->_isWeatherOn) << "at home";
  // Switched off in the configuration: the rooms leave the effect as it is.
  Table::TableMgr::Instance().configData->bWeatherOnOffState = false;
  // The field would normally switch the effect on, and it is off at this point, so staying off
  // shows that the configuration switch is asked first.
  world->SetRoom(11u);
  EXPECT_FALSE(first->_isWeatherOn);

  LeaveWorld();
  EXPECT_FALSE(first) << "it goes with the state";
  // The switch was turned off in memory above, yet this entry expects the controller back with its
  // effect on, so that change must not outlast the first stay.
  EnterWorld();
  ASSERT_TRUE(world->weatherController) << "made again";
  EXPECT_EQ(Controllers().size(), 1u);
  EXPECT_TRUE(world->weatherController->_isWeatherOn);
}

// Both forms of SetRoom are called while there is no controller, so they have to cope with its
// absence and must not make one themselves.
TEST_F(WorldLifeTest, WithWeatherOffNoControllerIsMade) {
  SetWeather(false);
  EnterWorld();
  EXPECT_FALSE(world->weatherController);
  EXPECT_TRUE(Controllers().empty());
  world->SetRoom(11u);
  world->SetRoom(false);
  EXPECT_TRUE(Controllers().empty());
}

// Players whose actors carry a visual form.
class ClientPawns : public Shared::PawnFactory {
 public:
  // The form's position is set before the actor is tied to it, and this is the place the weather
  // test expects to be followed. The pawn takes over the actor, while the actor only points at a
  // form component that belongs to the game object.
  std::shared_ptr<Shared::WorldPawn> Make(std::int64_t user_id, const engine::Vector3& at) {
    engine::GameObject& form = engine::GameObject::Create("Form");
    form.transform().set_position(at);
    auto actor = std::make_unique<World::WorldActorClient>();
    actor->actor_form = &form.AddComponent<World::ActorForm>();
    std::shared_ptr<Shared::WorldPawn> pawn =
        NewWorldPawn(std::move(actor), user_id, 1, std::make_shared<Shared::ActorStat>());
    BindStateMachine(*pawn);
    return pawn;
  }
};

TEST_F(WorldLifeTest, TheWeatherFollowsTheLocalAvatarOnly) {
  Player::PlayerData::Instance().id = 42;
  ClientPawns pawns;
  auto& players = WorldActorMgr::Instance().dic_player;
  // Player 7 stands well away from the origin before the world is entered, so a controller that
  // followed just any avatar would have left zero after the run.
  players[7] = pawns.Make(7, {-50, 0, -50});
  SetWeather(true);
  EnterWorld();
  ASSERT_TRUE(world->weatherController);
  const engine::Transform& weather = world->weatherController->transform();
  Run(1.0f);
  EXPECT_EQ(weather.position(), engine::Vector3::zero()) << "another player's avatar";

  // The local player's avatar appears only after the entry, so the controller has to look for it
  // while running. Just a start towards x = 20 is asked for, not arrival.
  players[42] = pawns.Make(42, {20, 0, 0});
  Run(1.0f);
  EXPECT_GT(weather.position().x, 1.0f);
  // The dictionary belongs to a singleton that outlives this function, so the pawns are dropped
  // here, while the factory that made them still exists.
  players.clear();
}

struct PopupCase {
  eBuildingType type;
  std::set<std::string> shown;  // from the building room alone
};
void PrintTo(const PopupCase& c, std::ostream* os) { *os << static_cast<int>(c.type); }

class PopupRoom : public WorldLifeTest, public ::testing::WithParamInterface<PopupCase> {};

// From BuildingRoom alone, a type can leave things as they are, add Field and Object, or hide
// BuildingRoom. Field and Object start hidden, since an addition could not be seen otherwise.
TEST_P(PopupRoom, TheBuildingTypeDecidesWhatStaysAroundTheScreen) {
  EnterWorld();
  ShowAllButObjects();
  WorldPart("Field").SetActive(false);
  const std::vector<std::string> around{"BuildingRoom", "Field", "Object"};
  world->SetPopupRoom(eRoomtype::Building, GetParam().type);
  EXPECT_EQ(ShownOf(around), GetParam().shown);
  // The form with the exit flag does the same.
  ShowAllButObjects();
  WorldPart("Field").SetActive(false);
  // The room type differs from the first call as well, Field instead of Building, yet the same set
  // is expected: the building type alone decides.
  world->SetPopupRoom(eRoomtype::Field, GetParam().type, true);
  EXPECT_EQ(ShownOf(around), GetParam().shown);
}

const std::set<std::string> kUnchanged{"BuildingRoom"};
const std::set<std::string> kFieldAdded{"BuildingRoom", "Field", "Object"};
const std::set<std::string> kNothing{};

// No name generator is passed, so GoogleTest numbers these tests by their place in the list;
// adding a row in the middle renames those after it.
INSTANTIATE_TEST_SUITE_P(
    Types, PopupRoom,
    ::testing::Values(PopupCase{eBuildingType::Bank, kUnchanged}, PopupCase{eBuildingType::DumpSite, kUnchanged},
                      PopupCase{eBuildingType::RecycleCenter, kUnchanged},
                      PopupCase{eBuildingType::WorkShop, kUnchanged},
                      PopupCase{eBuildingType::BankVipRoom, kUnchanged}, PopupCase{eBuildingType::None, kFieldAdded},
                      PopupCase{eBuildingType::Portal, kFieldAdded}, PopupCase{eBuildingType::Town, kNothing},
                      PopupCase{eBuildingType::SquareScreen, kNothing}, PopupCase{eBuildingType::Yard, kNothing}));

TEST_F(WorldHubTest, ATapOnTheWayHomeSendsNoMove) {
  Player::PlayerData::Instance().id = 42;
  World::WorldActorClient actor;
  WorldActorMgr::Instance().world_user_actor = &actor;
  actor.SetState(Shared::ACTOR_STATE::RETURN_HOME);
  // This tap has to be dropped. Waiting below for the request of the second tap gives a wrongly
  // sent first one time to turn up in the same list.
  const std::vector<engine::Vector3> home{{9, 0, 9}};
  world->OnEvent(home);
  actor.SetState(Shared::ACTOR_STATE::IDLE);
  const std::vector<engine::Vector3> path{{1, 0, 2}, {3, 0.5f, 4}};
  world->OnEvent(path);
  ASSERT_TRUE(RunUntil([&] { return !server.world.Calls("Player_MoveReq").empty(); }));
  // The actor is local to this test, so the manager's pointer to it is cleared before the actor
  // goes out of scope.
  WorldActorMgr::Instance().world_user_actor = nullptr;

  const auto moves = server.world.Calls("Player_MoveReq");
  ASSERT_EQ(moves.size(), 1u) << "only the tap after the way home";
  const nlohmann::json& move = moves[0].request;
  EXPECT_EQ(move["user_id"], 42);
  // The path is split by axis: (1, 0, 2) and (3, 0.5, 4) become x [1, 3], y [0, 0.5] and z [2, 4].
  // The single move_pos_x stays 0 and is not filled from the first point, whose x is 1.
  EXPECT_EQ(move["move_pos_x_list"], nlohmann::json::array({1.0, 3.0}));
  EXPECT_EQ(move["move_pos_y_list"], nlohmann::json::array({0.0, 0.5}));
  EXPECT_EQ(move["move_pos_z_list"], nlohmann::json::array({2.0, 4.0}));
  EXPECT_EQ(move["move_pos_x"], 0.0);
}

// Also the login server's HTTP road, answering the town request with `town`,
// the world music in a bundle and a fresh analytics sink and preferences.
class WorldLoadTest : public WorldHubTest {
 protected:
  static constexpr const char* kTownPath = "Town/Info";

  WorldLoadTest() {
    device::Services::Reset();
    prefs::PlayerPrefs::OpenInMemory();
    engine::AssetBundleWriter writer("world_music");
    writer.Add(engine::AudioClip(GameManager::SoundManager::Name_World_BGM, 60.0f));
    EXPECT_TRUE(engine::AssetBundle::LoadFromMemory(writer.Finish()));
    engine::GameObject::Create("HttpClient")
        .AddComponent<Network::HttpClient>()
        .Initialize({{Shared::eServer::Login, server.login.url()}});
    server.login.Script(kTownPath, [this](const devserver::ReceivedPost&) {
      const std::lock_guard lock(town_mutex);
      return devserver::PostAnswer::Of(town);
    });
    // The quest load that follows the town: today's quests, no quest-men and no event quest.
    Shared::Quest_InfoAck quests;
    quests.daily_init_date = engine.clock().UtcNow().Date();
    // The reply is captured by value because the script runs long after this constructor's local
    // variable is gone.
    server.world.Script("Quest_InfoReq", [quests](const devserver::HubCall&) { return devserver::MakeReplies(quests); });
    server.world.Script("QuestMan_InfoReq",
                        [](const devserver::HubCall&) { return devserver::MakeReplies(Shared::QuestMan_InfoAck()); });
    server.world.Script("QuestEvent_InfoReq",
                        [](const devserver::HubCall&) { return devserver::MakeReplies(Shared::QuestEvent_InfoAck()); });
  }

  // The quest load after the town reply ran to its end, the town notice.
  bool QuestLoadEnded(std::size_t notices) {
    // The argument is the total of town notices since the test began, not the number of new ones,
    // so a second load has to ask for 2. The quest state is read once that count is reached.
    return RunUntil([&] { return server.world.Calls("Town_InfoNotiReq").size() == notices; }) &&
           world->_questState == GameManager::QuestState_Update_TimeCheck;
  }

  // Enters WORLD and waits for the town reply to be taken.
  bool EnterWorldAndWaitForTheTown() {
    // Waits in the same way as for the room, but counts requests on the HTTP server. The town is
    // asked for only after a successful room reply, so a test with a failing room reply cannot use
    // this.
    const std::size_t before = TownRequests().size();
    if (!GameStateMgr::Instance().SetGameState(GameManager::STATE_WORLD)) return false;
    return RunUntil([&] { return TownRequests().size() == before + 1 && !root->objLoading()->activeSelf(); });
  }
  std::vector<Shared::Town_InfoReq> TownRequests() const {
    return peers::ReceivedOn<Shared::Town_InfoReq>(server.login, kTownPath);
  }
  static std::size_t StartEvents() {
    std::size_t count = 0;
    for (const auto& event : device::Services::Headless().analytics.events()) {
      count += event.name == "Count_Click_Start_Uniq";
    }
    return count;
  }
  void SetTownReply(Shared::Town_InfoAck ack) {
    const std::lock_guard lock(town_mutex);
    town = std::move(ack);
  }

  std::mutex town_mutex;
  Shared::Town_InfoAck town;
};

TEST_F(WorldLoadTest, TheTownReplyStoresTheFavouritesStartsTheMusicAndCountsTheStartOnceADay) {
  Player::PlayerData::Instance().id = 42;
  auto& sound = GameManager::SoundManager::Instance();
  // The effect volume is put at full while its switch is off, so the 0 expected later can only
  // come from the load applying the switches.
  sound.isSoundOnoff_Effect = false;
  sound.SetVolume(Common::SoundType_Effect, 1.0f);
  Shared::Town_InfoAck reply;
  // The first number is the area to group by: area 1 gets (2, 3) and (4, 5) in the order of the
  // reply, area 6 gets (0, 1). That is why favourites[1][1].x is 4 and favourites[6][0].y is 1.
  reply.favorites = std::vector<Shared::Town_Position>{{1, 2, 3}, {6, 0, 1}, {1, 4, 5}};
  SetTownReply(reply);
  ASSERT_TRUE(EnterWorldAndWaitForTheTown());

  const auto requests = TownRequests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].usn, 42);
  auto& favourites = Data::GameDatas::Instance()._dicFavorite;
  ASSERT_EQ(favourites.size(), 2u) << "by area";
  ASSERT_EQ(favourites[1].size(), 2u);
  EXPECT_EQ(favourites[1][1].x, 4);
  EXPECT_EQ(favourites[6][0].y, 1);
  ASSERT_NE(sound.audioBGM().clip(), nullptr);
  EXPECT_EQ(sound.audioBGM().clip()->name(), GameManager::SoundManager::Name_World_BGM);
  EXPECT_TRUE(sound.audioBGM().isPlaying());
  EXPECT_EQ(sound.volume(Common::SoundType_Effect), 0.0f) << "the sound switches are applied";
  EXPECT_TRUE(QuestLoadEnded(1));
  EXPECT_EQ(StartEvents(), 1u);

  // A failed reply without favourites, the same day: the load goes on, the
  // stored favourites stay and the start is not counted again.
  LeaveWorld();
  // The first load left the state at its end value, which QuestLoadEnded looks for. Setting it
  // back makes the second wait prove a new load instead of finding the old result.
  world->_questState = GameManager::QuestState_Ready;
  SetTownReply(Shared::Town_InfoAck(engine::DateTime(), Shared::eError::Not_In_World));
  ASSERT_TRUE(EnterWorldAndWaitForTheTown());
  EXPECT_EQ(favourites.size(), 2u);
  EXPECT_TRUE(QuestLoadEnded(2));
  EXPECT_EQ(StartEvents(), 1u);
}

// The preferences are fresh, so the zero start events cannot be explained by a start already
// counted today. Quests are still loaded, which means that a failed town reply must not stop the
// chain.
TEST_F(WorldLoadTest, AFailedTownReplyShowsItsErrorAndNeitherStartsTheMusicNorCountsTheStart) {
  SetTownReply(Shared::Town_InfoAck(engine::DateTime(), Shared::eError::Not_In_World));
  ASSERT_TRUE(EnterWorldAndWaitForTheTown());
  EXPECT_NE(root->uiRootPopup()->GetOpenPop(), nullptr) << "the error pop-up";
  EXPECT_FALSE(GameManager::SoundManager::Instance().audioBGM().isPlaying());
  EXPECT_EQ(StartEvents(), 0u);
  EXPECT_TRUE(QuestLoadEnded(1)) << "the load goes on";
}

// The daily reset reloads the quests, the quest-men and the event quest;
// a screen's ask for one of them, waiting or kept when the reset gets there,
// holds the reload up until it is answered but does not end the load.
TEST_F(WorldLoadTest, TheDailyResetRunsToItsEndPastAScreensAskOfTheSameType) {
  struct Case {
    const char* type;  // what the screen asks for
    const char* held;  // the step whose reply the hub holds back meanwhile
    std::function<bool(std::vector<Shared::eError>&)> ask;
  };
  // The two arguments serve only to deduce the request and reply types; their values are not used.
  // The function returned sends a default request, hands back the result of Send and later notes
  // the error of the reply.
  const auto ask = [](auto req, auto ack) {
    return [](std::vector<Shared::eError>& answers) {
      return net::NetProtocolMgr::Instance().Send<decltype(req), decltype(ack)>(
          decltype(req)(), [&answers](Shared::ActionResultBase& reply) { answers.push_back(reply.error); });
    };
  };
  // The first case holds back the very type the screen asks for. The other two hold the step
  // before it, so the screen's ask is already there when the reload comes to that type.
  const std::vector<Case> cases = {
      {"Quest_InfoReq", "Quest_InfoReq", ask(Shared::Quest_InfoReq(), Shared::Quest_InfoAck())},
      {"QuestMan_InfoReq", "Quest_InfoReq", ask(Shared::QuestMan_InfoReq(), Shared::QuestMan_InfoAck())},
      {"QuestEvent_InfoReq", "QuestMan_InfoReq", ask(Shared::QuestEvent_InfoReq(), Shared::QuestEvent_InfoAck())},
  };
  ASSERT_TRUE(EnterWorldAndWaitForTheTown());
  ASSERT_TRUE(QuestLoadEnded(1));
  std::size_t notices = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Each pass moves the engine clock into the next day, so this is a new day every time and each
    // pass triggers a reset of its own.
    const engine::DateTime day = engine.clock().UtcNow().Date() + engine::TimeSpan::FromDays(1);
    Shared::Quest_InfoAck quests;
    quests.daily_init_date = day;
    const std::map<std::string, std::function<devserver::Replies()>> answers = {
        {"Quest_InfoReq", [quests] { return devserver::MakeReplies(quests); }},
        {"QuestMan_InfoReq", [] { return devserver::MakeReplies(Shared::QuestMan_InfoAck()); }},
        {"QuestEvent_InfoReq", [] { return devserver::MakeReplies(Shared::QuestEvent_InfoAck()); }}};
    // Shared ownership keeps the flag alive for the hub's scripts after the loop pass has ended.
    // It is atomic because those scripts run on another thread than the test.
    auto hold = std::make_shared<std::atomic<bool>>(true);
    for (const auto& [target, answer] : answers) {
      const bool held = target == c.held;
      server.world.Script(target, [hold, held, answer](const devserver::HubCall&) {
        // The exchange returns true just once, so only the first request of the held type goes
        // unanswered. The check of held comes first, so requests of the other types do not use the
        // hold up.
        return held && hold->exchange(false) ? devserver::Replies{} : answer();
      });
    }
    const std::size_t asked = server.world.Calls(c.type).size();
    const std::size_t held_calls = server.world.Calls(c.held).size();
    const bool own = std::string(c.type) == c.held;
    const auto reached = [&] { return RunUntil([&] { return server.world.Calls(c.held).size() == held_calls + 1; }); };
    std::vector<Shared::eError> screen_answers;
    if (own) {
      // The order inside the condition matters: the screen asks first, then the test waits until
      // the hub has that request. The reset begins only afterwards and meets an ask that is still
      // waiting.
      ASSERT_TRUE(c.ask(screen_answers) && reached());  // it went and waits
    }

    // One hour into the new day is enough for the daily check to start the reload during the
    // frames that follow.
    engine.clock().SetUtcNow(day + engine::TimeSpan::FromHours(1));
    if (!own) {
      ASSERT_TRUE(reached() && c.ask(screen_answers));  // kept behind the held step
    }
    // These frames run while the answer is still held back, so a reload that gave up on meeting
    // the pending ask would do so here.
    peers::RunFrames(engine, 20);
    // Delivers the held answer by hand to the connection that sent the latest request of that
    // type, which lets the waiting step go on.
    server.world.Push(server.world.Calls(c.held).back().connection_id, answers.at(c.held)());
    ++notices;
    ASSERT_TRUE(QuestLoadEnded(notices)) << "the reset ends with the town notice, the daily check on";
    EXPECT_EQ(screen_answers, std::vector<Shared::eError>{Shared::eError::None});
    // Two more requests than before the pass mean that the reload sent its own and did not settle
    // for the answer given to the screen.
    EXPECT_EQ(server.world.Calls(c.type).size(), asked + 2) << "the screen's ask, then the reload's";
    EXPECT_EQ(Player::PlayerData::Instance().daily_init_date, day);
  }
}

TEST_F(WorldLoadTest, AFailedRoomReplyAsksForNoTown) {
  SetRoomReply(Shared::Room_EnterRoomAck(engine::DateTime(), Shared::eError::Not_In_World));
  ASSERT_TRUE(EnterWorldAndWaitForTheRoom());
  // Some extra frames give a wrongly sent town request time to reach the server; checked straight
  // away, the empty list would prove little. The quest state still being Ready shows that the load
  // was not started either.
  peers::RunFrames(engine, 10);
  EXPECT_TRUE(TownRequests().empty());
  EXPECT_EQ(world->_questState, GameManager::QuestState_Ready);
}

}  // namespace
}  // namespace zarvo::vrell
