/*
 * Places, stacks, turns, moves and clears objects on a grid yard, mostly by calling the yard
 * directly and at the end through simulated touches. A placement runs in order: InitPreviewCube
 * makes a preview, RotationMakeObject turns it, SetObjectState shows it at a cell and judges that
 * cell, and ConfirmMakeObject registers the footprint or refuses. Picking a placed object frees
 * its cells and makes it the preview again, until it is confirmed, put back by ReMakeObject or put
 * away by ReturnMakeObject. The results are read back through ObjectAt, the archived cell count,
 * the index list and the yard's state.
 */
#include "src/town/forecourt_manager.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/touch_screen.h"
#include "src/ui/widget_builder.h"
#include "src/ui/ui_root.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "src/town/forecourt_object.h"
#include "tests/ui/ui_fixture.h"

namespace {

using engine::Vector3;
using zarvo::vrell::CubePresence;
using zarvo::vrell::ForecourtManager;
using zarvo::vrell::ForecourtManagerState;
using zarvo::vrell::ForecourtObject;

// Writes the cells in their given order, so one string comparison checks both content and order.
// Fractions are cut off, so this suits whole cells only and would hide a preview's lift of 0.3.
std::string Cells(const std::vector<Vector3>& cells) {
  std::string text;
  for (const Vector3& c : cells) {
    text += "(" + std::to_string(static_cast<int>(c.x)) + "," + std::to_string(static_cast<int>(c.y)) + "," +
            std::to_string(static_cast<int>(c.z)) + ")";
  }
  return text;
}

// The yard room with its editor, the seven object kinds and a camera looking
// straight down on the yard. Kinds: 1000 a stackable 1x1, 1001 a 2x2 base of
// height 1, 1003 a plain 3x1, 1006 a stackable 2x1.
class ForecourtManagerTest : public zarvo::vrell::testing::UiTest {
 protected:
  ForecourtManagerTest() {
    ForecourtManager::RegisterTemplates();
    yard = &ForecourtManager::Build(engine::GameObject::Create("Forecourt"));
    yard->forecourtState = ForecourtManagerState::HUD_Make_Mode;
    engine::GameObject& eye = engine::GameObject::Create("Main Camera");
    eye.set_tag("MainCamera");
    camera = &eye.AddComponent<engine::Camera>();
    // With the yard's root at x 700 and z 785, this stands above cell (10, 10), the cell where a
    // new preview starts.
    eye.transform().set_position({710, 40, 795});
    eye.transform().set_eulerAngles({90, 0, 0});
  }

  // Starts an object of `kind`, turns it and shows it at `cell`.
  ForecourtObject& Preview(std::uint32_t kind, const Vector3& cell, int turns = 0) {
    // The turns are made before Show, so the cell is judged with the footprint already turned.
    yard->InitPreviewCube(kind);
    ForecourtObject& preview = *yard->_cur_ForecourtObject;
    for (int i = 0; i < turns; ++i) yard->RotationMakeObject();
    Show(cell);
    return preview;
  }
  // The first argument is the cell to judge; the second is where the preview floats, lifted a
  // little above it.
  void Show(const Vector3& cell) { yard->SetObjectState(cell, cell + Vector3(0, ForecourtManager::_temp_upsize_y, 0)); }
  // Places an object and returns the placed copy, or null when refused.
  ForecourtObject* Place(std::uint32_t kind, const Vector3& cell, int turns = 0) {
    Preview(kind, cell, turns);
    // Read before the confirm, which ends the preview. It also names the floor the object lands
    // on: a 1x1 shown at (4, 0, 4) over a base is placed at (4, 1, 4), and looking up the
    // requested cell would return the base instead.
    const Vector3 at = yard->_canMake_position;
    if (!yard->ConfirmMakeObject()) return nullptr;
    return yard->ObjectAt(at);
  }
  // Picks a placed object up as the long press does.
  void Pick(ForecourtObject& object) {
    // The object must already be placed. It becomes the preview itself rather than a copy of it,
    // while a later confirm places a copy, so tests fetch the result again with ObjectAt.
    yard->_hit_Object = &object.transform();
    yard->SetHitCubeObject();
  }
  // The centre of a control's corners on the screen.
  static engine::Vector2 Vector2Of(const std::array<Vector3, 4>& corners) {
    return engine::Vector2((corners[0] + corners[2]) * 0.5f);
  }
  engine::Vector2 ScreenAt(const Vector3& cell) const {
    // Adds the root's place and half a unit of height: cell (8, 0, 10) is aimed at as world point
    // (708, 0.5, 795).
    const Vector3 p = camera->WorldToScreenPoint(cell + Vector3(700, 0.5f, 785));
    return {p.x, p.y};
  }

