/*
 * Describes the settings row for fish synthesis and the table that wraps it. The members store the
 * limits and prices, and Fields() gives each one its key in the order the row travels. The row
 * only carries these numbers; applying a limit or charging a price is left to the code that reads
 * it.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "src/net/field.h"
#include "src/net/messages/game_table_info_base.h"

namespace Shared {

// The fish-synthesis settings: the grade thresholds, the price of a synthesis
// and of minting a synthesized fish, and the limits of its parts.
struct config_fish_synthetic_spec {
  static constexpr std::string_view kTypeName = "config_fish_synthetic_spec";

  // The position in the list is the grade: with thresholds 10, 20 and 30, entry 1 means that the
  // second grade has threshold 20. The list may be absent or shorter than expected, so check both
  // before indexing.
  std::optional<std::vector<std::int32_t>> slot_available_value;  // fishing-stat threshold per grade, in grade order
  std::int16_t min_fish_slot = 0;
  std::int16_t max_fish_slot = 0;
  std::int16_t max_item_slot = 0;
  std::int32_t max_ratio = 0;
  // Names the goods only. The amount stored in nft_price_value belongs to minting, not to this
  // price.
  std::uint32_t price_type = 0;  // goods a synthesis is paid in
  // The part limits from here to lip_type_max are unsigned 16-bit values, so they hold 0 to 65535
  // and cannot use -1 to mean "no limit".
  std::uint16_t body_color_max = 0;
  std::uint16_t eye_max = 0;
  std::uint16_t lip_max = 0;
  std::uint16_t leg_max = 0;
  std::uint16_t cloth_max = 0;
  std::uint16_t accessory_1_max = 0;
  std::uint16_t accessory_2_max = 0;
  std::uint16_t eye_type_max = 0;
  std::uint16_t lip_type_max = 0;
  std::int32_t max_inven_count = 0;
  std::uint32_t nft_price_type = 0;  // goods the NFT minting is paid in
  // The amount that goes with nft_price_type; read the two together. It is 64 bits wide, so
  // storing it in a 32-bit integer could cut it off.
  std::int64_t nft_price_value = 0;
  std::uint16_t bg_color_max = 0;  // travels after the NFT price

  // Keep bg_color_max last in this list. Moving it up beside the other color limit would change
  // the order in which the row travels.
  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("slot_available_value", &config_fish_synthetic_spec::slot_available_value),
                                  Field("min_fish_slot", &config_fish_synthetic_spec::min_fish_slot),
                                  Field("max_fish_slot", &config_fish_synthetic_spec::max_fish_slot),
                                  Field("max_item_slot", &config_fish_synthetic_spec::max_item_slot),
                                  Field("max_ratio", &config_fish_synthetic_spec::max_ratio),
                                  Field("price_type", &config_fish_synthetic_spec::price_type),
                                  Field("body_color_max", &config_fish_synthetic_spec::body_color_max),
                                  Field("eye_max", &config_fish_synthetic_spec::eye_max),
                                  Field("lip_max", &config_fish_synthetic_spec::lip_max),
                                  Field("leg_max", &config_fish_synthetic_spec::leg_max),
                                  Field("cloth_max", &config_fish_synthetic_spec::cloth_max),
                                  Field("accessory_1_max", &config_fish_synthetic_spec::accessory_1_max),
                                  Field("accessory_2_max", &config_fish_synthetic_spec::accessory_2_max),
                                  Field("eye_type_max", &config_fish_synthetic_spec::eye_type_max),
                                  Field("lip_type_max", &config_fish_synthetic_spec::lip_type_max),
                                  Field("max_inven_count", &config_fish_synthetic_spec::max_inven_count),
                                  Field("nft_price_type", &config_fish_synthetic_spec::nft_price_type),
                                  Field("nft_price_value", &config_fish_synthetic_spec::nft_price_value),
                                  Field("bg_color_max", &config_fish_synthetic_spec::bg_color_max)};
  }
};

struct ConfigFishSyntheticTableInfo : GameTableInfo_Spec<config_fish_synthetic_spec> {
  static constexpr std::string_view kTypeName = "ConfigFishSyntheticTableInfo";
};

}  // namespace Shared
