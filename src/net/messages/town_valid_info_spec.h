#pragma once

#include <string_view>

#include "src/net/messages/game_table_info_base.h"
#include "src/net/messages/town_strip.h"

namespace Shared {

// One strip of parcels that players can buy, keyed by id.
struct town_valid_info_spec : TownStrip {
  static constexpr std::string_view kTypeName = "town_valid_info_spec";
};

struct TownValidInfoTableInfo : GameTableInfo_List<town_valid_info_spec> {
  static constexpr std::string_view kTypeName = "TownValidInfoTableInfo";
};

}  // namespace Shared
