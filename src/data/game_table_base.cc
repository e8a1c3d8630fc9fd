#include "src/data/game_table_base.h"

namespace Shared {

GameTableBase<>::GameTableBase(std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner,
                               bool run_time_patchable)
    : _table_version(table_version),
      _static_table_group(group),
      _owner(owner),
      _run_time_patchable(run_time_patchable) {
  major_version().SetVersion(group, table_version);
}

GameTableMajorVersion& GameTableBase<>::major_version() {
  static GameTableMajorVersion record;
  return record;
}

void GameTableBase<>::Clear() { major_version() = GameTableMajorVersion(); }

bool GameTableBase<>::IsTwoLevelsBelow(TableType generic) const {
  const std::optional<TableType> parent = GetTableType().Parent();
  const std::optional<TableType> grandparent = parent ? parent->Parent() : std::nullopt;
  return grandparent == generic;
}

}  // namespace Shared
