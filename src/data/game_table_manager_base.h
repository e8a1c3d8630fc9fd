#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "src/data/game_table_base.h"
#include "src/data/game_table_major_version.h"
#include "src/data/table_type.h"
#include "src/net/messages/game_table_all.h"

namespace Shared {

// The static tables of the running program, found by class. A table is
// stored under its parent class, so a client table is found both by its own
// class and by its per-table base. Registering under a key that is taken
// replaces the table; nothing is removed.
class GameTableManagerBase {
 public:
  using Table = std::shared_ptr<GameTableBase<>>;

  // Under the table's parent class; its row type leads to its own class.
  void AddTable_ForClient(Table game_table);
  // As AddTable_ForClient, for tables whose class sits two levels below its
  // generic base; any other throws std::logic_error and stores nothing. Its
  // row type leads to the parent class.
  void AddTable_ForServer(Table game_table);
  // Under the table's own class.
  void AddTable_ForClientBase(Table game_table);

  // The table registered for that class, or null.
  template <class TGameTable>
  std::shared_ptr<TGameTable> Get() const {
    return std::dynamic_pointer_cast<TGameTable>(Get(TableType::Of<TGameTable>()));
  }
  // The table under the class's parent, else under the class itself; null
  // when neither holds one.
  Table Get(TableType game_table_type) const;
  // The table of that row type, found as Get finds it; a row type never
  // registered throws std::out_of_range.
  template <class TSpec>
  Table GetOfSpec() const {
    return Get(TypeOfSpec(typeid(TSpec)));
  }
  // The table stored under exactly the class its row type leads to; a row
  // type never registered throws std::out_of_range.
  template <class TSpec>
  Table GetOfSpecClient() const {
    return Find(TypeOfSpec(typeid(TSpec)));
  }

  // The highest version per group of the tables registered here.
  const GameTableMajorVersion& major_version() const { return _major_version; }

  std::unordered_map<TableType, Table> _tables;
  // From a table's row type to the class under which it is found again.
  std::unordered_map<std::type_index, TableType> _tableTypeOfSpec;
  // The set the tables came from; the client does not keep it.
  std::shared_ptr<GameTableAll> _game_table_all;

 private:
  void Add(Table game_table, TableType key, TableType type_of_spec);
  Table Find(TableType type) const;
  TableType TypeOfSpec(std::type_index spec) const;

  GameTableMajorVersion _major_version;
};

}  // namespace Shared
