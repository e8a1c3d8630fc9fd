/*
 * Gives quest tests a UI scene in which the dialogue box and the quiz screen can open. The
 * constructor fills the table singleton with the quest, quiz and quest-man tables and one dialogue
 * row per quest-man, so the code under test looks its data up there as it would in play. The
 * helpers then tap the box and read what is left on screen. They look the screens up on each call,
 * because a screen may not exist until something opens it.
 */
#pragma once

// A UI scene with the quest-men road assembled and the devserver's quest set
// registered as the login reply would register it.
#include <memory>
#include <string>
#include <utility>

#include "devserver/quest_answers.h"
#include "src/data/client_table.h"
#include "src/data/game_datas.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/quest/quest_assembly.h"
#include "src/quest/ui_dialog.h"
#include "src/quest/ui_quest_quiz.h"
#include "src/ui/pop_reward.h"
#include "src/ui/ui_root_popup.h"
#include "tests/ui/ui_fixture.h"

namespace zarvo::vrell::testing {

class QuestTest : public UiTest {
 protected:
  QuestTest() : UiTest({"UI_Dialog", "UI_Quest_Quiz_new"}) {
    GameManager::QuestAssembly::Assemble();
    Shared::GameTableAll set;
    devserver::DevQuests::AddTables(set);
    auto& tables = *Table::TableMgr::Instance().game_table_mgr;
    // The tables are moved out of the local set, so each one can be read only through the table
    // manager from here on.
    tables.AddTable_ForClient(std::make_shared<Table::QuestTable>(std::move(*set.quest_table)));
    tables.AddTable_ForClient(std::make_shared<Table::QuizTable>(std::move(*set.quiz_table)));
    tables.AddTable_ForClient(std::make_shared<Table::QuestManTable>(std::move(*set.quest_man_table)));
    auto& dialogs = Table::TableMgr::Instance().questman_dialog_table;
    // insert_or_assign replaces only rows with the same number, so rows left from elsewhere are
    // cleared first.
    dialogs.clear();
    // The & joins two pages in one field: this start text takes two taps to close, a text without
    // it takes one.
    AddDialog(1, 10, 1, "QuestMan_1_Start_1&QuestMan_1_Start_2", "QuestMan_1_Process", "QuestMan_1_Reward",
              "QuestMan_1_End");
    AddDialog(2, 20, 1, "QuestMan_2_Start", "QuestMan_2_Process", "QuestMan_2_Reward", "QuestMan_2_End");
    AddDialog(3, 30, 1, "QuestMan_3_Start", "QuestMan_3_Process", "QuestMan_3_Reward", "QuestMan_3_End");
  }

  static void AddDialog(std::int64_t no, std::uint32_t group, std::uint32_t step, std::string start,
                        std::string process, std::string reward, std::string end) {
    Data::QuestManDialogTable row;
    row.no = no;
    row.quest_groupId = group;
    row.quest_continue_num = step;
    row.Script_Start = std::move(start);
    row.Script_Process = std::move(process);
    row.Script_Reward = std::move(reward);
    row.Script_End = std::move(end);
    Table::TableMgr::Instance().questman_dialog_table.insert_or_assign(no, row);
  }

  Ui::Common::UIDialog* Dialog() const { return root->UiGet<Ui::Common::UIDialog>(Common::Ui_Type::Ui_Dialog); }
  bool DialogShown() const { return Dialog() != nullptr && Dialog()->gameObject().activeInHierarchy(); }
  Ui::Common::UIQuestQuiz* Quiz() const {
    return root->UiGet<Ui::Common::UIQuestQuiz>(Common::Ui_Type::Ui_Quest_Quiz);
  }
  bool QuizShown() const { return Quiz() != nullptr && Quiz()->gameObject().activeInHierarchy(); }
  // Taps the box until it closes; the number of taps it took, at most `most`.
  int TapThroughDialog(int most = 10) {
    int taps = 0;
    // The cap stops a box that does not close from hanging the test; the caller then gets 10 back
    // with the box still open.
    while (DialogShown() && taps < most) {
      Dialog()->OnClickDialog();
      ++taps;
    }
    return taps;
  }
  // The message of the open message box; empty when none is open.
  std::string BoxText() const {
    const auto* box = root->uiRootPopup()->GetOpenPop();
    if (box == nullptr) return {};
    const engine::Transform* message = box->transform().Find("txtMessage");
    // The "?" tells an open box without a message node from no box at all, which gives an empty
    // string.
    return message ? message->gameObject().GetComponent<engine::ui::Text>()->text() : std::string("?");
  }
  static std::string Text(const char* key) { return Common::LocalizationMgr::Instance().GetTextOfId(key); }
};

}  // namespace zarvo::vrell::testing
