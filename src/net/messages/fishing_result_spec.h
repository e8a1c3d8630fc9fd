#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "src/net/field.h"
#include "src/net/messages/game_table_info_base.h"
#include "src/net/messages/shared_enums.h"

namespace Shared {

// One possible catch of a play pattern with a hook at a spot, keyed by id; a
// server table.
struct fishing_result_spec {
  static constexpr std::string_view kTypeName = "fishing_result_spec";

  std::uint32_t id = 0;
  std::uint32_t spot_id = 0;
  std::int32_t fishing_no = 0;
  std::uint32_t hook_id = 0;  // the hook's item id
  std::uint16_t ratio = 0;    // weight within its group
  eGiftType gift_type = eGiftType::None;
  std::uint32_t gift_id = 0;
  std::int32_t gift_count = 0;
  std::int64_t fishing_growth = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    using S = fishing_result_spec;
    return MessagePack::FieldList{Field("id", &S::id),
                                  Field("spot_id", &S::spot_id),
                                  Field("fishing_no", &S::fishing_no),
                                  Field("hook_id", &S::hook_id),
                                  Field("ratio", &S::ratio),
                                  Field("gift_type", &S::gift_type),
                                  Field("gift_id", &S::gift_id),
                                  Field("gift_count", &S::gift_count),
                                  Field("fishing_growth", &S::fishing_growth)};
  }
};

struct FishingResultTableInfo : GameTableInfo_List<fishing_result_spec> {
  static constexpr std::string_view kTypeName = "FishingResultTableInfo";
};

}  // namespace Shared
