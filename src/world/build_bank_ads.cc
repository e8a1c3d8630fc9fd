#include "src/world/build_bank_ads.h"

#include <any>

namespace zarvo::vrell::World {

void Build_Bank_Ads::TouchAction() { OpenVqAdsDetail(std::any(*_vqObjectData)); }

}  // namespace zarvo::vrell::World
