// The assembled client against the devserver: a trail walked to and
// confirmed, its reward claimed in the quest book; the situation map from the
// HUD; the identity-card event quest claimed, after which the town sells
// the player a parcel; and the headless player's quest roads.
#include <gtest/gtest.h>

#include <string>

#include "app/headless_road.h"
#include "devserver/quest_answers.h"
#include "platform/engine/camera.h"
#include "platform/ui/touch_screen.h"
#include "src/data/game_datas.h"
#include "src/data/player_data.h"
#include "src/economy/pop_get_card.h"
#include "src/net/net_protocol_mgr.h"
#include "src/quest/ui_quest_event.h"
#include "src/quest/ui_quest_main.h"
#include "src/quest/ui_quest_situation.h"
#include "src/quest/ui_trail.h"
#include "src/world/game_hud.h"
#include "src/world/world_actor_client.h"
#include "tests/app/client_fixture.h"

namespace zarvo::vrell {
namespace {

using devserver::DevQuests;
using Player::PlayerData;

constexpr const char* kHud = "uiParentTop/UI_Main_Hud_New";
constexpr const char* kTrail = "uiParentTop/UI_Trail";
constexpr const char* kBook = "uiParentPopup/UI_Quest_Main_new";
constexpr const char* kEvent = "uiParentPopup/UI_EventQuest_new";
constexpr const char* kBox = "uiParentPopup/Ui_PopupLayerBack";
constexpr const char* kSlides = "uiParentPopup/Pop_Slider";

class QuestScreensRoadTest : public testing::ClientRoadTest {
 protected:
  // Noon of the devserver's quest day, on the client's clock too.
  QuestScreensRoadTest() {
    const engine::DateTime day = server().quests.Today();
    server().quests.SetClock([day] { return day; });
    engine_.clock().SetUtcNow(day + engine::TimeSpan::FromHours(12));
  }
  // In the world, the greeting slides it opens with put away as a player would.
  bool EnterWorld() {
    if (!ReachLobby() || !SignInOnPage() || !ReachWorld() || !WorldLoadEnded()) return false;
    if (!RunUntil([&] { return Shown(kHud) && app::road::Me() != nullptr && !net::NetProtocolMgr::Instance().Mute; })) {
      return false;
    }
    if (Shown(kSlides) && !Tap(std::string(kSlides) + "/btn_Close")) return false;
    return RunUntil([] { return !Shown(kSlides) && !net::NetProtocolMgr::Instance().Mute; });
  }
  std::size_t Calls(const char* name) { return server().world.Calls(name).size(); }
  static std::uint8_t TrailState() { return PlayerData::Instance()._trail_dic.at(DevQuests::kTrailGroup).state; }
  static Ui::UiRoot& Root() { return *Ui::UiRoot::inst; }
  static std::int64_t Qel() {
    const auto& goods = PlayerData::Instance().goods;
    const auto it = goods.find(PlayerData::kQel);
    return it == goods.end() ? 0 : it->second.count;
  }
  // A tap on the ground at the trail's marker; the avatar walks into its
  // volume, and the tap on the icon that puts up opens the trail screen.
  bool WalkToTheTrail() {
    const engine::Vector3 marker(DevQuests::kTrailX, 0, DevQuests::kTrailZ);
    if (!RunUntil([&] { return app::road::GroundOnScreen(marker).has_value(); })) return false;
    const engine::Vector2 screen = *app::road::GroundOnScreen(marker);
    engine::ui::TouchScreen::Down(0, screen);
    engine::ui::TouchScreen::Up(0, screen);
    const std::string icon = std::string(app::road::kTargetIcon) + "/_btnAction";
    return RunUntil([&] { return Shown(icon); }) && Tap(icon) &&
           Shown(kTrail);
  }
};

TEST_F(QuestScreensRoadTest, WalkingIntoTheTrailMarkerLeadsToTheArrivalAndTheBookPaysTheTrail) {
  ASSERT_TRUE(EnterWorld());
  ASSERT_EQ(TrailState(), 0);
  ASSERT_TRUE(WalkToTheTrail());
  EXPECT_EQ(Calls("Quest_TrailArrivalReq"), 0u);
  auto* trail = Root().UiGet<Ui::Common::UITrail>(Common::Ui_Type::Ui_Trail);
  EXPECT_EQ(trail->_current_Trail_Num, DevQuests::kTrailGroup);
  ASSERT_TRUE(Tap(std::string(kTrail) + "/_obj_Confirm_Button"));
  ASSERT_TRUE(RunUntil([&] { return TrailState() == 1; }));
  const auto arrivals = server().world.Calls("Quest_TrailArrivalReq");
  ASSERT_EQ(arrivals.size(), 1u);
  EXPECT_EQ(arrivals[0].request["group_id"], DevQuests::kTrailGroup);
  EXPECT_TRUE(Shown(std::string(kTrail) + "/_obj_Done_Button"));
  EXPECT_TRUE(Ui::Game_Hud::inst->_obj_Quest_Reddot->activeSelf());
  ASSERT_TRUE(Tap(std::string(kTrail) + "/_obj_Done_Button"));

  // The book's trail tab pays it; the reward pop-up shows what came.
  ASSERT_TRUE(Tap(std::string(kHud) + "/btn_QuestViewOn"));
  ASSERT_TRUE(Shown(kBook));
  ASSERT_TRUE(Tap(std::string(kBook) + "/Tabs/_toggle_Trail"));
  auto* book = Root().UiGet<Ui::Common::UIQuestMain>(Common::Ui_Type::Ui_QuestMain);
  engine::GameObject* row = book->_trail_Scroll->items().at(0).get();
  ASSERT_TRUE(row->activeSelf());
  const std::int64_t qel = Qel();
  engine::GameObject& get = row->GetComponent<Ui::Common::QuestTrailScrollItem>()->_btn_Get->gameObject();
  ASSERT_TRUE(Tap(get));
  ASSERT_TRUE(RunUntil([&] { return TrailState() == 2; }));
  EXPECT_EQ(Qel(), qel + DevQuests::kRewardQel);
  EXPECT_TRUE(Root().UiIsOpen(Common::Ui_Type::Ui_PopReward));
  EXPECT_FALSE(row->GetComponent<Ui::Common::QuestTrailScrollItem>()->_btn_Get->interactable());
  EXPECT_FALSE(Ui::Game_Hud::inst->_obj_Quest_Reddot->activeSelf());
}

// Double taps on the trail's confirm, its reward in the book and the card's
// claim: one request each, each paid once, no error box.
TEST_F(QuestScreensRoadTest, ADoubleTapOnTheTrailsConfirmOrItsRewardSendsOnce) {
  ASSERT_TRUE(EnterWorld());
  ASSERT_TRUE(WalkToTheTrail());
  ASSERT_TRUE(Tap(std::string(kTrail) + "/_obj_Confirm_Button"));
  Tap(std::string(kTrail) + "/_obj_Confirm_Button");
  ASSERT_TRUE(RunUntil([&] { return TrailState() == 1 && !net::NetProtocolMgr::Instance().Mute; }));
  RunFor(25);
  EXPECT_EQ(Calls("Quest_TrailArrivalReq"), 1u);
  EXPECT_EQ(OpenBoxText(), "");
  ASSERT_TRUE(Tap(std::string(kTrail) + "/_obj_Done_Button"));

  ASSERT_TRUE(Tap(std::string(kHud) + "/btn_QuestViewOn"));
  ASSERT_TRUE(Tap(std::string(kBook) + "/Tabs/_toggle_Trail"));
  auto* book = Root().UiGet<Ui::Common::UIQuestMain>(Common::Ui_Type::Ui_QuestMain);
  auto* row = book->_trail_Scroll->items().at(0)->GetComponent<Ui::Common::QuestTrailScrollItem>();
  const std::int64_t qel = Qel();
  ASSERT_TRUE(Tap(row->_btn_Get->gameObject()));
  Tap(row->_btn_Get->gameObject());
  ASSERT_TRUE(RunUntil([&] { return TrailState() == 2 && !net::NetProtocolMgr::Instance().Mute; }));
  RunFor(25);
  EXPECT_EQ(Calls("Quest_TrailRewardReq"), 1u);
  EXPECT_EQ(Qel(), qel + DevQuests::kRewardQel);
  EXPECT_EQ(OpenBoxText(), "");
}

TEST_F(QuestScreensRoadTest, ADoubleTapOnTheCardClaimSendsOnce) {
  ASSERT_TRUE(EnterWorld());
  ASSERT_TRUE(Tap(std::string(kHud) + "/_btnIDCardEvent"));
  ASSERT_TRUE(Tap(std::string(kEvent) + "/_btnGet"));
  Tap(std::string(kEvent) + "/_btnGet");
  ASSERT_TRUE(RunUntil([&] { return Root().UiIsOpen(Common::Ui_Type::Ui_PopGetCard); }));
  ASSERT_TRUE(RunUntil([] { return !net::NetProtocolMgr::Instance().Mute; }));
  RunFor(25);
  EXPECT_EQ(Calls("QuestEvent_RewardReq"), 1u);
  EXPECT_FALSE(Shown(kBox)) << "no refusal of a second claim";
}

TEST_F(QuestScreensRoadTest, TheSituationMapFromTheHudShowsTheTrailAndTheOwnAvatar) {
  ASSERT_TRUE(EnterWorld());
  ASSERT_TRUE(Tap(std::string(kHud) + "/btn_ExchangeViewOn"));
  auto* map = Root().UiGet<Ui::Common::UIQuestSituation>(Common::Ui_Type::Ui_Quest_Situation);
  ASSERT_TRUE(map != nullptr && map->gameObject().activeInHierarchy());
  EXPECT_EQ(Calls("QuestMan_InfoReq"), 1u) << "the world had the quest-men already";
  ASSERT_TRUE(map->_MiniMap->obj_Trails[0]->activeSelf());
  EXPECT_EQ(map->_MiniMap->rect_Trails[0]->anchoredPosition(), engine::Vector2(-DevQuests::kTrailX, -DevQuests::kTrailZ));
  const auto& me = app::road::Me()->curr_pos;
  EXPECT_EQ(map->_my_Position->anchoredPosition(), engine::Vector2(-me.x, -me.z));
  EXPECT_TRUE(map->_MiniMap->obj_Quest_Man[0]->activeSelf());
}

TEST_F(QuestScreensRoadTest, TheCardClaimSetsTheCardOpensItsPopupAndTheTownThenSellsAParcel) {
  ASSERT_TRUE(EnterWorld());
  ASSERT_FALSE(PlayerData::Instance().IsMyGroundOwnSelect());
  ASSERT_TRUE(Tap(std::string(kHud) + "/_btnIDCardEvent"));
  ASSERT_TRUE(Shown(kEvent));
  auto* screen = Root().UiGet<Ui::UiQuestEvent>(Common::Ui_Type::Ui_Event_Quest);
  ASSERT_EQ(PlayerData::Instance()._dic_quest_event_datas.size(), std::size_t{DevQuests::kEventSteps});
  ASSERT_EQ(screen->_listRaws.size(), std::size_t{DevQuests::kEventSteps});
  EXPECT_EQ(screen->_listRaws[0]->_txtValue->text(), "1/1");
  ASSERT_TRUE(Shown(std::string(kEvent) + "/_btnGet"));

  ASSERT_TRUE(Tap(std::string(kEvent) + "/_btnGet"));
  ASSERT_TRUE(RunUntil([&] { return Root().UiIsOpen(Common::Ui_Type::Ui_PopGetCard); }));
  ASSERT_TRUE(PlayerData::Instance()._myIDCard.has_value());
  EXPECT_FALSE(Shown(kEvent));
  EXPECT_FALSE(Ui::Game_Hud::inst->_btnIDCardEvent->gameObject().activeSelf());
  EXPECT_TRUE(PlayerData::Instance().IsMyGroundOwnSelect());

  // No second claim: its screen and button are gone, and the server would
  // refuse one.
  ASSERT_TRUE(RunUntil([&] { return !net::NetProtocolMgr::Instance().Mute; }));
  EXPECT_FALSE(Shown(std::string(kEvent) + "/_btnGet"));
  EXPECT_EQ(Calls("QuestEvent_RewardReq"), 1u);
  const std::int64_t usn = server().accounts.AccountById(kId)->usn;
  const nlohmann::json again = {{"group_id", DevQuests::kEventGroup}};
  EXPECT_EQ(server().quests.EventReward(usn, again, server().id_cards.CardOf(usn).has_value(), [] {
    return Shared::IDCardData();
  }).error, Shared::eError::QuestEvent_Reward_State_Wrong);

  // The town through the card's own button, the picker and its portal to
  // town D: a free parcel there is the player's to buy.
  const std::string picker = "uiParentTop/Ui_Quest_Map_Select_new";
  ASSERT_TRUE(Tap(Root().UiGet(Common::Ui_Type::Ui_PopGetCard)->transform().Path() + "/_btnTown"));
  ASSERT_TRUE(Shown(picker));
  ASSERT_TRUE(Tap(picker + "/_btnPortal"));
  ASSERT_TRUE(Tap(picker + "/PopPortalSelect/Portal_3"));
  ASSERT_TRUE(RunUntil([&] { return Shown("uiParentTop/UI_Town_new") && Posts("Town/AreaSellInfo") == 1; }));
  ASSERT_TRUE(RunUntil([&] { return !net::NetProtocolMgr::Instance().Mute; }));
  ASSERT_TRUE(TouchLot(5, 2));
  ASSERT_TRUE(Tap("uiParentTop/UI_Town_new/_Information_Group/_btn_Select"));
  ASSERT_TRUE(Tap(std::string(kBox) + "/btnDoubleOk"));
  ASSERT_TRUE(RunUntil([&] { return PlayerData::Instance()._tonw_Data.has_value(); }));
  EXPECT_EQ(Posts("Town/Buy"), 1u);
  EXPECT_EQ(PlayerData::Instance()._tonw_Data->area, 3);
}

}  // namespace
}  // namespace zarvo::vrell

