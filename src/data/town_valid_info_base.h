#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "src/data/game_table_base.h"
#include "src/net/messages/town_valid_info_spec.h"

namespace Shared {

// The strips of buyable parcels by id, and grouped by area once joined.
class TownValidInfoBase : public GameTableBase<town_valid_info_spec, std::uint32_t, town_valid_info_spec> {
 public:
  using Group = std::vector<const town_valid_info_spec*>;

  TownValidInfoBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(MapById, std::move(rows), table_version, group, owner, true) {}

  // Rebuilds town_valid_info in row order: a row joins the group at index
  // `area` when that group exists, and otherwise opens the next group. The
  // group at index a holds exactly the rows of area a only when the rows come
  // ordered by area with no area skipped, as the servers send them.
  void TableJoin() override;

  std::vector<Group> town_valid_info;

 private:
  // The id is a field of the strip that parcel and common-land rows share, so
  // the row type is named here.
  static constexpr auto MapById =
      &MapByKey<&town_valid_info_spec::id, detail::KeyField<std::uint32_t town_valid_info_spec::*>>;
};

}  // namespace Shared
