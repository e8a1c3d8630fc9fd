/*
 * Builds the world's scene objects in code and joins them by handing out pointers: the camera
 * control goes to the world state and to the touch input, the video player to Game_World. The rest
 * is hooks, namely templates registered by type or name and callbacks stored on PlayerData,
 * through which data changes reach the HUD. Each of those callbacks looks its target up again when
 * it runs, so the HUD may come and go after the install.
 */
#include "src/world/world_assembly.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_template.h"
#include "platform/engine/video_player.h"
#include "platform/ui/rect_transform.h"
#include "src/core/hierarchy_mgr.h"
#include "src/data/player_data.h"
#include "src/ui/pop_effect.h"
#include "src/ui/ui_root.h"
#include "src/ui/ui_root_3d.h"
#include "src/ui/ui_templates.h"
#include "src/world/account_screens.h"
#include "src/world/chat_line.h"
#include "src/world/game_hud.h"
#include "src/world/game_hud_item_target.h"
#include "src/world/game_state_world.h"
#include "src/world/game_world.h"
#include "src/world/input_helper.h"
#include "src/world/input_mgr_base.h"
#include "src/world/ui_photo_mode.h"
#include "src/world/ui_youtube_count.h"
#include "src/world/world_actor_mgr.h"
#include "src/world/world_system.h"
#include "src/world/world_templates.h"

