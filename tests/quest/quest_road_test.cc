// The assembled client's quest load against the devserver, on the client's
// own clock: the chain after the town reply, the daily reset at UTC midnight
// with its retries, and a quest-man talked to through the world.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devserver/quest_answers.h"
#include "app/headless_road.h"
#include "src/core/localization_mgr.h"
#include "src/core/game_state_mgr.h"
#include "src/core/string_format.h"
#include "src/data/game_datas.h"
#include "src/data/player_data.h"
#include "src/net/net_protocol_mgr.h"
#include "src/quest/quest_man_manager.h"
#include "src/quest/ui_dialog.h"
#include "src/quest/ui_quest_quiz.h"
#include "src/world/actor_form.h"
#include "src/world/coll_form_type.h"
#include "src/world/game_hud.h"
#include "src/world/game_world.h"
#include "src/world/game_state_world.h"
#include "src/world/ui_youtube_count.h"
#include "src/quest/ui_quest_situation.h"
#include "src/world/world_actor_client.h"
#include "src/world/world_actor_mgr.h"
#include "tests/app/client_fixture.h"

namespace zarvo::vrell {
namespace {

using devserver::DevQuests;
using GameManager::GameStateWorld;
using Player::PlayerData;

// The order matters: the tests compare the calls received with this list, and ChainCalls uses it
// to pick the chain out of the hub's other traffic.
constexpr const char* kChain[] = {"Quest_InfoReq", "QuestMan_InfoReq", "QuestEvent_InfoReq", "Town_InfoNotiReq"};

// Drives the whole client from sign-in to the loaded world. The server's quest day and the
// client's clock are set separately, so a test can let one pass midnight without the other.
class QuestRoadTest : public testing::ClientRoadTest {
 protected:
  QuestRoadTest() {
    // Noon of the devserver's quest day, on the client's clock too.
    day_ = server().quests.Today();
    ServerDay(day_);
    // Noon is twelve hours away from either midnight, so the daily reset cannot start during a
    // test that does not ask for it.
    engine_.clock().SetUtcNow(day_ + engine::TimeSpan::FromHours(12));
  }
  // The devserver's quest day from now on.
  void ServerDay(engine::DateTime day) {
    // The day is captured by value: changing day_ later does not move the server until this is
    // called again.
    server().quests.SetClock([day] { return day; });
  }
  // Loaded, idle, and a few seconds before the client's UTC midnight.
  bool LoadedBeforeMidnight() {
    // The load must be finished and the hub idle before the clock jumps, or the jump would fall
    // into the middle of the chain.
    if (!ReachLoadedWorld() || !PutTheGreetingAway() || !Settle()) return false;
    // Two seconds short of midnight, 23:59:58. The few ticks that follow must stay within that
    // margin, and the count of one request then shows that no reset has started early.
    engine_.clock().SetUtcNow(day_ + engine::TimeSpan::FromHours(24) - engine::TimeSpan::FromSeconds(2));
    RunFor(10);
    return Calls("Quest_InfoReq") == 1;
  }

  bool ReachLoadedWorld() {
    if (!ReachLobby() || !SignInOnPage() || !ReachWorld()) return false;
    // The town notice is the last request of the chain, so once it has arrived the three before it
    // have been sent too.
    return RunUntil([&] { return Calls("Town_InfoNotiReq") >= 1; });
  }
  std::size_t Calls(const char* name) { return server().world.Calls(name).size(); }
  // The quest chain's requests in the order the hub received them.
  std::vector<std::string> ChainCalls() {
    std::vector<std::string> calls;
    // Looks through the calls to every method, as calls asked for by name would lose the order
    // between different methods.
    for (const auto& call : server().world.Calls()) {
      if (std::ranges::find(kChain, call.target) != std::end(kChain)) calls.push_back(call.target);
    }
    return calls;
  }
  static GameStateWorld& World() {
    // Dereferenced without a check, so this may be called only once the world's state object
    // exists.
    return *system::HierarchyMgr::Instance().objStateWorld->GetComponent<GameStateWorld>();
  }
  static std::size_t Figures() { return GameManager::WorldActorMgr::Instance().dic_questman.size(); }
  // Signed in and asked into the world, a request held on the hub from the
  // room's reply on: it is taken while the room entry waits.
  bool HoldTheHubFromTheRoomEntry() {
    if (!ReachLobby() || !SignInOnPage()) return false;
    PostFromPage("appGameStart", R"({"location":"11"})");
    // A player may be asked to pick an avatar before the room is entered, so either the room
    // request or the selection page ends the wait.
    if (!RunUntil([&] { return Calls("Room_EnterRoomReq") == 1 || Selection() != nullptr; })) return false;
    // With the selection page open, picking an avatar is what sends the room request. The hub is
    // held only after that request has gone out.
    if (Calls("Room_EnterRoomReq") == 0 &&
        (!PickAvatar(kFirstAvatar) || !RunUntil([&] { return Calls("Room_EnterRoomReq") == 1; }))) {
      return false;
    }
    return HoldWorldHub();
  }
  // Ticks until the world hub is idle again after a step of the chain.
  bool Settle() {
    // Mute is set while the hub waits for a reply. The server counts a request on arrival, so a
    // test waits here before it checks what the reply changed.
    return RunUntil([&] { return !net::NetProtocolMgr::Instance().Mute; });
  }

