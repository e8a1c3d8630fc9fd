#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "src/data/game_table_major_version.h"
#include "src/data/table_type.h"
#include "src/net/messages/e_static_table_group.h"

// The static tables. A table class has three layers: a generic base of this
// file (a list of rows, rows by key, or a single row), a per-table base that
// fixes the row type, the key and the join step and derives directly from
// its generic base, and the client's class built from the login reply's
// envelope (src/data/client_table.h).
//
// Rows are shared and read-only once a table is made: the table keeps the
// row list it was given, and its map points into that list.
namespace Shared {

class GameTableManagerBase;

// GameTableBase<> is the root of every table, GameTableBase<TSpec, TKey,
// TValue> the keyed table.
template <class... T>
class GameTableBase;

template <>
class GameTableBase<> {
 public:
  using TableSelf = GameTableBase<>;
  using TableParent = void;

  // Raises the process-wide version of the group first; a group other than
  // Server or Common throws std::invalid_argument and no table is made.
  GameTableBase(std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner,
                bool run_time_patchable);
  virtual ~GameTableBase() = default;
  GameTableBase(const GameTableBase&) = delete;
  GameTableBase& operator=(const GameTableBase&) = delete;

  // The highest version per group of every table made in this process.
  static GameTableMajorVersion& major_version();
  // Starts that record again at 0.
  static void Clear();

  // The row type.
  virtual std::type_index SpecType() const = 0;
  // Whether the object's class sits exactly two levels below its generic base,
  // as a client table class does.
  virtual bool CheckInherit() const = 0;
  virtual void Init() = 0;
  // Derives the table's own indexes from its rows, once it is registered.
  virtual void TableJoin() = 0;
  // True for a table of a single row.
  virtual bool VerticalRow() const = 0;
  // The row list, or the single row.
  virtual std::shared_ptr<const void> GetDatunms() const = 0;
  // The identity of the object's own class.
  virtual TableType GetTableType() const = 0;

  std::int32_t _table_version;
  eStaticTableGroup _static_table_group;
  GameTableManagerBase* _owner;  // the registry that holds the table; kept, never consulted
  bool _run_time_patchable;      // fixed per table; kept, never consulted

 protected:
  bool IsTwoLevelsBelow(TableType generic) const;
};

// A table of rows in arrival order.
template <class TSpec>
class GameListTableBase : public GameTableBase<> {
 public:
  using TableSelf = GameListTableBase;
  using TableParent = GameTableBase<>;
  using Rows = std::shared_ptr<const std::vector<TSpec>>;

  // A missing row list throws std::invalid_argument.
  GameListTableBase(Rows list, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner,
                    bool run_time_patchable)
      : GameTableBase<>(table_version, group, owner, run_time_patchable), _list(std::move(list)) {
    if (!_list) throw std::invalid_argument(std::string(TSpec::kTypeName) + " table made without its rows");
  }

  const std::vector<TSpec>& List() const { return *_list; }

  std::type_index SpecType() const override { return typeid(TSpec); }
  bool CheckInherit() const override { return IsTwoLevelsBelow(TableType::Of<GameListTableBase>()); }
  void Init() override {}
  bool VerticalRow() const override { return false; }
  std::shared_ptr<const void> GetDatunms() const override { return _list; }
  TableType GetTableType() const override { return TableType::OfObject<GameListTableBase>(*this); }

 private:
  Rows _list;
};

// A table of rows found by key. The map is built once, by the per-table
// base's map builder, when the table is made.
template <class TSpec, class TKey, class TValue>
class GameTableBase<TSpec, TKey, TValue> : public GameListTableBase<TSpec> {
  static_assert(std::is_same_v<TValue, TSpec>, "a keyed table stores its rows themselves");

 public:
  using TableSelf = GameTableBase;
  using TableParent = GameListTableBase<TSpec>;
  using typename GameListTableBase<TSpec>::Rows;
  using MapType = std::unordered_map<TKey, const TValue*>;
  // Given the table's own row list; the map may point into it.
  using MapCreator = std::function<MapType(const std::vector<TSpec>&)>;

  GameTableBase(const MapCreator& map_creator, Rows list, std::int32_t table_version, eStaticTableGroup group,
                GameTableManagerBase* owner, bool run_time_patchable)
      : GameListTableBase<TSpec>(std::move(list), table_version, group, owner, run_time_patchable),
        _map(map_creator(this->List())) {}

  const MapType& Map() const { return _map; }
  // The row of that key, or null.
  const TValue* TryGet(const TKey& key) const {
    const auto it = _map.find(key);
    return it == _map.end() ? nullptr : it->second;
  }

  bool CheckInherit() const override { return this->IsTwoLevelsBelow(TableType::Of<GameTableBase>()); }
  TableType GetTableType() const override { return TableType::OfObject<GameTableBase>(*this); }

 private:
  MapType _map;
};

// A table of one row, which may be absent.
template <class TSpec>
class GameConstTableBase : public GameTableBase<> {
 public:
  using TableSelf = GameConstTableBase;
  using TableParent = GameTableBase<>;
  using Row = std::shared_ptr<const TSpec>;

  GameConstTableBase(Row spec, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner,
                     bool run_time_patchable)
      : GameTableBase<>(table_version, group, owner, run_time_patchable), _spec(std::move(spec)) {}

  // The row, or null.
  const TSpec* Spec() const { return _spec.get(); }

  std::type_index SpecType() const override { return typeid(TSpec); }
  bool CheckInherit() const override { return IsTwoLevelsBelow(TableType::Of<GameConstTableBase>()); }
  void Init() override {}
  bool VerticalRow() const override { return true; }
  std::shared_ptr<const void> GetDatunms() const override { return _spec; }
  TableType GetTableType() const override { return TableType::OfObject<GameConstTableBase>(*this); }

 private:
  Row _spec;
};

namespace detail {
template <class M>
struct KeyField;
template <class C, class K>
struct KeyField<K C::*> {
  using Spec = C;
  using Key = K;
};
}  // namespace detail

// The map builder of a keyed table whose key is the row field Key: every row
// under its key. Keys are unique within a table; a repeated key throws
// std::invalid_argument and no table is made.
template <auto Key, class Field = detail::KeyField<decltype(Key)>>
std::unordered_map<typename Field::Key, const typename Field::Spec*> MapByKey(
    const std::vector<typename Field::Spec>& rows) {
  std::unordered_map<typename Field::Key, const typename Field::Spec*> map;
  map.reserve(rows.size());
  for (const auto& row : rows) {
    if (!map.emplace(row.*Key, &row).second) {
      throw std::invalid_argument(std::string(Field::Spec::kTypeName) + ": the key " +
                                  std::to_string(static_cast<std::int64_t>(row.*Key)) + " occurs twice");
    }
  }
  return map;
}

}  // namespace Shared
