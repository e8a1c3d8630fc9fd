#pragma once

#include <cstdint>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/map_item_ratio_spec.h"

namespace Shared {

// The item reappearance rules by section number alone, so one section number
// serves one area only. Shared with the servers; the login reply does not
// carry it.
class MapItemRatioTableBase : public GameTableBase<map_item_ratio_spec, std::uint8_t, map_item_ratio_spec> {
 public:
  MapItemRatioTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&map_item_ratio_spec::section_no>, std::move(rows), table_version, group, owner,
                      false) {}

  void TableJoin() override {}
};

}  // namespace Shared
