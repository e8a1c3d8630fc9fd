#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "src/core/singleton_mono.h"
#include "src/net/messages/gift_result.h"
#include "src/net/messages/item_data.h"
#include "src/net/messages/quest_messages.h"
#include "src/net/messages/quest_spec.h"
#include "src/net/messages/quiz_spec.h"

namespace zarvo::vrell::Ui::Common {
class UIQuestQuiz;
}  // namespace zarvo::vrell::Ui::Common

namespace zarvo::vrell::GameManager {

// What happens when the player talks to a quest-man: the dialogue of its
// step and state, then the offer and acceptance, the ordinary quest, quiz or
// video, and the claim of the reward. Progress is the server's: the records
// of the world data decide every branch.
class QuestManManager : public Util::SingletonMono<QuestManManager> {
 public:
  static constexpr const char* kTypeName = "zarvo.vrell.GameManager.QuestManManager";
  // Dialogues of quest-men type a page in a second.
  static constexpr float kTypingSeconds = 1.0f;

  void CheckQuestMan(const Shared::QuestMan_Data& questMan);
  // The dialogue text id of the record's step and state; empty without a row.
  std::string GetDialog(const Shared::QuestMan_Data& questMan) const;
  void StartQuiz(const Shared::quiz_spec& quiz, const Shared::QuestMan_Data& questMan, std::int32_t quizCount);
  void StartVideo(const Shared::quest_spec& quest, const Shared::QuestMan_Data& questMan);
  void StartNormalQuest(const Shared::quest_spec& quest, const Shared::QuestMan_Data& questMan);
  // The HUD rows of the accepted ordinary quests.
  void CheckHUDQuest();
  // Stores the record, then applies and shows the reward; the partner bank's
  // quest-man has its own title.
  void CheckReward(const Shared::QuestMan_Data& qman, const Shared::GoodsResult* goods, const Shared::ItemResult* item,
                   std::uint8_t level, std::int64_t exp, const std::string& title);
  // Applies the reward and shows its lines; experience counts only when
  // level and experience are both non-zero, as line id 0.
  void CheckReward(const Shared::GoodsResult* goods, const Shared::ItemResult* item, std::uint8_t level,
                   std::int64_t exp, const std::string& title);
  static std::string GetText(const std::string& id);

  // The rows of a step (the last matching row counts); null when none.
  static const Shared::quest_spec* FindQuest(std::int32_t group, std::int16_t continue_num);
  static const Shared::quiz_spec* FindQuiz(std::int32_t group, std::int16_t continue_num);
  static std::int32_t QuizCount(std::int32_t group);

  std::vector<Shared::ItemData> reward_Items;
  std::string text_dialog;
  engine::Handle<Ui::Common::UIQuestQuiz> UI_QuestQuiz;

 private:
  using Action = std::function<void()>;

  void Talk(const Shared::QuestMan_Data& questMan, Action end);
  // A one-button offer; only its button goes on.
  static void Offer(const std::string& title, const std::string& message, Action confirm);
  void Accept(const Shared::QuestMan_Data& questMan, Action then);
  // The reward of an ordinary or video quest-man, and of a quiz quest-man.
  void ClaimReward(const Shared::QuestMan_Data& questMan);
  void ClaimQuizReward(const Shared::QuestMan_Data& questMan);
  void OnVideoEnd(const Shared::quest_spec& quest, const Shared::QuestMan_Data& questMan);
};

}  // namespace zarvo::vrell::GameManager
