/*
 * Runs the quiz screen, from a question through its answer to the reward. Build makes the widgets
 * and stores them in the fields the other methods use without a null check, so it has to run
 * before OpenUI. A tapped answer goes to the server, and the reply is kept in quiz_Select_Ack,
 * marks the answers, updates the player data and brings up the next button. That button reads the
 * kept reply to find either the next question or, when there is none, the closing dialog, whose
 * end requests the reward. Two delayed calls run beside this: one hides the reward panel, the
 * other closes the screen when the UTC day no longer matches the player's daily date.
 */
#include "src/quest/ui_quest_quiz.h"

#include <string>
#include <utility>

#include "platform/engine/engine.h"
#include "src/analytics/ad_brix_manager.h"
#include "src/core/localization_mgr.h"
#include "src/core/string_format.h"
#include "src/data/player_data.h"
#include "src/data/game_datas.h"
#include "src/net/net_protocol_mgr.h"
#include "src/quest/dialog_manager.h"
#include "src/quest/quest_layout.h"
#include "src/quest/quest_man_manager.h"
#include "src/quest/quiz_shuffle.h"
#include "src/ui/ui_root.h"
#include "src/ui/ui_state.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::Common {

namespace {

// The question after which the next button claims the reward.
constexpr std::int16_t kLastQuestion = 3;

std::string Text(const std::string& key) { return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key); }

// The panel starts switched off but can still be given children, which is how Build fills the
// reward group and the answer marks before they are first shown.
engine::GameObject& Hidden(engine::GameObject& parent, std::string name) {
  engine::GameObject& panel = WidgetBuilder::Panel(parent, std::move(name));
  panel.SetActive(false);
  return panel;
}

// The answer order and the day check both take the day from here, so they change over at the same
// UTC midnight.
int UtcDay() { return engine::Engine::Current().clock().UtcNow().Day(); }

}  // namespace

