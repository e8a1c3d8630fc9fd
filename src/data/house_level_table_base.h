#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/data/number_set_text.h"
#include "src/net/messages/house_level_spec.h"

namespace Shared {

// The house decoration levels by level, with each level's buff numbers once
// joined.
class House_LevelTableBase : public GameTableBase<house_level_spec, std::int32_t, house_level_spec> {
 public:
  House_LevelTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&house_level_spec::level>, std::move(rows), table_version, group, owner, true) {}

  // Rebuilds _buff_ids from each row's buff text. A missing or malformed text
  // throws std::invalid_argument and leaves _buff_ids as it was.
  void TableJoin() override { _buff_ids = NumberSetsByKey<&house_level_spec::level, &house_level_spec::buff>(List()); }

  // level -> the house_buff_spec numbers of that level.
  std::unordered_map<std::int32_t, NumberSet> _buff_ids;
};

}  // namespace Shared
