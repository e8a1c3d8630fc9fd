#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "src/data/avatar_level_table_base.h"
#include "src/data/table_mgr.h"
#include "src/net/messages/avatar_level_table_info.h"
#include "src/net/messages/game_table_info_base.h"

namespace zarvo::vrell::Table {

namespace detail {

// The envelope's rows, moved out without copying a row.
template <class TSpec>
std::shared_ptr<const std::vector<TSpec>> TakeRows(Shared::GameTableInfo_List<TSpec>&& info) {
  if (!info.rows) return nullptr;
  return std::make_shared<const std::vector<TSpec>>(std::move(*info.rows));
}

}  // namespace detail

// A client table: the per-table base TBase over the rows of its envelope TInfo
// from the login reply's set, in the table manager's version, in group
// Common, owned by the table manager's registry. The envelope's own version
// and group are not read.
template <class TBase, class TInfo>
class ClientTable final : public TBase {
 public:
  using TableSelf = ClientTable;
  using TableParent = TBase;

  explicit ClientTable(TInfo&& info)
      : TBase(detail::TakeRows(std::move(info)), TableMgr::Instance().major_table_version,
              Shared::eStaticTableGroup::Common, TableMgr::Instance().game_table_mgr.get()) {}

  Shared::TableType GetTableType() const override { return Shared::TableType::Of<ClientTable>(); }
};

using AvatarLevelTable = ClientTable<Shared::AvatarLevelTableBase, Shared::AvatarLevelTableInfo>;

}  // namespace zarvo::vrell::Table
