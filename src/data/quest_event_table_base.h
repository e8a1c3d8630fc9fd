#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "platform/engine/date_time.h"
#include "src/data/game_table_base.h"
#include "src/net/messages/quest_event_spec.h"

namespace Shared {

// The event-quest groups with their periods, one row per group.
class QuestEventTableBase : public GameTableBase<quest_event_spec, std::int32_t, quest_event_spec> {
 public:
  QuestEventTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&quest_event_spec::group_id>, std::move(rows), table_version, group, owner, true) {}

  void TableJoin() override {}

  // The end of the event period: that of the first row in table order,
  // whichever group it belongs to; none for an empty table.
  std::optional<engine::DateTime> GetEventEndAt() const {
    if (List().empty()) return std::nullopt;
    return List().front().end_at;
  }
};

}  // namespace Shared
