#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "src/net/field.h"
#include "src/net/messages/game_table_info_base.h"
#include "src/net/messages/shared_enums.h"

namespace Shared {

// The base values of one avatar ability, keyed by its type. Energy uses all
// four values (maximum, consumption, recovery, recovery at home); Speed and
// Fishing only the first.
struct avatar_skill_spec {
  static constexpr std::string_view kTypeName = "avatar_skill_spec";

  std::uint8_t no = 0;
  eAvatarSkillType type = eAvatarSkillType::None;
  std::int64_t value_1 = 0;
  std::int64_t value_2 = 0;
  std::int64_t value_3 = 0;
  std::int64_t value_4 = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{
        Field("no", &avatar_skill_spec::no),           Field("type", &avatar_skill_spec::type),
        Field("value_1", &avatar_skill_spec::value_1), Field("value_2", &avatar_skill_spec::value_2),
        Field("value_3", &avatar_skill_spec::value_3), Field("value_4", &avatar_skill_spec::value_4)};
  }
};

struct AvatarSkillTableInfo : GameTableInfo_List<avatar_skill_spec> {
  static constexpr std::string_view kTypeName = "AvatarSkillTableInfo";
};

}  // namespace Shared
