/*
 * Makes the address rows reachable by their index through the shared table base.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/picture_address_spec.h"

namespace Shared {

// The picture and video addresses, by index.
class PictureAddressTableBase : public GameTableBase<picture_address_spec, std::int32_t, picture_address_spec> {
 public:
  PictureAddressTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&picture_address_spec::index>, std::move(rows), table_version, group, owner, true) {}

  // The rows are used as they come, so a join has no state to rebuild.
  void TableJoin() override {}
};

}  // namespace Shared
