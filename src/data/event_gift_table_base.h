#pragma once

#include <cstdint>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/event_gift_spec.h"

namespace Shared {

// The gift bundles of the events, by id; a server table.
class EventGiftTableBase : public GameTableBase<event_gift_spec, std::uint32_t, event_gift_spec> {
 public:
  EventGiftTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&event_gift_spec::id>, std::move(rows), table_version, group, owner, false) {}

  void TableJoin() override {}
};

}  // namespace Shared