  ForecourtManager* yard = nullptr;
  engine::Camera* camera = nullptr;
};

// An unturned footprint runs from its cell toward +x and -z, listed column by column. Each quarter
// turn takes an offset (dx, dz) to (dz, -dx), so the second cell of a 2x1 lies at +x, -z, -x and
// +z for 0 to 3 turns. The same vector is passed each time and must hold only the latest
// footprint.
TEST_F(ForecourtManagerTest, FootprintsBoundsAndGridPositions) {
  std::vector<Vector3> cells;
  ForecourtManager::Footprint({0, 0, 1}, {2, 1, 2}, 0, cells);
  EXPECT_EQ(Cells(cells), "(0,0,1)(0,0,0)(1,0,1)(1,0,0)");
  ForecourtManager::Footprint({5, 0, 5}, {3, 1, 1}, 1, cells);
  EXPECT_EQ(Cells(cells), "(5,0,5)(5,0,4)(5,0,3)");
  ForecourtManager::Footprint({5, 0, 5}, {2, 1, 1}, 2, cells);
  EXPECT_EQ(Cells(cells), "(5,0,5)(4,0,5)");
  ForecourtManager::Footprint({5, 0, 5}, {2, 1, 1}, 3, cells);
  EXPECT_EQ(Cells(cells), "(5,0,5)(5,0,6)");

  struct Bound {
    Vector3 cell;
    Vector3 size;
    int turns;
    bool inside;
  };
  // The limit is the last allowed cell, not a count: 1 admits x 0 and 1.
  yard->Max_X_Size = 1;
  yard->Max_Y_Size = 1;
  // The whole turned footprint is tested, not just its cell. The 2x2 at (0, 0, 0) reaches z -1 and
  // is outside; the 2x1 at (1, 0, 1) would reach x 2 unturned, but one turn lays it along z 1 and
  // 0, inside; two turns at (0, 0, 0) reach x -1.
  for (const Bound& b : {Bound{{0, 0, 1}, {2, 1, 2}, 0, true}, Bound{{0, 0, 0}, {2, 1, 2}, 0, false},
                         Bound{{1, 0, 1}, {1, 1, 1}, 0, true}, Bound{{2, 0, 1}, {1, 1, 1}, 0, false},
                         Bound{{1, 0, 1}, {2, 1, 1}, 1, true}, Bound{{0, 0, 0}, {2, 1, 1}, 2, false}}) {
    EXPECT_EQ(yard->CheckCubeLineOut(b.cell, b.size, b.turns), b.inside)
        << Cells({b.cell}) << " turned " << b.turns;
  }

  // Nearest whole numbers, an exact half to the even one, less the root's place.
  EXPECT_EQ(yard->CalculateGridPosition(712.5f, 3, 790.2f, 0).x, 12);
  // 713.5 goes to 714, less the root's 700 is 14, while 712.5 above goes down to 712 and gives 12.
  EXPECT_EQ(yard->CalculateGridPosition(713.5f, 3, 790.2f, 0).x, 14);
  EXPECT_EQ(yard->CalculateGridPosition(713.5f, 3, 790.2f, 0.3f).z, 5);
  // The height is the last argument, unrounded; the point's own height of 3 plays no part.
  EXPECT_FLOAT_EQ(yard->CalculateGridPosition(713.5f, 3, 790.2f, 0.3f).y, 0.3f);
}

TEST_F(ForecourtManagerTest, APlacementRegistersItsFootprintAndTheConfirmGuardsTheGrid) {
  yard->Max_X_Size = 20;
  yard->Max_Y_Size = 20;
  ForecourtObject* turned = Place(1003, {5, 0, 5}, 1);
  ASSERT_NE(turned, nullptr);
  EXPECT_EQ(turned->QuarterTurns(), 1);
  for (const Vector3& cell : {Vector3(5, 0, 5), Vector3(5, 0, 4), Vector3(5, 0, 3)}) EXPECT_EQ(yard->ObjectAt(cell), turned);
  EXPECT_EQ(yard->archivedCellCount(), 3u);
  EXPECT_EQ(yard->forecourtState, ForecourtManagerState::HUD_Make_Mode);
  EXPECT_FALSE(yard->_cur_ForecourtObject);

  // Over it: refused, the preview stays.
  SetText("_배치를 할수 없습니다.", "Not here");
  // The cell is the middle of the turned 3x1, not the one it was placed at, so every cell of a
  // footprint has to block. Kind 1003 carries nothing, which makes this a clash on the ground
  // floor.
  Preview(1000, {5, 0, 4});
  EXPECT_EQ(yard->_cur_CubePresence, CubePresence::FirstFloor_Presence);
  EXPECT_FALSE(yard->ConfirmMakeObject());
  EXPECT_TRUE(yard->_cur_ForecourtObject);
  // Outside the grid: shown as free, refused at the confirm.
  SetText("_그리드를 벗어났습니다.", "Off the grid");
  // SetObjectState looks at occupancy only, and the grid's edge is checked at the confirm. A true
  // _can_Make_Object therefore does not promise that the confirm succeeds.
  Show({21, 0, 4});
  EXPECT_TRUE(yard->_can_Make_Object);
  EXPECT_FALSE(yard->ConfirmMakeObject());
  // Neither refusal may leave cells behind: the three are still those of the 3x1.
  EXPECT_EQ(yard->archivedCellCount(), 3u);
  // A new object starts at (10, 10).
  yard->InitPreviewCube(1000);
  EXPECT_EQ(yard->_cur_ForecourtObject->transform().localPosition(), Vector3(10, 0.3f, 10));
}

TEST_F(ForecourtManagerTest, StackingStandsOnOneWholeBaseOnly) {
  yard->Max_X_Size = 20;
  yard->Max_Y_Size = 20;
  ForecourtObject* base = Place(1001, {3, 0, 5});  // covers x 3..4, z 4..5
  ForecourtObject* other = Place(1001, {5, 0, 5});  // x 5..6, z 4..5
  ForecourtObject* plain = Place(1003, {3, 0, 8});  // x 3..5, z 8
  ASSERT_TRUE(base && other && plain);

  struct Case {
    const char* what;
    std::uint32_t kind;
    Vector3 cell;
    CubePresence presence;
  };
  // The 2x1 at (4, 0, 5) covers x 4 on one base and x 5 on the other; at (6, 0, 4) it covers x 6
  // on a base and x 7 on bare ground. Both are refused although each cell alone would do, because
  // the load needs a single carrier.
  for (const Case& c : {Case{"1x1 on a base", 1000, {4, 0, 4}, CubePresence::SecondFloor_None},
                        Case{"1x1 on a plain object", 1000, {4, 0, 8}, CubePresence::FirstFloor_Presence},
                        Case{"2x1 across two bases", 1006, {4, 0, 5}, CubePresence::FirstFloor_Presence},
                        Case{"2x1 half on the ground", 1006, {6, 0, 4}, CubePresence::FirstFloor_Presence},
                        Case{"2x1 on the ground", 1006, {10, 0, 10}, CubePresence::FirstFloor_None}}) {
    Preview(c.kind, c.cell);
    EXPECT_EQ(yard->_cur_CubePresence, c.presence) << c.what;
    // Discards the unplaced preview, so the next case starts without one and the grid stays as it
    // was.
    yard->ReturnMakeObject();
  }

  ForecourtObject* top = Place(1000, {4, 0, 4});
  ASSERT_NE(top, nullptr);
  // The load stands at its base's height, which is 1 for kind 1001.
  EXPECT_FLOAT_EQ(top->transform().localPosition().y, 1);
  EXPECT_EQ(top->parent_Object.get(), base);
  EXPECT_EQ(base->GetSecondObjectCount(), 1);
  // Height is part of a cell's key, so load and base are both found at the same x and z.
  EXPECT_EQ(yard->ObjectAt({4, 1, 4}), top);
  EXPECT_EQ(yard->ObjectAt({4, 0, 4}), base);
  // The same cell of the base again.
  Preview(1000, {4, 0, 4});
  // The ground floor may be occupied here, since a base is there; it is the taken upper cell that
  // blocks.
  EXPECT_EQ(yard->_cur_CubePresence, CubePresence::SecondFloor_Presence);
  yard->ReturnMakeObject();
}

TEST_F(ForecourtManagerTest, TurningAndMovingABaseTakesWhatStandsOnIt) {
  yard->Max_X_Size = 20;
  yard->Max_Y_Size = 20;
  ForecourtObject* base = Place(1001, {3, 0, 5});
  ForecourtObject* top = Place(1000, {4, 0, 4});
  ASSERT_TRUE(base && top);
  Pick(*base);
  ForecourtObject* moving = yard->_cur_ForecourtObject.get();
  ASSERT_EQ(moving, base);
  EXPECT_EQ(yard->archivedCellCount(), 0u);  // its cells and its load's are free while it moves
  yard->RotationMakeObject();
  Show({10, 0, 10});
  // Offset (1, -1) from the base, turned a quarter: (-1, -1).
  EXPECT_EQ(top->transform().localPosition(), Vector3(9, 1.3f, 9));
  ASSERT_TRUE(yard->ConfirmMakeObject());
  // The confirm has placed a copy, so `base` is not used from here on.
  ForecourtObject* copy = yard->ObjectAt({10, 0, 10});
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->QuarterTurns(), 1);
  EXPECT_EQ(copy->Second_Obj_List.use_count(), 1);  // the one list passed to the copy
  EXPECT_EQ(copy->GetSecondObjectCount(), 1);
  // The load is not copied: the same object is registered at its turned cell, and only its carrier
  // changes to the copy.
  EXPECT_EQ(yard->ObjectAt({9, 1, 9}), top);
  EXPECT_EQ(top->parent_Object.get(), copy);
}

