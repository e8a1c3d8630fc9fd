#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "src/net/field.h"
#include "src/net/messages/e_static_table_group.h"

namespace Shared {

// The envelope in which one static table travels: its rows, then its version
// and group. The client builds its tables in its own version and group, so it
// keeps these two as they came and reads them nowhere.
struct GameTableInfoBase {
  std::int32_t table_version = 0;
  eStaticTableGroup group = eStaticTableGroup::None;
};

// The envelope of a table kept as a list of rows; a concrete envelope derives
// from it with its row type and names itself (kTypeName).
template <class TSpec>
struct GameTableInfo_List : GameTableInfoBase {
  std::optional<std::vector<TSpec>> rows;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return std::tuple{Field("rows", &GameTableInfo_List::rows), Field("table_version", &GameTableInfoBase::table_version),
                      Field("group", &GameTableInfoBase::group)};
  }
};

}  // namespace Shared
