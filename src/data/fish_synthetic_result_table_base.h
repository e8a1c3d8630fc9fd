#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "src/data/game_table_base.h"
#include "src/net/messages/fish_synthetic_result_spec.h"

namespace Shared {

// The synthesis results, by number, and once joined the candidates of each
// fish combination.
class FishSyntheticResultTableBase
    : public GameTableBase<fish_synthetic_result_spec, std::uint32_t, fish_synthetic_result_spec> {
 public:
  // Four fish item ids in order, 0 for an unused place; (a, b) and (b, a) are
  // different combinations.
  using FishKey = std::array<std::uint32_t, 4>;
  using Results = std::vector<const fish_synthetic_result_spec*>;

  FishSyntheticResultTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group,
                               GameTableManagerBase* owner)
      : GameTableBase(&MapByNo, std::move(rows), table_version, group, owner, true) {}

  // Rebuilds infos from the rows: each row under the first four entries of
  // its item list, missing ones counting as 0.
  void TableJoin() override;

  // Appends to results, after what it holds, the rows of the combination of
  // the first four fish (missing ones 0) whose tool point range holds
  // tool_point, in table order. False, with results untouched, when the
  // combination is unknown; true when it is known, even if no range matched.
  bool TryGetResults(std::span<const std::uint32_t> fish, std::int32_t tool_point, Results& results) const;

  std::map<FishKey, Results> infos;

 private:
  // Every row under its number; a repeated number throws std::invalid_argument.
  static MapType MapByNo(const std::vector<fish_synthetic_result_spec>& rows) {
    const auto by_no = MapByKey<&fish_synthetic_result_spec::no>(rows);
    return MapType(by_no.begin(), by_no.end());
  }
};

}  // namespace Shared
