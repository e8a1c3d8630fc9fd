// The quest screens as a player opens them: the quest book's three tabs with
// more quests than its list shows at once, a quest-man's dialogue, the quiz
// before and after an answer, the trail before and after the arrival, the
// situation map with every row it has and with a building's label open, and
// the identity-card event quest (with more steps than it shows at once, and
// with its steps done and the claim to take) and its older list.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/headless_road.h"
#include "devserver/quest_answers.h"
#include "platform/engine/engine.h"
#include "src/data/client_table.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/net/messages/e_quest_type1.h"
#include "src/net/net_protocol_mgr.h"
#include "src/quest/ui_quest_quiz.h"
#include "src/ui/ui_root.h"
#include "tests/app/screen_reach.h"

namespace zarvo::vrell::testing {

namespace {

using Common::Ui_Type;
using devserver::DevQuests;
using engine::GameObject;
using Player::PlayerData;

const std::string kHud = app::road::kHud;
const std::string kSlides = "uiParentPopup/Pop_Slider";
const std::string kBook = "uiParentPopup/UI_Quest_Main_new";
const std::string kDialog = "uiParentTop/UI_Dialog";
const std::string kQuiz = "uiParentTop/UI_Quest_Quiz_new";
const std::string kTrail = "uiParentTop/UI_Trail";
const std::string kEvent = "uiParentPopup/UI_EventQuest_new";
const std::string kBox = app::road::kPopupBox;
// More rows than each list shows at once.
constexpr int kQuests = 7;
constexpr std::int16_t kEventSteps = 8;
// The groups of the quests added to the devserver's own.
constexpr std::int32_t kFirstDaily = 70;
constexpr std::int32_t kFirstTrail = 80;
constexpr std::int32_t kFirstBank = 200;
constexpr std::int32_t kBankTrail = 102;

constexpr std::uint8_t kOngoing = static_cast<std::uint8_t>(Shared::eQuestState::Ongoing);
constexpr std::uint8_t kRewardWait = static_cast<std::uint8_t>(Shared::eQuestState::RewardWait);
constexpr std::uint8_t kComplete = static_cast<std::uint8_t>(Shared::eQuestState::Complete);

// In the world with its HUD, the greeting slides the world opens with put
// away as a player would, at noon of the server's quest day.
bool InTheQuestDay(ScreenReachTest& test) {
  if (!InTheWorld(test)) return false;
  // Noon of the quest day the server gave, on the phone's clock too: the
  // quest screens close at the day's end.
  engine::Engine::Current().clock().SetUtcNow(PlayerData::Instance().daily_init_date + engine::TimeSpan::FromHours(12));
  return true;
}

Shared::quest_spec Row(std::int32_t group, std::int16_t step, Shared::eQuestType1 kind, std::int16_t spot = 0) {
  Shared::quest_spec row;
  row.quest_id = group * 100 + step;
  row.quest_group = group;
  row.quest_continue_num = step;
  row.quest_type_1 = static_cast<std::int16_t>(kind);
  row.quest_type_2 = spot;
  row.quest_count = 3;
  row.quest_title = "Quest_Title_Daily";
  row.quest_desc = "Quest_Title_Daily";
  return row;
}

// The devserver's quest rows and trail spots with `rows` and `spots` added,
// as a later login would bring them.
void AddQuestRows(const std::vector<Shared::quest_spec>& rows, const std::vector<Shared::trail_spot_spec>& spots = {}) {
  Shared::GameTableAll set;
  DevQuests::AddTables(set);
  set.quest_table->rows->insert(set.quest_table->rows->end(), rows.begin(), rows.end());
  set.trail_spot_table->rows->insert(set.trail_spot_table->rows->end(), spots.begin(), spots.end());
  auto& tables = *Table::TableMgr::Instance().game_table_mgr;
  tables.AddTable_ForClient(std::make_shared<Table::QuestTable>(std::move(*set.quest_table)));
  tables.AddTable_ForClient(std::make_shared<Table::TrailSpotTable>(std::move(*set.trail_spot_table)));
  Table::TableMgr::Instance().SetQuestData();
}

// Each state in turn, so the list shows rows with their reward to take, taken
// and under way.
std::uint8_t StateOf(int i) {
  constexpr std::uint8_t kStates[] = {kRewardWait, kOngoing, kComplete};
  return kStates[i % 3];
}

Shared::Quest_Data Quest(std::int32_t group, std::uint8_t state) {
  Shared::Quest_Data quest;
  quest.group_id = group;
  quest.continue_num = 1;
  quest.progress_value = state == kOngoing ? 1 : 3;
  quest.state = state;
  return quest;
}

// Daily quests, trails and the partner bank's quests beside the
// devserver's, each with its row.
void FillTheBook() {
  std::vector<Shared::quest_spec> rows;
  PlayerData& player = PlayerData::Instance();
  for (int i = 0; i < kQuests; ++i) {
    rows.push_back(Row(kFirstDaily + i, 1, Shared::eQuestType1::Fishing));
    player._quest_dic.insert_or_assign(kFirstDaily + i, Quest(kFirstDaily + i, StateOf(i)));
    rows.push_back(Row(kFirstTrail + i, 1, Shared::eQuestType1::Area_Visit, DevQuests::kTrailSpot));
    Shared::Quest_TrailData trail;
    trail.group_id = kFirstTrail + i;
    trail.state = StateOf(i);
    player._trail_dic.insert_or_assign(trail.group_id, trail);
    rows.push_back(Row(kFirstBank + i, 1, Shared::eQuestType1::BankIng));
    player._VQ_quest_dic.insert_or_assign(kFirstBank + i, Quest(kFirstBank + i, StateOf(i)));
  }
  AddQuestRows(rows);
}

GameObject* OpenTheBook(ScreenReachTest& test, const char* tab) {
  if (!InTheQuestDay(test)) return nullptr;
  FillTheBook();
  if (!ScreenReachTest::Tap(kHud + "/btn_QuestViewOn") || !test.RunUntil([] { return Shown(kBook) && Idle(); })) {
    return nullptr;
  }
  if (tab != nullptr && !ScreenReachTest::Tap(kBook + "/Tabs/" + tab)) return nullptr;
  return Shown(kBook);
}

// Walks into the quest-man's figure and taps the talk icon over the avatar.
bool TalkTo(ScreenReachTest& test, std::int64_t qman_no) {
  if (!InTheQuestDay(test)) return false;
  std::optional<World::WorldTemplates::FieldTrigger> spot;
  if (!test.RunUntil([&] { return (spot = app::road::QuestManSpot(qman_no)).has_value(); })) return false;
  std::optional<engine::Vector3> camera_was;
  if (!test.RunUntil([&] { return app::road::WalkInto(*spot, camera_was); })) return false;
  return ScreenReachTest::Tap(std::string(app::road::kTargetIcon) + "/_btnAction") &&
         test.RunUntil([] { return Shown(kDialog) != nullptr; });
}

// The quiz-man's words read and its quiz taken.
Ui::Common::UIQuestQuiz* OpenTheQuiz(ScreenReachTest& test) {
  if (!TalkTo(test, DevQuests::kQuizMan)) return nullptr;
  for (int page = 0; page < 10 && Shown(kDialog); ++page) {
    if (!ScreenReachTest::Tap(kDialog + "/btnDialog")) return nullptr;
  }
  if (!test.RunUntil([] { return Shown(kBox) != nullptr; }) || !ScreenReachTest::Tap(kBox + "/btnSingle")) {
    return nullptr;
  }
  Ui::Common::UIQuestQuiz* quiz = nullptr;
  const bool open = test.RunUntil([&] {
    quiz = Ui::UiRoot::inst->UiGet<Ui::Common::UIQuestQuiz>(Ui_Type::Ui_Quest_Quiz);
    return quiz != nullptr && quiz->gameObject().activeInHierarchy() && Idle();
  });
  return open ? quiz : nullptr;
}

// A tap on the ground at the trail's marker walks the avatar into it; the
// icon that shows there opens the trail.
GameObject* OpenTheTrail(ScreenReachTest& test) {
  if (!InTheQuestDay(test)) return nullptr;
  const engine::Vector3 marker(DevQuests::kTrailX, 0, DevQuests::kTrailZ);
  std::optional<engine::Vector3> camera_was;
  if (!test.RunUntil([&] { return app::road::GroundTappable(marker, camera_was); })) return nullptr;
  app::road::TapGround(marker);
  const std::string icon = std::string(app::road::kTargetIcon) + "/_btnAction";
  if (!test.RunUntil([&] { return Shown(icon) != nullptr; }) || !ScreenReachTest::Tap(icon)) return nullptr;
  return Shown(kTrail);
}

// The event's steps: the devserver's two, done, then certifications to make
// and counted steps under way, each with its row.
std::vector<Shared::QuestEventItem_Data> EventSteps() {
  std::vector<Shared::quest_spec> rows;
  std::vector<Shared::QuestEventItem_Data> steps;
  for (std::int16_t step = 1; step <= kEventSteps; ++step) {
    const bool done = step <= DevQuests::kEventSteps;
    if (!done) {
      const auto kind = step % 2 == 0 ? Shared::eQuestType1::Auth_Pass : Shared::eQuestType1::Fishing;
      rows.push_back(Row(DevQuests::kEventGroup, step, kind));
    }
    steps.emplace_back(DevQuests::kEventGroup, step, done ? 1 : 0, done ? kComplete : kOngoing);
  }
  AddQuestRows(rows);
  return steps;
}

}  // namespace

std::vector<ScreenCase> QuestScreenCases() {
  const auto world = ScreenCase::From::World;
  return {
      {"Quest_BookDaily", {Ui_Type::Ui_QuestMain}, world, false,
       [](ScreenReachTest& test) { return OpenTheBook(test, nullptr); }},
      {"Quest_BookTrails", {Ui_Type::Ui_QuestMain}, world, false,
       [](ScreenReachTest& test) { return OpenTheBook(test, "_toggle_Trail"); }},
      // The partner bank's tab shows for players of its country.
      {"Quest_BookBank", {Ui_Type::Ui_QuestMain}, world, false,
       [](ScreenReachTest& test) {
         PlayerData::Instance().local_info_data.str_server_Local_Country = PlayerData::KEY_NATION_KR;
         return OpenTheBook(test, "_toggle_VQQuest");
       }},
      {"Quest_Dialog", {Ui_Type::Ui_Dialog}, world, false,
       [](ScreenReachTest& test) { return TalkTo(test, DevQuests::kItemMan) ? Shown(kDialog) : nullptr; }},
      {"Quest_Quiz", {Ui_Type::Ui_Quest_Quiz}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         Ui::Common::UIQuestQuiz* quiz = OpenTheQuiz(test);
         return quiz != nullptr ? &quiz->gameObject() : nullptr;
       }},
      // Answered: the answers wait, the next question is a tap away.
      {"Quest_QuizAnswered", {Ui_Type::Ui_Quest_Quiz}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         Ui::Common::UIQuestQuiz* quiz = OpenTheQuiz(test);
         if (quiz == nullptr || !ScreenReachTest::Tap(kQuiz + "/btn_Num_0")) return nullptr;
         const bool answered = test.RunUntil([&] { return quiz->btn_Next->gameObject().activeInHierarchy(); });
         return answered ? &quiz->gameObject() : nullptr;
       }},
      {"Quest_Trail", {Ui_Type::Ui_Trail}, world, false, [](ScreenReachTest& test) { return OpenTheTrail(test); }},
      {"Quest_TrailReached", {Ui_Type::Ui_Trail}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         if (OpenTheTrail(test) == nullptr || !ScreenReachTest::Tap(kTrail + "/_obj_Confirm_Button")) return nullptr;
         return test.RunUntil([] { return Shown(kTrail + "/_obj_Done_Button") && Idle(); }) ? Shown(kTrail) : nullptr;
       }},
      // Every row of the map filled: both quest-men, two trails and the
      // partner bank's.
      {"Quest_Situation", {Ui_Type::Ui_Quest_Situation}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         if (!InTheQuestDay(test)) return nullptr;
         Shared::trail_spot_spec spot;
         spot.no = DevQuests::kTrailSpot + 1;
         spot.x = -6;
         spot.z = 4;
         AddQuestRows({Row(kFirstTrail, 1, Shared::eQuestType1::Area_Visit, spot.no),
                       Row(kBankTrail, 1, Shared::eQuestType1::BankIng)},
                      {spot});
         PlayerData& player = PlayerData::Instance();
         for (const std::int32_t group : {kFirstTrail, kBankTrail}) {
           Shared::Quest_TrailData trail;
           trail.group_id = group;
           player._trail_dic.insert_or_assign(group, trail);
         }
         if (!ScreenReachTest::Tap(kHud + "/btn_ExchangeViewOn")) return nullptr;
         GameObject* map = nullptr;
         const bool open = test.RunUntil([&] {
           Ui::Common::UiBase* ui = Ui::UiRoot::inst->UiGet(Ui_Type::Ui_Quest_Situation);
           map = ui != nullptr && ui->gameObject().activeInHierarchy() ? &ui->gameObject() : nullptr;
           return map != nullptr && Idle();
         });
         return open ? map : nullptr;
       }},
      // A building's icon tapped on the map: its label, and the label's close.
      {"Quest_SituationLabel", {Ui_Type::Ui_Quest_Situation}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         if (!InTheQuestDay(test) || !ScreenReachTest::Tap(kHud + "/btn_ExchangeViewOn")) return nullptr;
         GameObject* map = nullptr;
         if (!test.RunUntil([&] {
               Ui::Common::UiBase* ui = Ui::UiRoot::inst->UiGet(Ui_Type::Ui_Quest_Situation);
               map = ui != nullptr && ui->gameObject().activeInHierarchy() ? &ui->gameObject() : nullptr;
               return map != nullptr && Idle();
             })) {
           return nullptr;
         }
         const std::string icons = map->transform().Path() + "/_map_View/_trans_Content/Game_Hud_MiniMap/";
         if (!ScreenReachTest::Tap(icons + "_rect_Bank")) return nullptr;
         return Shown(icons + "_obj_Icon_CloseBtn") ? map : nullptr;
       }},
      // The devserver's steps all done: the claim takes a tap.
      {"Quest_EventClaim", {Ui_Type::Ui_Event_Quest}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         if (!InTheQuestDay(test) || !ScreenReachTest::Tap(kHud + "/_btnIDCardEvent")) return nullptr;
         return test.RunUntil([] { return Shown(kEvent + "/_btnGet") && Idle(); }) ? Shown(kEvent) : nullptr;
       }},
      {"Quest_Event", {Ui_Type::Ui_Event_Quest}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         if (!InTheQuestDay(test)) return nullptr;
         PlayerData::Instance().SetEventQuestData(EventSteps());
         if (!ScreenReachTest::Tap(kHud + "/_btnIDCardEvent")) return nullptr;
         return test.RunUntil([] { return Shown(kEvent) && Idle(); }) ? Shown(kEvent) : nullptr;
       }},
      // The older list of the event's steps, as the server reports them.
      {"Quest_EventList", {Ui_Type::Ui_Quest_Event}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         if (!InTheQuestDay(test)) return nullptr;
         const std::vector<Shared::QuestEventItem_Data> steps = EventSteps();
         test.server().world.Script("QuestEvent_InfoReq", [steps](const devserver::HubCall&) {
           Shared::QuestEvent_InfoAck ack;
           ack.server_time = devserver::ServerNow();
           ack.event_group = std::vector{Shared::QuestEventGroup_Data(DevQuests::kEventGroup, 0)};
           ack.event_item = steps;
           return devserver::MakeReplies(std::move(ack));
         });
         const std::size_t asked = test.server().world.Calls("QuestEvent_InfoReq").size();
         Ui::Common::UiBase* list = Ui::UiRoot::inst->GetOpenUi(Ui_Type::Ui_Quest_Event);
         if (list == nullptr) return nullptr;
         list->OpenUi();
         const bool filled = test.RunUntil([&] {
           return Idle() && test.server().world.Calls("QuestEvent_InfoReq").size() > asked;
         });
         return filled && list->gameObject().activeInHierarchy() ? &list->gameObject() : nullptr;
       }},
  };
}

}  // namespace zarvo::vrell::testing
