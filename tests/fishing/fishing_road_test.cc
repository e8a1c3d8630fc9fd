// The assembled client fishing against the devserver: the spot's icon, the
// seat, the hook, the rings as a player taps them, the end notice with its
// catch shown fish by fish, and a second player's seat seen from beside; and
// the headless player's catch sold at the centre and its contest.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/headless_player.h"
#include "platform/engine/color.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/text.h"
#include "app/headless_road.h"
#include "src/data/player_data.h"
#include "src/fishing/ui_agro_fishery_center.h"
#include "src/fishing/ui_fishing_hole.h"
#include "src/net/messages/fishing_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/ui_root.h"
#include "src/world/camera_control.h"
#include "src/world/coll_form_type.h"
#include "src/world/game_state_world.h"
#include "src/world/world_actor_mgr.h"
#include "src/world/world_templates.h"
#include "tests/app/client_fixture.h"
#include "tests/app/wire_player.h"
#include "tests/peers/frame_loop.h"
#include "devserver/fishing_hub.h"
#include "devserver/replies.h"

namespace zarvo::vrell::testing {
namespace {

using Hole = Ui::Common::UIFishingHole;
using GameManager::WorldActorMgr;

constexpr const char* kMainHud = "uiParentTop/UI_Main_Hud_New";
constexpr const char* kIcon = "uiTargetItem/Item_TargetOn";
constexpr const char* kBox = "uiParentPopup/Ui_PopupLayerBack";

class FishingRoadTest : public ClientRoadTest {
 protected:
  // The client's clock reads the day the devserver stamps its fishing states with.
  FishingRoadTest() : other(server().login.url(), "01055507777") { engine_.clock().SetUtcNow(devserver::ServerNow()); }

  static std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::Transform* t = object.transform().parent(); t; t = t->parent())
      path = t->gameObject().name() + "/" + path;
    return path;
  }
  static std::string TextAt(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    auto* text = object ? object->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text() : "<no text at " + path + ">";
  }
  static Hole* OpenHole() {
    auto* hole = Ui::UiRoot::inst->UiGet<Hole>(Common::Ui_Type::UI_FishingHole);
    return hole && hole->gameObject().activeInHierarchy() ? hole : nullptr;
  }
  static std::string At(const std::string& part) { return PathOf(OpenHole()->gameObject()) + "/" + part; }
  // The toast's message while one shows; empty when none does.
  static std::string ToastText() {
    auto* toast = Ui::UiRoot::inst->UiGet(Common::Ui_Type::Ui_Toast);
    if (toast == nullptr || !toast->gameObject().activeInHierarchy()) return {};
    auto* text = toast->gameObject().GetComponentInChildren<engine::ui::Text>();
    return text ? text->text() : std::string("?");
  }
  bool RunBoth(const std::function<bool()>& done) {
    return peers::RunUntil(engine_, done, [this] {
      PlayPages();
      other.Poll();
    });
  }
  // In the world once its load has run to the town notice, the hub idle.
  bool InWorld() {
    return ReachLobby() && SignInOnPage() && ReachWorld() && RunBoth([&] {
             return Shown(kMainHud) && !server().world.Calls("Town_InfoNotiReq").empty() &&
                    !net::NetProtocolMgr::Instance().Mute;
           }) && PutTheGreetingAway();
  }
  // A walk into the east hole's spot, up to its icon over the avatar.
  [[nodiscard]] bool StepOntoSpot() {
    const auto* spot = World::WorldTemplates::FieldTriggerOf(World::CollFormType::Fishing_Spot, devserver::FishingHub::kHole);
    std::optional<engine::Vector3> camera_was;
    return spot != nullptr && RunBoth([&] { return app::road::WalkInto(*spot, camera_was); });
  }

  // Walked into a market building of the field, its icon tapped: its centre.
  Ui::Common::UIAgroFisheryCenter* EnterCentre(std::uint32_t building) {
    const auto* spot = World::WorldTemplates::FieldTriggerOf(World::CollFormType::Building, building);
    if (spot == nullptr || !WalkIntoAndTap(*spot)) return nullptr;
    Ui::Common::UIAgroFisheryCenter* center = nullptr;
    const bool open = RunBoth([&] {
      center = Ui::UiRoot::inst->UiGet<Ui::Common::UIAgroFisheryCenter>(Common::Ui_Type::UI_AgroFisheryCenter);
      return center != nullptr && center->gameObject().activeInHierarchy() && !net::NetProtocolMgr::Instance().Mute;
    });
    return open ? center : nullptr;
  }

  WirePlayer other;
};

