/*
 * Describes a row that gives a span of levels its costs, and the table type made from such rows.
 * Fields() is static and constexpr, so the key-to-member list exists without a row; a row is
 * needed only when a member pointer is applied to it.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "src/net/field.h"
#include "src/net/messages/game_table_info_base.h"
#include "src/net/messages/shared_enums.h"

namespace Shared {

// The level range of one unit tier, keyed by tier, with the two costs of a
// level up; a server table that no message carries. Nothing checks that
// level_start is below level_end.
struct unit_level_spec {
  static constexpr std::string_view kTypeName = "unit_level_spec";

  std::uint8_t tier = 0;
  // Both bounds are 8 bits wide, 0 to 255. A std::uint8_t counter going past 255 wraps to 0, so a
  // loop that includes an end of 255 needs a wider counter.
  std::uint8_t level_start = 0;
  std::uint8_t level_end = 0;
  std::int32_t enhance_rate = 0;
  eCostType level_up_cost_1_type = eCostType::None;
  std::int32_t level_up_cost_1_id = 0;
  // Totals over many levels can outgrow 32 bits: 50,000,000 for each of 50 levels is
  // 2,500,000,000, above the limit of 2,147,483,647.
  std::int32_t level_up_cost_1_amount = 0;
  eCostType level_up_cost_2_type = eCostType::None;
  std::int32_t level_up_cost_2_id = 0;
  std::int32_t level_up_cost_2_amount = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    using S = unit_level_spec;
    return MessagePack::FieldList{Field("tier", &S::tier),
                                  Field("level_start", &S::level_start),
                                  Field("level_end", &S::level_end),
                                  Field("enhance_rate", &S::enhance_rate),
                                  Field("level_up_cost_1_type", &S::level_up_cost_1_type),
                                  Field("level_up_cost_1_id", &S::level_up_cost_1_id),
                                  Field("level_up_cost_1_amount", &S::level_up_cost_1_amount),
                                  Field("level_up_cost_2_type", &S::level_up_cost_2_type),
                                  Field("level_up_cost_2_id", &S::level_up_cost_2_id),
                                  Field("level_up_cost_2_amount", &S::level_up_cost_2_amount)};
  }
};

struct UnitLevelTableInfo : GameTableInfo_List<unit_level_spec> {
  static constexpr std::string_view kTypeName = "UnitLevelTableInfo";
};

}  // namespace Shared
