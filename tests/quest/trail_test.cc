// The trail markers placed from the player's trails, and the trail screen
// where no request is needed.
#include <gtest/gtest.h>

#include "platform/engine/game_object.h"
#include "src/data/player_data.h"
#include "src/quest/trail_spots.h"
#include "src/quest/ui_trail.h"
#include "tests/quest/quest_screens_fixture.h"

namespace zarvo::vrell {
namespace {

using Player::PlayerData;
using World::TrailSpots;

// Gives the tests a fixed spot table and fixed quest rows. A test fills the trail dictionary with
// Trails, calls SetTrailSpots and reads the slots back through FormOf and MarkerAt.
class TrailTest : public testing::QuestScreensTest {
 protected:
  TrailTest() : spots(TrailSpots::Build(engine::GameObject::Create("Trail_Spots"), 2)) {
    // Spots 1 to 3; group 71 has two steps, each at its own spot.
    Shared::GameTableAll set;
    // AddTables comes first because the assignments below write through the table pointers in set
    // and replace their rows. Register comes last so that it gets the final rows.
    devserver::DevQuests::AddTables(set);
    // The last argument of Row picks the spot: group 70 lands on spot 1 at (10, 0, 10). Group 72
    // shares spot 3 with the second step of 71.
    set.quest_table->rows = std::vector<Shared::quest_spec>{Row(70, 1, 1, "T_70", 6, 1), Row(71, 1, 1, "T_71a", 6, 2), Row(71, 2, 1, "T_71b", 6, 3),
                             Row(72, 1, 1, "T_72", 6, 3), Row(102, 1, 1, "T_Bank", 6, 1)};
    set.trail_spot_table->rows = std::vector<Shared::trail_spot_spec>{SpotAt(1, 10, 0, 10), SpotAt(2, 20, 0, 20), SpotAt(3, 30, 0, 30)};
    Register(set);
  }
  static Shared::trail_spot_spec SpotAt(std::int32_t no, float x, float y, float z) {
    Shared::trail_spot_spec spot;
    spot.no = no;
    spot.x = x;
    spot.y = y;
    spot.z = z;
    return spot;
  }
  // Clears the dictionary first, so each call states the full set of trails. The order of the
  // arguments matters, since it decides which trail gets slot 0.
  static void Trails(std::initializer_list<std::int32_t> groups) {
    auto& trails = PlayerData::Instance()._trail_dic;
    trails.clear();
    for (const std::int32_t group : groups) trails.insert_or_assign(group, Trail(group, 2));
  }
  std::int64_t FormOf(int slot) const { return spots._cm_Trail_Spots[static_cast<std::size_t>(slot)]->form_id; }
  engine::Vector3 MarkerAt(int slot) const { return spots._trans_Trail_Spots[static_cast<std::size_t>(slot)]->position(); }

  TrailSpots& spots;
};

TEST_F(TrailTest, TrailsTakeTheSlotsInOrderOneSlotPerQuestRowAndTheBankTrailNone) {
  Trails({102, 70, 72});
  spots.SetTrailSpots();
  // 102 comes first in the dictionary but leaves no gap: 70 still gets slot 0 and 72 slot 1.
  EXPECT_EQ(FormOf(0), 70);
  EXPECT_EQ(FormOf(1), 72);
  EXPECT_EQ(MarkerAt(0), engine::Vector3(10, 0, 10));
  EXPECT_EQ(spots._cm_Trail_Spots[0]->coll_form_type, World::CollFormType::Trail_Spot);

  // 71 now comes first and its two rows fill slots 0 and 1, so 70 gets neither.
  Trails({71, 70});
  spots.SetTrailSpots();
  EXPECT_EQ(FormOf(0), 71);
  EXPECT_EQ(FormOf(1), 71) << "a trail of two rows takes two slots";
  EXPECT_EQ(MarkerAt(1), engine::Vector3(30, 0, 30));
}

TEST_F(TrailTest, AFigureStandsBesideItsMarkerFacingTheSameWayAfterEveryPlacement) {
  spots.move_x = 1;
  spots.move_z = -2;
  spots.rotaion_y = 90;
  Trails({70});
  spots.SetTrailSpots();
  const engine::Transform& figure = *spots._trans_QuestMan[0];
  // Spot 1 at (10, 0, 10) plus move_x 1 and move_z -2 gives (11, 0, 8). The offset runs along the
  // world axes; the 90 degree turn does not rotate it.
  EXPECT_EQ(figure.position(), engine::Vector3(11, 0, 8));
  const float facing = figure.eulerAngles().y;
  EXPECT_NEAR(facing, 90, 1e-3f);
  // If a placement added rotaion_y to the current angle, these two calls would give 180 and then
  // 270 degrees.
  spots.SetTrailSpots();
  spots.SetTrailSpots();
  EXPECT_NEAR(figure.eulerAngles().y, facing, 1e-3f) << "a second quest-info reply turns nothing";
}

TEST_F(TrailTest, ADroppedTrailKeepsItsMarkerAndItsScreenClosesWithTheErrorToast) {
  Trails({70});
  spots.SetTrailSpots();
  Trails({});
  spots.SetTrailSpots();
  EXPECT_EQ(FormOf(0), 70);
  auto* trail = root->UiOpen<Ui::Common::UITrail>(Common::Ui_Type::Ui_Trail);
  // The old marker still carries 70, so the screen can be asked for a trail that has left the
  // dictionary.
  trail->SetTrailArea(70);
  EXPECT_FALSE(trail->gameObject().activeSelf());
  EXPECT_EQ(trail->_current_Trail_Num, -1);
  EXPECT_TRUE(root->UiIsOpen(Common::Ui_Type::Ui_Toast));
}

TEST_F(TrailTest, TheScreenShowsTheTrailsStateAndConfirmingNoTrailOnlyCloses) {
  SetText("trail_popup_text5", "{0}!");
  auto& trails = PlayerData::Instance()._trail_dic;
  trails.insert_or_assign(70, Trail(70, 0));
  auto* trail = root->UiOpen<Ui::Common::UITrail>(Common::Ui_Type::Ui_Trail);
  trail->SetTrailArea(70);
  EXPECT_EQ(trail->_txt_Trail_Name->text(), "T_70!");
  EXPECT_TRUE(trail->_obj_Confirm_Button->activeSelf());
  EXPECT_FALSE(trail->_obj_Effect->activeSelf());

  trails.insert_or_assign(70, Trail(70, 1));
  // The entry was replaced after SetTrailArea; SetButton alone must pick up the new state.
  trail->SetButton();
  EXPECT_FALSE(trail->_obj_Confirm_Button->activeSelf());
  EXPECT_TRUE(trail->_obj_Done_Button->activeSelf());
  Run(1.5f);
  // A full turn takes 3 s, so 1.5 s gives 180 degrees, which reads the same for either direction
  // of spin.
  EXPECT_NEAR(trail->_obj_Effect->transform().localEulerAngles().z, 180, 1.0f) << "half a turn in half the spin";

  trail->CloseUI();
  EXPECT_FALSE(trail->rotateTween.has_value());
  // Reopened without SetTrailArea, so no trail is chosen when confirm is pressed.
  root->UiOpen(Common::Ui_Type::Ui_Trail);
  trail->OnClickTrailConfirmButton();
  EXPECT_FALSE(trail->gameObject().activeSelf());
}

}  // namespace
}  // namespace zarvo::vrell
