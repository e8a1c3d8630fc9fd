/*
 * Builds the quest walk: a quiz taken from one quest-man, answered question by question and
 * rewarded, then an ordinary quest accepted from another and found on the HUD. Dialogues are read
 * to their end first, because the offer box is looked for only after the last page. The helpers
 * fetch the dialogue, quiz and HUD again on each call, so steps share nothing but the state of the
 * game's screens.
 */
#include "app/headless_player.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/vector2.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "src/core/game_manager.h"
#include "src/core/game_state_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/data/game_datas.h"
#include "src/data/table_mgr.h"
#include "src/net/net_protocol_mgr.h"
#include "src/quest/ui_dialog.h"
#include "src/quest/ui_quest_quiz.h"
#include "src/ui/ui_base.h"
#include "src/ui/ui_root.h"
#include "src/ui/ui_type.h"
#include "src/world/game_hud.h"
#include "src/world/world_actor_client.h"
#include "src/world/world_actor_mgr.h"
#include "app/headless_road.h"

namespace zarvo::vrell::app {

using namespace road;

namespace {

// The quest-man whose quiz the player answers, and the one whose ordinary
// quest the player takes.
constexpr std::int64_t kQuizMan = 1;
// Used both to find the spot to walk to and to pick the matching row on the HUD.
constexpr std::int64_t kQuestMan = 2;
// Each question adds two steps, one to answer and one to see it marked, so 3 gives six steps.
constexpr int kQuizQuestions = 3;
const std::string kReward = "uiParentPopup/UI_Reward_Popup_2";

Ui::Common::UIDialog* OpenDialog() {
  // The root may hold a dialogue that is not on show, so only one active in the hierarchy counts
  // as open.
  auto* dialog = Ui::UiRoot::inst ? Ui::UiRoot::inst->UiGet<Ui::Common::UIDialog>(Common::Ui_Type::Ui_Dialog) : nullptr;
  return dialog && dialog->gameObject().activeInHierarchy() ? dialog : nullptr;
}

Ui::Common::UIQuestQuiz* OpenQuiz() {
  return OpenScreen<Ui::Common::UIQuestQuiz>(Common::Ui_Type::Ui_Quest_Quiz);
}

bool Idle() { return !net::NetProtocolMgr::Instance().Mute; }

// Every page of the open dialogue, each turned by a tap; says what was said.
std::string ReadTheDialogue() {
  std::string said;
  // The dialogue is fetched again for each page because a tap may close it. Ten pages is the
  // limit, so a dialogue that never closes cannot hold the loop.
  for (int page = 0; page < 10 && OpenDialog() != nullptr; ++page) {
    // The page is read before it is turned. Two pages A and B come out as "A" / "B", each in its
    // own quotes.
    said += (said.empty() ? "\"" : " / \"") + OpenDialog()->text_dialog + "\"";
    Tap(OpenDialog()->transform().Path() + "/btnDialog");
  }
  return said;
}

// The question on the quiz, its answers waiting for a finger.
bool Asking(int question) {
  const Ui::Common::UIQuestQuiz* quiz = OpenQuiz();
  // The number must match and the next button must be hidden, which keeps the previous, already
  // marked question from being taken for this one. The first answer button stands for them all in
  // the test for being tappable.
  return quiz != nullptr && Idle() && quiz->current_quiz.quest_continue_num == question &&
         !quiz->btn_Next->gameObject().activeInHierarchy() && quiz->buttons_Num[0]->interactable();
}

// A question answered: the player knows the answer and taps it where the
// quiz shows it; then reads what it paid and moves on.
std::vector<HeadlessPlayer::Step> QuestionSteps(int question) {
  // The number goes into the step names, giving "answer question 1" and "see question 1 marked",
  // so the repeated pairs can be told apart.
  const std::string number = std::to_string(question);
  return {
      {
          .name = "answer question " + number,
          .ready = [question] { return Asking(question); },
          .act = [] {
            Ui::Common::UIQuestQuiz* quiz = OpenQuiz();
            // The same index picks the answer's text and its button, so the two lists must run in
            // the same order.
            const int right = quiz->current_Answer;
            // Question and answer are copied before the tap, which may change what the quiz shows.
            const std::string asked = "\"" + quiz->txt_Question->text() + "\": \"" +
                                      quiz->txts_Example[static_cast<std::size_t>(right)]->text() + "\"";
            return asked + ", " + Tap(quiz->buttons_Num[static_cast<std::size_t>(right)]->gameObject());
          },
          .passed = nullptr,
      },
      {
          .name = "see question " + number + " marked",
          .ready = [] {
            const Ui::Common::UIQuestQuiz* quiz = OpenQuiz();
            // The next button appearing is the sign that the answer has been marked; Asking
            // requires the opposite.
            return quiz != nullptr && quiz->btn_Next->gameObject().activeInHierarchy();
          },
          .act = [] {
            Ui::Common::UIQuestQuiz* quiz = OpenQuiz();
            // Result, payment and button label are read while the marked question is still there,
            // before the tap moves on.
            const std::string said = std::string(quiz->obj_Correct->activeSelf() ? "right" : "wrong") + ", " +
                                     quiz->txt_Reward_Qls->text() + " Qel, \"" + quiz->txt_Next_Button->text() + "\"";
            return said + ", " + Tap(quiz->btn_Next->gameObject());
          },
          .passed = nullptr,
      },
  };
}

// The HUD's row of the quest-man's quest: its title, progress and state.
std::string QuestRow() {
  if (!Ui::Game_Hud::inst) return {};
  for (const auto& row : Ui::Game_Hud::inst->HUDQuests) {
    // Rows may be null, hidden or without a quest-man, so those cases are ruled out before the
    // number is compared.
    if (row && row->IsShown() && row->current_Quest_Man && row->current_Quest_Man->qman_no == kQuestMan) {
      // The two spaces keep this non-empty even when all three texts are blank, so an empty result
      // means that no row was found.
      return row->_txt_Title->text() + " " + row->_txt_Num->text() + " " + row->_txt_State->text();
    }
  }
  return {};
}

}  // namespace

std::vector<HeadlessPlayer::Step> HeadlessPlayer::QuestSteps() {
  // The list grows in three parts, and their order is the order of play: the quiz offer, the
  // question pairs, then the rest.
  std::vector<Step> steps = {
      WalkIntoStep("walk up to the quiz-man", [] { return QuestManSpot(kQuizMan); }),
      {
          .name = "take the quiz",
          .ready = [] { return OpenDialog() != nullptr; },
          .act = [] {
            // Reading turns the pages, so it must come before the offer is looked for.
            const std::string said = ReadTheDialogue();
            // The offer follows the last page; its button starts the quiz.
            const std::string offer = OpenBoxText();
            // Without an offer nothing is tapped, and the report says so.
            if (offer.empty()) return said + ", and no offer";
            Tap(std::string(kPopupBox) + "/btnSingle");
            return said + ", then the offer \"" + offer + "\": accepted";
          },
          .passed = nullptr,
      },
  };
  for (int question = 1; question <= kQuizQuestions; ++question) {
    for (Step& step : QuestionSteps(question)) steps.push_back(std::move(step));
  }
  // The first of these waits for the quiz to be gone as well as for a dialogue, so it cannot start
  // while a question is still open.
  std::vector<Step> after = {
      {
          .name = "hear the quiz's end",
          .ready = [] { return OpenQuiz() == nullptr && OpenDialog() != nullptr; },
          .act = [] { return ReadTheDialogue(); },
          .passed = nullptr,
      },
      {
          .name = "take the quiz's reward",
          .ready = [] { return Shown(kReward); },
          .act = [] {
            // The title is read before the confirm tap.
            const std::string said = "the reward pop-up shows \"" + TextAt(kReward + "/txt_Title") + "\"";
            return said + ", " + Tap(kReward + "/btn_Confirm");
          },
          .passed = nullptr,
      },
      WalkIntoStep("walk up to a quest-man", [] { return QuestManSpot(kQuestMan); }),
      {
          .name = "read the dialogue",
          .ready = [] { return OpenDialog() != nullptr; },
          .act = [] {
            const std::string said = ReadTheDialogue();
            // The offer follows the last page; its button takes the quest.
            const std::string offer = OpenBoxText();
            // The dialogue's text is reported even when no offer follows it.
            if (offer.empty()) return said + ", and no offer";
            Tap("uiParentPopup/Ui_PopupLayerBack/btnSingle");
            return said + ", then the offer \"" + offer + "\": accepted";
          },
          .passed = nullptr,
      },
      {
          .name = "see the quest on the HUD",
          .ready = [] { return !QuestRow().empty(); },
          .act = [] { return "the HUD shows \"" + QuestRow() + "\""; },
          .passed = nullptr,
      },
  };
  // Moved, not copied, since the second list is not used again.
  for (Step& step : after) steps.push_back(std::move(step));
  return steps;
}

}  // namespace zarvo::vrell::app
