/*
 * Describes one row of a grade table and the table type built on that row. The row is plain data:
 * its only function, Fields(), pairs each key string with a pointer to the member holding the
 * value, so generic code can walk a row without naming its members. The table type hands the row
 * to GameTableInfo_List and adds just a type name.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "src/net/field.h"
#include "src/net/messages/game_table_info_base.h"
#include "src/net/messages/shared_enums.h"

namespace Shared {

// One unit grade, keyed by grade, with the three costs of the next grade up;
// a server table that no message carries.
struct unit_grade_spec {
  static constexpr std::string_view kTypeName = "unit_grade_spec";

  std::uint8_t grade = 0;
  std::int32_t enhance_rate = 0;
  // A cost is three members sharing a number: type, id and amount. A new row starts with each type
  // at None and zeros beside it.
  eCostType grade_up_cost_1_type = eCostType::None;
  std::int32_t grade_up_cost_1_id = 0;
  std::int32_t grade_up_cost_1_amount = 0;
  eCostType grade_up_cost_2_type = eCostType::None;
  std::int32_t grade_up_cost_2_id = 0;
  std::int32_t grade_up_cost_2_amount = 0;
  eCostType grade_up_cost_3_type = eCostType::None;
  std::int32_t grade_up_cost_3_id = 0;
  std::int32_t grade_up_cost_3_amount = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    using S = unit_grade_spec;
    // Keys are spelled by hand, so renaming a member leaves its key as it was. A member added
    // above but not here is missing from the list.
    return MessagePack::FieldList{Field("grade", &S::grade),
                                  Field("enhance_rate", &S::enhance_rate),
                                  Field("grade_up_cost_1_type", &S::grade_up_cost_1_type),
                                  Field("grade_up_cost_1_id", &S::grade_up_cost_1_id),
                                  Field("grade_up_cost_1_amount", &S::grade_up_cost_1_amount),
                                  Field("grade_up_cost_2_type", &S::grade_up_cost_2_type),
                                  Field("grade_up_cost_2_id", &S::grade_up_cost_2_id),
                                  Field("grade_up_cost_2_amount", &S::grade_up_cost_2_amount),
                                  Field("grade_up_cost_3_type", &S::grade_up_cost_3_type),
                                  Field("grade_up_cost_3_id", &S::grade_up_cost_3_id),
                                  Field("grade_up_cost_3_amount", &S::grade_up_cost_3_amount)};
  }
};

struct UnitGradeTableInfo : GameTableInfo_List<unit_grade_spec> {
  static constexpr std::string_view kTypeName = "UnitGradeTableInfo";
};

}  // namespace Shared
