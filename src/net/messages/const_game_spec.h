#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>

#include "src/net/field.h"
#include "src/net/messages/game_table_info_base.h"

namespace Shared {

// The game-wide constants shared with the servers. The client decodes the row
// with the table set and reads none of it.
struct const_game_spec {
  static constexpr std::string_view kTypeName = "const_game_spec";

  std::int32_t rand_max = 0;
  std::int16_t world_width = 0;
  std::int16_t world_height = 0;
  std::uint8_t player_city_size_x = 0;
  std::uint8_t player_city_size_y = 0;
  std::int32_t visible_area_width = 0;
  std::int32_t visible_area_height = 0;
  std::int32_t officer_growth_point_id = 0;
  std::uint16_t gold_id = 0;
  std::uint16_t cash_gold_id = 0;
  std::int32_t make_blueprint_count_max = 0;
  std::uint8_t stat_value_max = 0;
  std::uint8_t search_officer_max = 0;
  std::uint8_t default_medal_upgrade_material_count = 0;
  std::int16_t officer_exp_point_id = 0;
  std::int16_t research_unit_max = 0;
  std::uint8_t outgoing_slot_limit = 0;
  std::uint8_t outgoing_location_limit = 0;
  bool unit_location_front_is_low = false;
  float job_cancel_return_resource_factor = 0;
  float outgoing_officer_unit_slot_limit = 0;
  std::uint8_t unit_deck_count_limit = 0;
  std::int32_t unit_deck_name_len = 0;
  std::int32_t pixels_per_tile_length = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{
        Field("rand_max", &const_game_spec::rand_max),
        Field("world_width", &const_game_spec::world_width),
        Field("world_height", &const_game_spec::world_height),
        Field("player_city_size_x", &const_game_spec::player_city_size_x),
        Field("player_city_size_y", &const_game_spec::player_city_size_y),
        Field("visible_area_width", &const_game_spec::visible_area_width),
        Field("visible_area_height", &const_game_spec::visible_area_height),
        Field("officer_growth_point_id", &const_game_spec::officer_growth_point_id),
        Field("gold_id", &const_game_spec::gold_id),
        Field("cash_gold_id", &const_game_spec::cash_gold_id),
        Field("make_blueprint_count_max", &const_game_spec::make_blueprint_count_max),
        Field("stat_value_max", &const_game_spec::stat_value_max),
        Field("search_officer_max", &const_game_spec::search_officer_max),
        Field("default_medal_upgrade_material_count", &const_game_spec::default_medal_upgrade_material_count),
        Field("officer_exp_point_id", &const_game_spec::officer_exp_point_id),
        Field("research_unit_max", &const_game_spec::research_unit_max),
        Field("outgoing_slot_limit", &const_game_spec::outgoing_slot_limit),
        Field("outgoing_location_limit", &const_game_spec::outgoing_location_limit),
        Field("unit_location_front_is_low", &const_game_spec::unit_location_front_is_low),
        Field("job_cancel_return_resource_factor", &const_game_spec::job_cancel_return_resource_factor),
        Field("outgoing_officer_unit_slot_limit", &const_game_spec::outgoing_officer_unit_slot_limit),
        Field("unit_deck_count_limit", &const_game_spec::unit_deck_count_limit),
        Field("unit_deck_name_len", &const_game_spec::unit_deck_name_len),
        Field("pixels_per_tile_length", &const_game_spec::pixels_per_tile_length)};
  }
};

struct ConstGameTableInfo : GameTableInfo_Spec<const_game_spec> {
  static constexpr std::string_view kTypeName = "ConstGameTableInfo";
};

}  // namespace Shared