TEST_F(FishingRoadTest, ASeatAGameOfRingsAndTheCatchShownFishByFish) {
  ASSERT_TRUE(InWorld());
  Player::PlayerData& player = Player::PlayerData::Instance();
  ASSERT_EQ(player.items.at(devserver::FishingHub::kCommonHook).count, 3);

  ASSERT_TRUE(StepOntoSpot());
  ASSERT_TRUE(Shown(kIcon));
  ASSERT_TRUE(Tap(std::string(kIcon) + "/_btnAction"));
  ASSERT_TRUE(RunBoth([&] { return OpenHole() != nullptr; }));
  ASSERT_EQ(server().world.Calls("Fishing_EnterReq").size(), 1u);
  EXPECT_EQ(OpenHole()->phase(), Hole::FishingHolePhase::UI_Hole);
  EXPECT_FALSE(Shown(kMainHud));
  EXPECT_EQ(TextAt(At("_obj_FishingHole/_txt_remain_Fishing")), "0 / 10");
  EXPECT_EQ(TextAt(At("_obj_FishingHole/_txt_CommonHook_Have")), "3");
  // The own figure sits at the spot's row.
  const auto& me = *WorldActorMgr::Instance().dic_player.at(player.id)->world_actor;
  ASSERT_TRUE(RunBoth([&] {
    return me.location_id == devserver::FishingHub::kSpot && me.GetState() == Shared::ACTOR_STATE::FISHING;
  }));

  ASSERT_TRUE(Tap(At("_obj_FishingHole/_btn_CommonHook")));
  ASSERT_TRUE(Tap(std::string(kBox) + "/btnSingle"));
  ASSERT_TRUE(RunBoth([&] { return OpenHole() && OpenHole()->phase() == Hole::FishingHolePhase::UI_Fishing; }));
  EXPECT_EQ(server().world.Calls("Fishing_StartReq").size(), 1u);
  EXPECT_EQ(player.items.at(devserver::FishingHub::kCommonHook).count, 2);
  EXPECT_EQ(player.GetTodayFishingCount(), 1);

  // Four fish: the first and third caught in the window, the second tapped
  // too early, the fourth left to run out.
  int rings = 0;
  const std::string hit = At("_obj_Fishing/_obj_RingPanel/_btn_Hit");
  bool running = false;
  ASSERT_TRUE(RunBoth([&] {
    Hole* hole = OpenHole();
    if (hole == nullptr) return true;
    if (hole->RingRunning() && !running) ++rings;
    running = hole->RingRunning();
    if (running && rings == 2) {
      Tap(hit);  // at once: before the window
      running = false;
    } else if (running && (rings == 1 || rings == 3) && hole->RingInWindow()) {
      Tap(hit);
      running = false;
    }
    return hole->ResultReceived();
  }));
  EXPECT_EQ(rings, 4);
  const auto plays = server().world.Calls("Fishing_PlayReq");
  ASSERT_EQ(plays.size(), 3u) << "the early tap reports nothing";
  const std::map<int, bool> expected{{1, true}, {3, true}, {4, false}};
  for (const auto& call : plays) {
    const int fish = call.request.at("fish_no").get<int>();
    ASSERT_TRUE(expected.contains(fish)) << fish;
    EXPECT_EQ(call.request.at("hit").get<bool>(), expected.at(fish)) << fish;
  }
  EXPECT_EQ(OpenHole()->success_count(), 2);
  // The catch is in the bag as soon as the end is heard.
  EXPECT_EQ(player.items.at(20001).count, 1);
  EXPECT_EQ(player.items.at(20003).count, 1);

  ASSERT_TRUE(RunBoth([&] { return Shown(At("_obj_Fishing/_obj_WaitPanel")); }));
  ASSERT_TRUE(Tap(At("_obj_Fishing/_obj_WaitPanel/_btn_WaitPanel")));
  EXPECT_EQ(TextAt(At("_obj_ResultPanel/_txt_Result_Suc_Cnt")), "2");
  const std::string holePath = PathOf(OpenHole()->gameObject());
  ASSERT_TRUE(Tap(holePath + "/_obj_ResultPanel/_btn_Finish"));
  auto* effect = Ui::UiRoot::inst->UiGet(Common::Ui_Type::Ui_Effect_Popup);
  ASSERT_NE(effect, nullptr);
  const std::string panel = PathOf(effect->gameObject()) + "/obj_FishResult_Content";
  std::vector<std::string> steps;
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(Shown(panel)) << i;
    steps.push_back(TextAt(panel + "/txt_FishStat_Old") + "/" + TextAt(panel + "/txt_FishStat_Get"));
    ASSERT_TRUE(Tap(PathOf(effect->gameObject()) + "/btn_Confirm"));
  }
  // The fish point before each catch: the avatar's fishing stat plus the
  // actor's fishing, which the world's load (its quest-men take the player's
  // record) sets from the skill table, 10 at this level.
  EXPECT_EQ(steps, (std::vector<std::string>{"10/10", "20/15"}));
  ASSERT_TRUE(RunBoth([&] { return OpenHole() == nullptr; }));
  EXPECT_EQ(player.GetMyAvatar()->fishing_stat, 25);
  EXPECT_TRUE(Shown(kMainHud));
  ASSERT_TRUE(RunBoth([&] { return me.GetState() != Shared::ACTOR_STATE::FISHING; }));
  EXPECT_LT(engine::Vector3::Distance(me.curr_pos, engine::Vector3(4, 0, 4)), 1e-3f);  // the spot's exit

  // One of the catch sold at the centre the avatar walks into: 12 Qel, and
  // the list rebuilt.
  auto* center = EnterCentre(24);
  ASSERT_NE(center, nullptr);
  const std::string shop = PathOf(center->gameObject());
  ASSERT_TRUE(Tap(shop + "/Tabs/_tg_Encyclopedia"));
  EXPECT_EQ(TextAt(shop + "/_obj_Encyclopedia/_txt_Percentage_Count"), "50.0 %");
  // A fish of the book opens its detail; one not caught opens nothing.
  const std::string book = shop + "/_obj_Encyclopedia/_scroll_Encyclopedia/Viewport/Content";
  const auto detailShown = [] {
    auto* detail = Ui::UiRoot::inst->UiGet(Common::Ui_Type::UI_ItemDetail);
    return detail != nullptr && detail->gameObject().activeInHierarchy();
  };
  ASSERT_TRUE(Tap(book + "/Cell_1"));
  EXPECT_FALSE(detailShown()) << "20002 was not caught";
  ASSERT_TRUE(Tap(book + "/Cell_2"));
  ASSERT_TRUE(detailShown());
  const std::string detail = PathOf(Ui::UiRoot::inst->UiGet(Common::Ui_Type::UI_ItemDetail)->gameObject());
  EXPECT_EQ(TextAt(detail + "/text_Item_Name"), Text("Item_20003_name"));
  ASSERT_TRUE(Tap(detail + "/btn_Close"));
  ASSERT_TRUE(Tap(shop + "/Tabs/_tg_Fish_Shop"));
  ASSERT_EQ(center->fishShopEntries().size(), 2u);
  ASSERT_TRUE(Tap(shop + "/_obj_Fish_Shop/_scroll_FishShop/Viewport/Content/Cell_0"));
  auto* sale = Ui::UiRoot::inst->UiGet(Common::Ui_Type::UI_Pop_FishSell);
  ASSERT_NE(sale, nullptr);
  ASSERT_TRUE(sale->gameObject().activeInHierarchy());
  EXPECT_EQ(TextAt(PathOf(sale->gameObject()) + "/_txt_TradePop_HoldCnt"), "1");
  ASSERT_TRUE(Tap(PathOf(sale->gameObject()) + "/_btn_Sell"));
  ASSERT_TRUE(RunBoth([&] { return player.items.at(20001).count == 0; }));
  EXPECT_EQ(player.GetQelCnt(), 77 + 12);
  EXPECT_EQ(server().world.Calls("Shop_TradeReq").back().request.at("trade_type").get<int>(), 1);
  const std::string cells = shop + "/_obj_Fish_Shop/_scroll_FishShop/Viewport/Content";
  ASSERT_TRUE(RunBoth([&] { return engine::GameObject::Find(cells + "/Cell_1") == nullptr; }));

  // At the penguin kiosk during the contest: the record tab asks the login
  // server for the player's scores and lists the contest fish with them.
  ASSERT_TRUE(Tap(shop + "/_btn_Close"));
  ASSERT_TRUE(RunBoth([&] { return !Shown(shop) && !net::NetProtocolMgr::Instance().Mute; }));
  center = EnterCentre(Ui::Common::UIAgroFisheryCenter::_PENGUIN_KIOSK);
  ASSERT_NE(center, nullptr);
  center->_show_count = 3;
  ASSERT_TRUE(Shown(shop + "/Tabs/_tg_FishRecord"));
  ASSERT_TRUE(Tap(shop + "/Tabs/_tg_FishRecord"));
  const std::string records = shop + "/_obj_FishRecord/_scroll_FishRecord/Viewport/Content";
  ASSERT_TRUE(RunBoth([&] { return engine::GameObject::Find(records + "/Row_2") != nullptr; }));
  EXPECT_EQ(server().login.Posts().back().path, "Ranking/FishRankingAllScore");
  std::vector<std::string> amounts;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(Shown(records + "/Row_" + std::to_string(i))) << i;
    amounts.push_back(TextAt(records + "/Row_" + std::to_string(i) + "/_txt_Amount"));
  }
  EXPECT_EQ(amounts, (std::vector<std::string>{"1", "0", "1"}));
  EXPECT_EQ(TextAt(records + "/Row_2/_txt_Name"), Text("Item_20003_name"));
  const engine::Transform* fourth = engine::GameObject::Find(records)->transform().Find("Row_3");
  ASSERT_NE(fourth, nullptr) << "every contest fish has its line";
  EXPECT_FALSE(fourth->gameObject().activeSelf()) << "past the lines the layout shows";
}

