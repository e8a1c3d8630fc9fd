#pragma once

#include <cstdint>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/fishing_play_spec.h"

namespace Shared {

// The play patterns of the fishing tap game, by pattern number; a server table.
class FishingPlayTableBase : public GameTableBase<fishing_play_spec, std::int32_t, fishing_play_spec> {
 public:
  FishingPlayTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&fishing_play_spec::fishing_no>, std::move(rows), table_version, group, owner, false) {}

  void TableJoin() override {}
};

}  // namespace Shared
