/*
 * Sets the slow-motion factor from the settings, or to full speed when there are none.
 */
#include "src/fishing/ui_bike_child_base.h"

#include "src/data/table_mgr.h"

namespace zarvo::vrell::Ui {

void UiBikeChildBase::OnSpeedDown() {
  const auto& settings = Table::TableMgr::Instance().bikeGameData;
  fNowSlowSpeed = settings ? settings->BikeDataCharacterSlowTime : 1.0f;
}

}  // namespace zarvo::vrell::Ui
