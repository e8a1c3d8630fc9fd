// The world's fixed step with many remote players walking: the state steps
// every actor and places its visual and nameplate. Prints the step as a share
// of a 16.7 ms frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "platform/engine/animator.h"
#include "platform/engine/animator_controller.h"
#include "platform/engine/asset_bundle.h"
#include "platform/engine/asset_bundle_writer.h"
#include "platform/engine/collider.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/nav_mesh_agent.h"
#include "platform/engine/object_template.h"
#include "src/core/game_state_mgr.h"
#include "src/core/hierarchy_mgr.h"
#include "src/core/singleton.h"
#include "src/data/player_data.h"
#include "src/world/actor_form.h"
#include "src/world/actor_form_ui.h"
#include "src/world/char_ani_process.h"
#include "src/world/collision_model_base.h"
#include "src/world/game_state_world.h"
#include "src/world/world_actor_mgr.h"
#include "tests/world/stat_tables.h"

namespace {

namespace World = zarvo::vrell::World;
using zarvo::vrell::GameManager::WorldActorMgr;

constexpr float kFixedStep = 0.02f;
// One frame at 60 per second, about 0.0167 s; the divisor for the share reported at the end.
constexpr double kFrameSeconds = 1.0 / 60;

// Builder handed to the "Character_1" template. It gives the object its animator, animation list,
// agent, collider, collision volume and form.
void BuildAvatar(engine::GameObject& root) {
  auto controller = std::make_shared<engine::AnimatorController>();
  // These state names are the same texts as in list_ani below; change both together, so that the
  // animation entries still name states the controller has.
  for (const char* state : {"Idle", "Walk"}) controller->states.push_back({state});
  root.AddComponent<engine::Animator>().set_runtimeAnimatorController(controller);
  root.AddComponent<World::CharAniProcess>().list_ani = {{World::ActorAni::IDLE, World::TranType::NONE, "Idle"},
                                                         {World::ActorAni::WALK, World::TranType::NONE, "Walk"}};
  root.AddComponent<engine::NavMeshAgent>();
  root.AddComponent<engine::CapsuleCollider>().set_isTrigger(true);
  // The form keeps a plain pointer to this component. Both sit on the same object, so the pointer
  // does not reach outside it.
  auto& volume = root.AddComponent<World::CollisionModel>();
  volume.coll_form_type = World::CollFormType::Player;
  root.AddComponent<World::ActorForm>().collsion_model = &volume;
}

// Builder of the "WorldActorUI" template. Profile and bubble are created as children of the
// plate's own object, and the component gets pointers to them.
void BuildNameplate(engine::GameObject& root) {
  auto& ui = root.AddComponent<World::ActorFormUI>();
  ui._objProfile = &engine::GameObject::Create("Profile", &root.transform());
  ui._objBubble = &engine::GameObject::Create("Bubble", &root.transform());
}

// A zig-zag of `corners` points 5 apart, starting at (x, 0, 0).
Shared::Player_MoveNoti LongWalk(std::int64_t user_id, float x, int corners) {
  Shared::Player_MoveNoti walk;
  walk.user_id = user_id;
  walk.pos_x = x;
  // x alternates between two values while z grows by 5, giving (x, 0, 0), (x+5, 0, 5), (x, 0, 10).
  // A leg is therefore about 7.07 long, and 400 corners make a path of some 2820 units.
  for (int i = 0; i < corners; ++i) {
    walk.move_pos_x_list->push_back(x + (i % 2 == 0 ? 0.0f : 5.0f));
    walk.move_pos_y_list->push_back(0);
    walk.move_pos_z_list->push_back(5.0f * static_cast<float>(i));
  }
  walk.move_progress = 1;
  return walk;
}

void BM_WorldTick(benchmark::State& state) {
  const auto count = static_cast<std::int64_t>(state.range(0));
  {
    // The engine lives in this inner block, so it is destroyed before the singletons are released
    // after the block.
    engine::Engine engine;
    engine::TemplateRegistry::Instance().Register(engine::ObjectTemplate("Character_1", &BuildAvatar));
    engine::TemplateRegistry::Instance().Register(engine::ObjectTemplate("WorldActorUI", &BuildNameplate));
    engine::AssetBundleWriter writer("world_tick_bench");
    // The bundle carries the templates by name, and the names are the ones registered just above.
    writer.Add(engine::TemplateAsset("Character_1"));
    writer.Add(engine::TemplateAsset("WorldActorUI"));
    if (!engine::AssetBundle::LoadFromMemory(writer.Finish())) {
      state.SkipWithError("the bench's bundle did not load");
      return;
    }
    world_test::RegisterStatTables();
    engine::GameObject& root = engine::GameObject::Create("objStateWorld");
    zarvo::vrell::system::HierarchyMgr::Instance().objStateWorld = &root;
    auto& world = root.AddComponent<zarvo::vrell::GameManager::GameStateWorld>();
    zarvo::vrell::GameManager::GameStateMgr::Instance().game_state = zarvo::vrell::GameManager::STATE_WORLD;
    // Matches user_id 1 in the loop below, which makes that player the local one.
    zarvo::vrell::Player::PlayerData::Instance().id = 1;

    // The local player stands; the others walk for the whole run.
    for (std::int64_t user_id = 1; user_id <= count + 1; ++user_id) {
      Shared::Player_EnterNoti noti;
      noti.user_id = user_id;
      noti.avatar_id = 1;
      noti.actor_stat.emplace().level = 1;
      // Start positions repeat after 50 ids, from x = 0 to 98 in steps of 2, so players 51 and 101
      // both start at x = 2.
      noti.pos_x = static_cast<float>(user_id % 50) * 2;
      zarvo::vrell::GameManager::GameStateWorld::OnPlayer_EnterNoti(noti);
      if (user_id == 1) continue;
      // The path has to outlast the run: 2000 steps of 0.02 s are 40 s of walking, which 2820
      // units cover up to a speed of about 70 units per second.
      Shared::Player_MoveNoti walk = LongWalk(user_id, noti.pos_x, 400);
      zarvo::vrell::GameManager::GameStateWorld::OnPlayer_MoveNoti(walk);
    }
    // One untimed step after all players have entered, so work the engine does on its first pass
    // stays out of the measurement.
    engine.Tick(kFixedStep);

    double seconds = 0;
    for (auto _ : state) {
      const auto start = std::chrono::steady_clock::now();
      // Only the world state's update lies between the two clock readings; the engine's own Tick
      // is not part of the figure.
      world.StateUpdate(kFixedStep);
      seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double tick = seconds / static_cast<double>(state.iterations());
    std::int64_t walking = 0;
    for (const auto& [user_id, pawn] : WorldActorMgr::Instance().dic_player) {
      walking += pawn->world_actor->actor_state == Shared::ACTOR_STATE::MOVE;
    }
    // An actor that arrived early would make the later steps cheaper and the figure too good, so
    // the run counts only if all the remote players are still moving after the last step.
    if (walking != count) state.SkipWithError("not every remote player walked the whole run");
    state.counters["tick_us"] = tick * 1e6;
    // A step of 0.001 s gives 0.06 here and 6.0% in the line printed below.
    state.counters["share_of_16_7ms_frame"] = tick / kFrameSeconds;
    std::printf("world tick with %lld walking players: %.1f us, %.1f%% of a 16.7 ms frame\n",
                static_cast<long long>(count), tick * 1e6, 100 * tick / kFrameSeconds);
    // Clears the actors while the engine and the loaded bundles still exist; the bundles go next,
    // then the engine at the end of the block.
    WorldActorMgr::Instance().ResetObject();
    engine::AssetBundle::UnloadAllAssetBundles(true);
  }
  zarvo::vrell::Util::SingletonRegistry::ReleaseAll();
}

// The iteration count is fixed so the library cannot lengthen the run past the end of the walk.
// Raising it, or kFixedStep, calls for more corners in LongWalk.
BENCHMARK(BM_WorldTick)->Arg(500)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