TEST_F(FishingRoadTest, ANearbyPlayersSeatIsSeenAtTheSpotsRow) {
  ASSERT_TRUE(InWorld());
  other.Start();
  ASSERT_TRUE(RunBoth([&] { return other.SignedIn(); }));
  other.EnterRoom(11);
  auto& players = WorldActorMgr::Instance().dic_player;
  ASSERT_TRUE(RunBoth([&] { return players.contains(other.usn()); }));
  ASSERT_TRUE((other.Send<Shared::Fishing_EnterReq, Shared::Fishing_EnterAck>(
      Shared::Fishing_EnterReq(devserver::FishingHub::kSpot, devserver::FishingHub::kHole))));
  const auto& them = *players.at(other.usn())->world_actor;
  ASSERT_TRUE(RunBoth([&] {
    return them.location_id == devserver::FishingHub::kSpot && them.GetState() == Shared::ACTOR_STATE::FISHING;
  }));
  EXPECT_LT(engine::Vector3::Distance(them.curr_pos, engine::Vector3(4, 0, 6)), 1e-3f);
  // The seat is his: the client's own tap is refused by the hub.
  ASSERT_TRUE(StepOntoSpot());
  ASSERT_TRUE(Tap(std::string(kIcon) + "/_btnAction"));
  ASSERT_TRUE(RunBoth([&] { return server().world.Calls("Fishing_EnterReq").size() == 2u && Shown(kBox); }));
  EXPECT_EQ(OpenHole(), nullptr);
}


