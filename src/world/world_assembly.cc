#include "src/world/world_assembly.h"

#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/video_player.h"
#include "src/core/hierarchy_mgr.h"
#include "src/world/game_state_world.h"
#include "src/world/game_world.h"

namespace zarvo::vrell::World {

void WorldAssembly::Assemble() {
  system::HierarchyMgr::Instance().objStateWorld->AddComponent<GameManager::GameStateWorld>();

  engine::GameObject& camera = engine::GameObject::Create("Main Camera");
  camera.set_tag("MainCamera");
  camera.AddComponent<engine::Camera>();

  auto& world = engine::GameObject::Create("Game_World").AddComponent<Game_World>();
  auto& player = engine::GameObject::Create("AdYoutube", &world.transform()).AddComponent<engine::VideoPlayer>();
  player.set_playOnAwake(false);
  world._adYoutubeCtr = &player;
  player.loopPointReached.Add([target = engine::Handle<Game_World>(&world)](engine::VideoPlayer&) {
    if (target) target->OnFinishYoutube();
  });
  // Takes the main camera and puts the player away until a video plays.
  world.SetInit();
}

}  // namespace zarvo::vrell::World
