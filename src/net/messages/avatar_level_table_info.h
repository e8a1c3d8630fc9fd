/*
 * Declares the table whose rows are the levels of the avatar level curve, under its own type name.
 */
#pragma once

#include <string_view>

#include "src/net/messages/avatar_level_spec.h"
#include "src/net/messages/game_table_info_base.h"

namespace Shared {

struct AvatarLevelTableInfo : GameTableInfo_List<avatar_level_spec> {
  static constexpr std::string_view kTypeName = "AvatarLevelTableInfo";
};

}  // namespace Shared