TEST_F(FishingRoadTest, TheCentreBuysHooksAndSellsACaughtFish) {
  ASSERT_TRUE(InWorld());
  Player::PlayerData& player = Player::PlayerData::Instance();
  ASSERT_EQ(player.GetQelCnt(), 77);
  auto* center = EnterCentre(24);
  ASSERT_NE(center, nullptr);
  const std::string at = PathOf(center->gameObject());
  EXPECT_TRUE(Shown(at + "/_obj_Gear"));
  EXPECT_FALSE(Shown(at + "/Tabs/_tg_FishRecord"));  // no contest runs
  EXPECT_EQ(center->hookShop_Common->mostBuyable(), 7);  // 77 Qel at 10 each
  EXPECT_EQ(TextAt(at + "/_obj_Gear/hookShop_Common/_txt_Hook_Have"), "3");

  // Two common hooks: the stepper, the cost pop-up, the reply.
  const std::string row = at + "/_obj_Gear/hookShop_Common";
  ASSERT_TRUE(Tap(row + "/_ifc_Hook/btn_Plus"));
  ASSERT_TRUE(Tap(row + "/_btn_Buy"));
  auto* cost = Ui::UiRoot::inst->UiGet(Common::Ui_Type::UI_PopCost);
  ASSERT_NE(cost, nullptr);
  ASSERT_TRUE(Tap(PathOf(cost->gameObject()) + "/btn_Confirm"));
  ASSERT_TRUE(RunBoth([&] { return player.items.at(devserver::FishingHub::kCommonHook).count == 5; }));
  EXPECT_EQ(player.GetQelCnt(), 57);
  EXPECT_EQ(TextAt(row + "/_txt_Hook_Have"), "5");
  const auto buys = server().world.Calls("Shop_TradeReq");
  ASSERT_EQ(buys.size(), 1u);
  EXPECT_EQ(buys[0].request.at("trade_type").get<int>(), 2);
  EXPECT_EQ(buys[0].request.at("count").get<int>(), 2);

  // No fish yet: the fish shop says so.
  ASSERT_TRUE(Tap(at + "/Tabs/_tg_Fish_Shop"));
  EXPECT_TRUE(Shown(at + "/_obj_Fish_Shop/_group_No_Item"));
  ASSERT_TRUE(Tap(at + "/Tabs/_tg_Encyclopedia"));
  EXPECT_EQ(center->encyclopediaCells(), 4);  // the four fish rows
  EXPECT_EQ(TextAt(at + "/_obj_Encyclopedia/_txt_Percentage_Count"), "0.0 %");
  // The chosen tab's label takes the layout's colour, the others are white.
  engine::Color selected;
  ASSERT_TRUE(engine::ColorUtility::TryParseHtmlString(center->_txt_TgOn, selected));
  ASSERT_NE(selected, engine::Color::blue());
  EXPECT_EQ(center->_obj_Texts[1]->color(), selected);
  EXPECT_EQ(center->_obj_Texts[0]->color(), engine::Color::white());
  EXPECT_EQ(center->_obj_Texts[2]->color(), engine::Color::white());

  // The encyclopedia's tip opens and closes by its two buttons.
  const std::string tip = at + "/_obj_Encyclopedia/_obj_Tip";
  EXPECT_FALSE(Shown(tip));
  ASSERT_TRUE(Tap(at + "/_obj_Encyclopedia/_btn_Tip"));
  EXPECT_TRUE(Shown(tip));
  ASSERT_TRUE(Tap(tip + "/_btn_Close"));
  EXPECT_FALSE(Shown(tip));
}

