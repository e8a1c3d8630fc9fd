#pragma once

#include <cstdint>
#include <tuple>

#include "src/net/field.h"

namespace Shared {

// One strip of cells in a row of a town area's grid: the columns begin_x up
// to end_x - 1 of grid row y. Parcel rows and common-land rows share it.
struct TownStrip {
  std::uint32_t id = 0;
  std::uint16_t area = 0;  // 0..7
  std::uint16_t y = 0;
  std::uint16_t begin_x = 0;
  std::uint16_t end_x = 0;  // exclusive

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("id", &TownStrip::id), Field("area", &TownStrip::area),
                                  Field("y", &TownStrip::y), Field("begin_x", &TownStrip::begin_x),
                                  Field("end_x", &TownStrip::end_x)};
  }
};

}  // namespace Shared
