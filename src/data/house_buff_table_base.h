#pragma once

#include <cstdint>
#include <unordered_map>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/data/number_set_text.h"
#include "src/net/messages/house_buff_spec.h"

namespace Shared {

// The house buffs by number, with each buff's parameters once joined.
class House_BuffTableBase : public GameTableBase<house_buff_spec, std::int32_t, house_buff_spec> {
 public:
  House_BuffTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&house_buff_spec::no>, std::move(rows), table_version, group, owner, true) {}

  // Rebuilds _param_info from each row's param text. A missing or malformed
  // text throws std::invalid_argument and leaves _param_info as it was.
  void TableJoin() override { _param_info = NumberSetsByKey<&house_buff_spec::no, &house_buff_spec::param>(List()); }

  // buff number -> its parameters.
  std::unordered_map<std::int32_t, NumberSet> _param_info;
};

}  // namespace Shared
