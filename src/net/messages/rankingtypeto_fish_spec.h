#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "src/net/field.h"
#include "src/net/messages/game_table_info_base.h"

namespace Shared {

// Which fish one contest ranking ranks, keyed by the fish. The screens take
// the k-th row as the row of ranking type k.
struct rankingtypeto_fish_spec {
  static constexpr std::string_view kTypeName = "rankingtypeto_fish_spec";

  std::int32_t RankingType = 0;  // an eContestFishRankType value, 1 to 10
  std::int32_t FishType = 0;     // the fish's item id

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("RankingType", &rankingtypeto_fish_spec::RankingType),
                                  Field("FishType", &rankingtypeto_fish_spec::FishType)};
  }
};

struct RankingTypeToFishTableInfo : GameTableInfo_List<rankingtypeto_fish_spec> {
  static constexpr std::string_view kTypeName = "RankingTypeToFishTableInfo";
};

}  // namespace Shared
