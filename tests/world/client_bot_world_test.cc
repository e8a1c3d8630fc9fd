/*
 * Checks the client-side world that a bot runs in: its pawn, movement from server notifications,
 * path finding and the login tables. Most tests share a small square of walkable ground.
 * CreatePlayer comes first, since the pawn it returns is what StartMove steers and FrameUpdate
 * advances. The last test builds the town's field instead and compares the bots' wander table with
 * its ground.
 */
#include "src/world/client_bot_world.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/nav_mesh.h"
#include "platform/engine/object_template.h"
#include "src/net/user_client.h"
#include "src/data/client_table.h"
#include "src/data/table_mgr.h"
#include "src/world/world_actor_mgr.h"
#include "src/world/world_ground_form.h"
#include "src/world/world_ground_form_list.h"
#include "src/world/world_map_obj_mgr.h"
#include "src/world/world_templates.h"
#include "tests/world/pooled_world_fixture.h"
#include "tests/world/stat_tables.h"

namespace zarvo::vrell::World {
namespace {

using engine::Vector3;

// The pooled world on a walkable square from (0, 0, 0) to (20, 0, 20).
class ClientBotWorldTest : public world_test::PooledWorldTest {
 protected:
  ClientBotWorldTest() {
    world_test::RegisterStatTables();
    const std::vector<Vector3> square = {{0, 0, 0}, {20, 0, 0}, {20, 0, 20}, {0, 0, 20}};
    EXPECT_TRUE(engine::NavMesh::AddPolygon(square, 0));
    // The polygon gives paths a surface to run on, and this form enters the ground as walkable in
    // the world's list. Beyond 20 on x or z there is no ground at all.
    auto& ground = engine::GameObject::Create("Ground").AddComponent<GameManager::WorldGroundForm>();
    ground.mask = GameManager::NavLayerMask::Walkable;
    GameManager::WorldGroundFormList::Instance().ground_path_list.emplace_back(&ground);
    GameManager::WorldMapObjMgr::Instance().SetInit();
  }

  static Shared::Player_EnterNoti Entering(std::int64_t user_id) {
    Shared::Player_EnterNoti noti;
    noti.user_id = user_id;
    noti.avatar_id = 1;
    noti.pos_x = 2;
    noti.pos_z = 3;
    noti.actor_state = Shared::ACTOR_STATE::IDLE;
    return noti;
  }