  // The avatar walks into a quest-man's figure, whose volume puts up the
  // talk icon, and taps the icon; standing there already, it first steps
  // back toward the square's middle. False when no figure has that number.
  bool TalkTo(std::int64_t qman_no) {
    const auto spot = app::road::QuestManSpot(qman_no);
    if (!spot) return false;
    const engine::Vector3 at(spot->x, 0, spot->z);
    // The talk icon comes from entering the volume, so an avatar within 3 units has to leave it
    // first. The step goes toward the origin: from a spot at (0, 0, 10) it walks to (0, 0, 7).
    if (engine::Vector3::Distance(app::road::Me()->curr_pos, at) < 3 && !WalkTo(at - at.normalized() * 3)) return false;
    return WalkIntoAndTap(*spot);
  }
  static Ui::Common::UIDialog* OpenDialog() {
    auto* dialog = Ui::UiRoot::inst->UiGet<Ui::Common::UIDialog>(Common::Ui_Type::Ui_Dialog);
    // A box that was never made and one that is hidden both give null, so callers need a single
    // check.
    return dialog && dialog->gameObject().activeInHierarchy() ? dialog : nullptr;
  }
  // The HUD rows shown: progress and state.
  static std::vector<std::string> HudRows() {
    std::vector<std::string> rows;
    // Hidden rows stay in the HUD's list, so only the shown ones count. A quest that is accepted
    // or paid changes this list without the number of rows changing.
    for (const auto& row : Ui::Game_Hud::inst->HUDQuests) {
      if (row->IsShown()) rows.push_back(row->_txt_Num->text() + " " + row->_txt_State->text());
    }
    return rows;
  }

