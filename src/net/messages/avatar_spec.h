/*
 * Pairs each member of an avatar row with the key it is encoded under, and declares the list table
 * that holds such rows.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "src/net/field.h"
#include "src/net/messages/game_table_info_base.h"

namespace Shared {

// One avatar, keyed by id; its art is named after the id.
struct avatar_spec {
  static constexpr std::string_view kTypeName = "avatar_spec";

  std::uint32_t id = 0;
  // Optional, so an avatar without a name differs from one whose name is an empty string; check
  // for a value before reading it.
  std::optional<std::string> name;
  std::uint32_t buff_1 = 0;
  std::uint32_t buff_2 = 0;
  std::uint32_t buff_3 = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("id", &avatar_spec::id), Field("name", &avatar_spec::name),
                                  Field("buff_1", &avatar_spec::buff_1), Field("buff_2", &avatar_spec::buff_2),
                                  Field("buff_3", &avatar_spec::buff_3)};
  }
};

struct AvatarTableInfo : GameTableInfo_List<avatar_spec> {
  static constexpr std::string_view kTypeName = "AvatarTableInfo";
};

}  // namespace Shared
