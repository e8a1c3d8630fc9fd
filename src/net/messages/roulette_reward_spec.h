#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "src/net/field.h"
#include "src/net/messages/game_table_info_base.h"
#include "src/net/messages/shared_enums.h"

namespace Shared {

// One prize of a roulette, keyed by index. The servers draw a roulette's
// prize by ratio among the rows of that roulette.
struct roulette_reward_spec {
  static constexpr std::string_view kTypeName = "roulette_reward_spec";

  std::uint32_t index = 0;
  std::uint32_t roulette_id = 0;
  eGiftType item_type = eGiftType::None;
  std::uint32_t item_id = 0;  // an item or goods id, by item_type
  std::uint32_t quantity = 0;
  std::int32_t ratio = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{
        Field("index", &roulette_reward_spec::index),         Field("roulette_id", &roulette_reward_spec::roulette_id),
        Field("item_type", &roulette_reward_spec::item_type), Field("item_id", &roulette_reward_spec::item_id),
        Field("quantity", &roulette_reward_spec::quantity),   Field("ratio", &roulette_reward_spec::ratio)};
  }
};

struct RouletteRewardTableInfo : GameTableInfo_List<roulette_reward_spec> {
  static constexpr std::string_view kTypeName = "RouletteRewardTableInfo";
};

}  // namespace Shared