TEST_F(ForecourtManagerTest, PuttingAPickedBaseAwayFreesItsLoadAndTheSmallestIndexIsReused) {
  yard->Max_X_Size = 20;
  yard->Max_Y_Size = 20;
  ForecourtObject* first = Place(1003, {10, 0, 12});
  ForecourtObject* base = Place(1001, {3, 0, 5});
  ForecourtObject* top = Place(1000, {4, 0, 4});
  ASSERT_TRUE(first && base && top);
  EXPECT_EQ(first->GetAbsoluteIndexNum(), 0);
  EXPECT_EQ(base->GetAbsoluteIndexNum(), 1);
  EXPECT_EQ(top->GetAbsoluteIndexNum(), 2);
  // A raw pointer could not tell that the object is gone; the handle tests false once it is
  // destroyed.
  const engine::Handle<ForecourtObject> topHandle(top);
  Pick(*base);
  // On a picked object this removes it for good, together with its load, instead of putting it
  // back. Indices 1 and 2 become free and only the plain 3x1 with its three cells remains.
  yard->ReturnMakeObject();
  EXPECT_FALSE(topHandle);
  EXPECT_EQ(yard->_obj_Absolute_Value_List, std::vector<std::int32_t>{0});
  EXPECT_EQ(yard->archivedCellCount(), 3u);
  // The lowest unused index is given out, so the freed 1 and then 2 come back before any new
  // number.
  EXPECT_EQ(Place(1000, {15, 0, 15})->GetAbsoluteIndexNum(), 1);
  EXPECT_EQ(Place(1000, {16, 0, 15})->GetAbsoluteIndexNum(), 2);
}

