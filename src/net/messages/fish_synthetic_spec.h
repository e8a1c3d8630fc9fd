#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "src/net/field.h"
#include "src/net/messages/e_item_type.h"
#include "src/net/messages/game_table_info_base.h"

namespace Shared {

// An item that may go into a fish synthesis and what it costs there, keyed by
// the item.
struct fish_synthetic_spec {
  static constexpr std::string_view kTypeName = "fish_synthetic_spec";

  std::uint16_t no = 0;
  std::uint32_t item_id = 0;
  eItemType slot = eItemType::None;  // the slot kind it fills: Fish or SyntheticTool
  std::int32_t point = 0;
  std::int32_t price = 0;  // in the goods of the synthesis settings' price_type

  static constexpr auto Fields() {
    using MessagePack::Field;
    using S = fish_synthetic_spec;
    return MessagePack::FieldList{Field("no", &S::no), Field("item_id", &S::item_id), Field("slot", &S::slot),
                                  Field("point", &S::point), Field("price", &S::price)};
  }
};

struct FishSyntheticTableInfo : GameTableInfo_List<fish_synthetic_spec> {
  static constexpr std::string_view kTypeName = "FishSyntheticTableInfo";
};

}  // namespace Shared
