#pragma once

#include <string_view>

#include "src/net/messages/game_table_info_base.h"
#include "src/net/messages/town_strip.h"

namespace Shared {

// One strip of common land. Its id is carried but keys nothing.
struct common_land_spec : TownStrip {
  static constexpr std::string_view kTypeName = "common_land_spec";
};

struct CommonLandTableInfo : GameTableInfo_List<common_land_spec> {
  static constexpr std::string_view kTypeName = "CommonLandTableInfo";
};

}  // namespace Shared
