#include "src/town/town_assembly.h"

#include "platform/engine/game_object.h"
#include "src/town/game_town.h"
#include "src/town/ui_town.h"
#include "src/ui/ui_templates.h"

namespace zarvo::vrell::Ui {

void TownAssembly::Assemble() {
  UiTemplates::RegisterUiScreen(zarvo::vrell::Common::Ui_Type::Ui_Town, &Common::UITown::Build);
  Game_Town::Build(engine::GameObject::Create("Game_Town"));
}

}  // namespace zarvo::vrell::Ui
