#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "src/net/field.h"
#include "src/net/messages/e_static_table_group.h"

namespace Shared {

// What every table envelope offers whatever its row type.
class IGameTableInfo {
 public:
  virtual ~IGameTableInfo() = default;
  // The row list or the single row, null when the envelope came without it.
  virtual const void* Datums() const = 0;
  // The row type.
  virtual std::type_index GetSpecType() const = 0;

 protected:
  IGameTableInfo() = default;
  IGameTableInfo(const IGameTableInfo&) = default;
  IGameTableInfo(IGameTableInfo&&) = default;
  IGameTableInfo& operator=(const IGameTableInfo&) = default;
  IGameTableInfo& operator=(IGameTableInfo&&) = default;
};

// The envelope in which one static table travels: its rows, then its version
// and group. The client builds its tables in its own version and group, so it
// keeps these two as they came and reads them nowhere.
// Polymorphic so that a value held as the base is written as its own envelope
// (the table-info union).
struct GameTableInfoBase : IGameTableInfo {
  static constexpr std::string_view kTypeName = "GameTableInfoBase";

  GameTableInfoBase() = default;
  GameTableInfoBase(const GameTableInfoBase&) = default;
  GameTableInfoBase(GameTableInfoBase&&) = default;
  GameTableInfoBase& operator=(const GameTableInfoBase&) = default;
  GameTableInfoBase& operator=(GameTableInfoBase&&) = default;
  ~GameTableInfoBase() override = default;

  std::int32_t table_version = 0;
  eStaticTableGroup group = eStaticTableGroup::None;
};

// The envelope of a table kept as a list of rows; a concrete envelope derives
// from it with its row type and names itself (kTypeName).
template <class TSpec>
struct GameTableInfo_List : GameTableInfoBase {
  std::optional<std::vector<TSpec>> rows;

  const void* Datums() const override { return rows ? &*rows : nullptr; }
  std::type_index GetSpecType() const override { return typeid(TSpec); }

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("rows", &GameTableInfo_List::rows),
                                  Field("table_version", &GameTableInfoBase::table_version),
                                  Field("group", &GameTableInfoBase::group)};
  }
};

// The envelope of a table of a single row; a concrete envelope derives from it
// with its row type and names itself (kTypeName).
template <class TSpec>
struct GameTableInfo_Spec : GameTableInfoBase {
  std::optional<TSpec> spec;

  const void* Datums() const override { return spec ? &*spec : nullptr; }
  std::type_index GetSpecType() const override { return typeid(TSpec); }

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("spec", &GameTableInfo_Spec::spec),
                                  Field("table_version", &GameTableInfoBase::table_version),
                                  Field("group", &GameTableInfoBase::group)};
  }
};

}  // namespace Shared
