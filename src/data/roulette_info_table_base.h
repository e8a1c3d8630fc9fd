/*
 * Indexes the roulette_info_spec rows by their index field, handing storage and lookup to
 * GameTableBase through the key mapper passed to its constructor.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/roulette_info_spec.h"

namespace Shared {

// The roulettes by index.
class Roulette_InfoTableBase : public GameTableBase<roulette_info_spec, std::uint32_t, roulette_info_spec> {
 public:
  Roulette_InfoTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&roulette_info_spec::index>, std::move(rows), table_version, group, owner, true) {}

  // Nothing here is derived from other rows.
  void TableJoin() override {}
};

}  // namespace Shared
