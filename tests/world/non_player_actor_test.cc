/*
 * Checks small world types that need no scene: an item's stored fields and pickup range, an
 * actor's reset, a queue that sorts only on request, and a seeded random source. The tests share
 * no state, since each builds its own objects.
 */
#include <gtest/gtest.h>

#include <vector>

#include "src/world/pawn_factory.h"
#include "src/world/priority_queue.h"
#include "src/world/random_share_object.h"
#include "tests/world/actor_fixture.h"

namespace {

using Shared::Vector3;
using world_test::SameVector;

TEST(NCPawnTest, CreateItemStoresEveryArgumentAndPicksUpUpToTheRadiusEdge) {
  const auto item = Shared::PawnFactory().CreateItem(500, 2, 1, 3, 4, 5, 6, {1, 2, 3});
  EXPECT_EQ(item->item_id, 500u);
  EXPECT_EQ(item->regen_index, 2);
  EXPECT_EQ(item->area, 3);
  EXPECT_EQ(item->section, 4);
  EXPECT_EQ(item->sector_x, 5);
  EXPECT_EQ(item->sector_y, 6);
  EXPECT_EQ(item->nc_actor, nullptr);
  // The item stands at (1, 2, 3) with the third argument, 1, as its radius. A point at x = 2 is
  // exactly 1 away and still counts; x = 2.01 does not.
  EXPECT_TRUE(item->CheckPickup({2, 2, 3}));
  EXPECT_FALSE(item->CheckPickup({2.01f, 2, 3}));

  item->set_pos_y(8);
  EXPECT_TRUE(SameVector(item->pos(), {1, 8, 3}));
}

TEST(NCActorTest, InitGivesAFreshCommandAndTheItemSpeed) {
  Shared::NCActor actor;
  actor.command.actor_state = Shared::ACTOR_STATE::MOVE;
  actor.curr_pos = {1, 1, 1};
  actor.Init();
  EXPECT_EQ(actor.command.actor_state, Shared::ACTOR_STATE::NONE);
  EXPECT_TRUE(SameVector(actor.curr_pos, {0, 0, 0}));
  EXPECT_EQ(actor.speed, 6);

  actor.SetDestPosition(std::vector<Vector3>{{0, 0, 0}, {4, 0, 0}}, 1);
  EXPECT_TRUE(SameVector(actor.dest_pos, {4, 0, 0}));
}

TEST(PriorityQueueTest, KeepsPushOrderUntilSortedAndFindsByEquality) {
  Shared::PriorityQueue<int> queue;
  EXPECT_EQ(queue.First(), nullptr);
  queue.Push(5);
  queue.Push(1);
  queue.Push(3);
  // 5 was pushed first, so it leads although 1 is smaller; nothing is reordered before Sort.
  EXPECT_EQ(*queue.First(), 5);
  EXPECT_EQ(queue.FindIndex(9), -1);
  std::int32_t index = -1;
  EXPECT_TRUE(queue.Contains(3, index));
  EXPECT_EQ(index, 2);

  queue.Sort();
  EXPECT_EQ(queue.nodes, (std::vector<int>{1, 3, 5}));
  queue.Remove(3);
  EXPECT_EQ(queue.Length(), 2);
  EXPECT_FALSE(queue.Contains(3));
}

TEST(RandomShareObjectTest, TheSameSeedRepeatsAndASharedGeneratorIsOneSequence) {
  Shared::RandomShareObject a(7), b(7);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(a.Next(100), b.Next(100));

  auto generator = std::make_shared<Shared::RandomShareObject::Generator>(7);
  Shared::RandomShareObject first(generator), second(generator);
  Shared::RandomShareObject alone(7);
  // Braced initialisers are evaluated left to right, so first draws before second and the order
  // matches alone's two draws.
  const std::vector<std::int32_t> shared_draws{first.Next(), second.Next()};
  const std::vector<std::int32_t> single_draws{alone.Next(), alone.Next()};
  EXPECT_EQ(shared_draws, single_draws);

  for (int i = 0; i < 100; ++i) {
    // The lower bound can be drawn, the upper cannot: -3 to 3.
    const std::int32_t value = a.Next(-3, 4);
    EXPECT_GE(value, -3);
    EXPECT_LT(value, 4);
    const double real = a.NextDouble();
    EXPECT_GE(real, 0);
    EXPECT_LT(real, 1);
  }
}

}  // namespace
