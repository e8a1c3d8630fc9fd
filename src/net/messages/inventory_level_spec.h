#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "src/net/field.h"
#include "src/net/messages/game_table_info_base.h"
#include "src/net/messages/shared_enums.h"

namespace Shared {

// One bag level, keyed by level: the bag size at that level, in storage
// units, and the price of reaching it from the level below.
struct inventory_level_spec {
  static constexpr std::string_view kTypeName = "inventory_level_spec";

  std::uint8_t level = 0;
  std::uint16_t size = 0;
  std::int64_t cost = 0;
  eCostType cost_type = eCostType::None;
  std::uint32_t cost_id = 0;  // the goods paid

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{
        Field("level", &inventory_level_spec::level), Field("size", &inventory_level_spec::size),
        Field("cost", &inventory_level_spec::cost), Field("cost_type", &inventory_level_spec::cost_type),
        Field("cost_id", &inventory_level_spec::cost_id)};
  }
};

struct InventoryLevelTableInfo : GameTableInfo_List<inventory_level_spec> {
  static constexpr std::string_view kTypeName = "InventoryLevelTableInfo";
};

}  // namespace Shared
