#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>

#include "src/net/field.h"
#include "src/net/messages/avatar_level_table_info.h"

namespace Shared {

// The set of static tables that the account login reply carries, with its
// major version. The table envelopes follow the version in the set's key
// order; a reader skips the keys it has no envelope for.
struct GameTableAll {
  static constexpr std::string_view kTypeName = "GameTableAll";

  std::int32_t major_table_version = 0;
  std::optional<AvatarLevelTableInfo> avatar_level_table;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return std::tuple{Field("major_table_version", &GameTableAll::major_table_version),
                      Field("avatar_level_table", &GameTableAll::avatar_level_table)};
  }
};

}  // namespace Shared