void UIQuestQuiz::Build(engine::GameObject& root) {
  auto& quiz = root.AddComponent<UIQuestQuiz>();
  // The button callbacks capture this handle and test it before use, so a click that comes after
  // the component is gone does nothing.
  const engine::Handle<UIQuestQuiz> self(&quiz);
  // The quiz fills the screen over the world and its HUD, which it hides:
  // its back takes every touch behind it. The question along the top, the
  // quiz-man on the left, what an answer paid under the question, the four
  // answers two by two under that, the next button at the foot and the close
  // in the top right corner.
  WidgetBuilder::Stretch(root, Anchor::BottomLeft, Anchor::TopRight);
  root.AddComponent<engine::ui::Image>();
  quiz.txt_Today = &WidgetBuilder::Text(root, "txt_Today");
  WidgetBuilder::Place(quiz.txt_Today->gameObject(), Anchor::Top, {0, -QuestLayout::kEnd}, {800, 80});
  quiz.txt_Question = &WidgetBuilder::Text(root, "txt_Question");
  WidgetBuilder::Place(quiz.txt_Question->gameObject(), Anchor::Top, {140, -130}, {1300, 160});
  engine::GameObject& reward = Hidden(root, "obj_Reward_Group");
  WidgetBuilder::AtCentre(reward, {140, 200}, {700, 80});
  quiz.obj_Reward_Group = &reward;
  quiz.txt_Reward_Qls = &WidgetBuilder::Text(reward, "txt_Reward_Qls");
  WidgetBuilder::Place(quiz.txt_Reward_Qls->gameObject(), Anchor::Left, {0, 0}, {340, 80});
  quiz.txt_Reward_Exp = &WidgetBuilder::Text(reward, "txt_Reward_Exp");
  WidgetBuilder::Place(quiz.txt_Reward_Exp->gameObject(), Anchor::Right, {0, 0}, {340, 80});
  // The marks are children of the reward group, so switching the group off hides them whatever
  // their own state is.
  quiz.obj_Correct = &Hidden(reward, "obj_Correct");
  quiz.obj_Incorrect = &Hidden(reward, "obj_Incorrect");
  for (engine::GameObject* mark : {quiz.obj_Correct.get(), quiz.obj_Incorrect.get()}) {
    WidgetBuilder::Stretch(*mark, Anchor::BottomLeft, Anchor::TopRight);
  }
  constexpr engine::Vector2 kAnswer{620, 140};
  for (int i = 0; i < kAnswers; ++i) {
    engine::ui::Button& button = WidgetBuilder::Button(root, "btn_Num_" + std::to_string(i));
    // Even positions go left and odd ones right; 0 and 1 form the upper row. Position 0 lands at x
    // = 140 - 330 = -190, y = 60, and position 3 at x = 470, y = 60 - 170 = -110. That leaves gaps
    // of 40 across and 30 down between the buttons.
    const float column = i % 2 == 0 ? -1.0f : 1.0f;
    const float row = i < 2 ? 0.0f : 1.0f;
    WidgetBuilder::AtCentre(button.gameObject(), {140 + column * (kAnswer.x / 2 + 20), 60 - row * (kAnswer.y + 30)}, kAnswer);
    quiz.buttons_Num[i] = &button;
    engine::GameObject& answer = button.gameObject();
    quiz.txts_Example[i] = &WidgetBuilder::Text(answer, "txt_Example");
    engine::GameObject& right = Hidden(answer, "obj_Correct");
    quiz.objs_Correct[i] = &right;
    quiz.txts_Correct[i] = &WidgetBuilder::Text(right, "txt_Correct");
    engine::GameObject& wrong = Hidden(answer, "obj_Incorrect");
    quiz.objs_Incorrect[i] = &wrong;
    quiz.txts_Incorrect[i] = &WidgetBuilder::Text(wrong, "txt_Incorrect");
    // The answer's text, and its right or wrong look over the whole answer.
    for (engine::GameObject* part : {&quiz.txts_Example[i]->gameObject(), &right, &wrong,
                                     &quiz.txts_Correct[i]->gameObject(), &quiz.txts_Incorrect[i]->gameObject()}) {
      WidgetBuilder::Stretch(*part, Anchor::BottomLeft, Anchor::TopRight);
    }
    // The position is captured by value, since the loop variable is gone by the time a click
    // arrives.
    button.onClick.Add([self, i] {
      if (self) self->OnClickNumButton(i);
    });
  }
  quiz.btn_Next = &WidgetBuilder::Button(root, "btn_Next");
  WidgetBuilder::Place(quiz.btn_Next->gameObject(), Anchor::Bottom, {140, 60}, QuestLayout::kMainButton);
  quiz.txt_Next_Button = &WidgetBuilder::Text(quiz.btn_Next->gameObject(), "txt_Next_Button");
  WidgetBuilder::Stretch(quiz.txt_Next_Button->gameObject(), Anchor::BottomLeft, Anchor::TopRight);
  quiz.btn_Next->onClick.Add([self] {
    if (self) self->OnClickNextButton();
  });
  engine::ui::Button& close = WidgetBuilder::Button(root, "btn_Close");
  WidgetBuilder::Place(close.gameObject(), Anchor::TopRight, {-QuestLayout::kSide, -QuestLayout::kEnd},
                       QuestLayout::kClose);
  close.onClick.Add([self] {
    if (self) self->OnClickCloseStartCheck();
  });
  for (int i = 0; i < 3; ++i) {
    // The names count from 1 while the array counts from 0, in step with SetQuizMan, which shows
    // entry i for quest-man number i + 1.
    quiz.obj_QuizMan[i] = &Hidden(root, "obj_QuizMan_" + std::to_string(i + 1));
    WidgetBuilder::Place(*quiz.obj_QuizMan[i], Anchor::Left, {QuestLayout::kSide, 0}, {300, 600});
  }
}

void UIQuestQuiz::OpenUI(const Shared::quiz_spec& quiz, std::int32_t questManNum, std::int32_t quizCount) {
  // Has to be set before ChangeQuizData, because SetQuestion prints it as the total in the title.
  quiz_Count = quizCount;
  ChangeQuizData(quiz, questManNum);
  gameObject().SetActive(true);
  StartDayCheck();
  SetUiState(UiState_Quest);
}

