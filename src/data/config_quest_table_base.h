#pragma once

#include <cstdint>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/config_quest_spec.h"

namespace Shared {

// The quest-man limits and the identity card's NFT window; one row.
class ConfigQuestTableBase : public GameConstTableBase<config_quest_spec> {
 public:
  ConfigQuestTableBase(Row row, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameConstTableBase(std::move(row), table_version, group, owner, true) {}

  void TableJoin() override {}
};

}  // namespace Shared
