/*
 * Describes the row that gives the tile grid size of each town area, and the table that wraps it.
 * Each area has an x and a y member, and Fields() lists them area by area under keys that carry
 * the area number.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>

#include "src/net/field.h"
#include "src/net/messages/game_table_info_base.h"

namespace Shared {

// The size of each town area's tile grid: area N has x from 0 to
// area_N_max_x - 1 and y from 0 to area_N_max_y - 1. The client's town has
// areas 0 to 7.
struct config_town_spec {
  static constexpr std::string_view kTypeName = "config_town_spec";

  // A count, not the last index: with 40 here, x runs from 0 to 39, so the bounds test is x <
  // area_0_max_x. A size of 0 leaves the area without a tile. On common platforms max - 1 is
  // computed as int and then gives -1, not 65535.
  std::uint16_t area_0_max_x = 0;
  std::uint16_t area_0_max_y = 0;
  std::uint16_t area_1_max_x = 0;
  std::uint16_t area_1_max_y = 0;
  std::uint16_t area_2_max_x = 0;
  std::uint16_t area_2_max_y = 0;
  std::uint16_t area_3_max_x = 0;
  std::uint16_t area_3_max_y = 0;
  std::uint16_t area_4_max_x = 0;
  std::uint16_t area_4_max_y = 0;
  std::uint16_t area_5_max_x = 0;
  std::uint16_t area_5_max_y = 0;
  std::uint16_t area_6_max_x = 0;
  std::uint16_t area_6_max_y = 0;
  std::uint16_t area_7_max_x = 0;
  std::uint16_t area_7_max_y = 0;
  // Area 8 has a size in the row although the client's town ends at area 7, so the number of pairs
  // here is not the number of client areas.
  std::uint16_t area_8_max_x = 0;
  std::uint16_t area_8_max_y = 0;

  // There is no lookup by area number; code that has one must choose the matching pair itself.
  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{
        Field("area_0_max_x", &config_town_spec::area_0_max_x), Field("area_0_max_y", &config_town_spec::area_0_max_y),
        Field("area_1_max_x", &config_town_spec::area_1_max_x), Field("area_1_max_y", &config_town_spec::area_1_max_y),
        Field("area_2_max_x", &config_town_spec::area_2_max_x), Field("area_2_max_y", &config_town_spec::area_2_max_y),
        Field("area_3_max_x", &config_town_spec::area_3_max_x), Field("area_3_max_y", &config_town_spec::area_3_max_y),
        Field("area_4_max_x", &config_town_spec::area_4_max_x), Field("area_4_max_y", &config_town_spec::area_4_max_y),
        Field("area_5_max_x", &config_town_spec::area_5_max_x), Field("area_5_max_y", &config_town_spec::area_5_max_y),
        Field("area_6_max_x", &config_town_spec::area_6_max_x), Field("area_6_max_y", &config_town_spec::area_6_max_y),
        Field("area_7_max_x", &config_town_spec::area_7_max_x), Field("area_7_max_y", &config_town_spec::area_7_max_y),
        Field("area_8_max_x", &config_town_spec::area_8_max_x), Field("area_8_max_y", &config_town_spec::area_8_max_y)};
  }
};

struct ConfigTownTableInfo : GameTableInfo_Spec<config_town_spec> {
  static constexpr std::string_view kTypeName = "ConfigTownTableInfo";
};

}  // namespace Shared