TEST_F(FishingRoadTest, DuringTheContestTheTicketAndTheFreeHookOfEachDay) {
  ASSERT_TRUE(InWorld());
  Player::PlayerData& player = Player::PlayerData::Instance();
  ASSERT_TRUE(Shown(std::string(kMainHud) + "/_obj_FishButton"));  // the dev contest runs
  ASSERT_TRUE(Tap(std::string(kMainHud) + "/_obj_FishButton"));
  const engine::GameObject* screen = engine::GameObject::Find("uiParentTop/UI_FishTournament_new");
  ASSERT_NE(screen, nullptr);
  const std::string at = PathOf(*screen);
  ASSERT_TRUE(Shown(at + "/_obj_InfoGroup"));
  // The fee's text with its amount.
  EXPECT_EQ(TextAt(at + "/_obj_InfoGroup/_txt_PayFee"),
            Common::LocalizationMgr::Instance().GetTextOfIdWithArgs(
                "desc_fee_winterfish", {std::to_string(devserver::FishingHub::kFee)}));

  // The state page: no ticket, so the hook asks for it first. Its label takes
  // the layout's active colour, the other goes white.
  ASSERT_TRUE(Tap(at + "/_toggle_State"));
  const auto label = [&](const char* tab) {
    return engine::GameObject::Find(at + "/" + tab + "/Label")->GetComponent<engine::ui::Text>()->color();
  };
  engine::Color active;
  ASSERT_TRUE(engine::ColorUtility::TryParseHtmlString("#2F80ED", active));
  EXPECT_EQ(label("_toggle_State"), active);
  EXPECT_EQ(label("_toggle_Info"), engine::Color::white());
  ASSERT_TRUE(Shown(at + "/_obj_StateGroup/_obj_Fee_Button"));
  ASSERT_TRUE(Tap(at + "/_obj_StateGroup/_obj_Hook_Button"));
  EXPECT_EQ(TextAt(std::string(kBox) + "/txtMessage"), Text("desc_need_fee1"));
  ASSERT_TRUE(Tap(std::string(kBox) + "/btnSingle"));

  // The ticket: the confirmation, then Qel lowered to what the hub left.
  ASSERT_TRUE(Tap(at + "/_obj_StateGroup/_obj_Fee_Button"));
  ASSERT_TRUE(Shown(at + "/_obj_Popup"));
  ASSERT_TRUE(Tap(at + "/_obj_Popup/_btn_Confirm"));
  ASSERT_TRUE(RunBoth([&] { return Shown(at + "/_obj_StateGroup/_obj_Fee_Complete_Button"); }));
  EXPECT_EQ(player.GetQelCnt(), 77 - devserver::FishingHub::kFee);
  EXPECT_TRUE(player.event_state.contains(static_cast<std::int32_t>(devserver::FishingHub::kContest)));

  // The free hook, once a UTC day: the second tap the same day sends nothing.
  const std::int64_t hooks = player.items.at(devserver::FishingHub::kCommonHook).count;
  ASSERT_TRUE(Tap(at + "/_obj_StateGroup/_obj_Hook_Button"));
  ASSERT_TRUE(RunBoth([&] { return Shown(at + "/_obj_StateGroup/_obj_Hook_Complete_Button"); }));
  EXPECT_EQ(player.items.at(devserver::FishingHub::kCommonHook).count, hooks + 1);
  ASSERT_TRUE(Tap(at + "/_toggle_Info"));
  ASSERT_TRUE(Tap(at + "/_toggle_State"));
  EXPECT_FALSE(Shown(at + "/_obj_StateGroup/_obj_Hook_Button"));
  ASSERT_EQ(server().world.Calls("Event_RewardReq").size(), 1u);
  // The next UTC day offers it again and a tap asks for it.
  engine_.clock().SetUtcNow(engine_.clock().UtcNow().Date().AddDays(1).AddSeconds(1));
  ASSERT_TRUE(Tap(at + "/_toggle_Info"));
  ASSERT_TRUE(Tap(at + "/_toggle_State"));
  ASSERT_TRUE(Shown(at + "/_obj_StateGroup/_obj_Hook_Button"));
  ASSERT_TRUE(Tap(at + "/_obj_StateGroup/_obj_Hook_Button"));
  ASSERT_TRUE(RunBoth([&] { return server().world.Calls("Event_RewardReq").size() == 2u; }));
}

