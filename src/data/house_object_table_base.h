#pragma once

#include <cstdint>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/house_object_spec.h"

namespace Shared {

// The objects that can be placed in the yard or the home, by id; the yard shop
// lists them.
class House_ObjectTableBase : public GameTableBase<house_object_spec, std::uint32_t, house_object_spec> {
 public:
  House_ObjectTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&house_object_spec::id>, std::move(rows), table_version, group, owner, true) {}

  void TableJoin() override {}
};

}  // namespace Shared
