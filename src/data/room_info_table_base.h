#pragma once

#include <cstdint>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/room_info_spec.h"

namespace Shared {

// The rooms, by id: a building's room kind is TryGet(room_id)->type.
class RoomInfoTableBase : public GameTableBase<room_info_spec, std::uint32_t, room_info_spec> {
 public:
  RoomInfoTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&room_info_spec::id>, std::move(rows), table_version, group, owner, true) {}

  void TableJoin() override {}
};

}  // namespace Shared
