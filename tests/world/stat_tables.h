#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "src/data/avatar_level_table_base.h"
#include "src/data/avatar_skill_table_base.h"
#include "src/data/buff_table_base.h"
#include "src/data/client_table.h"
#include "src/data/table_mgr.h"
#include "src/net/messages/avatar_level_table_info.h"
#include "src/net/messages/avatar_skill_spec.h"
#include "src/net/messages/buff_spec.h"

namespace world_test {

// The tables the stat rules read, in the client's registry: energy 100
// (spending 2, regaining 3, or 4 at home), speed 5 and fishing 7; levels 1
// and 3 with their weights; and the buffs with row numbers and types
// crossed, so only a look-up by type finds the province buff (+10, +1, +2).
inline void RegisterStatTables() {
  using namespace Shared;
  auto& registry = *zarvo::vrell::Table::TableMgr::Instance().game_table_mgr;

  AvatarSkillTableInfo skills;
  skills.rows = std::vector<avatar_skill_spec>{{3, eAvatarSkillType::Fishing, 7, 0, 0, 0},
                                               {1, eAvatarSkillType::Energy, 100, 2, 3, 4},
                                               {2, eAvatarSkillType::Speed, 5, 0, 0, 0}};
  registry.AddTable_ForClient(
      std::make_shared<zarvo::vrell::Table::ClientTable<AvatarSkillTableBase, AvatarSkillTableInfo>>(
          std::move(skills)));

  AvatarLevelTableInfo levels;
  levels.rows = std::vector<avatar_level_spec>{{1, 1, 0, 0, 0, 0, 0}, {3, 3, 10, 30, 4.9f, 0.5f, 0.25f}};
  registry.AddTable_ForClient(std::make_shared<zarvo::vrell::Table::AvatarLevelTable>(std::move(levels)));

  BuffTableInfo buffs;
  buffs.rows = std::vector<buff_spec>{{1, eBuffType::Level_Up, 99, 99, 99, 0, 0, 0},
                                      {2, eBuffType::Province, 10, 1, 2, 0, 0, 0}};
  registry.AddTable_ForClient(
      std::make_shared<zarvo::vrell::Table::ClientTable<BuffTableBase, BuffTableInfo>>(std::move(buffs)));
}

}  // namespace world_test
