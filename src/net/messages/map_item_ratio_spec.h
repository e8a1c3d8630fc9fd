#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "src/net/field.h"
#include "src/net/messages/shared_enums.h"

namespace Shared {

// How often and which items reappear in a section; the three lists are read
// side by side, entry i of each describing one item.
struct map_item_ratio_spec {
  static constexpr std::string_view kTypeName = "map_item_ratio_spec";

  std::uint8_t area_no = 0;
  std::uint8_t section_no = 0;
  float regen_time = 0;
  std::uint16_t quantity = 0;
  std::optional<std::vector<eItem>> item_type;
  std::optional<std::vector<std::uint32_t>> item_id;
  std::optional<std::vector<std::uint16_t>> item_quantity;

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = map_item_ratio_spec;
    return MessagePack::FieldList{Field("area_no", &T::area_no),       Field("section_no", &T::section_no),
                                  Field("regen_time", &T::regen_time), Field("quantity", &T::quantity),
                                  Field("item_type", &T::item_type),   Field("item_id", &T::item_id),
                                  Field("item_quantity", &T::item_quantity)};
  }
};

}  // namespace Shared