void UIQuestQuiz::ChangeQuizData(const Shared::quiz_spec& quiz, std::int32_t questManNum) {
  // The question is copied, so the caller's spec need not outlive this call. Both fields have to
  // be set before the two calls below, which read them.
  current_quiz = quiz;
  quest_man_Num = questManNum;
  SetQuestion();
  SetQuizMan();
}

// Clears what the previous question left behind before filling in the new one, since the same
// widgets serve each question in turn.
void UIQuestQuiz::SetQuestion() {
  obj_Reward_Group->SetActive(false);
  for (int i = 0; i < kAnswers; ++i) {
    objs_Correct[i]->SetActive(false);
    objs_Incorrect[i]->SetActive(false);
  }
  txt_Today->set_text(Util::StringFormat::Format("{0} {1}/{2}", Text("Quest_Quiz_Popup_Quiztitle"),
                                                 current_quiz.quest_continue_num, quiz_Count));
  btn_Next->gameObject().SetActive(false);
  txt_Next_Button->set_text(std::string());
  const std::optional<std::string>* answers[kAnswers] = {
      &current_quiz.quiz_multiplechoice_1, &current_quiz.quiz_multiplechoice_2, &current_quiz.quiz_multiplechoice_3,
      &current_quiz.quiz_multiplechoice_4};
  // Each entry is a choice number from 1 to 4, hence the -1 when indexing answers. Choice 1 is the
  // right one, and current_Answer records the position where it landed. With an order of 3, 1, 4,
  // 2, position 0 shows choice 3 and current_Answer becomes 1.
  const std::array<int, 4> order = Util::QuizAnswerOrder(UtcDay(), current_quiz.quest_continue_num);
  for (int i = 0; i < kAnswers; ++i) {
    const std::string text = Text(answers[order[i] - 1]->value_or(""));
    txts_Example[i]->set_text(text);
    // The right and wrong looks cover the whole button, so they carry their own copy of the
    // answer's text.
    txts_Correct[i]->set_text(text);
    txts_Incorrect[i]->set_text(text);
    if (order[i] == 1) current_Answer = i;
  }
  txt_Question->set_text(Text(current_quiz.quiz_title_1.value_or("")));
  // Undoes the lock OnClickNumButton put on the previous question's buttons.
  SetSelectButtonActivation(true);
}

void UIQuestQuiz::SetQuizMan() {
  // Cleared first, so a number outside 1 to 3 leaves no figure set and PlayFigure then does
  // nothing.
  actorForm_QuizMan.reset();
  for (int i = 0; i < 3; ++i) {
    const bool shown = quest_man_Num == i + 1;
    obj_QuizMan[i]->SetActive(shown);
    if (shown) actorForm_QuizMan = obj_QuizMan[i]->GetComponentInChildren<World::ActorForm>();
  }
}

void UIQuestQuiz::PlayFigure(World::ActorAni ani) {
  if (actorForm_QuizMan) actorForm_QuizMan->StartAni(ani);
}

void UIQuestQuiz::SetSelectButtonActivation(bool on) {
  for (const auto& button : buttons_Num) button->set_interactable(on);
}

void UIQuestQuiz::OnClickNumButton(std::int32_t position) {
  PlaySoundButtonClick();
  CheckAnswer(position);
  // Locks the four buttons so that a second tap cannot send another answer to the same question.
  SetSelectButtonActivation(false);
}

