#include "src/data/game_table_manager_base.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace Shared {

// A table's own class always has a parent, the root being abstract.
void GameTableManagerBase::AddTable_ForClient(Table game_table) {
  const TableType own = game_table->GetTableType();
  Add(std::move(game_table), own.Parent().value(), own);
}

void GameTableManagerBase::AddTable_ForServer(Table game_table) {
  if (!game_table->CheckInherit()) {
    throw std::logic_error("*Base class inheritance should be done only once. target class" +
                           game_table->GetTableType().Name());
  }
  const TableType parent = game_table->GetTableType().Parent().value();
  Add(std::move(game_table), parent, parent);
}

void GameTableManagerBase::AddTable_ForClientBase(Table game_table) {
  const TableType own = game_table->GetTableType();
  Add(std::move(game_table), own, own);
}

GameTableManagerBase::Table GameTableManagerBase::Get(TableType game_table_type) const {
  if (const std::optional<TableType> parent = game_table_type.Parent()) {
    if (Table table = Find(*parent)) return table;
  }
  return Find(game_table_type);
}

// Stored before the version is raised: a table whose group was changed to one
// without a version stays registered when SetVersion throws.
void GameTableManagerBase::Add(Table game_table, TableType key, TableType type_of_spec) {
  const GameTableBase<>& table = *game_table;
  _tables.insert_or_assign(key, std::move(game_table));
  _tableTypeOfSpec.insert_or_assign(table.SpecType(), type_of_spec);
  _major_version.SetVersion(table._static_table_group, table._table_version);
}

GameTableManagerBase::Table GameTableManagerBase::Find(TableType type) const {
  const auto it = _tables.find(type);
  return it == _tables.end() ? nullptr : it->second;
}

TableType GameTableManagerBase::TypeOfSpec(std::type_index spec) const {
  const auto it = _tableTypeOfSpec.find(spec);
  if (it == _tableTypeOfSpec.end()) throw std::out_of_range("no table of the rows " + TypeName(spec));
  return it->second;
}

}  // namespace Shared