  // The day the test works with; the server follows it only through ServerDay.
  engine::DateTime day_;
};

TEST_F(QuestRoadTest, TheTownReplyLeadsToQuestsQuestMenAndTheEventQuestThenTheTownNotice) {
  ASSERT_TRUE(ReachLoadedWorld());
  // The town information goes by a web post and not over the hub, which is why it is counted apart
  // from the chain.
  EXPECT_EQ(Posts("Town/Info"), 1u);
  EXPECT_EQ(ChainCalls(), (std::vector<std::string>(std::begin(kChain), std::end(kChain))))
      << "the notice goes although the event quest has no group";
  // This is the state in which the load has ended and the daily check runs.
  EXPECT_EQ(World()._questState, GameManager::QuestState_Update_TimeCheck);
  const PlayerData& player = PlayerData::Instance();
  EXPECT_EQ(player.daily_init_date, day_);
  EXPECT_TRUE(player._quest_dic.contains(DevQuests::kDailyGroup));
  EXPECT_TRUE(player._trail_dic.contains(DevQuests::kTrailGroup));
  EXPECT_EQ(Data::GameDatas::Instance()._dic_QuestMan.size(), 3u);
  EXPECT_EQ(Figures(), 3u) << "each quest-man stands at its spot";
  const auto notice = server().world.Calls("Town_InfoNotiReq").front().request;
  // The notice goes out with default values: a zero position, and a name sent as null rather than
  // as empty text.
  EXPECT_EQ(notice["info"]["x"], 0);
  EXPECT_TRUE(notice["info"]["nick"].is_null());
}

// The chain's requests wait for a busy hub instead of ending the load.
TEST_F(QuestRoadTest, TheChainWaitsForARequestHeldOnTheHubThenRunsToTheTownNotice) {
  ASSERT_TRUE(HoldTheHubFromTheRoomEntry());
  // The post does not use the hub, so it gets through while the hub is held. From here on only the
  // chain is waiting.
  ASSERT_TRUE(RunUntil([&] { return Posts("Town/Info") == 1; }));
  // A wait long enough for the chain to send something if it did not respect the held request; an
  // empty list right after the post would prove little.
  RunFor(100);
  EXPECT_EQ(ChainCalls(), std::vector<std::string>{}) << "nothing passes the held request";

  ReleaseWorldHub();
  ASSERT_TRUE(RunUntil([&] { return Calls("Town_InfoNotiReq") == 1; }));
  // The held request must end normally, and just once: the chain may neither cancel it nor make it
  // fail.
  EXPECT_EQ(held_errors_, std::vector<Shared::eError>{Shared::eError::None});
  EXPECT_EQ(ChainCalls(), (std::vector<std::string>(std::begin(kChain), std::end(kChain))));
  // The notice has reached the server but its reply may still be on the way, and the state checked
  // next is set only after the chain has ended.
  ASSERT_TRUE(Settle());
  EXPECT_EQ(World()._questState, GameManager::QuestState_Update_TimeCheck);
  EXPECT_EQ(Figures(), 3u);
}

// The situation map opened while the load asks for the quest-men waits for
// that load: the figures stand once and the event step and the town notice
// go once.
TEST_F(QuestRoadTest, TheSituationMapOpenedDuringTheLoadWaitsForItsQuestMen) {
  ASSERT_TRUE(HoldTheHubFromTheRoomEntry());
  // The town's reply has put the loading cover away; the quest-men are still asked for.
  ASSERT_TRUE(RunUntil([&] {
    return Posts("Town/Info") == 1 && World().IsLoadingQuestMen() && !Shown("UiRoot/objLoading");
  }));
  ASSERT_TRUE(PutTheGreetingAway());
  ASSERT_TRUE(Tap("uiParentTop/UI_Main_Hud_New/btn_ExchangeViewOn"));
  auto* map = Ui::UiRoot::inst->UiGet<Ui::Common::UIQuestSituation>(Common::Ui_Type::Ui_Quest_Situation);
  // This shows only that the screen was made. Whether it is open is checked at the end, after the
  // load has answered.
  ASSERT_NE(map, nullptr);

  ReleaseWorldHub();
  ASSERT_TRUE(RunUntil([&] { return Calls("Town_InfoNotiReq") == 1; }));
  ASSERT_TRUE(Settle());
  // Gives a second load, had the map started one, time to send its requests, which would then
  // appear as repeated names in the list below.
  RunFor(25);
  EXPECT_EQ(ChainCalls(), (std::vector<std::string>(std::begin(kChain), std::end(kChain))));
  EXPECT_EQ(Figures(), 3u);
  EXPECT_EQ(World()._questState, GameManager::QuestState_Update_TimeCheck);
  EXPECT_TRUE(map->gameObject().activeInHierarchy()) << "opened on the load's answer";
}

TEST_F(QuestRoadTest, AQuestManOfGroup102IsNotKeptAndAFailedQuestReplyLetsTheLoadGoOn) {
  // The reply arrives but carries an error, which is another case than no reply: the client must
  // note the failure and still send the next request.
  server().world.Script("Quest_InfoReq", [](const devserver::HubCall&) {
    return devserver::MakeReplies(Shared::Quest_InfoAck(devserver::ServerNow(), Shared::eError::Quest_NotFound));
  });
  server().world.Script("QuestMan_InfoReq", [this](const devserver::HubCall&) {
    Shared::QuestMan_InfoAck ack;
    ack.server_time = devserver::ServerNow();
    // Two quest-men that differ in group: the first must be kept and get its figure, the second
    // must be dropped before it gets one.
    ack.quest_men = std::vector{
        Shared::QuestMan_Data(1, DevQuests::kQuizGroup, 1, std::nullopt, 0, Shared::eQuestManState::BeforeAccepting, 1),
        Shared::QuestMan_Data(2, 102, 1, std::nullopt, 0, Shared::eQuestManState::BeforeAccepting, 2)};
    ack.init_date = day_;
    return devserver::MakeReplies(std::move(ack));
  });
  ASSERT_TRUE(ReachLoadedWorld());
  EXPECT_EQ(ChainCalls(), (std::vector<std::string>(std::begin(kChain), std::end(kChain))))
      << "the failed quest reply does not stop the chain";
  // The error state outlives the rest of the chain; it is not replaced by the normal end state
  // even though the later requests went well.
  EXPECT_EQ(World()._questState, GameManager::QuestState_DataError_QuestInfo);
  const auto& held = Data::GameDatas::Instance()._dic_QuestMan;
  EXPECT_TRUE(held.contains(1));
  EXPECT_FALSE(held.contains(2)) << "group 102 is the partner bank's trail";
  EXPECT_EQ(Figures(), 1u);
}

TEST_F(QuestRoadTest, UtcMidnightReloadsTheQuestsOnceTheServerHasMovedOn) {
  ASSERT_TRUE(LoadedBeforeMidnight()) << "still the same day";
  day_ = day_ + engine::TimeSpan::FromDays(1);
  // The server moves before the client's clock does. In the other order the reset could still be
  // answered with yesterday's date, which would start the hourly retries instead.
  ServerDay(day_);
  engine_.clock().SetUtcNow(day_ + engine::TimeSpan::FromSeconds(1));
  // The first notice came from the login, so the second marks the end of the reload.
  ASSERT_TRUE(RunUntil([&] { return Calls("Town_InfoNotiReq") >= 2; }));
  // Four requests at the login and four after midnight.
  EXPECT_EQ(ChainCalls().size(), 8u) << "the whole chain again";
  EXPECT_EQ(PlayerData::Instance().daily_init_date, day_);
  EXPECT_EQ(Figures(), 3u) << "the quest-men stand again, once each";
  EXPECT_EQ(World()._questState, GameManager::QuestState_Update_TimeCheck);
  // Time for a retry or a second reset to show itself; the reply already had the new day, so there
  // must be neither.
  RunFor(50);
  EXPECT_EQ(World()._quesetOverState, GameManager::QuesetOverTimeCheck_None);
  EXPECT_EQ(Calls("Quest_InfoReq"), 2u);
}

TEST_F(QuestRoadTest, AServerStuckOnYesterdayIsAskedAgainHourlyFiveTimesAtMost) {
  ASSERT_TRUE(LoadedBeforeMidnight());
  // The client's day moves on; the server's does not.
  engine_.clock().SetUtcNow(day_ + engine::TimeSpan::FromHours(24) + engine::TimeSpan::FromSeconds(1));
  ASSERT_TRUE(RunUntil([&] { return Calls("Town_InfoNotiReq") >= 2; }));
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Calls("Quest_InfoReq"), 2u) << "the reset";
  // Five rounds send a retry and two more must stay silent. Before round 1 the count is 1 + 1 = 2
  // and after it 3; round 5 goes from 6 to 7. In rounds 6 and 7 the minimum holds the expected
  // count at 7 although the clock still moves on an hour.
  for (std::size_t retry = 1; retry <= 7; ++retry) {
    RunFor(20);
    EXPECT_EQ(Calls("Quest_InfoReq"), std::min<std::size_t>(retry, 6) + 1) << "no retry within the hour";
    engine_.clock().Advance(GameStateWorld::kQuestResetRetrySeconds);
    RunFor(5);
    if (retry <= 5) {
      ASSERT_TRUE(RunUntil([&] { return Calls("Quest_InfoReq") == retry + 2; })) << "retry " << retry;
      // The whole chain of a retry has to end before the next round, or advancing the clock would
      // fall into a load still going on.
      ASSERT_TRUE(RunUntil([&] { return Calls("Town_InfoNotiReq") == retry + 2; }));
      ASSERT_TRUE(Settle());
    }
  }
  EXPECT_EQ(Calls("Quest_InfoReq"), 7u) << "the reset and five retries";
  EXPECT_EQ(World()._quesetOverState, GameManager::QuesetOverTimeCheck_ReOverCheck_CounterOver);
}

// The server still on yesterday, the book opened meanwhile asks for the
// quests itself. The hourly retry that comes while that ask waits takes the
// quest-men down and reloads once the book has its answer: the quest-men
// stand again and the daily check goes on.
TEST_F(QuestRoadTest, AnHourlyRetryWhileTheBooksAskWaitsReloadsOnceThatIsAnswered) {
  ASSERT_TRUE(LoadedBeforeMidnight());
  engine_.clock().SetUtcNow(day_ + engine::TimeSpan::FromHours(24) + engine::TimeSpan::FromSeconds(1));
  ASSERT_TRUE(RunUntil([&] { return Calls("Town_InfoNotiReq") >= 2; }));
  ASSERT_TRUE(Settle());
  ASSERT_EQ(Figures(), 3u);
  // True once the hour until the next retry is being counted. The clock may be advanced only after
  // that, since the test relies on the hour starting from this point.
  const auto timed = [&] {
    return RunUntil([&] { return World()._quesetOverState == GameManager::QuesetOverTimeCheck_ReOverCheck_TimeStart; });
  };
  ASSERT_TRUE(timed());
  // Shortly before the first retry.
  engine_.clock().Advance(GameStateWorld::kQuestResetRetrySeconds - 5);
  RunFor(5);
  ASSERT_EQ(Calls("Quest_InfoReq"), 2u);

  // The hub holds back its answer to the book.
  const std::int64_t usn = PlayerData::Instance().id;
  // Shared, so that every copy of the handler sees the same flag, and atomic, so that only one
  // call can be the first.
  auto first = std::make_shared<std::atomic<bool>>(true);
  server().world.Script("Quest_InfoReq", [this, first, usn](const devserver::HubCall&) {
    // exchange returns the old value: the first call gets true and sends no reply, which leaves
    // the book's request waiting. Later calls get false and are answered, among them the retry's
    // own reload.
    return first->exchange(false) ? devserver::Replies{} : devserver::MakeReplies(server().quests.Quests(usn));
  });
  // The book asks by itself only when the records are of another day than the client's clock. Were
  // the dates equal, the tap would send nothing and the rest would test something else.
  ASSERT_NE(PlayerData::Instance().daily_init_date, engine_.clock().UtcNow().Date()) << "the server's day";
  ASSERT_TRUE(Tap("uiParentTop/UI_Main_Hud_New/btn_QuestViewOn"));
  ASSERT_TRUE(RunUntil([&] { return Calls("Quest_InfoReq") == 3; })) << "the book asks";

  // The last five seconds of the hour, reached while the book still waits for its answer.
  engine_.clock().Advance(5);
  ASSERT_TRUE(RunUntil([&] { return Figures() == 0; })) << "the retry takes the quest-men down";
  EXPECT_FALSE(Ui::UiRoot::inst->UiIsOpen(Common::Ui_Type::Ui_QuestMain)) << "and closed the book";
  EXPECT_EQ(Calls("Quest_InfoReq"), 3u) << "its reload waits for the book's answer";

  // Sends the withheld answer to the connection the waiting request came from. The reload must not
  // start before this, as the count of three above has just shown.
  server().world.Push(server().world.Calls("Quest_InfoReq").back().connection_id,
                      devserver::MakeReplies(server().quests.Quests(usn)));
  ASSERT_TRUE(RunUntil([&] { return Calls("Town_InfoNotiReq") == 3; }));
  ASSERT_TRUE(Settle());
  // The login's load is counted as well: one for it, then the reset, the book and the retry make
  // four.
  EXPECT_EQ(Calls("Quest_InfoReq"), 4u) << "the reset, the book's, the retry's";
  EXPECT_EQ(Figures(), 3u) << "the quest-men stand again, once each";
  EXPECT_EQ(World()._questState, GameManager::QuestState_Update_TimeCheck) << "the daily check is on";
  EXPECT_TRUE(timed()) << "the next retry is timed";
}

TEST_F(QuestRoadTest, AQuizQuestManTappedInTheWorldTalksQuizzesAndPaysThroughTheHud) {
  ASSERT_TRUE(ReachLoadedWorld() && PutTheGreetingAway());
  ASSERT_TRUE(Settle());
  PlayerData& player = PlayerData::Instance();
  // Taken before the quest, so the payment is checked as a difference and the account's starting
  // balance does not matter.
  const std::int64_t qel = player.GetQelCnt();
  ASSERT_TRUE(TalkTo(DevQuests::kQuizMan));

  auto* dialog = Ui::UiRoot::inst->UiGet<Ui::Common::UIDialog>(Common::Ui_Type::Ui_Dialog);
  ASSERT_TRUE(dialog && dialog->gameObject().activeInHierarchy());
  EXPECT_EQ(GameManager::QuestManManager::Instance().text_dialog, "QuestMan_1_Start_1&QuestMan_1_Start_2");
  EXPECT_TRUE(dialog->HasNextPage());
  // The start text has two pages: the first tap turns the page and the second closes the box and
  // brings the offer.
  ASSERT_TRUE(Tap("uiParentTop/UI_Dialog/btnDialog"));
  ASSERT_TRUE(Tap("uiParentTop/UI_Dialog/btnDialog"));
  EXPECT_FALSE(dialog->gameObject().activeInHierarchy());
  EXPECT_EQ(OpenBoxText(), Text("Popup_Quest_Quiz_Ask_Desc") + " 0/3");
  ASSERT_TRUE(Tap("uiParentPopup/Ui_PopupLayerBack/btnSingle"));

  auto* quiz = Ui::UiRoot::inst->UiGet<Ui::Common::UIQuestQuiz>(Common::Ui_Type::Ui_Quest_Quiz);
  // The screen may not exist until the accept reply is in. The comma expression looks it up again
  // on each tick and then yields the test on the right, so quiz is set for the lines after the
  // wait.
  ASSERT_TRUE(RunUntil([&] { return quiz = Ui::UiRoot::inst->UiGet<Ui::Common::UIQuestQuiz>(Common::Ui_Type::Ui_Quest_Quiz),
                                    quiz && quiz->gameObject().activeInHierarchy(); }));
  EXPECT_EQ(Calls("QuestMan_AcceptReq"), 1u);
  const std::string screen = "uiParentTop/UI_Quest_Quiz_new/";
  for (int question = 1; question <= DevQuests::kQuizQuestions; ++question) {
    // The step of the quiz row on screen runs with the question number, which shows that each tap
    // on the next button moved on by exactly one.
    ASSERT_EQ(quiz->current_quiz.quest_continue_num, question);
    // The right answer: the server counts it by the same order.
    ASSERT_TRUE(Tap(screen + "btn_Num_" + std::to_string(quiz->current_Answer)));
    // The next button appears only after the answer has been dealt with, so the marks and the
    // reward are read after this wait.
    ASSERT_TRUE(RunUntil([&] { return quiz->btn_Next->gameObject().activeInHierarchy(); })) << question;
    EXPECT_TRUE(quiz->obj_Correct->activeSelf()) << question;
    EXPECT_EQ(quiz->txt_Reward_Qls->text(), "+ 10");
    ASSERT_TRUE(Tap(screen + "btn_Next"));
  }
  // The screen keeps its last answer after closing, so it can still be compared with the last
  // choice the server received.
  EXPECT_EQ(server().world.Calls("QuestMan_QuizSelectReq").back().request["select"], quiz->current_Answer);
  EXPECT_FALSE(quiz->gameObject().activeInHierarchy()) << "the last question closes the quiz";
  // The reward words come up in the same box as the start text, so the pointer from the beginning
  // is still the right one.
  ASSERT_TRUE(dialog->gameObject().activeInHierarchy()) << "the reward words";
  ASSERT_TRUE(Tap("uiParentTop/UI_Dialog/btnDialog"));
  ASSERT_TRUE(RunUntil([&] {
    auto* pop = Ui::UiRoot::inst->GetPopReward();
    return pop && pop->gameObject().activeInHierarchy();
  }));
  // Each right answer pays by itself and the quest's reward comes on top: three answers at 10 make
  // 30, plus kRewardQel.
  const std::int64_t paid = DevQuests::kQuizQuestions * DevQuests::kAnswerQel + DevQuests::kRewardQel;
  EXPECT_EQ(player.GetQelCnt(), qel + paid);
  auto* hud = Ui::UiRoot::inst->UiGet<Ui::Game_Hud>(Common::Ui_Type::Ui_MainHud);
  ASSERT_NE(hud, nullptr);
  // The HUD groups the thousands, so a balance of 12345 reads 12,345; the same format is used here
  // to build the expected text.
  EXPECT_EQ(hud->_Gamem_Hud_Profile->Txt_Money->text(), Util::StringFormat::Format("{0:#,0}", qel + paid))
      << "the HUD shows the new balance";
  EXPECT_EQ(Data::GameDatas::Instance()._dic_QuestMan.at(DevQuests::kQuizMan).state, Shared::eQuestManState::Complete);
}

}  // namespace
}  // namespace zarvo::vrell

