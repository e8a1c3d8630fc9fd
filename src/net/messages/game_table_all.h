#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "src/net/field.h"

namespace Shared {

// The set of static tables that the account login reply carries, with its
// major version. The table envelopes follow the version in the set's key
// order; a reader skips the keys it has no envelope for.
struct GameTableAll {
  static constexpr std::string_view kTypeName = "GameTableAll";

  std::int32_t major_table_version = 0;

  static constexpr auto Fields() {
    return std::tuple{MessagePack::Field("major_table_version", &GameTableAll::major_table_version)};
  }
};

}  // namespace Shared