  ClientBotWorld bots;
};

TEST_F(ClientBotWorldTest, ABotKeepsAPawnForItsOwnPlayerOnly) {
  // The second argument is the bot's own id. For another player the result is null and dic_player
  // gets no entry either, so nothing is left behind for players the bot does not control.
  EXPECT_EQ(bots.CreatePlayer(Entering(7), 1000), nullptr);
  EXPECT_TRUE(GameManager::WorldActorMgr::Instance().dic_player.empty());

  const auto pawn = bots.CreatePlayer(Entering(1000), 1000);
  ASSERT_NE(pawn, nullptr);
  EXPECT_EQ(pawn->position(), Vector3(2, 0, 3));
  EXPECT_FALSE(pawn->IsReturningHome());
  const auto& players = GameManager::WorldActorMgr::Instance().dic_player;
  ASSERT_EQ(players.count(1000), 1u);
  EXPECT_EQ(players.at(1000)->world_actor->actor_state, Shared::ACTOR_STATE::IDLE);

  Shared::Player_EnterNoti home = Entering(1001);
  // The returning state comes from the notification at creation; the second id keeps this pawn
  // apart from the first.
  home.actor_state = Shared::ACTOR_STATE::RETURN_HOME;
  EXPECT_TRUE(bots.CreatePlayer(home, 1001)->IsReturningHome());
}

TEST_F(ClientBotWorldTest, AMoveNotificationWalksThePawnAlongItsPath) {
  const auto pawn = bots.CreatePlayer(Entering(1000), 1000);
  Shared::Player_MoveNoti move;
  move.user_id = 1000;
  move.pos_x = 2;
  move.pos_z = 3;
  // The three lists are parallel: the same index in each makes one point, here (2, 0, 3) and (12,
  // 0, 3).
  move.move_pos_x_list = std::vector<float>{2, 12};
  move.move_pos_y_list = std::vector<float>{0, 0};
  move.move_pos_z_list = std::vector<float>{3, 3};
  move.move_progress = 1;  // heading for the second point
  bots.StartMove(*pawn, move, 1000);
  for (int step = 0; step < 20; ++step) pawn->FrameUpdate(0.1f);
  // Two seconds of frames have passed. Asking for just over half a unit keeps the check
  // independent of the pawn's exact speed.
  EXPECT_GT(pawn->position().x, 2.5f) << "the pawn walks toward x 12";
  EXPECT_FLOAT_EQ(pawn->position().z, 3.0f);

  // Someone else's move leaves the pawn where it is.
  const Vector3 at = pawn->position();
  move.user_id = 7;
  // This path leads back to x 0, so following it would lower x. The pawn may still be walking its
  // first path, which is why the check allows x to grow.
  move.move_pos_x_list = std::vector<float>{at.x, 0};
  bots.StartMove(*pawn, move, 1000);
  for (int step = 0; step < 5; ++step) pawn->FrameUpdate(0.1f);
  EXPECT_GE(pawn->position().x, at.x);
}

TEST_F(ClientBotWorldTest, PathsRunOnTheWorldsGroundAndNowhereElse) {
  const auto path = bots.CalculatePath({1, 0, 1}, {18, 0, 18});
  ASSERT_TRUE(path);
  ASSERT_GE(path->size(), 2u);
  EXPECT_EQ(path->back(), Vector3(18, 0, 18));
  // The goal lies outside the square, and the result is then empty instead of a path to the
  // nearest edge.
  EXPECT_FALSE(bots.CalculatePath({1, 0, 1}, {60, 0, 60}));
}

TEST_F(ClientBotWorldTest, TheLoginTablesGoToTheTableManager) {
  Shared::GameTableAll set;
  set.config_table.emplace().spec.emplace();
  bots.SetGameTableAllUpdate(set);
  EXPECT_NE(Table::TableMgr::Instance().game_table_mgr->Get<Table::ConfigTable>(), nullptr);
}

// The load-test bots wander over the town's field as players do: every point
// of their table is on its walkable ground, and the table reaches near each
// of the ground's edges, so a thousand bots do not crowd one corner of it.
class BotWanderTableTest : public testing::WorldTest {};

TEST_F(BotWanderTableTest, ThePointsLieOnTheFieldsGroundAndSpreadOverIt) {
  // This fixture does not add the small square used above, so the ground sampled here comes from
  // the World template. Registration has to precede the lookup.
  WorldTemplates::Register();
  const engine::ObjectTemplate* field = engine::TemplateRegistry::Instance().Find("World");
  ASSERT_NE(field, nullptr);
  field->build(engine::GameObject::Create("World"));

  const auto on_ground = [](const Vector3& at) {
    engine::NavMeshHit hit;
    return engine::NavMesh::SamplePosition(at, hit, 0.5f, engine::NavMesh::AllAreas);
  };
  const auto& table = UserClient::ran_pos;
  Vector3 low(1e9f, 0, 1e9f);
  Vector3 high(-1e9f, 0, -1e9f);
  // The table is a flat run of x, y, z values. The i + 2 test leaves out an incomplete triple at
  // the end, and i / 3 in the message is the point's number.
  for (std::size_t i = 0; i + 2 < table.size(); i += 3) {
    const Vector3 point(static_cast<float>(table[i]), static_cast<float>(table[i + 1]),
                        static_cast<float>(table[i + 2]));
    ASSERT_TRUE(on_ground(point)) << "point " << i / 3;
    low = Vector3(std::min(low.x, point.x), 0, std::min(low.z, point.z));
    high = Vector3(std::max(high.x, point.x), 0, std::max(high.z, point.z));
  }
  // Twenty units past the table on each side is off the ground.
  const Vector3 middle((low.x + high.x) / 2, 0, (low.z + high.z) / 2);
  // Each probe leaves the table's range on one axis and stays in the middle of the other. If x ran
  // from -30 to 50, the probes would stand at x -50 and 70. Ground found there would mean that the
  // table stops well short of that edge.
  for (const Vector3& beyond : {Vector3(low.x - 20, 0, middle.z), Vector3(high.x + 20, 0, middle.z),
                                Vector3(middle.x, 0, low.z - 20), Vector3(middle.x, 0, high.z + 20)}) {
    EXPECT_FALSE(on_ground(beyond)) << beyond.x << ", " << beyond.z;
  }
}

}  // namespace
}  // namespace zarvo::vrell::World
