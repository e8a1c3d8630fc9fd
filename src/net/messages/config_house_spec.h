/*
 * Describes the row of house and yard settings and the table that wraps it. Each member is a plain
 * integer that starts at 0, and Fields() ties it to its key.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>

#include "src/net/field.h"
#include "src/net/messages/game_table_info_base.h"

namespace Shared {

// The house and yard settings. The client decodes the row with the table set
// and reads none of it.
struct config_house_spec {
  static constexpr std::string_view kTypeName = "config_house_spec";

  // The yard has a minimum for x and y but no matching maximum here; the upper limit that follows
  // is a level, not a size.
  std::int16_t front_yard_min_x = 0;
  std::int16_t front_yard_min_y = 0;
  std::int16_t front_yard_max_level = 0;
  // The three invite and block settings are 32-bit, while the values around them are signed 16-bit
  // and stop at 32767.
  std::int32_t invite_msg_expire_minute = 0;
  std::int32_t invite_msg_max = 0;
  std::int32_t user_block_max = 0;
  // Ground and home each have their own x and y base, so a change to one pair leaves the other as
  // it was.
  std::int16_t ground_cell_x_base = 0;
  std::int16_t ground_cell_y_base = 0;
  std::int16_t home_cell_x_base = 0;
  std::int16_t home_cell_y_base = 0;
  std::int16_t max_harvest_ratio = 0;

  // Each key repeats its member's name as text, so renaming a member does not rename the key.
  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("front_yard_min_x", &config_house_spec::front_yard_min_x),
                                  Field("front_yard_min_y", &config_house_spec::front_yard_min_y),
                                  Field("front_yard_max_level", &config_house_spec::front_yard_max_level),
                                  Field("invite_msg_expire_minute", &config_house_spec::invite_msg_expire_minute),
                                  Field("invite_msg_max", &config_house_spec::invite_msg_max),
                                  Field("user_block_max", &config_house_spec::user_block_max),
                                  Field("ground_cell_x_base", &config_house_spec::ground_cell_x_base),
                                  Field("ground_cell_y_base", &config_house_spec::ground_cell_y_base),
                                  Field("home_cell_x_base", &config_house_spec::home_cell_x_base),
                                  Field("home_cell_y_base", &config_house_spec::home_cell_y_base),
                                  Field("max_harvest_ratio", &config_house_spec::max_harvest_ratio)};
  }
};

struct ConfigHouseTableInfo : GameTableInfo_Spec<config_house_spec> {
  static constexpr std::string_view kTypeName = "ConfigHouseTableInfo";
};

}  // namespace Shared
