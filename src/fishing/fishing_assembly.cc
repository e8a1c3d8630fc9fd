#include "src/fishing/fishing_assembly.h"

#include "src/fishing/pop_fish_sell.h"
#include "src/fishing/ui_agro_fishery_center.h"
#include "src/fishing/ui_fish_ranking.h"
#include "src/fishing/ui_fish_tournament.h"
#include "src/fishing/ui_fishing_hole.h"
#include "src/fishing/world_system_fishing_spot.h"
#include "src/ui/ui_root.h"
#include "src/ui/ui_templates.h"
#include "src/world/game_state_world.h"
#include "src/world/game_world.h"
#include "src/world/world_system.h"

namespace zarvo::vrell::Fishing {

void FishingAssembly::Assemble() {
  using zarvo::vrell::Common::Ui_Type;
  Ui::UiTemplates::RegisterUiScreen(Ui_Type::UI_FishingHole, &Ui::Common::UIFishingHole::Build);
  Ui::UiTemplates::RegisterUiScreen(Ui_Type::UI_AgroFisheryCenter, &Ui::Common::UIAgroFisheryCenter::Build);
  Ui::UiTemplates::RegisterUiScreen(Ui_Type::UI_Pop_FishSell, &Ui::Common::PopFishSell::Build);
  Ui::UiTemplates::RegisterUiScreen(Ui_Type::UI_FishTournament, &Ui::Common::UIFishTournament::Build);
  Ui::UiTemplates::RegisterUiScreen(Ui_Type::UI_FishRanking, &Ui::Common::UIFishRanking::Build);
  World::Game_World::initFisheryCenter = [](std::uint32_t building_id) {
    if (!Ui::UiRoot::inst) return;
    if (auto* center = Ui::UiRoot::inst->UiGet<Ui::Common::UIAgroFisheryCenter>(Ui_Type::UI_AgroFisheryCenter)) {
      center->InitCenterDatas(building_id);
    }
  };
  World::WorldSystem::sendFishEnter = [](std::uint32_t obj_id, std::uint32_t building_id) {
    World::WorldSystem_FishingSpot().SendFishEnter(obj_id, building_id);
  };
  GameManager::GameStateWorld::onOwnFishingEnd = [](Shared::Fishing_EndNoti& noti) {
    if (!Ui::UiRoot::inst) return;
    if (auto* hole = Ui::UiRoot::inst->UiGet<Ui::Common::UIFishingHole>(Ui_Type::UI_FishingHole)) {
      hole->SetResultData(noti);
    }
  };
}

}  // namespace zarvo::vrell::Fishing
