#pragma once

#include <cstdint>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/fish_synthetic_spec.h"

namespace Shared {

// The items that may go into a fish synthesis, by item id, with their price.
class FishSyntheticTableBase : public GameTableBase<fish_synthetic_spec, std::uint32_t, fish_synthetic_spec> {
 public:
  FishSyntheticTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&fish_synthetic_spec::item_id>, std::move(rows), table_version, group, owner, true) {}

  void TableJoin() override {}
};

}  // namespace Shared
