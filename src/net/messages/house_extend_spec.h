/*
 * Describes a yard extension row and its table. Each of the two prices is spread over three
 * members that share a suffix, and Fields() lists the members under their serialized names in
 * declaration order.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "src/net/field.h"
#include "src/net/messages/game_table_info_base.h"
#include "src/net/messages/shared_enums.h"

namespace Shared {

// One yard extension step, keyed by the decoration level it belongs to, with
// its two prices.
struct house_extend_spec {
  static constexpr std::string_view kTypeName = "house_extend_spec";

  // Eight bits unsigned, so it runs from 0 to 255. house_level_spec keeps its level in 32 bits, so
  // converting from there can lose bits.
  std::uint8_t deco_level = 0;
  std::int16_t farm_quantity = 0;  // number of farm plots
  // cost_1, cost_type_1 and cost_id_1 form one price; mixing suffixes would pair an amount with
  // the type or id of the other price.
  std::int64_t cost_1 = 0;
  eCostType cost_type_1 = eCostType::None;
  std::uint32_t cost_id_1 = 0;
  std::int64_t cost_2 = 0;
  eCostType cost_type_2 = eCostType::None;
  std::uint32_t cost_id_2 = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("deco_level", &house_extend_spec::deco_level),
                                  Field("farm_quantity", &house_extend_spec::farm_quantity),
                                  Field("cost_1", &house_extend_spec::cost_1),
                                  Field("cost_type_1", &house_extend_spec::cost_type_1),
                                  Field("cost_id_1", &house_extend_spec::cost_id_1),
                                  Field("cost_2", &house_extend_spec::cost_2),
                                  Field("cost_type_2", &house_extend_spec::cost_type_2),
                                  Field("cost_id_2", &house_extend_spec::cost_id_2)};
  }
};

struct HouseExtendTableInfo : GameTableInfo_List<house_extend_spec> {
  static constexpr std::string_view kTypeName = "HouseExtendTableInfo";
};

}  // namespace Shared
