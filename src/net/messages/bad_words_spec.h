#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "src/net/field.h"

namespace Shared {

// One banned word of the shared word table: one alternative of the joined
// pattern, taken as written.
struct bad_words_spec {
  static constexpr std::string_view kTypeName = "bad_words_spec";

  std::optional<std::string> nick;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("nick", &bad_words_spec::nick)};
  }
};

}  // namespace Shared
