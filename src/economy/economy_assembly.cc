#include "src/economy/economy_assembly.h"

#include "src/economy/ui_exchange.h"
#include "src/economy/ui_inventory.h"
#include "src/ui/ui_templates.h"

namespace zarvo::vrell::Ui {

void EconomyAssembly::Assemble() {
  using zarvo::vrell::Common::Ui_Type;
  UiTemplates::RegisterUiScreen(Ui_Type::Ui_Inven, &Common::UIInventory::Build);
  // The three sale screens share one template; each opens for its own item.
  UiTemplates::RegisterUiScreen(Ui_Type::Ui_Store_Trash, &Common::UIExchange::Build);
  UiTemplates::RegisterUiScreen(Ui_Type::UI_Trade, &Common::UITrade::Build);
}

}  // namespace zarvo::vrell::Ui
