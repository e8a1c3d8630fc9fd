#include "src/world/world_assembly.h"

#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/video_player.h"
#include "src/core/hierarchy_mgr.h"
#include "src/data/player_data.h"
#include "src/ui/pop_effect.h"
#include "src/ui/ui_root.h"
#include "src/world/game_state_world.h"
#include "src/world/game_world.h"
#include "src/world/world_actor_mgr.h"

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

  InstallLevelUp();
}

void WorldAssembly::InstallLevelUp() {
  auto& player = Player::PlayerData::Instance();
  Ui::Common::PopEffect::SetLevelEnergySource([](std::uint8_t level) {
    const auto& data = Player::PlayerData::Instance();
    return Ui::Common::PopEffect::LevelEnergy{data.GetEnergy(0), data.GetEnergy(level)};
  });
  player.showLevelUp = [](std::uint8_t level) {
    if (!Ui::UiRoot::inst) return;
    // The HUD takes the new level when the player confirms the panel.
    if (auto* pop = Ui::UiRoot::inst->GetOpenUi<Ui::Common::PopEffect>(Common::Ui_Type::Ui_Effect_Popup)) {
      pop->SetLvUpData(level, [] {});
    }
  };
  player.refreshActorLevel = [](std::int64_t user_id, std::uint8_t level) {
    GameManager::WorldActorMgr::Instance().RefreshActorLv(user_id, level);
  };
}

}  // namespace zarvo::vrell::World