TEST_F(ForecourtManagerTest, CancellingAMoveRestoresCellTurnFloorAndCarrier) {
  yard->Max_X_Size = 20;
  yard->Max_Y_Size = 20;
  ForecourtObject* base = Place(1001, {3, 0, 5});
  ForecourtObject* top = Place(1000, {4, 0, 4});
  ASSERT_TRUE(base && top);
  Pick(*top);
  // Picking a load up unlinks it from its base at once, so the base could take another in that
  // cell.
  EXPECT_EQ(base->GetSecondObjectCount(), 0);
  yard->RotationMakeObject();
  Show({12, 0, 12});
  // Undoes the whole move: neither the turn nor the cell (12, 0, 12) shown above may survive it.
  yard->ReMakeObject();
  ForecourtObject* back = yard->ObjectAt({4, 1, 4});
  ASSERT_NE(back, nullptr);
  // The height is exactly 1, the upper floor without the preview's lift.
  EXPECT_EQ(back->transform().localPosition(), Vector3(4, 1, 4));
  EXPECT_EQ(back->QuarterTurns(), 0);
  EXPECT_EQ(back->parent_Object.get(), base);
  EXPECT_EQ(base->GetSecondObjectCount(), 1);
  EXPECT_EQ(back->GetAbsoluteIndexNum(), 1);
  EXPECT_EQ(yard->ObjectAt({12, 0, 12}), nullptr);
  EXPECT_EQ(yard->forecourtState, ForecourtManagerState::HUD_Make_Mode);
}

