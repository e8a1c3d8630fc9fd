#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "devserver/dev_accounts.h"
#include "platform/engine/date_time.h"
#include "src/net/messages/game_table_all.h"
#include "src/net/messages/quest_messages.h"

namespace devserver {

class HubServer;
class IdCardAnswers;
class WorldHub;

// The devserver's quest set: three quest-men (a quiz of three questions, an
// ordinary quest and a video), one daily quest and one trail. Each account
// gets them afresh on each UTC quest day and keeps its progress through the
// day. Beside them runs the identity-card event quest, whose two steps
// every account has done: its reward issues the account's identity card
// once. Every answer is for the player of the asking connection.
class DevQuests {
 public:
  static constexpr std::uint8_t kQuizMan = 1;
  static constexpr std::uint8_t kItemMan = 2;
  static constexpr std::uint8_t kVideoMan = 3;
  static constexpr std::int32_t kQuizGroup = 10;
  static constexpr std::int32_t kItemGroup = 20;
  static constexpr std::int32_t kVideoGroup = 30;
  static constexpr std::int32_t kDailyGroup = 5;
  static constexpr std::int32_t kTrailGroup = 50;
  static constexpr std::int32_t kTrailSpot = 1;
  // Where the trail's marker stands in the open field.
  static constexpr float kTrailX = 3;
  static constexpr float kTrailZ = 7;
  static constexpr std::int32_t kEventGroup = 60;
  static constexpr std::int16_t kEventSteps = 2;
  static constexpr std::int16_t kQuizQuestions = 3;
  // What a quest-man's reward and a right answer pay.
  static constexpr std::int64_t kRewardQel = 100;
  static constexpr std::int64_t kRewardExp = 50;
  static constexpr std::int64_t kAnswerQel = 10;

  explicit DevQuests(DevAccounts& accounts) : accounts_(accounts) {}

  // The quest, quiz and quest-man tables of the set, added to the login tables.
  static void AddTables(Shared::GameTableAll& set);

  // The quest day's clock; the server's own unless a test moves it.
  void SetClock(std::function<engine::DateTime()> now);
  engine::DateTime Today() const;

  Shared::Quest_InfoAck Quests(std::int64_t usn);
  Shared::QuestMan_InfoAck QuestMen(std::int64_t usn);
  Shared::QuestMan_AcceptAck Accept(std::int64_t usn, const nlohmann::json& request);
  Shared::QuestMan_QuizSelectAck Select(std::int64_t usn, const nlohmann::json& request);
  Shared::QuestMan_RewardAck Reward(std::int64_t usn, const nlohmann::json& request);
  Shared::Quest_VideoEndAck VideoEnd(std::int64_t usn, const nlohmann::json& request);
  Shared::Quest_RewardAck QuestReward(std::int64_t usn, const nlohmann::json& request);
  Shared::Quest_TrailArrivalAck TrailArrival(std::int64_t usn, const nlohmann::json& request);
  Shared::Quest_TrailRewardAck TrailReward(std::int64_t usn, const nlohmann::json& request);
  // The event quest of an account; its group is claimed once the account
  // holds its card.
  Shared::QuestEvent_InfoAck EventInfo(std::int64_t usn, bool claimed);
  // The reward with the card `grant` issues; refused when the account
  // already holds one.
  Shared::QuestEvent_RewardAck EventReward(std::int64_t usn, const nlohmann::json& request, bool claimed,
                                           const std::function<Shared::IDCardData()>& grant);
  // Progress of an account's ordinary quest, as the server would count it.
  std::optional<Shared::QuestNoti> AddItemProgress(std::int64_t usn, std::int32_t count);

 private:
  struct Progress {
    engine::DateTime day;
    std::map<std::int32_t, Shared::QuestMan_Data> quest_men;  // by qman_no
    std::vector<Shared::Quest_Data> quests;
    std::vector<Shared::Quest_TrailData> trails;
    std::int64_t exp = 0;  // the avatar's total, level 1 throughout
  };
  // The account's progress of today, begun anew on a new day.
  Progress& Of(std::int64_t usn);
  Shared::QuestMan_Data* QuestMan(Progress& progress, const nlohmann::json& request, Shared::eError& error);
  std::optional<Shared::GoodsResult> PayQel(std::int64_t usn, std::int64_t amount);

  DevAccounts& accounts_;
  std::function<engine::DateTime()> now_;
  std::map<std::int64_t, Progress> progress_;
  mutable std::mutex mutex_;
};

// The world hub's quest requests, each answered for the connection's player;
// the event quest's card comes from the identity cards.
void InstallQuestAnswers(HubServer& world, WorldHub& hub, DevQuests& quests, IdCardAnswers& cards);

}  // namespace devserver
