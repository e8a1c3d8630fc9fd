/*
 * Plays the server's part for quests: it fills the quest tables, keeps each player's progress for
 * the day and answers the quest requests. InstallQuestAnswers ties each request name to a
 * DevQuests method, finds the player behind the connection and stamps the reply. The methods that
 * read or change progress take mutex_ and fetch it through Of, which starts afresh when the date
 * changes. A quest-man moves from BeforeAccepting to Ongoing, RewardWait and Complete, and each
 * request checks the state it needs before changing it.
 */
#include "devserver/quest_answers.h"

#include <algorithm>
#include <string>
#include <utility>

#include "devserver/hub_server.h"
#include "devserver/id_card_answers.h"
#include "devserver/replies.h"
#include "devserver/request_fields.h"
#include "devserver/world_hub.h"
#include "src/net/messages/e_quest_type1.h"
#include "src/quest/quiz_shuffle.h"

namespace devserver {

namespace {

using Shared::eError;
using Shared::eQuestManState;

// Kept as bytes because the quest, trail and event rows hold their state as a number, while
// quest-men use the eQuestManState enum.
constexpr std::uint8_t kOngoing = static_cast<std::uint8_t>(Shared::eQuestState::Ongoing);
constexpr std::uint8_t kRewardWait = static_cast<std::uint8_t>(Shared::eQuestState::RewardWait);
constexpr std::uint8_t kComplete = static_cast<std::uint8_t>(Shared::eQuestState::Complete);
// The table shows this count and AddItemProgress stops at it, so both must use the same constant.
constexpr std::int32_t kItemGoal = 3;

// The description key is the title with a suffix: "Quest_Title_Quiz" gives
// "Quest_Title_Quiz_Desc". Each row promises the same Qel and exp, the amounts Reward pays out.
Shared::quest_spec Quest(std::int32_t id, std::int32_t group, std::int16_t step, Shared::eQuestType1 kind,
                         Shared::eQuestCategory category, std::int32_t count, const char* title) {
  Shared::quest_spec row;
  row.quest_id = id;
  row.quest_title = title;
  row.quest_desc = std::string(title) + "_Desc";
  row.quest_category = static_cast<std::int16_t>(category);
  row.quest_group = group;
  row.quest_continue_num = step;
  row.quest_type_1 = static_cast<std::int16_t>(kind);
  row.quest_count = count;
  row.reward_quantity = DevQuests::kRewardQel;
  row.reward_exp = DevQuests::kRewardExp;
  return row;
}

// The keys are built from group and step, so step 2 of a group 7 would have "Quiz_7_2_Q" as its
// question and "Quiz_7_2_A1" to "Quiz_7_2_A4" as its choices.
Shared::quiz_spec Question(std::int16_t step) {
  const std::string key = "Quiz_" + std::to_string(DevQuests::kQuizGroup) + "_" + std::to_string(step);
  Shared::quiz_spec row;
  row.qg_id = DevQuests::kQuizGroup;
  row.quest_continue_num = step;
  row.quiz_title_1 = key + "_Q";
  // The first choice is the right one.
  row.quiz_multiplechoice_1 = key + "_A1";
  row.quiz_multiplechoice_2 = key + "_A2";
  row.quiz_multiplechoice_3 = key + "_A3";
  row.quiz_multiplechoice_4 = key + "_A4";
  return row;
}

// One number serves as the row's key, its spot and the end of its prefab name, so number 3 would
// give "QuestMan_3".
Shared::quest_man_spec Kind(std::int32_t no) {
  Shared::quest_man_spec row;
  row.no = no;
  row.prefab_id = "QuestMan_" + std::to_string(no);
  row.quest_id = std::string();
  row.spot_id = no;
  return row;
}

template <class TInfo, class TRows>
std::optional<TInfo> ListOf(TRows rows) {
  TInfo info;
  info.table_version = 1;
  info.group = Shared::eStaticTableGroup::Server;
  info.rows = std::move(rows);
  return info;
}

}  // namespace

void DevQuests::AddTables(Shared::GameTableAll& set) {
  using Shared::eQuestCategory;
  using Shared::eQuestType1;
  std::vector<Shared::quest_spec> quests;
  // The quiz's steps, and the step after its last question, where its reward waits.
  for (std::int16_t step = 1; step <= kQuizQuestions + 1; ++step) {
    // Ids run from 1001 for step 1. The extra row is the step that continue_num reaches when
    // Select counts the last answer.
    quests.push_back(Quest(1000 + step, kQuizGroup, step, eQuestType1::Quiz, eQuestCategory::QuestMan,
                           kQuizQuestions, "Quest_Title_Quiz"));
  }
  quests.push_back(Quest(2001, kItemGroup, 1, eQuestType1::Item_Get, eQuestCategory::QuestMan, kItemGoal,
                         "Quest_Title_Item"));
  quests.push_back(Quest(3001, kVideoGroup, 1, eQuestType1::Video_Watch, eQuestCategory::QuestMan, 1,
                         "Quest_Title_Video"));
  quests.push_back(Quest(4001, kDailyGroup, 1, eQuestType1::Fishing, eQuestCategory::Daily, 5, "Quest_Title_Daily"));
  Shared::quest_spec trail =
      Quest(5001, kTrailGroup, 1, eQuestType1::Area_Visit, eQuestCategory::Trail, 1, "Quest_Title_Trail");
  // Ties the quest to the row of the trail spot table added below; the two numbers must agree.
  trail.quest_type_2 = kTrailSpot;
  quests.push_back(trail);
  // The event quest's steps, both counted ones every account has done.
  quests.push_back(Quest(6001, kEventGroup, 1, eQuestType1::LevelUp, eQuestCategory::Event, 1, "Quest_Title_Event_1"));
  quests.push_back(Quest(6002, kEventGroup, 2, eQuestType1::PlayTime, eQuestCategory::Event, 1, "Quest_Title_Event_2"));
  set.quest_table = ListOf<Shared::QuestTableInfo>(std::move(quests));
  Shared::trail_spot_spec spot;
  spot.no = kTrailSpot;
  spot.x = kTrailX;
  spot.z = kTrailZ;
  set.trail_spot_table = ListOf<Shared::TrailSpotTableInfo>(std::vector{spot});
  Shared::quest_event_spec event;
  event.no = 1;
  event.group_id = kEventGroup;
  event.event_title = "Popup_DominTicket_Quest_Title";
  // A period around the devserver's start, long enough for any session.
  event.start_at = ServerNow().Date() - engine::TimeSpan::FromDays(1);
  // Date() drops the time of day, so the period runs from midnight of the day before to midnight
  // thirty days on. It follows ServerNow, not a clock given to SetClock.
  event.end_at = ServerNow().Date() + engine::TimeSpan::FromDays(30);
  set.quest_event_table = ListOf<Shared::QuestEventTableInfo>(std::vector{event});
  std::vector<Shared::quiz_spec> quiz;
  // The extra quiz step has no question, so this loop ends one step earlier than the one for the
  // quest rows.
  for (std::int16_t step = 1; step <= kQuizQuestions; ++step) quiz.push_back(Question(step));
  set.quiz_table = ListOf<Shared::QuizTableInfo>(std::move(quiz));
  set.quest_man_table = ListOf<Shared::QuestManTableInfo>(std::vector{Kind(kQuizMan), Kind(kItemMan), Kind(kVideoMan)});
}

// This clock decides only which day the progress belongs to. The server_time of replies still
// comes from ServerNow, as does the day while no clock is set.
void DevQuests::SetClock(std::function<engine::DateTime()> now) {
  std::lock_guard lock(mutex_);
  now_ = std::move(now);
}

engine::DateTime DevQuests::Today() const {
  std::lock_guard lock(mutex_);
  return (now_ ? now_() : ServerNow()).Date();
}

// The caller must hold mutex_, which is why the clock is read here directly and not through Today,
// which takes the lock itself. The reference is for use under that same lock.
DevQuests::Progress& DevQuests::Of(std::int64_t usn) {
  const engine::DateTime today = (now_ ? now_() : ServerNow()).Date();
  Progress& progress = progress_[usn];
  // A player seen for the first time has no quest-men, so the entry is filled whatever its day
  // holds.
  if (progress.day == today && !progress.quest_men.empty()) return progress;
  // Exp is saved because the assignment below wipes the whole record. It is all that carries over
  // to a new day: open quests and rewards not yet collected are lost.
  const std::int64_t exp = progress.exp;
  progress = Progress{};
  progress.day = today;
  progress.exp = exp;
  // Each quest-man starts at step 1 and must be accepted before it counts anything.
  progress.quest_men[kQuizMan] = Shared::QuestMan_Data(kQuizMan, kQuizGroup, 1, std::nullopt, 0,
                                                       eQuestManState::BeforeAccepting, kQuizMan);
  progress.quest_men[kItemMan] = Shared::QuestMan_Data(kItemMan, kItemGroup, 1, std::nullopt, 0,
                                                       eQuestManState::BeforeAccepting, kItemMan);
  progress.quest_men[kVideoMan] = Shared::QuestMan_Data(kVideoMan, kVideoGroup, 1, std::nullopt, 0,
                                                        eQuestManState::BeforeAccepting, kVideoMan);
  Shared::Quest_Data daily;
  daily.group_id = kDailyGroup;
  daily.continue_num = 1;
  progress.quests = {daily};
  Shared::Quest_TrailData trail;
  trail.group_id = kTrailGroup;
  progress.trails = {trail};
  return progress;
}

// On failure the result is null and error says why; on success error is left alone. The pointer
// leads into the player's progress, so changes made through it last.
Shared::QuestMan_Data* DevQuests::QuestMan(Progress& progress, const nlohmann::json& request, eError& error) {
  const auto qman_no = NumberOf<std::int32_t>(request, "qman_no");
  if (!qman_no) {
    error = eError::Invalid_Request_Param1;
    return nullptr;
  }
  const auto it = progress.quest_men.find(*qman_no);
  if (it == progress.quest_men.end()) {
    error = eError::QuestMan_NotFound;
    return nullptr;
  }
  return &it->second;
}

// The result pairs the value Earn returned with the amount paid. When Earn returns nothing, the
// caller's reply goes out without goods.
std::optional<Shared::GoodsResult> DevQuests::PayQel(std::int64_t usn, std::int64_t amount) {
  const auto after = accounts_.Earn(usn, kGoodsQel, amount);
  if (!after) return std::nullopt;
  return Shared::GoodsResult(Shared::GoodsData(kGoodsQel, *after, ServerNow()), amount);
}

Shared::Quest_InfoAck DevQuests::Quests(std::int64_t usn) {
  std::lock_guard lock(mutex_);
  Progress& progress = Of(usn);
  Shared::Quest_InfoAck ack;
  ack.data = progress.quests;
  // All four dates are the day this progress began, the weekly and monthly ones too, since Of
  // renews everything daily.
  ack.daily_init_date = ack.weekly_init_date = ack.monthly_init_date = ack.trail_init_date = progress.day;
  ack.trail = progress.trails;
  ack.vqhalwynbank_daily.emplace();
  return ack;
}

Shared::QuestMan_InfoAck DevQuests::QuestMen(std::int64_t usn) {
  std::lock_guard lock(mutex_);
  Progress& progress = Of(usn);
  Shared::QuestMan_InfoAck ack;
  // emplace makes the list present in the reply before it is filled.
  auto& list = ack.quest_men.emplace();
  for (const auto& [no, qman] : progress.quest_men) list.push_back(qman);
  ack.init_date = progress.day;
  return ack;
}

Shared::QuestMan_AcceptAck DevQuests::Accept(std::int64_t usn, const nlohmann::json& request) {
  std::lock_guard lock(mutex_);
  eError error = eError::None;
  Shared::QuestMan_Data* qman = QuestMan(Of(usn), request, error);
  // The time is left blank in refusals because the route in InstallQuestAnswers stamps every
  // reply, refused or not.
  if (qman == nullptr) return Shared::QuestMan_AcceptAck(engine::DateTime(), error);
  // A quest-man can be accepted once a day: after this its state does not return to
  // BeforeAccepting until Of starts a new day.
  if (qman->state != eQuestManState::BeforeAccepting) {
    return Shared::QuestMan_AcceptAck(engine::DateTime(), eError::QuestMan_State_Wrong);
  }
  qman->state = eQuestManState::Ongoing;
  qman->progress_value = 0;
  Shared::QuestMan_AcceptAck ack;
  ack.qman_no = qman->qman_no;
  ack.state = qman->state;
  return ack;
}

// Takes one answer of the quiz. Right or wrong, it counts as progress and moves on to the next
// question; only a right one pays.
Shared::QuestMan_QuizSelectAck DevQuests::Select(std::int64_t usn, const nlohmann::json& request) {
  std::lock_guard lock(mutex_);
  eError error = eError::None;
  Progress& progress = Of(usn);
  Shared::QuestMan_Data* qman = QuestMan(progress, request, error);
  if (qman == nullptr) return Shared::QuestMan_QuizSelectAck(engine::DateTime(), error);
  if (qman->group_id != kQuizGroup) return Shared::QuestMan_QuizSelectAck(engine::DateTime(), eError::QuestMan_NotQuiz);
  // The second test guards the step after the last question, for which no question exists.
  if (qman->state != eQuestManState::Ongoing || qman->continue_num > kQuizQuestions) {
    return Shared::QuestMan_QuizSelectAck(engine::DateTime(), eError::QuestMan_State_Wrong);
  }
  const auto select = NumberOf<std::uint8_t>(request, "select");
  // Positions run from 0 to 3, one for each of the four choices.
  if (!select || *select > 3) return Shared::QuestMan_QuizSelectAck(engine::DateTime(), eError::Invalid_Request_Param2);
  // The position the client showed the right answer at, by the same rule.
  const auto order = zarvo::vrell::Util::QuizAnswerOrder(progress.day.Day(), qman->continue_num);
  // The value 1 stands for the first choice, which Question makes the right one. If the order were
  // 3, 1, 4, 2, then select 1 would be right and select 0 wrong.
  const bool right = order[*select] == 1;
  // The answers pile up in one string: right, wrong, right gives "1;0;1;".
  qman->quiz_answer = qman->quiz_answer.value_or("") + (right ? "1;" : "0;");
  qman->progress_value += 1;
  qman->continue_num += 1;
  // With three questions, the third answer would raise continue_num from 3 to 4, and the reward
  // would then wait.
  if (qman->continue_num > kQuizQuestions) qman->state = eQuestManState::RewardWait;
  Shared::QuestMan_QuizSelectAck ack;
  if (right) {
    ack.goods = PayQel(usn, kAnswerQel);
    progress.exp += kRewardExp;
    // The level sent is a fixed 1, whatever the exp; the other rewards do the same.
    ack.level = 1;
    ack.exp = progress.exp;
  }
  // Copied last, so that the client sees the new step, state and answers.
  ack.qman = *qman;
  return ack;
}

// Serves all three quest-men, since each ends in RewardWait. Setting Complete before paying makes
// a second claim on the same day fail the state check.
Shared::QuestMan_RewardAck DevQuests::Reward(std::int64_t usn, const nlohmann::json& request) {
  std::lock_guard lock(mutex_);
  eError error = eError::None;
  Progress& progress = Of(usn);
  Shared::QuestMan_Data* qman = QuestMan(progress, request, error);
  if (qman == nullptr) return Shared::QuestMan_RewardAck(engine::DateTime(), error);
  if (qman->state != eQuestManState::RewardWait) {
    return Shared::QuestMan_RewardAck(engine::DateTime(), eError::QuestMan_State_Not_Complete);
  }
  // Each quest-man of the set gives one step a day.
  qman->state = eQuestManState::Complete;
  progress.exp += kRewardExp;
  Shared::QuestMan_RewardAck ack;
  ack.qman = *qman;
  ack.goods = PayQel(usn, kRewardQel);
  ack.level = 1;
  ack.exp = progress.exp;
  return ack;
}

// Finds the quest-man by group and step instead of by its number. Both must match, so a request
// for an old step finds nothing.
Shared::Quest_VideoEndAck DevQuests::VideoEnd(std::int64_t usn, const nlohmann::json& request) {
  std::lock_guard lock(mutex_);
  const auto group = NumberOf<std::int32_t>(request, "group_id");
  const auto step = NumberOf<std::int16_t>(request, "continue_num");
  if (!group || !step) return Shared::Quest_VideoEndAck(engine::DateTime(), eError::Invalid_Request_Param1);
  Progress& progress = Of(usn);
  for (auto& [no, qman] : progress.quest_men) {
    if (qman.group_id != *group || qman.continue_num != *step) continue;
    // A quest-man of another kind gets the same error as an unknown group.
    if (*group != kVideoGroup) return Shared::Quest_VideoEndAck(engine::DateTime(), eError::QuestVideo_NotFound_GroupId);
    if (qman.state != eQuestManState::Ongoing) {
      return Shared::Quest_VideoEndAck(engine::DateTime(), eError::QuestVideo_State_Wrong);
    }
    qman.state = eQuestManState::RewardWait;
    // The video quest's count in the table is 1, so a single viewing completes it.
    qman.progress_value = 1;
    Shared::Quest_VideoEndAck ack;
    // The reply wants a Quest_Data, so the quest-man's fields are copied over and its state is
    // turned into a byte. The category tells the client that a quest-man is meant.
    Shared::Quest_Data quest;
    quest.group_id = qman.group_id;
    quest.continue_num = qman.continue_num;
    quest.progress_value = qman.progress_value;
    quest.state = static_cast<std::uint8_t>(qman.state);
    ack.quest = quest;
    ack.category = Shared::eQuestCategory::QuestMan;
    return ack;
  }
  return Shared::Quest_VideoEndAck(engine::DateTime(), eError::QuestVideo_NotFound_GroupId);
}

// Pays for a quest in the player's own list, not for a quest-man. The quest is marked complete
// before the payment, so it cannot be claimed twice in a day.
Shared::Quest_RewardAck DevQuests::QuestReward(std::int64_t usn, const nlohmann::json& request) {
  std::lock_guard lock(mutex_);
  const auto group = NumberOf<std::int32_t>(request, "group_id");
  if (!group) return Shared::Quest_RewardAck(engine::DateTime(), eError::Invalid_Request_Param1);
  Progress& progress = Of(usn);
  for (Shared::Quest_Data& quest : progress.quests) {
    if (quest.group_id != *group) continue;
    if (quest.state != kRewardWait) return Shared::Quest_RewardAck(engine::DateTime(), eError::Quest_Reward_State_Wrong);
    quest.state = kComplete;
    Shared::Quest_RewardAck ack;
    ack.quest = quest;
    ack.goods = PayQel(usn, kRewardQel);
    return ack;
  }
  return Shared::Quest_RewardAck(engine::DateTime(), eError::Quest_NotFound);
}

Shared::Quest_TrailArrivalAck DevQuests::TrailArrival(std::int64_t usn, const nlohmann::json& request) {
  std::lock_guard lock(mutex_);
  const auto group = NumberOf<std::int32_t>(request, "group_id");
  if (!group) return Shared::Quest_TrailArrivalAck(engine::DateTime(), eError::Invalid_Request_Param1);
  for (Shared::Quest_TrailData& trail : Of(usn).trails) {
    if (trail.group_id != *group) continue;
    // Only an ongoing trail moves on. A repeated arrival changes nothing and is answered with the
    // trail as it is, so the client may send it again.
    if (trail.state == kOngoing) trail.state = kRewardWait;
    Shared::Quest_TrailArrivalAck ack;
    ack.quest = trail;
    return ack;
  }
  return Shared::Quest_TrailArrivalAck(engine::DateTime(), eError::Quest_NotFound);
}

Shared::Quest_TrailRewardAck DevQuests::TrailReward(std::int64_t usn, const nlohmann::json& request) {
  std::lock_guard lock(mutex_);
  const auto group = NumberOf<std::int32_t>(request, "group_id");
  if (!group) return Shared::Quest_TrailRewardAck(engine::DateTime(), eError::Invalid_Request_Param1);
  for (Shared::Quest_TrailData& trail : Of(usn).trails) {
    if (trail.group_id != *group) continue;
    if (trail.state != kRewardWait) {
      return Shared::Quest_TrailRewardAck(engine::DateTime(), eError::Quest_Reward_State_Wrong);
    }
    trail.state = kComplete;
    Shared::Quest_TrailRewardAck ack;
    ack.quest = trail;
    // emplace builds the holder inside the reply and the reference leads to its inner list, so
    // what is added below is sent. The dereference counts on a newly built holder already having
    // that list.
    auto& results = *ack.results.emplace().results;
    if (auto paid = PayQel(usn, kRewardQel)) results.push_back(std::make_unique<Shared::GoodsResult>(*paid));
    return ack;
  }
  return Shared::Quest_TrailRewardAck(engine::DateTime(), eError::Quest_NotFound);
}

// Needs no lock, as it reads nothing from the player's progress: the caller says whether the
// reward was claimed, and the steps are sent as done for everyone.
Shared::QuestEvent_InfoAck DevQuests::EventInfo(std::int64_t usn, bool claimed) {
  Shared::QuestEvent_InfoAck ack;
  constexpr std::uint8_t kGroupOpen = 0;
  // EventReward sends this same value after a claim, so the two must stay equal.
  constexpr std::uint8_t kGroupClaimed = 2;
  ack.event_group = std::vector{Shared::QuestEventGroup_Data(kEventGroup, claimed ? kGroupClaimed : kGroupOpen)};
  auto& steps = ack.event_item.emplace();
  // Steps count from 1 like the event rows in AddTables, so kEventSteps has to agree with the
  // number of those rows.
  for (std::int16_t step = 1; step <= kEventSteps; ++step) steps.emplace_back(kEventGroup, step, 1, kComplete);
  return ack;
}

// The claim is not part of Progress, so a new day does not reopen the event. The caller passes it
// in, along with the function that gives out the card.
Shared::QuestEvent_RewardAck DevQuests::EventReward(std::int64_t usn, const nlohmann::json& request, bool claimed,
                                                    const std::function<Shared::IDCardData()>& grant) {
  const auto group = NumberOf<std::int32_t>(request, "group_id");
  if (!group) return Shared::QuestEvent_RewardAck(engine::DateTime(), eError::Invalid_Request_Param1);
  if (*group != kEventGroup) return Shared::QuestEvent_RewardAck(engine::DateTime(), eError::QuestEvent_Reward_Info_Not_Found);
  if (claimed) return Shared::QuestEvent_RewardAck(engine::DateTime(), eError::QuestEvent_Reward_State_Wrong);
  Shared::QuestEvent_RewardAck ack;
  // Called only after the checks have passed, since the card it gives is what marks the event as
  // claimed. It runs before the lock is taken, so mutex_ is not held during a call into the cards.
  ack.idcard = grant();
  std::lock_guard lock(mutex_);
  Progress& progress = Of(usn);
  progress.exp += kRewardExp;
  ack.group_id = kEventGroup;
  ack.goods = PayQel(usn, kRewardQel);
  ack.level = 1;
  ack.exp = progress.exp;
  ack.quest_event_group_state = 2;
  return ack;
}

// Counts items towards the item quest and returns the notice for the client, or nothing when the
// quest is not ongoing or the count is not positive.
std::optional<Shared::QuestNoti> DevQuests::AddItemProgress(std::int64_t usn, std::int32_t count) {
  std::lock_guard lock(mutex_);
  Progress& progress = Of(usn);
  Shared::QuestMan_Data& qman = progress.quest_men[kItemMan];
  if (qman.state != eQuestManState::Ongoing || count <= 0) return std::nullopt;
  // The value stops at the goal: 2 items plus 5 more gives min(3, 7) = 3, and the reward then
  // waits.
  qman.progress_value = std::min(kItemGoal, qman.progress_value + count);
  if (qman.progress_value >= kItemGoal) qman.state = eQuestManState::RewardWait;
  Shared::QuestNoti noti;
  Shared::QuestManProgressValue value;
  value.qman_no = qman.qman_no;
  value.state = qman.state;
  value.value = qman.progress_value;
  noti.quest_men = std::vector{value};
  // This notice does not pass through a route, so it is stamped here.
  noti.server_time = ServerNow();
  return noti;
}

// The scripts keep references to hub, quests and cards, so these three must outlive the scripts
// installed in world.
void InstallQuestAnswers(HubServer& world, WorldHub& hub, DevQuests& quests, IdCardAnswers& cards) {
  // Each answer goes to the player of the connection; a connection without
  // a world login is refused.
  const auto route = [&world, &hub](const char* target, auto answer) {
    // The answer is copied into the script because route's parameter ends with the call. Reply is
    // the type it returns, found without calling it, so a refusal has the same type as the real
    // answer to that request.
    world.Script(target, [&hub, answer](const HubCall& call) {
      using Reply = decltype(answer(std::int64_t{}, call.request));
      const auto player = hub.PlayerOn(call.connection_id);
      Reply reply = player ? answer(player->usn, call.request) : Reply(engine::DateTime(), eError::Not_In_World);
      reply.server_time = ServerNow();
      return MakeReplies(std::move(reply));
    });
  };
  route("Quest_InfoReq", [&quests](std::int64_t usn, const nlohmann::json&) { return quests.Quests(usn); });
  route("QuestMan_InfoReq", [&quests](std::int64_t usn, const nlohmann::json&) { return quests.QuestMen(usn); });
  // Holding a card is the sign that the event was claimed. It is looked up on each request, so a
  // card granted a moment ago counts at once.
  route("QuestEvent_InfoReq", [&quests, &cards](std::int64_t usn, const nlohmann::json&) {
    return quests.EventInfo(usn, cards.CardOf(usn).has_value());
  });
  route("QuestEvent_RewardReq", [&quests, &cards](std::int64_t usn, const nlohmann::json& r) {
    // Grant is wrapped in a function so that a refused request gives out no card.
    return quests.EventReward(usn, r, cards.CardOf(usn).has_value(), [&cards, usn] { return cards.Grant(usn); });
  });
  route("QuestMan_AcceptReq", [&quests](std::int64_t usn, const nlohmann::json& r) { return quests.Accept(usn, r); });
  route("QuestMan_QuizSelectReq", [&quests](std::int64_t usn, const nlohmann::json& r) { return quests.Select(usn, r); });
  route("QuestMan_RewardReq", [&quests](std::int64_t usn, const nlohmann::json& r) { return quests.Reward(usn, r); });
  route("Quest_VideoEndReq", [&quests](std::int64_t usn, const nlohmann::json& r) { return quests.VideoEnd(usn, r); });
  route("Quest_RewardReq", [&quests](std::int64_t usn, const nlohmann::json& r) { return quests.QuestReward(usn, r); });
  route("Quest_TrailArrivalReq",
        [&quests](std::int64_t usn, const nlohmann::json& r) { return quests.TrailArrival(usn, r); });
  route("Quest_TrailRewardReq",
        [&quests](std::int64_t usn, const nlohmann::json& r) { return quests.TrailReward(usn, r); });
  // The end of the world load: nothing answers it.
  world.Script("Town_InfoNotiReq", [](const HubCall&) { return Replies{}; });
}

}  // namespace devserver