namespace zarvo::vrell::World {

namespace {

// The HUD, when it has been made.
Ui::Game_Hud* Hud() {
  // Null without a UI root, so a data change that arrives before the UI exists passes without
  // effect.
  return Ui::UiRoot::inst ? Ui::UiRoot::inst->UiGet<Ui::Game_Hud>(Common::Ui_Type::Ui_MainHud) : nullptr;
}

void RegisterUiTemplate(std::string name, std::function<void(engine::GameObject&)> build) {
  engine::ObjectTemplate objectTemplate(std::move(name), std::move(build));
  // A factory, not one shared object: each call yields a new RectTransform, so objects made from
  // the template are laid out as UI elements.
  objectTemplate.transform = [] { return std::make_unique<engine::ui::RectTransform>(); };
  engine::TemplateRegistry::Instance().Register(std::move(objectTemplate));
}

}  // namespace

void WorldAssembly::Assemble() {
  auto& state = system::HierarchyMgr::Instance().objStateWorld->AddComponent<GameManager::GameStateWorld>();
  WorldTemplates::Register();

  // The follow camera: the rig, and the main camera as its child.
  engine::GameObject& rig = engine::GameObject::Create("CameraControl");
  engine::GameObject& camera = engine::GameObject::Create("Main Camera", &rig.transform());
  camera.set_tag("MainCamera");
  auto& control = rig.AddComponent<CameraControl>();
  control._cameraObject = &camera;
  control._camera = &camera.AddComponent<engine::Camera>();
  // The same control is given to the touch input below, so the state's room changes and the
  // player's touches act on one camera.
  state.cam_ctrl = &control;

  // Touch play: the world's touch input drives this camera.
  engine::GameObject& input = engine::GameObject::Create("InputMgr");
  input.AddComponent<system::InputHelper>();
  auto& touches = input.AddComponent<system::InputMgrBase>();
  touches.bKeyboaard = false;
  touches._cameraController = &control;

  auto& world = engine::GameObject::Create("Game_World").AddComponent<Game_World>();
  auto& player = engine::GameObject::Create("AdYoutube", &world.transform()).AddComponent<engine::VideoPlayer>();
  // Playback has to wait for an explicit start; otherwise the player would begin by itself as its
  // object wakes.
  player.set_playOnAwake(false);
  world._adYoutubeCtr = &player;
  // The handlers keep a Handle instead of the reference. Once Game_World is destroyed the handle
  // tests false, and a late playback event does nothing.
  player.loopPointReached.Add([target = engine::Handle<Game_World>(&world)](engine::VideoPlayer&) {
    if (target) target->OnFinishYoutube();
  });
  player.started.Add([target = engine::Handle<Game_World>(&world)](engine::VideoPlayer&) {
    if (target) target->VideoStart();
  });
  // Takes the main camera and puts the player away until a video plays.
  world.SetInit();

  // The world's logic listens on the bus from the start, in every state.
  (void)WorldSystem::Instance();
  Ui::UiTemplates::RegisterUiScreen(Common::Ui_Type::Ui_YoutubeCount, &Ui::UIYoutubeCount::Build);
  Ui::UiTemplates::RegisterUiScreen(Common::Ui_Type::UI_PhotoMode, &Ui::Common::UIPhotoMode::Build);

  // Both steps store templates and callbacks and touch no HUD instance, so the HUD need not have
  // been made yet.
  InstallHud();
  InstallLevelUp();
}

void WorldAssembly::InstallHud() {
  Ui::UiTemplates::RegisterUiScreen(Common::Ui_Type::Ui_MainHud, &Ui::Game_Hud::Build);
  RegisterUiTemplate(std::string(Common::UiSystemData::CHAT_LIME_PATH), &Ui::ChatLine::Build);
  RegisterUiTemplate(Ui::UiRoot3D::kTargetIconAsset, &Ui::Game_Hud_ItemTarget::Build);
  // Plain assignment: installing again replaces the callback instead of stacking a second redraw.
  Player::PlayerData::Instance().refreshGoods = [] {
    if (Ui::Game_Hud* hud = Hud()) hud->ChangeGoods();
  };
  // The HUD keeps its friend dots while closed: they are set whether it shows or not.
  Player::PlayerData::Instance().activationFriendReddot = [](bool on) {
    if (Ui::Game_Hud::inst) Ui::Game_Hud::inst->ActivationFriendReddot(on);
  };
  Player::PlayerData::Instance().setFriendChatReddot = [](bool on) {
    if (Ui::Game_Hud::inst) Ui::Game_Hud::inst->SetFriendChatReddot(on);
  };
}

void WorldAssembly::InstallLevelUp() {
  auto& player = Player::PlayerData::Instance();
  Ui::Common::PopEffect::SetLevelEnergySource([](std::uint8_t level) {
    const auto& data = Player::PlayerData::Instance();
    // Read when the source is asked, not at install time. For level 5 the pair is GetEnergy(0) and
    // GetEnergy(5).
    return Ui::Common::PopEffect::LevelEnergy{data.GetEnergy(0), data.GetEnergy(level)};
  });
  player.showLevelUp = [](std::uint8_t level) {
    if (!Ui::UiRoot::inst) return;
    // The avatar still holds the level it leaves.
    const Shared::AvatarData* avatar = Player::PlayerData::Instance().GetMyAvatar();
    // A rise from 4 to 5 gives base 4 and level 5. Without an avatar both are 5.
    const std::uint8_t base = avatar ? avatar->level : level;
    // The HUD takes the new level when the player confirms the panel.
    if (auto* pop = Ui::UiRoot::inst->GetOpenUi<Ui::Common::PopEffect>(Common::Ui_Type::Ui_Effect_Popup)) {
      // Confirming happens later, so the callback copies the level and looks the HUD up again; a
      // HUD that is gone by then is skipped.
      pop->SetLvUpData(level, [level] {
        if (Ui::Game_Hud* hud = Hud()) {
          hud->ChangeExp(level, true);
          hud->ChangeLv(level);
        }
      });
    }
    // Runs even when the pop-up did not open, but not without a UI root, which returned above.
    if (AccountScreens::showLevelUp) AccountScreens::showLevelUp(base, level);
  };
  player.refreshExp = [] {
    // No new level to hand over here: 0 with false, against the level with true in the confirm
    // step.
    if (Ui::Game_Hud* hud = Hud()) hud->ChangeExp(0, false);
  };
  player.refreshActorLevel = [](std::int64_t user_id, std::uint8_t level) {
    GameManager::WorldActorMgr::Instance().RefreshActorLv(user_id, level);
  };
}

}  // namespace zarvo::vrell::World
