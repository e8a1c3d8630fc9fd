/*
 * Connects the fishing code to the world and the UI by filling their hooks and registering
 * builders for screens and part models. Assemble itself opens no screen: the lambdas stored here
 * run later, when their hooks are called. Those that need a screen look up the UI root at that
 * moment and do nothing when there is none.
 */
#include "src/fishing/fishing_assembly.h"

#include <memory>
#include <string>

#include "platform/engine/material.h"
#include "platform/engine/object_template.h"
#include "platform/engine/renderer.h"

#include "src/fishing/fishing_form.h"
#include "src/fishing/pop_fish_sell.h"
#include "src/fishing/ui_agro_fishery_center.h"
#include "src/fishing/ui_fish_ranking.h"
#include "src/fishing/ui_fish_synthetic_3d.h"
#include "src/fishing/ui_fish_synthetic_main.h"
#include "src/fishing/ui_fish_tournament.h"
#include "src/fishing/ui_fishing_hole.h"
#include "src/fishing/world_system_fishing_spot.h"
#include "src/ui/ui_root.h"
#include "src/ui/ui_templates.h"
#include "src/world/game_state_world.h"
#include "src/world/game_world.h"
#include "src/world/world_system.h"
#include "src/world/world_templates.h"

namespace zarvo::vrell::Fishing {

namespace {

// The synthetic fish's part models that the shipped parts list names: a piece
// with a material of its own, re-textured per fish.
void RegisterSyntheticPartTemplates() {
  // Each registered lambda owns its name as a std::string, which also lets "M_" + name
  // concatenate: NFT_Leg_1 gets a material named M_NFT_Leg_1. The material is created inside the
  // lambda, so each built piece has one of its own.
  for (const char* name : {"NFT_Leg_1", "NFT_Leg_2", "NFT_Cloth_1", "NFT_Cloth_2", "NFT_Hat_1"}) {
    engine::TemplateRegistry::Instance().Register({name, [name = std::string(name)](engine::GameObject& root) {
      root.AddComponent<engine::MeshRenderer>().set_sharedMaterial(std::make_shared<engine::Material>("M_" + name));
    }});
  }
}

}  // namespace

void FishingAssembly::Assemble() {
  // The return type is spelled out because a lambda without it would return the form by value, not
  // a reference to the component on the spot.
  World::WorldTemplates::addFishingSpotForm = [](engine::GameObject& spot) -> World::StaticForm& {
    return spot.AddComponent<World::FishingForm>();
  };
  RegisterSyntheticPartTemplates();
  using zarvo::vrell::Common::Ui_Type;
  Ui::UiTemplates::RegisterUiScreen(Ui_Type::UI_FishingHole, &Ui::Common::UIFishingHole::Build);
  Ui::UiTemplates::RegisterUiScreen(Ui_Type::UI_AgroFisheryCenter, &Ui::Common::UIAgroFisheryCenter::Build);
  Ui::UiTemplates::RegisterUiScreen(Ui_Type::UI_Pop_FishSell, &Ui::Common::PopFishSell::Build);
  Ui::UiTemplates::RegisterUiScreen(Ui_Type::UI_FishTournament, &Ui::Common::UIFishTournament::Build);
  Ui::UiTemplates::RegisterUiScreen(Ui_Type::UI_FishRanking, &Ui::Common::UIFishRanking::Build);
  World::Game_World::initFisheryCenter = [](std::uint32_t building_id) {
    // Tested on each call, since the hook stays installed whether or not a UI exists.
    if (!Ui::UiRoot::inst) return;
    if (auto* center = Ui::UiRoot::inst->UiGet<Ui::Common::UIAgroFisheryCenter>(Ui_Type::UI_AgroFisheryCenter)) {
      center->InitCenterDatas(building_id);
    }
  };
  Ui::UiTemplates::RegisterUiScreen(Ui_Type::UI_Fish_Synthetic, &Ui::Common::UIFishSynthetic_Main::Build);
  Ui::UiTemplates::RegisterUiScreen(Ui_Type::UI_Fish_Synthetic_Pass, &Ui::Common::UIFishSynthetic_Pass::Build);
  Ui::UiTemplates::RegisterUiScreen(Ui_Type::UI_Fish_Synthetic_3D, &Ui::Common::UIFishSynthetic3D::Build);
  // The main and pass screens are fetched with UiGet and skipped if that gives null. Every other
  // screen type falls to the last branch, which opens the 3D view, so a new type needs its own
  // branch before it.
  World::Game_World::initFishSynthetic = [](Ui_Type screen, const brenn::system::CommandInfo& cmd) {
    Ui::UiRoot* ui = Ui::UiRoot::inst.get();
    if (ui == nullptr) return;
    if (screen == Ui_Type::UI_Fish_Synthetic) {
      if (auto* main = ui->UiGet<Ui::Common::UIFishSynthetic_Main>(screen)) main->InitData();
    } else if (screen == Ui_Type::UI_Fish_Synthetic_Pass) {
      if (auto* pass = ui->UiGet<Ui::Common::UIFishSynthetic_Pass>(screen)) pass->OpenPass();
    } else if (auto* view = ui->UiOpen<Ui::Common::UIFishSynthetic3D>(screen)) {
      view->SetCommandInfo(cmd);
      view->Open3dPopup(nullptr);
    }
  };
  // Both ids are plain 32-bit numbers, so swapping them would still compile; the order is object
  // first, building second.
  World::WorldSystem::sendFishEnter = [](std::uint32_t obj_id, std::uint32_t building_id) {
    World::WorldSystem_FishingSpot().SendFishEnter(obj_id, building_id);
  };
  GameManager::GameStateWorld::onOwnFishingEnd = [](Shared::Fishing_EndNoti& noti) {
    if (!Ui::UiRoot::inst) return;
    // Without a hole screen to take it, the result goes no further from here.
    if (auto* hole = Ui::UiRoot::inst->UiGet<Ui::Common::UIFishingHole>(Ui_Type::UI_FishingHole)) {
      hole->SetResultData(noti);
    }
  };
}

}  // namespace zarvo::vrell::Fishing
