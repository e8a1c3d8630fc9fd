#pragma once

#include <cstdint>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/avatar_skill_spec.h"

namespace Shared {

// The base values of the avatar abilities, by ability type (not by row
// number).
class AvatarSkillTableBase : public GameTableBase<avatar_skill_spec, eAvatarSkillType, avatar_skill_spec> {
 public:
  AvatarSkillTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&avatar_skill_spec::type>, std::move(rows), table_version, group, owner, true) {}

  void TableJoin() override {}
};

}  // namespace Shared
