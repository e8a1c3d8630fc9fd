#include "src/fishing/ebike_assembly.h"

#include "src/fishing/ui_bike.h"
#include "src/fishing/ui_bike_ready.h"
#include "src/fishing/ui_bike_ui_score.h"
#include "src/ui/ui_templates.h"

namespace zarvo::vrell::Ui {

void EBikeAssembly::Assemble() {
  using zarvo::vrell::Common::Ui_Type;
  UiTemplates::RegisterUiScreen(Ui_Type::Ui_BikeGame, &UiBike::Build);
  UiTemplates::RegisterUiScreen(Ui_Type::Ui_BikeGameReady, &UiBikeReady::Build);
  UiTemplates::RegisterUiScreen(Ui_Type::Ui_BikeGameScore, &UiBikeUiScore::Build);
}

}  // namespace zarvo::vrell::Ui