namespace zarvo::vrell {
namespace {

TEST_F(QuestRoadTest, AnOrdinaryQuestFollowsItsPushedProgressOnTheHudAndIsPaidAtTheQuestMan) {
  ASSERT_TRUE(ReachLoadedWorld() && PutTheGreetingAway());
  ASSERT_TRUE(Settle());
  PlayerData& player = PlayerData::Instance();
  const std::int64_t qel = player.GetQelCnt();
  ASSERT_TRUE(TalkTo(DevQuests::kItemMan));
  ASSERT_NE(OpenDialog(), nullptr);
  // Dialogue texts have a lookup of their own, apart from the one Text uses for the interface.
  EXPECT_EQ(OpenDialog()->text_dialog, Common::LocalizationMgr::Instance().GetDialogTextOfId("QuestMan_2_Start"));
  ASSERT_TRUE(Tap("uiParentTop/UI_Dialog/btnDialog"));
  EXPECT_EQ(OpenBoxText(), Text("Quest_Title_Item"));
  ASSERT_TRUE(Tap("uiParentPopup/Ui_PopupLayerBack/btnSingle"));
  // The row appears only after the server has accepted the quest, not on the tap itself.
  ASSERT_TRUE(RunUntil([&] { return !HudRows().empty(); }));
  EXPECT_EQ(HudRows(), (std::vector<std::string>{"0/3 " + Text("_진행")}));
  EXPECT_EQ(Data::GameDatas::Instance()._dic_QuestMan.at(DevQuests::kItemMan).state, Shared::eQuestManState::Ongoing);

  // The server counts the fish; a progress of a quest the player does not hold comes along.
  std::optional<Shared::QuestNoti> noti = server().quests.AddItemProgress(player.id, 3);
  // The result is optional, so it is checked before the push is built on it.
  ASSERT_TRUE(noti.has_value());
  Shared::QuestProgressValue stranger;
  stranger.group_id = 77;
  stranger.state = 1;
  stranger.value = 9;
  // Normal quests and quest-men travel in the same push. The unknown group 77 must be passed over
  // without stopping the quest-man's progress from being applied.
  noti->quest = std::vector{stranger};
  // A push needs a connection to go to; the one of the latest login is the player's.
  const std::string connection = server().world.Calls("Player_LoginReq").back().connection_id;
  server().world.Push(connection, devserver::MakeReplies(std::move(*noti)));
  // Three of three turns the state word to done, and the quest now waits for its reward at the
  // quest-man.
  ASSERT_TRUE(RunUntil([&] { return HudRows() == std::vector<std::string>{"3/3 " + Text("_완료")}; }));
  EXPECT_FALSE(player._quest_dic.contains(77)) << "a group the player does not hold is not added";

  // The avatar already stands at this spot, so TalkTo first walks it back out of the volume.
  ASSERT_TRUE(TalkTo(DevQuests::kItemMan));
  EXPECT_EQ(GameManager::QuestManManager::Instance().text_dialog, "QuestMan_2_Reward");
  ASSERT_TRUE(Tap("uiParentTop/UI_Dialog/btnDialog"));
  ASSERT_TRUE(RunUntil([&] {
    auto* pop = Ui::UiRoot::inst->GetPopReward();
    return pop && pop->gameObject().activeInHierarchy();
  }));
  EXPECT_EQ(player.GetQelCnt(), qel + DevQuests::kRewardQel);
  EXPECT_TRUE(HudRows().empty()) << "the paid quest leaves the HUD";
  // The pop-up is put away before the next walk. Its path is taken from the object itself, so the
  // test does not depend on where the pop-up hangs in the scene.
  ASSERT_TRUE(Tap(Ui::UiRoot::inst->GetPopReward()->transform().Path() + "/btn_Confirm"));

  ASSERT_TRUE(TalkTo(DevQuests::kItemMan));
  EXPECT_EQ(GameManager::QuestManManager::Instance().text_dialog, "QuestMan_2_End");
  ASSERT_TRUE(Tap("uiParentTop/UI_Dialog/btnDialog"));
  // Leaves time for an offer or a reward request to appear, which the next two checks then rule
  // out.
  RunFor(10);
  EXPECT_EQ(OpenBoxText(), "") << "a finished quest-man only says its last words";
  // Counted over the whole test: the first talk only accepted the quest, the second was paid and
  // the third asked for nothing.
  EXPECT_EQ(Calls("QuestMan_RewardReq"), 1u);
}

}  // namespace
}  // namespace zarvo::vrell

