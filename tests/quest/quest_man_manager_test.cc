// Talking to a quest-man: the dialogue of its step and state, then what its
// kind offers; and the reward pop-up of a quest-man's reward.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "devserver/quest_answers.h"
#include "src/quest/quest_man_manager.h"
#include "platform/prefs/player_prefs.h"
#include "src/world/game_hud.h"
#include "src/world/world_assembly.h"
#include "tests/quest/quest_fixture.h"

namespace zarvo::vrell {
namespace {

using devserver::DevQuests;
using GameManager::QuestManManager;
using Shared::eQuestManState;

class QuestManManagerTest : public testing::QuestTest {
 protected:
  QuestManManagerTest() {
    SetText("Quest_Title_Item", "Three fish");
    SetText("Quest_Picture", "Watch the video?");
    SetText("Popup_Quest_Quiz_Ask_Desc", "Take the quiz?");
    SetText("Quest_Complete_Attainment", "Quest complete");
    SetText("Popup_VQ_Bank_Quiz_Complete_Title", "Bank quiz complete");
    // Dates the quest records to the engine clock's own day; a default date would belong to
    // another day than the one the clock shows.
    Player::PlayerData::Instance().daily_init_date = engine.clock().UtcNow().Date();
  }
  static Shared::QuestMan_Data Man(std::uint8_t no, std::int32_t group, eQuestManState state,
                                   std::int16_t pos = 1) {
    // The step is fixed at 1 with no quiz answers and progress 0, so it matches the step-1
    // dialogue rows of the fixture. A test that needs progress sets it on the record afterwards.
    return Shared::QuestMan_Data(no, group, 1, std::nullopt, 0, state, pos);
  }
  // The reward pop-up's lines: the counts of its shown slots, and its title.
  std::vector<std::string> RewardLines() const {
    std::vector<std::string> lines;
    auto* pop = root->GetPopReward();
    if (pop == nullptr || !pop->gameObject().activeInHierarchy()) return lines;
    // Hidden or absent slots are skipped, so an index in the result is the order among the shown
    // lines and not the slot number. A pop-up that is closed or was never made gives an empty
    // list.
    for (int i = 0; i < Ui::Common::PopReward::kFixedSlots; ++i) {
      const engine::Transform* slot = pop->transform().Find("obj_Item_Group/scrollItem" + std::to_string(i));
      if (slot == nullptr || !slot->gameObject().activeSelf()) continue;
      lines.push_back(slot->Find("txt_Num")->gameObject().GetComponent<engine::ui::Text>()->text());
    }
    return lines;
  }
  std::string RewardTitle() const {
    // Unlike RewardLines, this has no null check: call it only after a reward has put the pop-up
    // up.
    return root->GetPopReward()->transform().Find("txt_Title")->gameObject().GetComponent<engine::ui::Text>()->text();
  }
};

TEST_F(QuestManManagerTest, EachKindAndStateStartsItsDialogueAndWhatFollowsIt) {
  struct Case {
    const char* what;
    std::uint8_t qman_no;
    std::int32_t group;
    std::uint8_t state;
    std::string dialogue;  // the text id started; empty for none
    std::string after;     // the offer's message after the last page; empty for none
    bool quiz;             // the quiz screen opens
  };
  // Each row pairs a quest-man's kind with a state. An offer speaks first and then asks, while a
  // quiz already going on skips the dialogue and opens its screen at once. The last two rows give
  // a state past the last one and a group without a quest, and both must start nothing at all.
  const Case cases[] = {
      {"quiz done", DevQuests::kQuizMan, DevQuests::kQuizGroup, 3, "QuestMan_1_End", "", false},
      {"ordinary done", DevQuests::kItemMan, DevQuests::kItemGroup, 3, "QuestMan_2_End", "", false},
      {"video done", DevQuests::kVideoMan, DevQuests::kVideoGroup, 3, "QuestMan_3_End", "", false},
      {"quiz offered", DevQuests::kQuizMan, DevQuests::kQuizGroup, 0, "QuestMan_1_Start_1&QuestMan_1_Start_2",
       "Take the quiz? 0/3", false},
      {"quiz going on", DevQuests::kQuizMan, DevQuests::kQuizGroup, 1, "", "", true},
      {"ordinary offered", DevQuests::kItemMan, DevQuests::kItemGroup, 0, "QuestMan_2_Start", "Three fish", false},
      {"ordinary going on", DevQuests::kItemMan, DevQuests::kItemGroup, 1, "QuestMan_2_Process", "", false},
      {"video offered", DevQuests::kVideoMan, DevQuests::kVideoGroup, 0, "QuestMan_3_Start", "Watch the video?", false},
      {"video going on", DevQuests::kVideoMan, DevQuests::kVideoGroup, 1, "QuestMan_3_Process", "Watch the video?",
       false},
      {"state out of range", DevQuests::kItemMan, DevQuests::kItemGroup, 4, "", "", false},
      {"no quest row", DevQuests::kItemMan, 99, 0, "", "", false},
  };
  QuestManManager& manager = QuestManManager::Instance();
  for (const Case& c : cases) {
    // A case that starts no dialogue leaves the field alone, so without this the id of the case
    // before would still be there and be compared.
    manager.text_dialog.clear();
    manager.CheckQuestMan(Man(c.qman_no, c.group, static_cast<eQuestManState>(c.state)));
    EXPECT_EQ(manager.text_dialog, c.dialogue) << c.what;
    EXPECT_EQ(DialogShown(), !c.dialogue.empty()) << c.what;
    // What follows a dialogue comes only after its last page. Where no dialogue opened, the loop
    // inside ends at once with no tap, so the same steps serve every row.
    TapThroughDialog();
    EXPECT_EQ(BoxText(), c.after) << c.what;
    EXPECT_EQ(QuizShown(), c.quiz) << c.what;
    // The scene is shared by all the cases: a message box or quiz left open here would be read as
    // the result of the next one.
    root->UiAllClosePop();
    if (Quiz()) Quiz()->CloseUI();
  }
}

TEST_F(QuestManManagerTest, AnExperienceOnlyRewardShowsOneLineOfTheExperienceGained) {
  Player::PlayerData& player = Player::PlayerData::Instance();
  Shared::AvatarData avatar;
  avatar.level = 1;
  // The reward carries the new total and not the gain: from 200 held to 500 received the pop-up
  // must show 300.
  avatar.exp = 200;
  player.avatars.insert_or_assign(1, avatar);
  QuestManManager& manager = QuestManManager::Instance();

  // Level 0 marks a reply without experience, so the 500 beside it is ignored. That the next call
  // still shows 300 proves this one left the avatar at 200; had it stored 500, the gain would be
  // 0.
  manager.CheckReward(nullptr, nullptr, 0, 500, "Quest_Complete_Attainment");
  EXPECT_TRUE(RewardLines().empty()) << "level 0: no experience change, nothing to show";
  manager.CheckReward(nullptr, nullptr, 1, 500, "Quest_Complete_Attainment");
  EXPECT_EQ(RewardLines(), (std::vector<std::string>{"300"}));
  EXPECT_EQ(player.GetMyAvatar()->exp, 500);
  EXPECT_TRUE(manager.reward_Items.empty()) << "the lines are gathered for one pop-up only";
}

TEST_F(QuestManManagerTest, TheBankQuestMansQuizRewardHasItsOwnTitleAndStoresTheRecord) {
  QuestManManager& manager = QuestManManager::Instance();
  // 110 is the balance after the reward and 10 the amount gained; the pop-up line shows the 10.
  const Shared::GoodsResult goods(Shared::GoodsData(Player::PlayerData::kQel, 110, engine::DateTime()), 10);
  const std::int16_t bank = static_cast<std::int16_t>(Data::GameDatas::Instance().BankQuestManNum);
  // The bank's quest-man is told by the position, the last argument of Man, and not by the number
  // 7. The title passed is empty, so the one shown is chosen from the record alone.
  manager.CheckReward(Man(7, 10, eQuestManState::Complete, bank), &goods, nullptr, 0, 0, std::string());
  EXPECT_EQ(RewardTitle(), "Bank quiz complete");
  EXPECT_EQ(RewardLines(), (std::vector<std::string>{"10"}));
  EXPECT_EQ(Data::GameDatas::Instance()._dic_QuestMan.at(7).state, eQuestManState::Complete);
  // Closed first, so that the title read next belongs to the second reward.
  root->GetPopReward()->CloseUI();
  // Same group, goods and state as before, but at position 2, so the general title is chosen.
  manager.CheckReward(Man(8, 10, eQuestManState::Complete, 2), &goods, nullptr, 0, 0, std::string());
  EXPECT_EQ(RewardTitle(), "Quest complete") << "an empty title is the quest-complete one";
}

TEST_F(QuestManManagerTest, OnlyAcceptedOrdinaryQuestsGetAHudRowWhichFollowsTheirState) {
  prefs::PlayerPrefs::OpenInMemory();
  World::WorldAssembly::InstallHud();
  LoadBundleNamed("hud", {"UI_Main_Hud_New", "UI_ChatLine"});
  auto* hud = root->GetOpenUi<Ui::Game_Hud>(Common::Ui_Type::Ui_MainHud);
  ASSERT_NE(hud, nullptr);
  SetText("_진행", "In progress");
  SetText("_완료", "Done");
  auto& held = Data::GameDatas::Instance()._dic_QuestMan;
  held[1] = Man(DevQuests::kQuizMan, DevQuests::kQuizGroup, eQuestManState::Ongoing);
  held[2] = Man(DevQuests::kItemMan, DevQuests::kItemGroup, eQuestManState::BeforeAccepting);
  held[3] = Man(DevQuests::kVideoMan, DevQuests::kVideoGroup, eQuestManState::Ongoing);
  QuestManManager& manager = QuestManManager::Instance();
  // Rows are reused rather than removed, so only the shown ones are collected. Each becomes one
  // string, such as "1/3 In progress", which lets a single comparison check the number of rows,
  // their order and their content.
  const auto shown = [&] {
    std::vector<std::string> rows;
    for (const auto& row : hud->HUDQuests) {
      if (row->IsShown()) rows.push_back(row->_txt_Num->text() + " " + row->_txt_State->text());
    }
    return rows;
  };
  manager.CheckHUDQuest();
  EXPECT_TRUE(shown().empty()) << "a quiz, a video and an offered quest have no row";

  // Accepting is what gives the ordinary quest a row. Its text puts the record's progress before
  // the 3 the quest asks for, so a progress of 1 reads 1/3.
  held[2].state = eQuestManState::Ongoing;
  held[2].progress_value = 1;
  manager.CheckHUDQuest();
  EXPECT_EQ(shown(), (std::vector<std::string>{"1/3 In progress"}));
  held[2].state = eQuestManState::RewardWait;
  held[2].progress_value = 3;
  manager.CheckHUDQuest();
  EXPECT_EQ(shown(), (std::vector<std::string>{"3/3 Done"})) << "the same row, refilled";
  EXPECT_EQ(hud->HUDQuests[0]->current_Quest_Man->qman_no, DevQuests::kItemMan);

  // A quest-man in the second row while the first is free is written into the first.
  hud->HUDQuests[0]->RemoveItem();
  // Fills the second row by hand. FindQuest's result is dereferenced unchecked, so the item group
  // must have a quest at step 1 in the tables.
  hud->HUDQuests[1]->SetObjActive(true);
  hud->HUDQuests[1]->SetItem(*QuestManManager::FindQuest(DevQuests::kItemGroup, 1), held[2]);
  manager.CheckHUDQuest();
  EXPECT_TRUE(hud->HUDQuests[0]->IsShown());
  held[2].state = eQuestManState::Complete;
  hud->SetHUDQuest(*QuestManManager::FindQuest(DevQuests::kItemGroup, 1), held[2]);
  hud->RemoveHUDQuest(held[2]);
  // The list covers every row, so this also fails if the copy put into the second row is still
  // shown.
  EXPECT_TRUE(shown().empty()) << "a finished quest-man frees its row";
}

}  // namespace
}  // namespace zarvo::vrell