TEST_F(ForecourtManagerTest, ClearingDestroysThePreviewOnceWithTheYard) {
  yard->Max_X_Size = 20;
  yard->Max_Y_Size = 20;
  ASSERT_NE(Place(1001, {3, 0, 5}), nullptr);
  // The preview is left unconfirmed on purpose: it holds no cells, yet clearing has to destroy it
  // along with the placed base.
  const engine::Handle<ForecourtObject> preview(&Preview(1000, {8, 0, 8}));
  yard->ClearAllObject();
  EXPECT_FALSE(preview);
  EXPECT_EQ(yard->MakeObject_Parent->transform().childCount(), 0);
  EXPECT_EQ(yard->archivedCellCount(), 0u);
  EXPECT_TRUE(yard->_obj_Absolute_Value_List.empty());
  EXPECT_FALSE(yard->cubePreviewGrid->activeSelf());
  EXPECT_EQ(yard->forecourtState, ForecourtManagerState::HUD_Make_Mode);
}

TEST_F(ForecourtManagerTest, OnlyAPressHeldHalfASecondPicksAPlacedObject) {
  yard->Max_X_Size = 20;
  yard->Max_Y_Size = 20;
  ForecourtObject* base = Place(1001, {8, 0, 10});
  ASSERT_NE(base, nullptr);
  const engine::Vector2 at = ScreenAt({8, 0, 10});

  engine::ui::TouchScreen::Down(0, at);
  Run(0.4f);
  engine::ui::TouchScreen::Up(0, at);
  // Brings the time since the press to half a second, so a hold timer that ran on after the
  // release would show up here.
  Run(0.1f);
  EXPECT_EQ(yard->forecourtState, ForecourtManagerState::HUD_Make_Mode);
  EXPECT_FALSE(yard->_cur_ForecourtObject);

  engine::ui::TouchScreen::Down(0, at);
  Run(0.6f);
  // The object is picked while the finger is still down, but it cannot be dragged until that
  // finger lifts.
  EXPECT_EQ(yard->forecourtState, ForecourtManagerState::Dont_Move_Object);
  EXPECT_EQ(yard->_cur_ForecourtObject.get(), base);
  engine::ui::TouchScreen::Up(0, at);
  Run(0.04f);
  EXPECT_EQ(yard->forecourtState, ForecourtManagerState::Moving_Object);

  // A drag starts on the preview and follows the ground.
  engine::ui::TouchScreen::Down(0, ScreenAt({8, 0.3f, 10}));
  // Frames run between the touch calls so that the yard sees the press, the movement and the
  // release one after another.
  Run(0.04f);
  engine::ui::TouchScreen::Move(0, ScreenAt({12, 0, 6}));
  Run(0.04f);
  engine::ui::TouchScreen::Up(0, ScreenAt({12, 0, 6}));
  Run(0.04f);
  EXPECT_EQ(yard->_last_grid_position, Vector3(12, 0, 6));
  // At its new cell the 2x2 covers x 12 to 13 and z 5 to 6, inside the grid and free.
  EXPECT_TRUE(yard->ConfirmMakeObject());
  EXPECT_NE(yard->ObjectAt({12, 0, 6}), nullptr);
}

