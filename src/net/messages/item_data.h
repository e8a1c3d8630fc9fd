#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "src/net/field.h"

namespace Shared {

// A stack of one item. In reward lines built from reward results, id 0 stands
// for avatar experience and count for the experience gained.
struct ItemData {
  static constexpr std::string_view kTypeName = "ItemData";

  std::uint32_t id = 0;
  std::int64_t count = 0;

  ItemData() = default;
  ItemData(std::uint32_t id_value, std::int64_t count_value) : id(id_value), count(count_value) {}

  static constexpr auto Fields() {
    return MessagePack::FieldList{MessagePack::Field("id", &ItemData::id),
                                  MessagePack::Field("count", &ItemData::count)};
  }
};

}  // namespace Shared
