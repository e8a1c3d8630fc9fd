/*
 * Holds the rows that describe synthesis results in a table whose single index is result_id.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "src/data/game_table_base.h"
#include "src/net/messages/fish_synthetic_result_parts_spec.h"

namespace Shared {

// The look of each synthesis result, by result id.
class FishSyntheticResultPartsTableBase
    : public GameTableBase<fish_synthetic_result_parts_spec, std::uint32_t, fish_synthetic_result_parts_spec> {
 public:
  // MapByKey throws std::invalid_argument on a repeated result_id, so a loaded table gives at most
  // one look per result.
  FishSyntheticResultPartsTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group,
                                    GameTableManagerBase* owner)
      : GameTableBase(&MapByKey<&fish_synthetic_result_parts_spec::result_id>, std::move(rows), table_version, group,
                      owner, true) {}

  void TableJoin() override {}
};

}  // namespace Shared
