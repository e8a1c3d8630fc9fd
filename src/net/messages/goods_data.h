#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "platform/engine/date_time.h"
#include "src/net/field.h"

namespace Shared {

// A balance of one kind of goods (4000 Qel, 4001 Rocks); screens also use it
// as a price when they open the cost pop-up.
struct GoodsData {
  static constexpr std::string_view kTypeName = "GoodsData";

  std::uint32_t id = 0;
  std::int64_t count = 0;
  engine::DateTime refresh_date;

  GoodsData() = default;
  GoodsData(std::uint32_t id_value, std::int64_t count_value, engine::DateTime refresh_date_value)
      : id(id_value), count(count_value), refresh_date(refresh_date_value) {}

  static constexpr auto Fields() {
    return MessagePack::FieldList{MessagePack::Field("id", &GoodsData::id),
                                  MessagePack::Field("count", &GoodsData::count),
                                  MessagePack::Field("refresh_date", &GoodsData::refresh_date)};
  }
};

}  // namespace Shared
