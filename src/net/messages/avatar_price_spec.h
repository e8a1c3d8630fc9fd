#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "src/net/field.h"
#include "src/net/messages/game_table_info_base.h"
#include "src/net/messages/shared_enums.h"

namespace Shared {

// The price of one avatar, keyed by avatar_id. The three cost lists are
// parallel: entry i of each describes one cost.
struct avatar_price_spec {
  static constexpr std::string_view kTypeName = "avatar_price_spec";

  std::uint16_t no = 0;
  std::uint32_t avatar_id = 0;
  std::optional<std::vector<std::int64_t>> cost;
  std::optional<std::vector<eCostType>> cost_type;
  std::optional<std::vector<std::uint32_t>> cost_id;  // goods ids
  std::uint8_t special = 0;                           // 1 for a special avatar

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{
        Field("no", &avatar_price_spec::no),           Field("avatar_id", &avatar_price_spec::avatar_id),
        Field("cost", &avatar_price_spec::cost),       Field("cost_type", &avatar_price_spec::cost_type),
        Field("cost_id", &avatar_price_spec::cost_id), Field("special", &avatar_price_spec::special)};
  }
};

struct AvatarPriceTableInfo : GameTableInfo_List<avatar_price_spec> {
  static constexpr std::string_view kTypeName = "AvatarPriceTableInfo";
};

}  // namespace Shared