void UIQuestQuiz::CheckAnswer(std::int32_t position) {
  Shared::QuestMan_QuizSelectReq request;
  request.qman_no = quest_man_Num;
  // Sends the position on the screen, not the choice number behind it; positions 0 to 3 fit the
  // byte.
  request.select = static_cast<std::uint8_t>(position);
  const engine::Handle<UIQuestQuiz> self(this);
  net::NetProtocolMgr::Instance().Send<Shared::QuestMan_QuizSelectReq, Shared::QuestMan_QuizSelectAck>(
      request, [self, position](Shared::ActionResultBase& ack) {
        auto* answered = dynamic_cast<Shared::QuestMan_QuizSelectAck*>(&ack);
        if (!self) return;
        // The error is tested before the cast result, so a failed reply of another type still gets
        // its message shown.
        if (ack.error != Shared::eError::None) {
          if (UiRoot::inst) UiRoot::inst->IsErrorPopOn(ack.error);
          return;
        }
        if (answered == nullptr || !answered->qman) return;
        UIQuestQuiz& quiz = *self;
        // Moves the reply into the screen, where OnClickNextButton reads it later. From here on
        // the code uses the stored reply, as the moved-from one no longer holds dependable
        // contents.
        quiz.quiz_Select_Ack = std::move(*answered);
        const Shared::QuestMan_QuizSelectAck& reply = *quiz.quiz_Select_Ack;
        Data::GameDatas::Instance()._dic_QuestMan.insert_or_assign(reply.qman->qman_no, *reply.qman);
        // Compares screen positions. With current_Answer at 1, tapping 1 marks it correct, while
        // tapping 3 marks 3 as wrong and also reveals 1.
        const bool right = position == quiz.current_Answer;
        if (position >= 0 && position < kAnswers) {
          if (right) {
            quiz.objs_Correct[position]->SetActive(true);
          } else {
            quiz.objs_Correct[quiz.current_Answer]->SetActive(true);
            quiz.objs_Incorrect[position]->SetActive(true);
          }
        }
        Player::PlayerData& player = Player::PlayerData::Instance();
        if (reply.goods) {
          quiz.txt_Reward_Qls->set_text(Util::StringFormat::Format("+ {0}", reply.goods->add_count));
          player.AddGoodsResult(&*reply.goods);
        }
        if (reply.level != 0 && reply.exp != 0) {
          const Shared::AvatarData* avatar = player.GetMyAvatar();
          // The reply carries the new total, so the gain shown is a difference, and the old value
          // has to be read before UpDateExp changes it. A total going from 1200 to 1250 shows "+
          // 50".
          const std::int64_t before = avatar ? avatar->exp : 0;
          quiz.txt_Reward_Exp->set_text(Util::StringFormat::Format("+ {0}", reply.exp - before));
          player.UpDateExp(reply.level, reply.exp);
        }
        // The item result and its after_item can be absent independently, so both are tested
        // before the id is read.
        if (reply.item && reply.item->after_item) player.UpdateItem(reply.item->after_item->id, reply.item->add_count);
        // Comes after the reward texts are set, because for a wrong answer it overwrites both with
        // "0".
        quiz.SetRewardText(right);
        quiz.PlayFigure(right ? World::ActorAni::CHEERS : World::ActorAni::TEARS);
      });
}

void UIQuestQuiz::SetRewardText(bool right) {
  obj_Reward_Group->SetActive(true);
  obj_Correct->SetActive(right);
  obj_Incorrect->SetActive(!right);
  if (!right) {
    txt_Reward_Qls->set_text("0");
    txt_Reward_Exp->set_text("0");
  }
  // The next button is brought up here, once the reply has been handled, so the player cannot move
  // on before quiz_Select_Ack is filled.
  SetNextButton();
  StartRewardTimer();
}

void UIQuestQuiz::SetNextButton() {
  // The constant decides the label alone. Whether another question follows is settled by the
  // FindQuiz lookup in OnClickNextButton.
  txt_Next_Button->set_text(Text(current_quiz.quest_continue_num == kLastQuestion
                                     ? "Quest_Quiz_Popup_Complete_Rewardconfirm"
                                     : "Quest_Quiz_Popup_Button_Next"));
  btn_Next->gameObject().SetActive(true);
}

void UIQuestQuiz::OnClickNextButton() {
  // The pending hide belongs to the question just answered; SetQuestion or closing the screen
  // takes over from here.
  StopRewardTimer();
  PlaySoundButtonClick();
  if (!quiz_Select_Ack || !quiz_Select_Ack->qman) return;
  const Shared::QuestMan_Data qman = *quiz_Select_Ack->qman;
  // The reply's group and continue number pick the next question. A null result means there is
  // none, and the code goes on to the dialog and the reward.
  if (const Shared::quiz_spec* next = GameManager::QuestManManager::FindQuiz(qman.group_id, qman.continue_num)) {
    ChangeQuizData(*next, qman.qman_no);
    PlayFigure(World::ActorAni::IDLE);
    return;
  }
  // Closes before the dialog starts, which stops both delayed calls and returns the UI state to
  // the HUD. The component still exists while inactive, so the dialog's callback can reach it
  // through the handle.
  CloseUI();
  const engine::Handle<UIQuestQuiz> self(this);
  GameManager::DialogManager::Instance().StartDialog(GameManager::QuestManManager::Instance().GetDialog(qman),
                                                     Temp_D_Cursor_Type::Right,
                                                     GameManager::QuestManManager::kTypingSeconds, [self] {
                                                       if (self) self->ReqReward();
                                                     });
  PlayFigure(World::ActorAni::IDLE);
}

