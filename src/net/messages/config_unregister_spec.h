#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "src/net/field.h"

namespace Shared {

// The two keeping periods, in days, that follow an account's withdrawal. No
// message carries this table; the client knows only the row.
struct config_unregister_spec {
  static constexpr std::string_view kTypeName = "config_unregister_spec";

  std::int32_t first_keep_day = 0;
  std::int32_t second_keep_day = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("first_keep_day", &config_unregister_spec::first_keep_day),
                                  Field("second_keep_day", &config_unregister_spec::second_keep_day)};
  }
};

}  // namespace Shared