TEST_F(ForecourtManagerTest, AFingerDraggedOverTheYardPansTheRigAndOneThatLandedOnTheInterfaceNever) {
  engine::GameObject& rig = engine::GameObject::Create("Rig");
  rig.transform().set_position({711.79f, 19.7f, 815.31f});
  // Panning moves this transform, which is separate from the camera that ScreenAt uses.
  yard->camera_test = &rig.transform();
  const Vector3 start = rig.transform().position();

  // The finger's movement in a frame is the pan delta: right and up move the
  // rig toward +x and +z, smoothed.
  engine::ui::TouchScreen::Down(0, {400, 300});
  Run(0.02f);
  EXPECT_EQ(rig.transform().position(), start) << "a finger at rest pans nothing";
  engine::ui::TouchScreen::Move(0, {420, 310});
  Run(0.02f);
  const Vector3 panned = rig.transform().position();
  // Only the direction is checked, because smoothing leaves the distance covered in one step open.
  EXPECT_GT(panned.x, start.x);
  EXPECT_GT(panned.z, start.z);
  EXPECT_EQ(panned.y, start.y);
  engine::ui::TouchScreen::Up(0, {420, 310});
  Run(0.04f);

  // A press that began on a control never pans, even once it leaves it.
  auto& cover = dynamic_cast<engine::ui::RectTransform&>(
      zarvo::vrell::Ui::WidgetBuilder::Button(root->gameObject(), "Cover").transform());
  cover.set_sizeDelta({300, 300});
  const engine::Vector2 on = Vector2Of(cover.GetWorldCorners());
  engine::ui::TouchScreen::Down(0, on);
  Run(0.02f);
  engine::ui::TouchScreen::Move(0, on + engine::Vector2(400, 400));
  Run(0.02f);
  // The first move carries the finger off the button; this one both starts and ends outside it and
  // still must not pan.
  engine::ui::TouchScreen::Move(0, on + engine::Vector2(420, 420));
  Run(0.02f);
  // Compared with the place reached before the first finger lifted, so this also shows that the
  // rig does not glide on after a release.
  EXPECT_EQ(rig.transform().position(), panned);
  engine::ui::TouchScreen::Up(0, on + engine::Vector2(420, 420));
  Run(0.02f);
  EXPECT_EQ(yard->pointer().wheel, 0.0f) << "a phone has no wheel";
}

}  // namespace
