#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "src/net/field.h"
#include "src/net/messages/game_table_info_base.h"
#include "src/net/messages/shared_enums.h"

namespace Shared {

// The price of one unit of an item, keyed by item_id. The client goes by
// cost_id alone; cost_type is the servers'.
struct item_price_spec {
  static constexpr std::string_view kTypeName = "item_price_spec";

  std::uint16_t no = 0;
  std::uint32_t item_id = 0;
  std::int64_t price = 0;
  eCostType cost_type = eCostType::None;
  std::uint32_t cost_id = 0;  // the goods paid or earned

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("no", &item_price_spec::no), Field("item_id", &item_price_spec::item_id),
                                  Field("price", &item_price_spec::price),
                                  Field("cost_type", &item_price_spec::cost_type),
                                  Field("cost_id", &item_price_spec::cost_id)};
  }
};

struct ItemPriceTableInfo : GameTableInfo_List<item_price_spec> {
  static constexpr std::string_view kTypeName = "ItemPriceTableInfo";
};

}  // namespace Shared
