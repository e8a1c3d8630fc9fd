/*
 * Checks how an actor's stats are derived from the skill, level and buff rows, both when they are
 * set and when they are reset. The fixture fills the client's table registry before each of its
 * tests and releases the singletons afterwards, so no rows carry over. The last test does without
 * the fixture and hands in an empty registry of its own.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "src/core/singleton.h"
#include "src/data/table_mgr.h"
#include "src/world/actor_manager.h"
#include "tests/world/stat_tables.h"

namespace {

using Shared::ActorManager;
using Shared::ActorStat;

class StatRulesTest : public ::testing::Test {
 protected:
  StatRulesTest() { world_test::RegisterStatTables(); }
  ~StatRulesTest() override { zarvo::vrell::Util::SingletonRegistry::ReleaseAll(); }

  // Bound before the constructor body registers the tables; it still sees them because they are
  // added to this same object.
  const Shared::GameTableManagerBase& registry = *zarvo::vrell::Table::TableMgr::Instance().game_table_mgr;
};

struct StatCase {
  std::uint16_t level;
  bool province_ticket;
  double max_energy;
  double base_speed;
  double curr_fishing;
};

// Skill rows found by type, plus the level's float weights untruncated, plus
// the province buff only with the ticket.
TEST_F(StatRulesTest, SetActorStatDerivesEveryValueFromTheSkillRowsTheLevelAndTheTicket) {
  // At level 3, speed is 5 + 0.5 = 5.5 and fishing 7 + 0.25 = 7.25; the ticket adds 1 and 2,
  // giving 6.5 and 9.25. The weight is written as double{4.9f} because the float widened to double
  // is not equal to 4.9.
  const std::vector<StatCase> cases = {
      {1, false, 100, 5, 7},
      {3, false, 100 + double{4.9f}, 5.5, 7.25},
      {3, true, 110 + double{4.9f}, 6.5, 9.25},
  };
  for (const StatCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " ticket " << c.province_ticket);
    ActorStat stat;
    stat.province_ticket = c.province_ticket;
    stat.curr_energy = 10;
    ActorManager::SetActorStat(registry, c.level, stat);
    EXPECT_EQ(stat.level, c.level);
    EXPECT_DOUBLE_EQ(stat.max_energy, c.max_energy);
    EXPECT_DOUBLE_EQ(stat.base_speed, c.base_speed);
    EXPECT_DOUBLE_EQ(stat.curr_speed, c.base_speed);
    EXPECT_DOUBLE_EQ(stat.curr_fishing, c.curr_fishing);
    EXPECT_EQ(stat.consume_energy, 2);
    EXPECT_EQ(stat.recover_energy, 3);
    EXPECT_EQ(stat.recover_energy_home, 4);
    EXPECT_EQ(stat.curr_energy, 10) << "the energy is kept";
  }
}

// Recomputing starts from the table values, so applying the rules twice does
// not stack the bonuses.
TEST_F(StatRulesTest, ApplyingTheRulesAgainDoesNotStackBonuses) {
  ActorStat stat;
  stat.province_ticket = true;
  ActorManager::SetActorStat(registry, 3, stat);
  ActorManager::SetActorStat(registry, 3, stat);
  EXPECT_DOUBLE_EQ(stat.max_energy, 110 + double{4.9f});
  EXPECT_DOUBLE_EQ(stat.base_speed, 6.5);
}

TEST_F(StatRulesTest, SetKeepsEnergyAboveTheNewMaximumWhileResetRefillsToIt) {
  ActorStat kept;
  kept.curr_energy = 500;
  ActorManager::SetActorStat(registry, 1, kept);
  EXPECT_EQ(kept.curr_energy, 500);

  // Covers energy below zero, within range and above the maximum.
  for (const double energy : {-20.0, 10.0, 500.0}) {
    ActorStat refilled;
    refilled.curr_energy = energy;
    ActorManager::ResetActorStat(registry, 3, refilled);
    EXPECT_DOUBLE_EQ(refilled.curr_energy, refilled.max_energy);
    EXPECT_DOUBLE_EQ(refilled.max_energy, 100 + double{4.9f});
    EXPECT_DOUBLE_EQ(refilled.curr_speed, 5.5);
  }
}

// An empty registry: the derived values stay, only the level and the speed
// copy change.
TEST(StatRulesWithoutTablesTest, MissingTablesLeaveTheValuesTheyWouldGive) {
  const Shared::GameTableManagerBase empty;
  ActorStat stat;
  stat.max_energy = 50;
  stat.base_speed = 4;
  stat.curr_energy = 20;
  stat.province_ticket = true;
  ActorManager::ResetActorStat(empty, 9, stat);
  EXPECT_EQ(stat.max_energy, 50);
  EXPECT_EQ(stat.curr_speed, 4);
  // Energy still goes from 20 to 50: the refill uses the maximum already in the stat.
  EXPECT_EQ(stat.curr_energy, 50);
  EXPECT_EQ(stat.level, 9);
}

}  // namespace
