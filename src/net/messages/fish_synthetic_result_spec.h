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

// One result that a combination of fish can give within a range of tool
// points, keyed by its number; the servers draw among the candidates.
struct fish_synthetic_result_spec {
  static constexpr std::string_view kTypeName = "fish_synthetic_result_spec";

  std::uint16_t no = 0;
  // The combination: the first four entries are the fish item ids in order,
  // 0 for an unused place.
  std::optional<std::vector<std::uint32_t>> item;
  std::int32_t tool_point_min = 0;  // both ends inclusive
  std::int32_t tool_point_max = 0;
  std::int32_t ratio = 0;
  eGiftType gift_type = eGiftType::None;
  std::uint32_t gift_id = 0;
  std::int32_t gift_count = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    using S = fish_synthetic_result_spec;
    return MessagePack::FieldList{Field("no", &S::no),
                                  Field("item", &S::item),
                                  Field("tool_point_min", &S::tool_point_min),
                                  Field("tool_point_max", &S::tool_point_max),
                                  Field("ratio", &S::ratio),
                                  Field("gift_type", &S::gift_type),
                                  Field("gift_id", &S::gift_id),
                                  Field("gift_count", &S::gift_count)};
  }
};

struct FishSyntheticResultTableInfo : GameTableInfo_List<fish_synthetic_result_spec> {
  static constexpr std::string_view kTypeName = "FishSyntheticResultTableInfo";
};

}  // namespace Shared
