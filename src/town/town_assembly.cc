/*
 * Connects the town, house and yard to the rest of the client. Assemble fills the world's hooks,
 * registers the screen builders by type, wraps the world template so that its yard room gets an
 * editor, and creates the town controller. The "World" template has to be registered before this
 * runs, or no editor is added.
 */
#include "src/town/town_assembly.h"

#include <utility>

#include "platform/engine/game_object.h"
#include "platform/engine/object_template.h"
#include "platform/engine/transform.h"
#include "src/town/forecourt_manager.h"
#include "src/town/game_house.h"
#include "src/town/game_hud_full_map.h"
#include "src/town/game_town.h"
#include "src/town/ui_forecourt_hud.h"
#include "src/town/ui_town.h"
#include "src/town/ui_town_select.h"
#include "src/town/ui_yard_shop_main.h"
#include "src/ui/ui_templates.h"
#include "src/world/town_screens.h"

namespace zarvo::vrell::Ui {

namespace {

// The yard editor sits on the yard room of the world scene, which the world
// builds; every copy of that scene gets one.
void AddYardEditorToWorld() {
  auto& registry = engine::TemplateRegistry::Instance();
  const engine::ObjectTemplate* world = registry.Find("World");
  if (!world) return;
  // Works on a copy, and the old build function is captured by value, so nothing depends on the
  // registry's entry once the new one is registered.
  engine::ObjectTemplate withYard = *world;
  withYard.build = [build = world->build](engine::GameObject& root) {
    // The original build goes first, because the search below needs the finished scene.
    if (build) build(root);
    // A scene without this room is left as it is, and a room that already has an editor does not
    // get a second.
    if (engine::Transform* room = root.transform().Find("BuildingRoom/Forecourt/Forecourt");
        room && !room->gameObject().GetComponent<ForecourtManager>()) {
      ForecourtManager::Build(room->gameObject());
    }
  };
  registry.Register(std::move(withYard));
}

// What the world asks of the town map and the HUD's full map.
void InstallWorldHooks() {
  World::TownScreens::initTown = [] {
    // The hooks look inst up at each call, so they can be installed before the controller exists;
    // until then they do nothing.
    if (Game_Town::inst) Game_Town::inst->SetInit();
  };
  World::TownScreens::openTown = [](std::int32_t area) {
    if (Game_Town::inst) Game_Town::inst->OpenTown(area);
  };
  World::TownScreens::closeTown = [] {
    if (Game_Town::inst) Game_Town::inst->CloseTown();
  };
  World::TownScreens::refreshTileMap = [](std::int32_t area) {
    if (Game_Town::inst) Game_Town::inst->RefreshTileMap(area);
  };
  World::TownScreens::buildFullMap = [](engine::GameObject& fullMap) {
    Common::Game_Hud_FullMap::Build(fullMap).gameObject().SetActive(true);
  };
}

}  // namespace

void TownAssembly::Assemble() {
  InstallWorldHooks();
  UiTemplates::RegisterUiScreen(zarvo::vrell::Common::Ui_Type::Ui_Town, &Common::UITown::Build);
  UiTemplates::RegisterUiScreen(zarvo::vrell::Common::Ui_Type::Ui_House, &Game_House::Build);
  UiTemplates::RegisterUiScreen(zarvo::vrell::Common::Ui_Type::Ui_Town_Select_Map, &Ui_Town_Select::Build);
  UiTemplates::RegisterUiScreen(zarvo::vrell::Common::Ui_Type::UI_Forecourt_HUD, &UIForecourtHUD::Build);
  UiTemplates::RegisterUiScreen(zarvo::vrell::Common::Ui_Type::UI_YardShop_Main, &Common::UIYardShop_Main::Build);
  ForecourtManager::RegisterTemplates();
  AddYardEditorToWorld();
  // Creates only the hidden scene; the tile view gets its camera later, when the world calls
  // initTown.
  Game_Town::Build(engine::GameObject::Create("Game_Town"));
}

}  // namespace zarvo::vrell::Ui