namespace zarvo::vrell {
namespace {

// The run's quest road: the quiz-man's three questions answered by taps on
// their answers and its reward taken, then the ordinary quest accepted.
TEST_F(QuestScreensRoadTest, TheHeadlessPlayerAnswersTheQuizThenTakesAQuest) {
  ASSERT_TRUE(EnterWorld());
  const std::int64_t qel = Qel();
  std::string printed;
  ASSERT_TRUE(PlaySteps(app::HeadlessPlayer::QuestSteps(), printed)) << printed;
  std::size_t right = 0;
  for (std::size_t at = printed.find(": right, "); at != std::string::npos; at = printed.find(": right, ", at + 1)) ++right;
  EXPECT_EQ(right, std::size_t{DevQuests::kQuizQuestions}) << printed;
  EXPECT_EQ(server().world.Calls("QuestMan_QuizSelectReq").size(), std::size_t{DevQuests::kQuizQuestions});
  const auto& held = Data::GameDatas::Instance()._dic_QuestMan;
  EXPECT_EQ(held.at(DevQuests::kQuizMan).state, Shared::eQuestManState::Complete);
  EXPECT_EQ(Qel(), qel + DevQuests::kQuizQuestions * DevQuests::kAnswerQel + DevQuests::kRewardQel);
  EXPECT_EQ(held.at(DevQuests::kItemMan).state, Shared::eQuestManState::Ongoing);
}

// The run's quest book road: the book read and closed, the trail walked to
// and confirmed, the situation map looked at and closed.
TEST_F(QuestScreensRoadTest, TheHeadlessPlayerReadsTheBookReachesTheTrailAndLooksAtTheMap) {
  ASSERT_TRUE(EnterWorld());
  std::string printed;
  ASSERT_TRUE(PlaySteps(app::HeadlessPlayer::QuestBookSteps(), printed)) << printed;
  EXPECT_EQ(TrailState(), 1);
  EXPECT_EQ(Calls("Quest_TrailArrivalReq"), 1u);
  EXPECT_FALSE(Shown(kBook));
  EXPECT_FALSE(Shown(kTrail));
  EXPECT_FALSE(Root().UiGet(Common::Ui_Type::Ui_Quest_Situation)->gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace zarvo::vrell