// A second tap while the first waits for its reply sends nothing: one game
// started with one hook, one free hook taken, and no error box either way.
TEST_F(FishingRoadTest, ADoubleTapOnTheHookChoiceStartsOneGame) {
  ASSERT_TRUE(InWorld());
  Player::PlayerData& player = Player::PlayerData::Instance();
  ASSERT_TRUE(StepOntoSpot()) << "the walk onto the spot, up to its icon";
  ASSERT_TRUE(Tap(std::string(kIcon) + "/_btnAction"));
  ASSERT_TRUE(RunBoth([&] { return OpenHole() != nullptr && !net::NetProtocolMgr::Instance().Mute; }));
  for (int tap = 0; tap < 2; ++tap) {
    ASSERT_TRUE(Tap(At("_obj_FishingHole/_btn_CommonHook")));
    ASSERT_TRUE(Tap(std::string(kBox) + "/btnSingle"));
  }
  ASSERT_TRUE(RunBoth([&] { return OpenHole() && OpenHole()->phase() == Hole::FishingHolePhase::UI_Fishing; }));
  RunFor(25);
  EXPECT_EQ(server().world.Calls("Fishing_StartReq").size(), 1u);
  EXPECT_EQ(player.items.at(devserver::FishingHub::kCommonHook).count, 2);
  EXPECT_EQ(player.GetTodayFishingCount(), 1);
  EXPECT_EQ(OpenBoxText(), "");
}

// The gold hook chosen while the common one's start waits starts nothing:
// the game is of the common hook, and that is the one taken off the count.
TEST_F(FishingRoadTest, AHookChosenWhileTheStartWaitsLeavesTheHookSentSpent) {
  using devserver::FishingHub;
  server().fishing_hub.Grant(server().accounts.Login(kId, kPw)->usn, FishingHub::kGoldHook, 1);
  ASSERT_TRUE(InWorld());
  Player::PlayerData& player = Player::PlayerData::Instance();
  ASSERT_EQ(player.items.at(FishingHub::kGoldHook).count, 1);
  ASSERT_TRUE(StepOntoSpot());
  ASSERT_TRUE(Tap(std::string(kIcon) + "/_btnAction"));
  ASSERT_TRUE(RunBoth([&] { return OpenHole() != nullptr && !net::NetProtocolMgr::Instance().Mute; }));
  for (const char* hook : {"_btn_CommonHook", "_btn_GoldHook"}) {
    ASSERT_TRUE(Tap(At(std::string("_obj_FishingHole/") + hook))) << hook;
    ASSERT_TRUE(Tap(std::string(kBox) + "/btnSingle")) << hook;
  }
  ASSERT_TRUE(RunBoth([&] { return OpenHole() && OpenHole()->phase() == Hole::FishingHolePhase::UI_Fishing; }));
  RunFor(25);
  const auto starts = server().world.Calls("Fishing_StartReq");
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].request.at("hook_id").get<std::uint32_t>(), FishingHub::kCommonHook);
  EXPECT_EQ(player.items.at(FishingHub::kCommonHook).count, 2);
  EXPECT_EQ(player.items.at(FishingHub::kGoldHook).count, 1);
  EXPECT_EQ(OpenBoxText(), "");
}

