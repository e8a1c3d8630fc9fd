/*
 * Checks the stored state and energy arithmetic of a world actor, then the pawn built around one.
 * The actor tests work on a bare WorldActor and call Init before they touch its stat record.
 * Energy changes from walking and resting pass through UpdateEnergy, so its cap is tested on its
 * own and the rates per room separately, both from value tables. The PawnTest cases use the
 * fixture's pawn, in which the pawn, its state machine and the test share one actor and one stat
 * record, so a write made through one is seen through the others.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/world/actor_fixture.h"

namespace {

using Shared::ACTOR_STATE;
using Shared::ActorStat;
using Shared::eRoomtype;
using Shared::Vector3;
using Shared::WorldActor;
using world_test::PawnTest;
using world_test::SameVector;

// Fields are first given values that differ from the expected ones, so that a reset can be told
// from a field that was never touched. The command's state is cleared but the actor's own is not:
// an actor initialised again while in MOVE is still in MOVE.
TEST(WorldActorTest, InitGivesAFreshRecordAndKeepsTheState) {
  WorldActor actor;
  actor.actor_state = ACTOR_STATE::MOVE;
  actor.command.actor_state = ACTOR_STATE::FISHING;
  actor.curr_pos = {1, 2, 3};
  actor.dest_pos_list = {{1, 1, 1}};
  actor.sync_time = 30;

  actor.Init();

  // A fatal check, because the lines after it dereference the record.
  ASSERT_NE(actor.actor_stat, nullptr);
  EXPECT_EQ(actor.actor_stat->max_energy, 100);
  EXPECT_EQ(actor.actor_stat->curr_energy, 100);
  EXPECT_EQ(actor.actor_stat->consume_energy, 1);
  EXPECT_EQ(actor.command.actor_state, ACTOR_STATE::NONE);
  EXPECT_TRUE(SameVector(actor.curr_pos, Vector3::zero()));
  EXPECT_TRUE(actor.dest_pos_list.empty());
  EXPECT_EQ(actor.sync_time, 0);
  EXPECT_EQ(actor.actor_state, ACTOR_STATE::MOVE);
}

// One row: the starting energy, the change passed in and the energy expected afterwards, with the
// maximum of 100 that Init sets.
struct EnergyCase {
  double energy;
  float change;
  double expected;
};

class UpdateEnergyTest : public ::testing::TestWithParam<EnergyCase> {};

// Capped at the maximum, unbounded below.
TEST_P(UpdateEnergyTest, AddsTheChange) {
  WorldActor actor;
  actor.Init();
  actor.actor_stat->curr_energy = GetParam().energy;
  actor.UpdateEnergy(GetParam().change);
  EXPECT_DOUBLE_EQ(actor.actor_stat->curr_energy, GetParam().expected);
}

// 90 + 20 would be 110 and stops at 100, and a full actor gains nothing from 0.25. Downwards there
// is no stop at zero: 10 - 30 gives -20, and an actor already at -5 goes on to -6. The fractions
// are exact in binary, so the change from float to double adds no error.
INSTANTIATE_TEST_SUITE_P(Energy, UpdateEnergyTest,
                         ::testing::Values(EnergyCase{50, 25.5f, 75.5}, EnergyCase{90, 20, 100},
                                           EnergyCase{100, 0.25f, 100}, EnergyCase{10, -30, -20},
                                           EnergyCase{-5, -1, -6}));

struct RoomCase {
  eRoomtype room;
  bool invincible;
  double consumed;   // energy after one second of walking, from 50
  double recovered;  // energy after one second of rest, from 50
};

class EnergyRateTest : public ::testing::TestWithParam<RoomCase> {
 protected:
  // The three rates differ, so the result tells which one was applied, and 50 is far enough from
  // the maximum that the cap never hides a gain. The values are set after Init because Init
  // replaces the record.
  EnergyRateTest() {
    actor.Init();
    actor.actor_stat->curr_energy = 50;
    actor.actor_stat->consume_energy = 3;
    actor.actor_stat->recover_energy = 2;
    actor.actor_stat->recover_energy_home = 7;
    actor.actor_stat->room_type = GetParam().room;
    actor.actor_stat->invincible = GetParam().invincible;
  }

  WorldActor actor;
};

// Walking costs only in the open field and never an invincible actor;
// resting regains the home rate at home or in a hotel, whoever rests.
TEST_P(EnergyRateTest, FollowsTheRoomType) {
  // Two half-second steps must add up to one second: in the field 50 - 1.5 - 1.5 = 47. The uneven
  // steps of the recovery below check the same scaling, 50 + 0.5 + 1.5 = 52 at the normal rate and
  // 50 + 1.75 + 5.25 = 57 at the home rate.
  actor.ConsumeEnergy(0.5f);
  actor.ConsumeEnergy(0.5f);
  EXPECT_DOUBLE_EQ(actor.actor_stat->curr_energy, GetParam().consumed);

  actor.actor_stat->curr_energy = 50;
  actor.RecoverEnergy(0.25f);
  actor.RecoverEnergy(0.75f);
  EXPECT_DOUBLE_EQ(actor.actor_stat->curr_energy, GetParam().recovered);
}

// House is not Home: it regains the normal 2, not 7. The two invincible rows show that the flag
// stops the cost in the field but leaves both recovery rates as they are.
INSTANTIATE_TEST_SUITE_P(Rooms, EnergyRateTest,
                         ::testing::Values(RoomCase{eRoomtype::Field, false, 47, 52},
                                           RoomCase{eRoomtype::Field, true, 50, 52},
                                           RoomCase{eRoomtype::Home, false, 50, 57},
                                           RoomCase{eRoomtype::Hotel, true, 50, 57},
                                           RoomCase{eRoomtype::Building, false, 50, 52},
                                           RoomCase{eRoomtype::House, false, 50, 52},
                                           RoomCase{eRoomtype::BuildingPrivate, false, 50, 52},
                                           RoomCase{eRoomtype::None, false, 50, 52}));

// A presentation subclass that takes over UpdateEnergy sees the changes of
// walking and resting.
TEST(WorldActorTest, ConsumptionAndRecoveryGoThroughUpdateEnergy) {
  // The override records the change and does not call the base, so any energy written past
  // UpdateEnergy would show up in the record.
  struct Listening : WorldActor {
    void UpdateEnergy(float value) override { changes.push_back(value); }
    std::vector<float> changes;
  } actor;
  actor.Init();
  actor.actor_stat->room_type = eRoomtype::Field;
  actor.actor_stat->consume_energy = 4;
  actor.actor_stat->recover_energy = 2;

  actor.ConsumeEnergy(0.5f);
  actor.RecoverEnergy(0.5f);

  // Consumption arrives as a negative change, -4 * 0.5 = -2, and recovery as a positive one, 2 *
  // 0.5 = 1. The energy stays at the 100 from Init.
  EXPECT_EQ(actor.changes, (std::vector<float>{-2.0f, 1.0f}));
  EXPECT_EQ(actor.actor_stat->curr_energy, 100);
}

TEST(WorldActorTest, ResetCommandKeepsThePath) {
  WorldActor actor;
  actor.Init();
  actor.command.actor_state = ACTOR_STATE::MOVE;
  actor.command.move_progress = 1;
  actor.command.dest_pos_list = {{0, 0, 0}, {5, 0, 0}};

  // Only the state is cleared. Code that reads the command afterwards still finds the old points
  // and progress, so their presence does not mean that a move is waiting.
  actor.ResetCommand();

  EXPECT_EQ(actor.command.actor_state, ACTOR_STATE::NONE);
  EXPECT_EQ(actor.command.move_progress, 1);
  ASSERT_EQ(actor.command.dest_pos_list.size(), 2u);
  EXPECT_TRUE(SameVector(actor.command.dest_pos_list[1], {5, 0, 0}));
}

TEST(WorldActorTest, SetDestPositionCopiesThePathAndHeadsForTheProgress) {
  WorldActor actor;
  actor.Init();
  std::vector<Vector3> path{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};

  // The progress is an index into the path, so 2 selects the third point. The source is
  // overwritten right after the call to prove that the actor holds its own copy.
  actor.SetDestPosition(path, 2);
  path[2] = {9, 9, 9};

  EXPECT_EQ(actor.dest_pos_progress, 2);
  EXPECT_TRUE(SameVector(actor.dest_pos, {2, 0, 0}));
  ASSERT_EQ(actor.dest_pos_list.size(), 3u);
  EXPECT_TRUE(SameVector(actor.dest_pos_list[2], {2, 0, 0}));

  // A progress outside the path keeps the old target.
  actor.SetDestPosition(path, 3);
  // Index 3 is one past the end of three points. The path passed in now ends in {9, 9, 9}, so this
  // also shows that the target was not taken from the new path's last point.
  EXPECT_TRUE(SameVector(actor.dest_pos, {2, 0, 0}));
  actor.SetDestPosition(path, -1);
  EXPECT_TRUE(SameVector(actor.dest_pos, {2, 0, 0}));
}

TEST_F(PawnTest, AssemblyBindsActorRecordAndStateMachine) {
  EXPECT_EQ(pawn->user_id, 7);
  EXPECT_EQ(pawn->world_actor->id, 7);
  EXPECT_EQ(pawn->avatar.id, 3u);
  EXPECT_EQ(pawn->world_actor.get(), actor);
  // Both parts of the state machine point at the very actor the pawn owns, so replacing the pawn's
  // actor would mean binding them again.
  EXPECT_EQ(pawn->fsmActor.world_actor, actor);
  EXPECT_EQ(pawn->fsmControl.world_actor, actor);
  EXPECT_EQ(actor->actor_state, ACTOR_STATE::NONE);

  // The record is the caller's, not a copy: stat changes reach the actor.
  EXPECT_EQ(actor->actor_stat, stat);
  stat->curr_energy = 12;
  EXPECT_EQ(actor->actor_stat->curr_energy, 12);
}

TEST(WorldPawnTest, WithoutARecordTheActorKeepsItsFreshOne) {
  // Uses the shared factory with a null record; the 100 is the value Init gives, so the null did
  // not displace the actor's own record.
  const auto pawn = Shared::PawnFactory().CreateWorldPawn(1, 1, 1, Shared::GameTableManagerBase(), nullptr);
  ASSERT_NE(pawn->world_actor->actor_stat, nullptr);
  EXPECT_EQ(pawn->world_actor->actor_stat->curr_energy, 100);
}

TEST_F(PawnTest, PositionPropertiesWriteOneComponentOfTheActor) {
  actor->curr_pos = {1, 2, 3};

  // The components start out different and are set one at a time, so a setter that wrote to the
  // wrong one would show.
  pawn->set_pos_y(8);
  EXPECT_TRUE(SameVector(actor->curr_pos, {1, 8, 3}));
  pawn->set_pos_x(-4);
  pawn->set_pos_z(0.5f);
  EXPECT_TRUE(SameVector(actor->curr_pos, {-4, 8, 0.5f}));
  EXPECT_EQ(pawn->pos_x(), -4);
  EXPECT_EQ(pawn->pos_y(), 8);
  EXPECT_EQ(pawn->pos_z(), 0.5f);
  // Not through SetPosition: a presentation subclass is not told.
  EXPECT_EQ(actor->position_writes, 0);
}

// Only the form with the extra action steps the state machine.
TEST_F(PawnTest, ThePlainTickDoesNotStep) {
  // The command is accepted at once but only stored: the actor stays in NONE until a tick steps
  // the state machine.
  ASSERT_TRUE(Move({0, 0, 0}, {{0, 0, 0}, {10, 0, 0}}, 1));
  pawn->FrameUpdate(0.5f);
  EXPECT_EQ(actor->actor_state, ACTOR_STATE::NONE);
  EXPECT_EQ(stat->curr_energy, 50);

  // The overload decides, not the action: a null action still steps the machine and the waiting
  // move begins.
  pawn->FrameUpdate(0.5f, nullptr);
  EXPECT_EQ(actor->actor_state, ACTOR_STATE::MOVE);
}

}  // namespace
