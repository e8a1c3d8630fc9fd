/*
 * Keys the unit grade rows by their one-byte grade, leaving the rest to the generic table base.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/unit_grade_spec.h"

namespace Shared {

// The unit grades, by grade; a server table.
class UnitGradeTableBase : public GameTableBase<unit_grade_spec, std::uint8_t, unit_grade_spec> {
 public:
  UnitGradeTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&unit_grade_spec::grade>, std::move(rows), table_version, group, owner, true) {}

  // This table keeps no groups or links of its own, so there is nothing to build.
  void TableJoin() override {}
};

}  // namespace Shared