// The hole closed by its close while the start waits: the start's reply
// finds the player gone and leaves the world as the close left it, its view
// on; the hook the server took is off the count as on the server. The exit
// notice is held back, so the world is seen as the reply leaves it.
TEST_F(FishingRoadTest, AHoleClosedWhileItsStartWaitsLeavesTheWorldAsItWas) {
  using devserver::FishingHub;
  server().world.Script("Fishing_ExitReq", [](const devserver::HubCall&) { return devserver::Replies(); });
  ASSERT_TRUE(InWorld());
  Player::PlayerData& player = Player::PlayerData::Instance();
  ASSERT_TRUE(StepOntoSpot());
  ASSERT_TRUE(Tap(std::string(kIcon) + "/_btnAction"));
  ASSERT_TRUE(RunBoth([&] { return OpenHole() != nullptr && !net::NetProtocolMgr::Instance().Mute; }));
  ASSERT_TRUE(Tap(At("_obj_FishingHole/_btn_CommonHook")));
  ASSERT_TRUE(Tap(std::string(kBox) + "/btnSingle"));
  ASSERT_TRUE(Tap(At("_obj_FishingHole/_btn_Close")));
  EXPECT_EQ(OpenBoxText(), Text("fishhole_request_quit"));
  ASSERT_TRUE(Tap(std::string(kBox) + "/btnSingle"));
  EXPECT_EQ(OpenHole(), nullptr);

  ASSERT_TRUE(RunBoth([&] {
    return server().world.Calls("Fishing_ExitReq").size() == 1u && !net::NetProtocolMgr::Instance().Mute;
  })) << "the exit goes behind the start";
  RunFor(25);
  ASSERT_EQ(server().world.Calls("Fishing_StartReq").size(), 1u);
  const World::CameraControl* camera = GameManager::GameStateWorld::WorldCamera();
  ASSERT_NE(camera, nullptr);
  EXPECT_TRUE(camera->cameraObject()->activeSelf()) << "the world's view was switched off";
  EXPECT_EQ(OpenHole(), nullptr);
  EXPECT_TRUE(Shown(kMainHud));
  // What the server holds: a grant of none answers the count.
  const std::int64_t held = server().fishing_hub.Grant(player.id, FishingHub::kCommonHook, 0);
  EXPECT_EQ(held, 2);
  EXPECT_EQ(player.items.at(FishingHub::kCommonHook).count, held);
  EXPECT_EQ(player.GetTodayFishingCount(), 1);
  EXPECT_EQ(OpenBoxText(), "");
}

TEST_F(FishingRoadTest, ADoubleTapOnTheContestsFreeHookTakesItOnce) {
  ASSERT_TRUE(InWorld());
  Player::PlayerData& player = Player::PlayerData::Instance();
  ASSERT_TRUE(Tap(std::string(kMainHud) + "/_obj_FishButton"));
  const engine::GameObject* screen = engine::GameObject::Find("uiParentTop/UI_FishTournament_new");
  ASSERT_NE(screen, nullptr);
  const std::string at = PathOf(*screen);
  ASSERT_TRUE(Tap(at + "/_toggle_State"));
  ASSERT_TRUE(Tap(at + "/_obj_StateGroup/_obj_Fee_Button"));
  ASSERT_TRUE(Tap(at + "/_obj_Popup/_btn_Confirm"));
  ASSERT_TRUE(RunBoth([&] { return Shown(at + "/_obj_StateGroup/_obj_Fee_Complete_Button"); }));
  ASSERT_TRUE(RunBoth([] { return !net::NetProtocolMgr::Instance().Mute; }));

  const std::int64_t hooks = player.items.at(devserver::FishingHub::kCommonHook).count;
  ASSERT_TRUE(Tap(at + "/_obj_StateGroup/_obj_Hook_Button"));
  ASSERT_TRUE(Tap(at + "/_obj_StateGroup/_obj_Hook_Button"));
  ASSERT_TRUE(RunBoth([&] { return Shown(at + "/_obj_StateGroup/_obj_Hook_Complete_Button"); }));
  ASSERT_TRUE(RunBoth([] { return !net::NetProtocolMgr::Instance().Mute; }));
  RunFor(25);
  EXPECT_EQ(server().world.Calls("Event_RewardReq").size(), 1u);
  EXPECT_EQ(player.items.at(devserver::FishingHub::kCommonHook).count, hooks + 1);
  EXPECT_EQ(OpenBoxText(), "");
}

// A second purchase confirmed while the first waits is refused by the hub
// and says nothing; the first is bought and told once its reply is in.
TEST_F(FishingRoadTest, APurchaseConfirmedWhileAnotherWaitsSaysNothing) {
  ASSERT_TRUE(InWorld());
  Player::PlayerData& player = Player::PlayerData::Instance();
  auto* center = EnterCentre(24);
  ASSERT_NE(center, nullptr);
  const std::string row = PathOf(center->gameObject()) + "/_obj_Gear/hookShop_Common";
  for (int purchase = 0; purchase < 2; ++purchase) {
    ASSERT_TRUE(Tap(row + "/_btn_Buy")) << purchase;
    auto* cost = Ui::UiRoot::inst->UiGet(Common::Ui_Type::UI_PopCost);
    ASSERT_NE(cost, nullptr);
    ASSERT_TRUE(Tap(PathOf(cost->gameObject()) + "/btn_Confirm")) << purchase;
  }
  EXPECT_EQ(ToastText(), "");
  EXPECT_EQ(OpenBoxText(), "");
  ASSERT_TRUE(RunBoth([&] { return player.items.at(devserver::FishingHub::kCommonHook).count == 4; }));
  RunFor(25);
  EXPECT_EQ(server().world.Calls("Shop_TradeReq").size(), 1u);
  EXPECT_EQ(player.items.at(devserver::FishingHub::kCommonHook).count, 4);
  EXPECT_EQ(player.GetQelCnt(), 67);
  EXPECT_EQ(ToastText(), Text("Toastmessage_Itembuy"));
  EXPECT_EQ(OpenBoxText(), "");
}

