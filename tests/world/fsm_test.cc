/*
 * Checks the actor's state machine, with walking in most detail. A command is written into the
 * actor's single command slot; each step then runs the node of the current state, which may take
 * the command, move the actor and name the next state. Changing state fires the Begin and End
 * hooks that the actor records, so tests compare hooks, position, energy and the command left in
 * the slot. The expected numbers rest on the fixture's starting speed of 5 units and energy of 50.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/world/fsm_move.h"
#include "tests/world/actor_fixture.h"

namespace {

using Shared::ACTOR_STATE;
using Shared::COMMAND_EVENT;
using Shared::Vector3;
using Shared::WorldActor;
using world_test::PawnTest;
using world_test::SameVector;
using Hooks = std::vector<std::string>;

class FsmTest : public PawnTest {
 protected:
  const Shared::FSMMove& MoveNode() const {
    // The cast is unchecked and holds as long as the MOVE entry is an FSMMove; at() throws if
    // there is no entry. The tests use it to read move_last_dist.
    return static_cast<const Shared::FSMMove&>(*pawn->fsmActor.dic_fsm.at(ACTOR_STATE::MOVE));
  }

  // Walking from the origin to (100, 0, 0), one step taken.
  void Walking() {
    // A failed ASSERT leaves this helper but not the test that called it, which runs on.
    ASSERT_TRUE(Move({0, 0, 0}, {{0, 0, 0}, {100, 0, 0}}, 1));
    // The first step enters MOVE without moving, the second walks 5 * 0.1 = 0.5 units.
    Step(0.1f, 2);
    ASSERT_EQ(actor->actor_state, ACTOR_STATE::MOVE);
    // Drops BeginMove, so that a test sees just the hooks its own command causes.
    actor->hooks.clear();
  }
};

struct CatchUpCase {
  float start_x;      // on the line through the path, point 1 at x = 10
  // From x = -10 there are 20 units to cover in 2 s, which takes 10, so 5 is added to the speed.
  // From x = 5 there are 5 units, which takes 2.5, so the addition is -2.5 and each half-second
  // stride is 1.25.
  float sync_speed;   // to reach point 1 in the 2 s that 10 units take at speed 5
  float first_stride; // per 0.5 s step on the first segment
};

class CatchUpTest : public FsmTest, public ::testing::WithParamInterface<CatchUpCase> {};

// The first segment is walked at speed + sync_speed, so point 1 is reached
// after 2 s wherever the actor stood; the next segment at the plain speed.
TEST_P(CatchUpTest, FirstSegmentTakesTheNominalTime) {
  const CatchUpCase& c = GetParam();
  // The actor's real position differs from the start position in the command; the catch-up is
  // worked out from the real one.
  actor->curr_pos = {c.start_x, 0, 0};
  ASSERT_TRUE(Move({0, 0, 0}, {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, 1));

  // The step that starts the walk does not move yet.
  Step(0.5f);
  EXPECT_EQ(actor->actor_state, ACTOR_STATE::MOVE);
  EXPECT_EQ(actor->hooks, Hooks{"BeginMove"});
  // Taking a command empties the slot, so the same move is not started again on the next step.
  EXPECT_EQ(actor->command.actor_state, ACTOR_STATE::NONE);
  EXPECT_FLOAT_EQ(actor->sync_speed, c.sync_speed);
  EXPECT_TRUE(SameVector(actor->dir, {1, 0, 0}));
  // The progress is the index of the path point being walked to, so 1 means the segment from point
  // 0 to point 1.
  EXPECT_EQ(actor->dest_pos_progress, 1);
  EXPECT_TRUE(SameVector(actor->dest_pos, {10, 0, 0}));
  EXPECT_TRUE(SameVector(actor->curr_pos, {c.start_x, 0, 0}));

  Step(0.5f, 3);
  // Three strides end at 5, 8.75 and 7.5 in the three cases, all short of point 1.
  EXPECT_TRUE(SameVector(actor->curr_pos, {c.start_x + 3 * c.first_stride, 0, 0}));
  EXPECT_EQ(actor->dest_pos_progress, 1);

  // The fourth stride lands on x = 10 in each case, and the target moves on to point 2.
  Step(0.5f);
  EXPECT_TRUE(SameVector(actor->curr_pos, {10, 0, 0}));
  EXPECT_EQ(actor->dest_pos_progress, 2);
  EXPECT_TRUE(SameVector(actor->dest_pos, {20, 0, 0}));

  Step(0.5f);
  // The second segment adds 2.5 units per half second in every case, so the catch-up speed no
  // longer counts.
  EXPECT_TRUE(SameVector(actor->curr_pos, {12.5f, 0, 0}));
  EXPECT_EQ(actor->actor_state, ACTOR_STATE::MOVE);
}

// One actor behind the path's start, one ahead of it and one exactly on it.
INSTANTIATE_TEST_SUITE_P(Distances, CatchUpTest,
                         ::testing::Values(CatchUpCase{-10, 5, 5}, CatchUpCase{5, -2.5f, 1.25f},
                                           CatchUpCase{0, 0, 2.5f}));

TEST_F(FsmTest, CatchUpIsOnlyForTheFirstSegment) {
  actor->curr_pos = {5, 0, 0};
  // Progress 2 means walking from the point at 10 to the point at 20, with the actor still at 5.
  ASSERT_TRUE(Move({5, 0, 0}, {{0, 0, 0}, {10, 0, 0}, {20, 0, 0}}, 2));
  Step(0.5f, 2);
  // 15 units in the 2 s of a 10-unit segment ask for 7.5, but only the
  // first segment uses it.
  EXPECT_FLOAT_EQ(actor->sync_speed, 2.5f);
  // The second step moves 5 * 0.5 = 2.5 units; with the catch-up added it would have been 3.75,
  // ending at 8.75.
  EXPECT_TRUE(SameVector(actor->curr_pos, {7.5f, 0, 0}));
}

// A zero-length segment or a standing walker asks for no catch-up.
TEST_F(FsmTest, NoCatchUpWithoutANominalTime) {
  actor->curr_pos = {-10, 0, 0};
  // Both points are the same, so the nominal time is zero and dividing the 20 units still to go by
  // it would give infinity.
  ASSERT_TRUE(Move({0, 0, 0}, {{10, 0, 0}, {10, 0, 0}}, 1));
  Step(0.5f);
  ASSERT_EQ(actor->actor_state, ACTOR_STATE::MOVE);
  EXPECT_EQ(actor->sync_speed, 0);

  // At speed zero the segment would take forever, so there is again no usable time.
  stat->curr_speed = 0;
  ASSERT_TRUE(Move({0, 0, 0}, {{0, 0, 0}, {10, 0, 0}}, 1));
  Step(0.5f);
  EXPECT_EQ(actor->sync_speed, 0);
  // Length and speed both zero: 0 / 0 would be NaN and would spread into the position.
  ASSERT_TRUE(Move({0, 0, 0}, {{0, 0, 0}, {0, 0, 0}}, 1));
  Step(0.5f);
  EXPECT_EQ(actor->sync_speed, 0);
}

struct StandingCase {
  std::vector<Vector3> path;
  Vector3 facing;
};

class StandingOnTargetTest : public FsmTest, public ::testing::WithParamInterface<StandingCase> {};

// Already on point 1, the direction to it is NaN: face point 2 if there is
// one, else keep facing as before.
TEST_P(StandingOnTargetTest, Faces) {
  actor->curr_pos = {10, 0, 0};
  // Facing backwards differs from any direction along these paths, so a kept direction can be told
  // from a new one.
  actor->dir = {-1, 0, 0};
  ASSERT_TRUE(Move({10, 0, 0}, GetParam().path, 1));
  Step(0.5f);
  EXPECT_EQ(actor->actor_state, ACTOR_STATE::MOVE);
  EXPECT_TRUE(SameVector(actor->dir, GetParam().facing));
}

// With a third point at (10, 0, 10) the actor turns to (0, 0, 1); without one it keeps (-1, 0, 0).
INSTANTIATE_TEST_SUITE_P(
    Paths, StandingOnTargetTest,
    ::testing::Values(StandingCase{{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}}, {0, 0, 1}},
                      StandingCase{{{0, 0, 0}, {10, 0, 0}}, {-1, 0, 0}}));

// The first stride sets the distance to beat; a stride that grows it has
// passed the point, so the actor snaps onto it and turns to the next one,
// never passing two points in one step.
TEST_F(FsmTest, OvershootSnapsOntoThePointAndTurns) {
  ASSERT_TRUE(Move({0, 0, 0}, {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {2, 0, 4}}, 1));
  Step(0.3f);
  Step(0.3f);
  // A stride is 5 * 0.3 = 1.5 units, leaving 0.5 to point 1.
  EXPECT_TRUE(SameVector(actor->curr_pos, {1.5f, 0, 0}));
  EXPECT_FLOAT_EQ(MoveNode().move_last_dist, 0.5f);

  // A full stride would reach x = 3, which is 1 from the point and more than the 0.5 before, so
  // the point has been passed.
  Step(0.3f);
  EXPECT_TRUE(SameVector(actor->curr_pos, {2, 0, 0}));
  EXPECT_EQ(actor->dest_pos_progress, 2);
  EXPECT_TRUE(SameVector(actor->dir, {0, 0, 1}));
  // The distance is reset for the new segment; otherwise the first stride of a long segment would
  // look like growth and snap at once.
  EXPECT_EQ(MoveNode().move_last_dist, Shared::FSMMove::kNoStepYet);
  EXPECT_EQ(actor->actor_state, ACTOR_STATE::MOVE);
  // Every moving step spends its own length of energy, the snap included.
  EXPECT_DOUBLE_EQ(stat->curr_energy, 50.0 - 2.0 * 0.3f);

  Step(0.3f);
  EXPECT_TRUE(SameVector(actor->curr_pos, {2, 0, 1.5f}));
}

TEST_F(FsmTest, TheLastPointEndsTheWalkWithoutSpendingThatStep) {
  ASSERT_TRUE(Move({0, 0, 0}, {{0, 0, 0}, {1, 0, 0}}, 1));
  Step(0.1f, 2);
  EXPECT_TRUE(SameVector(actor->curr_pos, {0.5f, 0, 0}));
  const double before = stat->curr_energy;
  EXPECT_LT(before, 50);

  Step(0.1f);
  // The third step covers the last 0.5 units, ends exactly on the final point and leads to IDLE.
  EXPECT_TRUE(SameVector(actor->curr_pos, {1, 0, 0}));
  EXPECT_EQ(actor->actor_state, ACTOR_STATE::IDLE);
  EXPECT_EQ(actor->hooks, (Hooks{"BeginMove", "EndMove"}));
  EXPECT_EQ(stat->curr_energy, before);

  // Resting regains energy and settles in NONE.
  Step(0.1f);
  EXPECT_EQ(actor->actor_state, ACTOR_STATE::NONE);
  // Rest gives back 2 per second, so 0.2 for this step.
  EXPECT_DOUBLE_EQ(stat->curr_energy, before + 2 * 0.1f);
  // One write for the stride and one for the arrival; starting the walk and resting write no
  // position.
  EXPECT_EQ(actor->position_writes, 2);
}

TEST_F(FsmTest, AStandingWalkerStaysInMoveAndSpends) {
  stat->curr_speed = 0;
  ASSERT_TRUE(Move({0, 0, 0}, {{0, 0, 0}, {10, 0, 0}}, 1));
  Step(1, 4);
  EXPECT_EQ(actor->actor_state, ACTOR_STATE::MOVE);
  EXPECT_TRUE(SameVector(actor->curr_pos, {0, 0, 0}));
  // Energy is charged by time, not distance: the first step starts the walk and the three after it
  // cost 1 each.
  EXPECT_DOUBLE_EQ(stat->curr_energy, 47);
}

TEST_F(FsmTest, RestingRegainsEachStep) {
  Step(0.5f, 3);
  EXPECT_EQ(actor->actor_state, ACTOR_STATE::NONE);
  // Three steps of 0.5 s at 2 per second give 3. Staying in NONE fires no hook.
  EXPECT_DOUBLE_EQ(stat->curr_energy, 53);
  EXPECT_TRUE(actor->hooks.empty());
}

struct CommandCase {
  bool walking;  // from MOVE, else from NONE
  COMMAND_EVENT cmd;
  std::size_t points;  // of a move command
  ACTOR_STATE next;
  // For the walking cases these are the hooks after the walk has begun, since Walking() clears the
  // list.
  Hooks hooks;
};

class TransitionTest : public FsmTest, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(TransitionTest, CommandLeadsTo) {
  const CommandCase& c = GetParam();
  if (c.walking) Walking();
  if (c.cmd == COMMAND_EVENT::COMMAND_MOVE) {
    const std::vector<Vector3> path{{0, 0, 5}, {0, 0, 10}, {0, 0, 20}};
    // Takes the first c.points points of the path. A progress of 1 needs two of them, so with one
    // or none the command is still accepted but the step ends in IDLE.
    ASSERT_TRUE(Move(actor->curr_pos, std::vector<Vector3>(path.begin(), path.begin() + c.points), 1));
  } else {
    ASSERT_TRUE(Command(c.cmd));
  }

  Step(0.1f);

  EXPECT_EQ(actor->actor_state, c.next);
  EXPECT_EQ(actor->hooks, c.hooks);
  // The slot is emptied in every case, also when the move was too short to start.
  EXPECT_EQ(actor->command.actor_state, ACTOR_STATE::NONE);
}

// Leaving MOVE fires EndMove before the new state's Begin hook. A move during a walk fires
// neither, and a dropped move from NONE fires none because MOVE was not entered.
INSTANTIATE_TEST_SUITE_P(
    Commands, TransitionTest,
    ::testing::Values(
        CommandCase{false, COMMAND_EVENT::COMMAND_MOVE, 3, ACTOR_STATE::MOVE, {"BeginMove"}},
        CommandCase{false, COMMAND_EVENT::COMMAND_MOVE, 1, ACTOR_STATE::IDLE, {}},
        CommandCase{false, COMMAND_EVENT::COMMAND_MOVE, 0, ACTOR_STATE::IDLE, {}},
        CommandCase{false, COMMAND_EVENT::COMMAND_FISHING, 0, ACTOR_STATE::FISHING, {"BeginFishing"}},
        CommandCase{false, COMMAND_EVENT::COMMAND_LADDER, 0, ACTOR_STATE::LADDER, {"BeginLadder"}},
        CommandCase{false, COMMAND_EVENT::COMMAND_TELEPORT, 0, ACTOR_STATE::TELEPORT, {}},
        CommandCase{true, COMMAND_EVENT::COMMAND_MOVE, 3, ACTOR_STATE::MOVE, {}},
        CommandCase{true, COMMAND_EVENT::COMMAND_MOVE, 1, ACTOR_STATE::IDLE, {"EndMove"}},
        CommandCase{true, COMMAND_EVENT::COMMAND_IDLE, 0, ACTOR_STATE::IDLE, {"EndMove"}},
        CommandCase{true, COMMAND_EVENT::COMMAND_FISHING, 0, ACTOR_STATE::FISHING, {"EndMove", "BeginFishing"}},
        CommandCase{true, COMMAND_EVENT::COMMAND_LADDER, 0, ACTOR_STATE::LADDER, {"EndMove", "BeginLadder"}},
        CommandCase{true, COMMAND_EVENT::COMMAND_TELEPORT, 0, ACTOR_STATE::TELEPORT, {"EndMove"}}));

// A new path while walking restarts the walk on it, without leaving MOVE.
TEST_F(FsmTest, ANewPathRestartsTheWalk) {
  Walking();
  ASSERT_TRUE(Move(actor->curr_pos, {{0, 0, 0}, {0, 0, 10}}, 1));
  Step(0.1f);
  EXPECT_EQ(actor->dest_pos_list.size(), 2u);
  EXPECT_TRUE(SameVector(actor->dest_pos, {0, 0, 10}));
  // This step just takes the new path: no stride has been made on it yet.
  EXPECT_EQ(MoveNode().move_last_dist, Shared::FSMMove::kNoStepYet);
  EXPECT_TRUE(actor->hooks.empty());
  const float before = Vector3::Distance(actor->curr_pos, {0, 0, 10});
  Step(0.1f);
  // The actor stands about 0.5 beside the path, 10.012 units from the point, so the catch-up adds
  // roughly 0.006 to the speed. The tolerance absorbs that small excess over a stride of 0.5.
  EXPECT_NEAR(Vector3::Distance(actor->curr_pos, {0, 0, 10}), before - 0.5f, 0.01f);
}

// A progress with no segment ending at it is absorbed like a short path.
TEST_F(FsmTest, AMoveWithAProgressOutsideThePathIsDropped) {
  // For a path of two points just 1 is usable: 0 has no point before it, 2 lies past the end, and
  // -1 is no index.
  for (const std::int32_t progress : {0, 2, -1}) {
    ASSERT_TRUE(Move({0, 0, 0}, {{0, 0, 0}, {10, 0, 0}}, progress));
    Step(0.1f);
    EXPECT_EQ(actor->actor_state, ACTOR_STATE::IDLE) << progress;
    EXPECT_EQ(actor->command.actor_state, ACTOR_STATE::NONE) << progress;
    EXPECT_TRUE(SameVector(actor->curr_pos, {0, 0, 0})) << progress;
  }
}

struct PoseCase {
  COMMAND_EVENT enter;
  ACTOR_STATE pose;
  std::string begin;
  std::string end;
};

class PoseTest : public FsmTest, public ::testing::WithParamInterface<PoseCase> {};

// While fishing or riding a move waits, unrun; an IDLE command ends the pose
// and the move is lost.
TEST_P(PoseTest, OnlyIdleOrTeleportEndsIt) {
  const PoseCase& c = GetParam();
  ASSERT_TRUE(Command(c.enter));
  Step(0.1f);
  ASSERT_EQ(actor->actor_state, c.pose);

  ASSERT_TRUE(Move({0, 0, 0}, {{0, 0, 0}, {10, 0, 0}}, 1));
  Step(0.1f, 3);
  EXPECT_EQ(actor->actor_state, c.pose);
  // The slot still holds the move, because the pose leaves it there instead of taking it.
  EXPECT_EQ(actor->command.actor_state, ACTOR_STATE::MOVE);
  EXPECT_TRUE(SameVector(actor->curr_pos, {0, 0, 0}));
  // A pose neither spends energy nor regains it.
  EXPECT_EQ(stat->curr_energy, 50);

  // There is one slot, so this overwrites the waiting move; that is why the actor later settles in
  // NONE and does not walk.
  ASSERT_TRUE(Command(COMMAND_EVENT::COMMAND_IDLE));
  Step(0.1f);
  EXPECT_EQ(actor->actor_state, ACTOR_STATE::IDLE);
  Step(0.1f);
  EXPECT_EQ(actor->actor_state, ACTOR_STATE::NONE);
  EXPECT_EQ(actor->hooks, (Hooks{c.begin, c.end}));

  ASSERT_TRUE(Command(c.enter));
  Step(0.1f);
  // TELEPORT ends the pose with the same End hook as IDLE. The hook list was not cleared, so it
  // shows both rounds.
  ASSERT_TRUE(Command(COMMAND_EVENT::COMMAND_TELEPORT));
  Step(0.1f);
  EXPECT_EQ(actor->actor_state, ACTOR_STATE::TELEPORT);
  EXPECT_EQ(actor->hooks, (Hooks{c.begin, c.end, c.begin, c.end}));
}

INSTANTIATE_TEST_SUITE_P(
    Poses, PoseTest,
    ::testing::Values(PoseCase{COMMAND_EVENT::COMMAND_FISHING, ACTOR_STATE::FISHING, "BeginFishing", "EndFishing"},
                      PoseCase{COMMAND_EVENT::COMMAND_LADDER, ACTOR_STATE::LADDER, "BeginLadder", "EndLadder"}));

// TELEPORT has no node: nothing runs any more, not even resting.
TEST_F(FsmTest, TeleportIsFinal) {
  ASSERT_TRUE(Command(COMMAND_EVENT::COMMAND_TELEPORT));
  Step(0.1f);
  ASSERT_TRUE(Move({0, 0, 0}, {{0, 0, 0}, {10, 0, 0}}, 1));
  Step(0.1f, 3);
  EXPECT_EQ(actor->actor_state, ACTOR_STATE::TELEPORT);
  // With no node to read the slot, the move stays there unused.
  EXPECT_EQ(actor->command.actor_state, ACTOR_STATE::MOVE);
  EXPECT_EQ(stat->curr_energy, 50);
}

struct HoldCase {
  ACTOR_STATE state;
  Hooks entering;
};

class HoldTest : public FsmTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(HoldTest, NoCommandLeavesIt) {
  // SetState puts the actor into the state directly, without any command.
  pawn->fsmActor.SetState(GetParam().state);
  EXPECT_EQ(actor->hooks, GetParam().entering);
  // Even TELEPORT, which ends a pose, has no effect in these states.
  for (const COMMAND_EVENT cmd : {COMMAND_EVENT::COMMAND_IDLE, COMMAND_EVENT::COMMAND_TELEPORT}) {
    ASSERT_TRUE(Command(cmd));
    Step(0.1f);
    EXPECT_EQ(actor->actor_state, GetParam().state);
  }
  ASSERT_TRUE(Move({0, 0, 0}, {{0, 0, 0}, {10, 0, 0}}, 1));
  Step(0.1f);
  EXPECT_EQ(actor->actor_state, GetParam().state);
  // The move is stored but not taken, and the hooks are still those from entering.
  EXPECT_EQ(actor->command.actor_state, ACTOR_STATE::MOVE);
  EXPECT_EQ(actor->hooks, GetParam().entering);
}

// Of these four states, ATTACK is the one whose entry fires a hook.
INSTANTIATE_TEST_SUITE_P(States, HoldTest,
                         ::testing::Values(HoldCase{ACTOR_STATE::ATTACK, {"BeginAttack"}},
                                           HoldCase{ACTOR_STATE::ATTACKED, {}},
                                           HoldCase{ACTOR_STATE::DEAD_DELAY, {}},
                                           HoldCase{ACTOR_STATE::RETURN_HOME, {}}));

TEST_F(FsmTest, SetStateLeavesTheOldNodeThenEntersTheNew) {
  pawn->fsmActor.SetState(ACTOR_STATE::ATTACK);
  pawn->fsmActor.SetState(ACTOR_STATE::FISHING);
  pawn->fsmActor.SetState(ACTOR_STATE::TELEPORT);
  pawn->fsmActor.SetState(ACTOR_STATE::MOVE);
  // TELEPORT fires no hook of its own, so EndFishing is followed directly by BeginMove.
  EXPECT_EQ(actor->hooks, (Hooks{"BeginAttack", "EndAttack", "BeginFishing", "EndFishing", "BeginMove"}));
  EXPECT_EQ(actor->actor_state, ACTOR_STATE::MOVE);
}

// The extra action hears only of turns to RETURN_HOME, before the state changes.
TEST_F(FsmTest, ExtraActionHearsOfReturnHome) {
  struct GoHome : Shared::FSMNode {
    using FSMNode::FSMNode;
    ACTOR_STATE DoState(float) override { return ACTOR_STATE::RETURN_HOME; }
  };
  std::vector<ACTOR_STATE> heard;
  const Shared::FSMActor::ExtraAction listen = [&](ACTOR_STATE state, WorldActor& who) {
    EXPECT_EQ(&who, actor);
    // The state still reads FISHING here, so a listener can tell where the actor is coming from.
    EXPECT_EQ(who.actor_state, ACTOR_STATE::FISHING);
    heard.push_back(state);
  };
  ASSERT_TRUE(Command(COMMAND_EVENT::COMMAND_FISHING));
  pawn->FrameUpdate(0.1f, listen);
  // The turn from NONE to FISHING was a state change too, but not one the listener is told about.
  EXPECT_TRUE(heard.empty());

  // Replacing the map entry while FISHING is current works because the node is looked up by state
  // at the next update.
  pawn->fsmActor.dic_fsm[ACTOR_STATE::FISHING] = std::make_shared<GoHome>(actor);
  pawn->FrameUpdate(0.1f, listen);
  EXPECT_EQ(heard, std::vector<ACTOR_STATE>{ACTOR_STATE::RETURN_HOME});
  EXPECT_EQ(actor->actor_state, ACTOR_STATE::RETURN_HOME);
  pawn->FrameUpdate(0.1f, listen);
  // The actor is already in RETURN_HOME, so there is no new turn to report.
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(FsmTest, OnEventWritesTheCommand) {
  auto& command = actor->command;
  const engine::DateTime issued(5'000);
  // The three lists are read in parallel, one coordinate each: index 1 gives the point (2, 4, 6).
  const std::vector<float> xs{1, 2}, ys{3, 4}, zs{5, 6};
  auto& control = pawn->fsmControl;

  EXPECT_TRUE(control.OnEvent(COMMAND_EVENT::COMMAND_MOVE, {9, 9, 9}, xs, ys, zs, issued, 1));
  EXPECT_EQ(command.actor_state, ACTOR_STATE::MOVE);
  EXPECT_TRUE(SameVector(command.curr_pos, {9, 9, 9}));
  EXPECT_EQ(command.start_time, issued);
  EXPECT_EQ(command.move_progress, 1);
  ASSERT_EQ(command.dest_pos_list.size(), 2u);
  EXPECT_TRUE(SameVector(command.dest_pos_list[1], {2, 4, 6}));

  // The other kinds leave the path; the lists are not read.
  EXPECT_TRUE(control.OnEvent(COMMAND_EVENT::COMMAND_FISHING, {1, 0, 1}, xs, {}, {}, engine::DateTime(7), 3));
  // This was accepted although the lists differ in length, because lengths matter to a move alone.
  // Position, time and progress are overwritten all the same.
  EXPECT_EQ(command.actor_state, ACTOR_STATE::FISHING);
  EXPECT_TRUE(SameVector(command.curr_pos, {1, 0, 1}));
  EXPECT_EQ(command.start_time, engine::DateTime(7));
  EXPECT_EQ(command.move_progress, 3);
  EXPECT_EQ(command.dest_pos_list.size(), 2u);

  // The one-point and point-list moves keep the progress.
  EXPECT_TRUE(control.OnEvent(COMMAND_EVENT::COMMAND_MOVE, {0, 0, 0}, Vector3{4, 0, 4}, issued));
  EXPECT_EQ(command.actor_state, ACTOR_STATE::MOVE);
  // The one-point form fills dest_pos and leaves the stored list at its two points.
  EXPECT_TRUE(SameVector(command.dest_pos, {4, 0, 4}));
  EXPECT_EQ(command.dest_pos_list.size(), 2u);
  EXPECT_EQ(command.move_progress, 3);
  const std::vector<Vector3> points{{1, 1, 1}, {2, 2, 2}, {3, 3, 3}};
  EXPECT_TRUE(control.OnEvent(COMMAND_EVENT::COMMAND_MOVE, {0, 0, 0}, std::span<const Vector3>(points), issued));
  EXPECT_EQ(command.dest_pos_list.size(), 3u);
  // These forms take no progress argument, so the 3 from the fishing command is still there.
  EXPECT_EQ(command.move_progress, 3);
}

TEST_F(FsmTest, OnEventRefusesWhatIsNoCommand) {
  auto& control = pawn->fsmControl;
  // Leaves a known command in the slot; no step runs afterwards, so any change to it must come
  // from a refused call.
  ASSERT_TRUE(Move({0, 0, 0}, {{0, 0, 0}, {10, 0, 0}}, 1));
  const std::vector<float> two{1, 2}, one{1};

  // First the y list is too short, then the z list, so each is checked against the x list.
  EXPECT_FALSE(control.OnEvent(COMMAND_EVENT::COMMAND_MOVE, {5, 5, 5}, two, one, two, engine::DateTime(), 1));
  EXPECT_FALSE(control.OnEvent(COMMAND_EVENT::COMMAND_MOVE, {5, 5, 5}, two, two, one, engine::DateTime(), 1));
  // The two end markers and a value outside the enum are refused by the same call that accepts
  // real commands.
  for (const COMMAND_EVENT cmd : {COMMAND_EVENT::NONE, COMMAND_EVENT::MAX, static_cast<COMMAND_EVENT>(42)}) {
    EXPECT_FALSE(control.OnEvent(cmd, {5, 5, 5}, {}, {}, {}, engine::DateTime(), 1));
  }
  // The one-point and point-list forms refuse IDLE and LADDER, which are valid commands elsewhere.
  EXPECT_FALSE(control.OnEvent(COMMAND_EVENT::COMMAND_IDLE, {5, 5, 5}, Vector3{1, 1, 1}, engine::DateTime()));
  EXPECT_FALSE(control.OnEvent(COMMAND_EVENT::COMMAND_LADDER, {5, 5, 5}, std::span<const Vector3>(),
                               engine::DateTime()));

  const auto& command = actor->command;
  EXPECT_EQ(command.actor_state, ACTOR_STATE::MOVE);
  // The refused calls all carried (5, 5, 5), so the old position shows that nothing was written
  // before the refusal.
  EXPECT_TRUE(SameVector(command.curr_pos, {0, 0, 0}));
  ASSERT_EQ(command.dest_pos_list.size(), 2u);
  EXPECT_TRUE(SameVector(command.dest_pos_list[1], {10, 0, 0}));
}

}  // namespace
