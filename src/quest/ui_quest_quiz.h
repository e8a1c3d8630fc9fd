#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "src/net/messages/quest_messages.h"
#include "src/net/messages/quiz_spec.h"
#include "src/ui/ui_base.h"
#include "src/world/actor_form.h"

namespace zarvo::vrell::Ui::Common {

// The quiz of a quiz quest-man (Ui_Quest_Quiz): four answers in an order
// drawn from the UTC day and the question number, the chosen position sent,
// right or wrong shown with what the answer paid, then the next question the
// server names; after the last one the reward dialogue and the claim.
class UIQuestQuiz : public UiBase {
 public:
  static constexpr int kAnswers = 4;
  static constexpr float kRewardPanelSeconds = 1.5f;
  static constexpr float kDayCheckSeconds = 1.0f;

  static void Build(engine::GameObject& root);

  void OpenUI(const Shared::quiz_spec& quiz, std::int32_t questManNum, std::int32_t quizCount);
  void ChangeQuizData(const Shared::quiz_spec& quiz, std::int32_t questManNum);
  void SetQuestion();
  void SetQuizMan();
  void SetSelectButtonActivation(bool on);
  void OnClickNumButton(std::int32_t position);
  void CheckAnswer(std::int32_t position);
  void SetRewardText(bool right);
  void SetNextButton();
  void OnClickNextButton();
  void ReqReward();
  void OnClickCloseStartCheck() { CloseUI(); }
  void CloseUI();
  void CloseLayer() override;

  engine::Handle<engine::ui::Text> txt_Today;
  engine::Handle<engine::ui::Text> txt_Question;
  engine::Handle<engine::ui::Text> txt_Reward_Qls;
  engine::Handle<engine::ui::Text> txt_Reward_Exp;
  engine::Handle<engine::GameObject> obj_Reward_Group;
  engine::Handle<engine::GameObject> obj_Correct;
  engine::Handle<engine::GameObject> obj_Incorrect;
  std::array<engine::Handle<engine::ui::Button>, kAnswers> buttons_Num;
  std::array<engine::Handle<engine::GameObject>, kAnswers> objs_Correct;
  std::array<engine::Handle<engine::GameObject>, kAnswers> objs_Incorrect;
  std::array<engine::Handle<engine::ui::Text>, kAnswers> txts_Example;
  std::array<engine::Handle<engine::ui::Text>, kAnswers> txts_Correct;
  std::array<engine::Handle<engine::ui::Text>, kAnswers> txts_Incorrect;
  engine::Handle<engine::ui::Button> btn_Next;
  engine::Handle<engine::ui::Text> txt_Next_Button;
  std::array<engine::Handle<engine::GameObject>, 3> obj_QuizMan;
  engine::Handle<World::ActorForm> actorForm_QuizMan;
  Shared::quiz_spec current_quiz;
  std::int32_t current_Answer = 0;
  std::int32_t quest_man_Num = 0;
  std::int32_t quiz_Count = 0;
  std::optional<Shared::QuestMan_QuizSelectAck> quiz_Select_Ack;

 private:
  void StartDayCheck();
  void StopDayCheck();
  void DayCheck();
  void StartRewardTimer();
  void StopRewardTimer();
  void PlayFigure(World::ActorAni ani);

  std::optional<std::uint64_t> _dayCheck;
  std::optional<std::uint64_t> _rewardTimer;
};

}  // namespace zarvo::vrell::Ui::Common