// The same for a sale: the sale pop-up opened again and confirmed while the
// first sale waits says nothing, and one fish is sold.
TEST_F(FishingRoadTest, ASaleConfirmedWhileAnotherWaitsSaysNothing) {
  server().fishing_hub.Grant(server().accounts.Login(kId, kPw)->usn, 20001, 2);
  ASSERT_TRUE(InWorld());
  Player::PlayerData& player = Player::PlayerData::Instance();
  ASSERT_EQ(player.items.at(20001).count, 2);
  auto* center = EnterCentre(24);
  ASSERT_NE(center, nullptr);
  const std::string shop = PathOf(center->gameObject());
  ASSERT_TRUE(Tap(shop + "/Tabs/_tg_Fish_Shop"));
  for (int sale = 0; sale < 2; ++sale) {
    ASSERT_TRUE(Tap(shop + "/_obj_Fish_Shop/_scroll_FishShop/Viewport/Content/Cell_0")) << sale;
    auto* pop = Ui::UiRoot::inst->UiGet(Common::Ui_Type::UI_Pop_FishSell);
    ASSERT_NE(pop, nullptr);
    ASSERT_TRUE(Tap(PathOf(pop->gameObject()) + "/_btn_Sell")) << sale;
  }
  EXPECT_EQ(ToastText(), "");
  EXPECT_EQ(OpenBoxText(), "");
  ASSERT_TRUE(RunBoth([&] { return player.items.at(20001).count == 1; }));
  RunFor(25);
  EXPECT_EQ(server().world.Calls("Shop_TradeReq").size(), 1u);
  EXPECT_EQ(player.items.at(20001).count, 1);
  EXPECT_EQ(ToastText(), Text("Toastmessage_Itemsell"));
  EXPECT_EQ(OpenBoxText(), "");
}

// The steps of scripts/run: a catch, one fish of it sold at the centre the
// avatar walks into, then the contest's ticket, its free hook and a board of
// the rankings, each kept on the servers.
TEST_F(FishingRoadTest, TheHeadlessPlayerSellsAFishOfItsCatchAndEntersTheContest) {
  ASSERT_TRUE(InWorld());
  Player::PlayerData& player = Player::PlayerData::Instance();
  std::string printed;
  ASSERT_TRUE(PlaySteps(app::HeadlessPlayer::FishingSteps(), printed)) << printed;
  ASSERT_EQ(player.items.at(20001).count, 1);
  const auto qel = [&] { return server().accounts.AccountById(kId)->goods[devserver::kGoodsQel]; };
  const std::int64_t before = qel();

  ASSERT_TRUE(PlaySteps(app::HeadlessPlayer::FisheryCentreSteps(), printed)) << printed;
  const auto trades = server().world.Calls("Shop_TradeReq");
  ASSERT_EQ(trades.size(), 1u);
  EXPECT_EQ(trades[0].request.at("trade_type").get<int>(), 1);  // a sale
  EXPECT_EQ(trades[0].request.at("item_id").get<int>(), 20001);
  EXPECT_EQ(trades[0].request.at("count").get<int>(), 1);
  EXPECT_EQ(qel(), before + 12);
  EXPECT_EQ(player.GetQelCnt(), before + 12);
  EXPECT_EQ(player.items.at(20001).count, 0);
  EXPECT_NE(printed.find("player: see the sale paid: Qel " + std::to_string(before + 12) + ", holding 20002 x1"),
            std::string::npos)
      << printed;

  const std::int64_t hooks = player.items.at(devserver::FishingHub::kCommonHook).count;
  ASSERT_TRUE(PlaySteps(app::HeadlessPlayer::ContestSteps(), printed)) << printed;
  EXPECT_EQ(qel(), before + 12 - devserver::FishingHub::kFee) << "the ticket is paid on the server";
  EXPECT_TRUE(player.event_state.contains(static_cast<std::int32_t>(devserver::FishingHub::kContest)));
  EXPECT_EQ(server().world.Calls("Event_RewardReq").size(), 1u);
  EXPECT_EQ(player.items.at(devserver::FishingHub::kCommonHook).count, hooks + 1);
  std::size_t boards = 0;
  for (const auto& post : server().login.Posts()) boards += post.path == "Ranking/FishRanking";
  EXPECT_EQ(boards, 1u);
  // The first contest fish is the one caught first: the own line holds it.
  EXPECT_NE(printed.find("player: read the board: " + Text("Item_20001_name") + ": 1 lines, the own rank 1 with 1"),
            std::string::npos)
      << printed;
  EXPECT_TRUE(Shown(kMainHud));
}

}  // namespace
}  // namespace zarvo::vrell::testing
