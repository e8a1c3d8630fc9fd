#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "src/net/field.h"

namespace Shared {

// Where an item reappears in an area: a rectangle of a section around a
// position. The servers read it; the client only shares the form.
struct item_regen_spec {
  static constexpr std::string_view kTypeName = "item_regen_spec";

  std::int32_t index = 0;
  std::uint8_t area_no = 0;
  std::uint8_t section_no = 0;
  float x = 0;
  float y = 0;
  float z = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = item_regen_spec;
    return MessagePack::FieldList{Field("index", &T::index), Field("area_no", &T::area_no),
                                  Field("section_no", &T::section_no), Field("x", &T::x), Field("y", &T::y),
                                  Field("z", &T::z), Field("width", &T::width), Field("height", &T::height)};
  }
};

}  // namespace Shared