void UIQuestQuiz::ReqReward() {
  Shared::QuestMan_RewardReq request;
  request.qman_no = quest_man_Num;
  // The reply captures this number instead of the screen, so the reward is still applied if the
  // screen has gone by then.
  const std::int32_t quest_man = quest_man_Num;
  net::NetProtocolMgr::Instance().Send<Shared::QuestMan_RewardReq, Shared::QuestMan_RewardAck>(
      request, [quest_man](Shared::ActionResultBase& ack) {
        const auto* reward = dynamic_cast<const Shared::QuestMan_RewardAck*>(&ack);
        if (ack.error != Shared::eError::None) {
          if (UiRoot::inst) UiRoot::inst->IsErrorPopOn(ack.error);
          return;
        }
        if (reward == nullptr || !reward->qman) return;
        // The optionals become pointers, null when absent. They point into the reply, so they are
        // good only while this callback runs.
        const Shared::GoodsResult* goods = reward->goods ? &*reward->goods : nullptr;
        const Shared::ItemResult* item = reward->item ? &*reward->item : nullptr;
        GameManager::QuestManManager::Instance().CheckReward(*reward->qman, goods, item, reward->level, reward->exp,
                                                             std::string());
        GameManager::AdBrixManager& analytics = GameManager::AdBrixManager::Instance();
        analytics.SendRewardQuiz(*reward->qman, goods, item);
        // The reward is reported for each successful reply, but the quiz result only once the
        // quest-man's state is Complete.
        if (reward->qman->state == Shared::eQuestManState::Complete) {
          analytics.SendQuestManQuiz(static_cast<std::uint32_t>(quest_man), reward->qman->quiz_answer);
        }
      });
}

void UIQuestQuiz::CloseUI() {
  CloseLayer();
  gameObject().SetActive(false);
}

// Holds the clean-up apart from hiding the object, so closing through the layer alone also stops
// the delayed calls and restores the HUD state.
void UIQuestQuiz::CloseLayer() {
  UiBase::CloseLayer();
  StopRewardTimer();
  StopDayCheck();
  SetUiState(UiState_HUD);
}

void UIQuestQuiz::StartDayCheck() {
  // Cancels an earlier check first, so reopening the screen does not leave two chains of checks
  // running.
  StopDayCheck();
  DayCheck();
}

void UIQuestQuiz::StopDayCheck() {
  if (_dayCheck) CancelInvoke(*_dayCheck);
  _dayCheck.reset();
}

void UIQuestQuiz::DayCheck() {
  // The call now running is spent, so its id is dropped before CloseUI can reach StopDayCheck and
  // try to cancel it.
  _dayCheck.reset();
  if (Player::PlayerData::Instance().daily_init_date.Day() != UtcDay()) {
    CloseUI();
    return;
  }
  // Each run books just the next one, so the chain ends by itself on the path that closes the
  // screen.
  _dayCheck = Invoke([this] { DayCheck(); }, kDayCheckSeconds);
}

void UIQuestQuiz::StartRewardTimer() {
  // Restarts the full delay, so an older pending call cannot hide a newly shown reward early.
  StopRewardTimer();
  _rewardTimer = Invoke(
      [this] {
        // Forgets the spent id, so a later StopRewardTimer has nothing to cancel.
        _rewardTimer.reset();
        obj_Reward_Group->SetActive(false);
      },
      kRewardPanelSeconds);
}

void UIQuestQuiz::StopRewardTimer() {
  if (_rewardTimer) CancelInvoke(*_rewardTimer);
  _rewardTimer.reset();
}

}  // namespace zarvo::vrell::Ui::Common
