#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "src/net/field.h"
#include "src/net/messages/game_table_info_base.h"
#include "src/net/messages/shared_enums.h"

namespace Shared {

// One reward of an e-bike ride, keyed by id. The servers draw from these; the
// client gets the ride's rewards computed in the end reply.
struct ebike_result_spec {
  static constexpr std::string_view kTypeName = "ebike_result_spec";

  std::uint32_t id = 0;
  std::uint8_t area_no = 0;
  std::uint32_t building_id = 0;  // the e-bike building
  eGiftType gift_type = eGiftType::None;
  std::uint32_t item_id = 0;  // goods or item id by gift_type
  std::int32_t reward_ratio = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    using S = ebike_result_spec;
    return MessagePack::FieldList{Field("id", &S::id),
                                  Field("area_no", &S::area_no),
                                  Field("building_id", &S::building_id),
                                  Field("gift_type", &S::gift_type),
                                  Field("item_id", &S::item_id),
                                  Field("reward_ratio", &S::reward_ratio)};
  }
};

struct EBikeResultTableInfo : GameTableInfo_List<ebike_result_spec> {
  static constexpr std::string_view kTypeName = "EBikeResultTableInfo";
};

}  // namespace Shared
