#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "src/net/field.h"
#include "src/net/messages/game_table_info_base.h"
#include "src/net/messages/shared_enums.h"

namespace Shared {

// The store entry of one house object, keyed by buy_id. The three cost
// lists are parallel, entry i of each being one price; so are the three sell
// lists, for selling back.
struct house_store_spec {
  static constexpr std::string_view kTypeName = "house_store_spec";

  std::uint32_t buy_id = 0;
  std::int32_t bundle = 0;
  std::optional<std::string> color;
  std::optional<std::vector<eCostType>> cost_type;
  std::optional<std::vector<std::uint32_t>> cost_id;
  std::optional<std::vector<std::int64_t>> cost_price;
  std::optional<std::vector<eCostType>> sell_type;
  std::optional<std::vector<std::uint32_t>> sell_id;
  std::optional<std::vector<std::int64_t>> sell_price;
  std::uint16_t buy_level = 0;  // the level needed to buy
  std::int64_t max_count = 0;
  std::uint8_t sell_possible = 0;  // 1 when it can be sold back

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{
        Field("buy_id", &house_store_spec::buy_id),         Field("bundle", &house_store_spec::bundle),
        Field("color", &house_store_spec::color),           Field("cost_type", &house_store_spec::cost_type),
        Field("cost_id", &house_store_spec::cost_id),       Field("cost_price", &house_store_spec::cost_price),
        Field("sell_type", &house_store_spec::sell_type),   Field("sell_id", &house_store_spec::sell_id),
        Field("sell_price", &house_store_spec::sell_price), Field("buy_level", &house_store_spec::buy_level),
        Field("max_count", &house_store_spec::max_count),   Field("sell_possible", &house_store_spec::sell_possible)};
  }
};

struct HouseStoreTableInfo : GameTableInfo_List<house_store_spec> {
  static constexpr std::string_view kTypeName = "HouseStoreTableInfo";
};

}  // namespace Shared
