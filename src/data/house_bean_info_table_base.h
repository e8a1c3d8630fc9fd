#pragma once

#include <cstdint>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/house_bean_info_spec.h"

namespace Shared {

// The seed kinds of the house farm by id, and by the id of their result once
// joined.
class House_Bean_InfoTableBase : public GameTableBase<house_bean_info_spec, std::uint32_t, house_bean_info_spec> {
 public:
  House_Bean_InfoTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&house_bean_info_spec::id>, std::move(rows), table_version, group, owner, true) {}

  // Rebuilds _result_map. Two seeds of the same result_id throw
  // std::invalid_argument and leave _result_map as it was.
  void TableJoin() override { _result_map = MapByKey<&house_bean_info_spec::result_id>(List()); }

  // result_id -> the seed whose result it is.
  MapType _result_map;
};

}  // namespace Shared
