/*
 * Counts a tap under the row's id, then opens the pop-up with the row; OnTouchAction has already
 * checked that one is set.
 */
#include "src/world/build_bank_ads.h"

#include <any>

#include "src/analytics/ad_brix_manager.h"

namespace zarvo::vrell::World {

void Build_Bank_Ads::TouchAction() {
  auto& analytics = GameManager::AdBrixManager::Instance();
  analytics.SendClickBanner(_vqObjectData->id);
  analytics.SendClickBannerOnce(_vqObjectData->id);
  OpenVqAdsDetail(std::any(*_vqObjectData));
}

}  // namespace zarvo::vrell::World
