#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "src/data/game_table_base.h"
#include "src/net/messages/event_info_spec.h"

namespace Shared {

// The dated events, by id taken as a signed number, and once joined by id and
// kind.
class EventInfoTableBase : public GameTableBase<event_info_spec, std::int32_t, event_info_spec> {
 public:
  EventInfoTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapById, std::move(rows), table_version, group, owner, true) {}

  // Rebuilds event_infos from the rows; of rows with the same id and kind the
  // first is kept.
  void TableJoin() override {
    event_infos.clear();
    for (const event_info_spec& row : List()) event_infos.try_emplace({row.id, row.event_type}, &row);
  }

  std::map<std::pair<std::uint32_t, eEventType>, const event_info_spec*> event_infos;

 private:
  // Every id under its first row. An id may stand for events of different
  // kinds, which event_infos tells apart, so a repeat does not fail the load.
  static MapType MapById(const std::vector<event_info_spec>& rows) {
    MapType map;
    map.reserve(rows.size());
    for (const event_info_spec& row : rows) map.try_emplace(static_cast<std::int32_t>(row.id), &row);
    return map;
  }
};

}  // namespace Shared