namespace zarvo::vrell {
namespace {

TEST_F(QuestRoadTest, AVideoQuestIsPaidOnceItsCountedVideoHasBeenWatched) {
  ASSERT_TRUE(ReachLoadedWorld() && PutTheGreetingAway());
  ASSERT_TRUE(Settle());
  PlayerData& player = PlayerData::Instance();
  const std::int64_t qel = player.GetQelCnt();
  // Longer than its count, as the address list's length says of it.
  World::Game_World::_inst->_adYoutubeCtr->set_headless({.length = 60.0});
  ASSERT_TRUE(TalkTo(DevQuests::kVideoMan));
  ASSERT_TRUE(Tap("uiParentTop/UI_Dialog/btnDialog"));
  EXPECT_EQ(OpenBoxText(), Text("Quest_Picture"));
  ASSERT_TRUE(Tap("uiParentPopup/Ui_PopupLayerBack/btnSingle"));
  // Declared outside the wait, because the lambda looks the screen up again on each tick and the
  // lines after it still need the pointer.
  auto* count = static_cast<Ui::UIYoutubeCount*>(nullptr);
  ASSERT_TRUE(RunUntil([&] {
    count = Ui::UiRoot::inst->UiGet<Ui::UIYoutubeCount>(Common::Ui_Type::Ui_YoutubeCount);
    return count && count->gameObject().activeInHierarchy();
  }));
  EXPECT_EQ(Calls("QuestMan_AcceptReq"), 1u);
  // The 30 is the count asked for by the quest and not the 60 set as the video's length, so the
  // reward comes due before the video would end.
  EXPECT_EQ(count->_txt_Button->text(), "30") << "the length of the quest's address";
  EXPECT_FALSE(count->_btn_Reward->interactable());
  // At 50 ticks a second this is the full 30 seconds, and the button must still be off. The 60
  // ticks further down carry the count past its end.
  RunFor(30 * 50);
  EXPECT_FALSE(count->_btn_Reward->interactable());
  // Watching alone reports nothing to the server; the request goes out only when the button is
  // tapped.
  EXPECT_EQ(Calls("Quest_VideoEndReq"), 0u);
  RunFor(60);
  ASSERT_TRUE(Tap("uiParentTop/UI_YoutubeCount/_btn_Reward"));
  ASSERT_TRUE(RunUntil([&] {
    // Waits for the state from the server's answer, since the quest-man speaks the reward words
    // only once the record says so.
    return Data::GameDatas::Instance()._dic_QuestMan.at(DevQuests::kVideoMan).state ==
           Shared::eQuestManState::RewardWait;
  }));
  const auto ended = server().world.Calls("Quest_VideoEndReq");
  ASSERT_EQ(ended.size(), 1u);
  // The request names the quest by group and category and not by the quest-man's number, so the
  // category is what tells the server which kind of quest has ended.
  EXPECT_EQ(ended[0].request["group_id"], DevQuests::kVideoGroup);
  EXPECT_EQ(ended[0].request["category"], static_cast<int>(Shared::eQuestCategory::QuestMan));

  ASSERT_TRUE(TalkTo(DevQuests::kVideoMan));
  EXPECT_EQ(GameManager::QuestManManager::Instance().text_dialog, "QuestMan_3_Reward");
  ASSERT_TRUE(Tap("uiParentTop/UI_Dialog/btnDialog"));
  // The balance rises only with the reward reply, so it serves as the wait and as the check of the
  // amount.
  ASSERT_TRUE(RunUntil([&] { return player.GetQelCnt() == qel + DevQuests::kRewardQel; }));
}

}  // namespace
}  // namespace zarvo::vrell
