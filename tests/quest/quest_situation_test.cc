// The situation map's markers and rows, placed from the world data.
#include <gtest/gtest.h>

#include "src/data/game_datas.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/quest/ui_quest_situation.h"
#include "tests/quest/quest_screens_fixture.h"

namespace zarvo::vrell {
namespace {

using Player::PlayerData;
using Ui::Common::UIQuestSituation;

// Checks that the quest situation map draws its markers, titles and completion marks from the
// shared player and world data. The helpers write quest-men, their spots and the player's trails
// straight into the singletons the screen reads, so no server call is involved. Data must be in
// place before SetDataAndOpenUI runs, since the tests read the widgets right after that call.
// Markers are then found by slot index, with slot 0 for the first quest-man or trail row.
class QuestSituationTest : public testing::QuestScreensTest {
 protected:
  // Swaps only the quest rows; the devserver's trail spots stay registered, and all four trail
  // rows point at spot 1 there.
  QuestSituationTest() {
    SetQuestRows({Row(11, 1, 1, "QM_1"), Row(22, 1, 1, "QM_2"), Row(33, 1, 1, "QM_3"), Row(41, 1, 1, "T_41", 6, 1),
                  Row(42, 1, 1, "T_42", 6, 1), Row(43, 1, 1, "T_43", 6, 1), Row(102, 1, 1, "T_Bank", 6, 1)});
    // The spot table belongs to a singleton, so it is emptied first to leave just these three
    // spots.
    auto& spots = Table::TableMgr::Instance().questman_spot_table;
    spots.clear();
    Spot(1, {120, 0, -40});
    Spot(2, {-4, 0, 4});
    Spot(3, {0, 0, -6});
  }
  static std::shared_ptr<engine::Sprite> Sprite(const char* name) {
    return std::make_shared<engine::Sprite>(name, nullptr, engine::Rect());
  }
  static void Spot(std::int64_t no, engine::Vector3 at) {
    Data::QuestManSpotTable row;
    row.no = no;
    row.world_position = at;
    Table::TableMgr::Instance().questman_spot_table.insert_or_assign(no, row);
  }
  static void QuestMan(std::uint8_t no, std::int32_t group, Shared::eQuestManState state) {
    Shared::QuestMan_Data qman;
    qman.qman_no = no;
    qman.group_id = group;
    qman.continue_num = 1;
    qman.state = state;
    qman.pos = no;  // quest-man n stands at spot n
    Data::GameDatas::Instance()._dic_QuestMan[no] = qman;
  }
  // Replaces the player's whole trail set. Group 42 is stored with state 2, which the map shows as
  // complete, and other groups with state 0.
  static void Trails(std::initializer_list<std::int32_t> groups) {
    auto& trails = PlayerData::Instance()._trail_dic;
    trails.clear();
    for (const std::int32_t group : groups) trails.insert_or_assign(group, Trail(group, group == 42 ? 2 : 0));
  }
  // Gives the screen three distinct sprites before the data is drawn, so a test can tell which one
  // a marker received.
  UIQuestSituation& Map() {
    auto* map = root->UiOpen<UIQuestSituation>(Common::Ui_Type::Ui_Quest_Situation);
    map->_spr_Enable_Quest = Sprite("quest");
    map->_spr_Enable_Trail = Sprite("trail");
    map->_spr_Disable = Sprite("done");
    map->SetDataAndOpenUI();
    return *map;
  }
};

TEST_F(QuestSituationTest, QuestMenOneAndTwoAreShownWhereTheyStandAndThreeNever) {
  QuestMan(1, 11, Shared::eQuestManState::Ongoing);
  QuestMan(3, 33, Shared::eQuestManState::Ongoing);
  QuestMan(2, 22, Shared::eQuestManState::Complete);
  UIQuestSituation& map = Map();
  auto& mini = *map._MiniMap;
  ASSERT_TRUE(mini.obj_Quest_Man[0]->activeSelf());
  ASSERT_TRUE(mini.obj_Quest_Man[1]->activeSelf());
  // The map negates world x and z: spot 1 at (120, 0, -40) lands at (-120, 40).
  EXPECT_EQ(mini.rect_Quest_Man[0]->anchoredPosition(), engine::Vector2(-120, 40));
  EXPECT_EQ(mini.rect_Quest_Man[1]->anchoredPosition(), engine::Vector2(4, -4));
  EXPECT_EQ(map._txt_QuestMan_Title[0]->text(), "QM_1");
  EXPECT_EQ(map._txt_QuestMan_Title[1]->text(), "QM_2");
  EXPECT_FALSE(map._obj_Complete[0]->activeSelf());
  EXPECT_TRUE(map._obj_Complete[1]->activeSelf());
  EXPECT_EQ(mini.img_Quest_Man[0]->sprite(), map._spr_Enable_Quest);
  EXPECT_EQ(mini.img_Quest_Man[1]->sprite(), map._spr_Disable);
}

// The bracketed text format reveals which titles pass through it: ordinary trails do, while the
// bank trail's title appears bare. With 102 and 41 held, 41 takes row 0 and the bank trail row 1.
TEST_F(QuestSituationTest, TwoTrailRowsAndTheBankTrailAfterTheTrailsShown) {
  SetText("quest_map_text", "[{0}]");
  struct Case {
    std::initializer_list<std::int32_t> trails;
    std::vector<std::string> titles;  // rows 0 to 2, "" where untouched
  };
  const Case cases[] = {
      // The walk ends at the third trail, before the bank trail.
      {{41, 42, 43, 102}, {"[T_41]", "[T_42]", ""}},
      {{102, 41}, {"[T_41]", "T_Bank", ""}},
  };
  for (const Case& c : cases) {
    Trails(c.trails);
    UIQuestSituation* map = root->UiOpen<UIQuestSituation>(Common::Ui_Type::Ui_Quest_Situation);
    // The same screen serves both cases, so titles are blanked first; an empty title afterwards
    // means the row was not written.
    for (const auto& title : map->_txt_Trail_Title) title->set_text("");
    map->SetDataAndOpenUI();
    for (std::size_t row = 0; row < c.titles.size(); ++row) {
      EXPECT_EQ(map->_txt_Trail_Title[row]->text(), c.titles[row]) << row;
    }
  }
  // The reached trail keeps the open sprite; the complete one has its mark.
  Trails({41, 42});
  UIQuestSituation& map = Map();
  EXPECT_EQ(map._MiniMap->img_Trail[0]->sprite(), map._spr_Enable_Trail);
  EXPECT_FALSE(map._obj_Trail_Complete[0]->activeSelf());
  EXPECT_TRUE(map._obj_Trail_Complete[1]->activeSelf());
  // This position comes from the devserver's trail spot, not from the quest-man spots set in the
  // constructor.
  EXPECT_EQ(map._MiniMap->rect_Trails[0]->anchoredPosition(),
            engine::Vector2(-devserver::DevQuests::kTrailX, -devserver::DevQuests::kTrailZ));
}

TEST_F(QuestSituationTest, TheSliderZoomsTheMapAndATitlePulsesItsMarker) {
  UIQuestSituation& map = Map();
  map._slider->set_value(0);
  EXPECT_EQ(map._trans_Content->localScale(), engine::Vector3(1, 1, 1));
  map._slider->set_value(1);
  EXPECT_EQ(map._trans_Content->localScale(), engine::Vector3(2, 2, 1));

  // The button stays disabled while its marker pulses: near double size after 0.2 s, back to
  // normal and clickable by 1.3 s.
  map.OnClickQuestManTitle(0);
  EXPECT_FALSE(map._btn_Quest[0]->interactable());
  Run(0.2f);
  EXPECT_GT(map._MiniMap->rect_Quest_Man[0]->localScale().x, 1.9f);
  Run(1.1f);
  EXPECT_TRUE(map._btn_Quest[0]->interactable());
  EXPECT_NEAR(map._MiniMap->rect_Quest_Man[0]->localScale().x, 1.0f, 1e-4f);
  // An index past the markers has to be ignored; the call merely returning is the check.
  map.OnClickQuestManTitle(5);  // no such marker
}

TEST_F(QuestSituationTest, ClosingHidesEveryMarker) {
  QuestMan(1, 11, Shared::eQuestManState::Ongoing);
  Trails({41});
  UIQuestSituation& map = Map();
  ASSERT_TRUE(map._MiniMap->obj_Trails[0]->activeSelf());
  map.BackEvent();
  EXPECT_FALSE(map.gameObject().activeSelf());
  // activeSelf reads the marker's own flag, so hiding the parent screen alone would not satisfy
  // these checks.
  EXPECT_FALSE(map._MiniMap->obj_Quest_Man[0]->activeSelf());
  EXPECT_FALSE(map._MiniMap->obj_Trails[0]->activeSelf());
}

}  // namespace
}  // namespace zarvo::vrell
