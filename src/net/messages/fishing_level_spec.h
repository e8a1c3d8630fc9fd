#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "src/net/field.h"
#include "src/net/messages/game_table_info_base.h"

namespace Shared {

// One fishing level: a range of the fishing value and the play patterns it
// draws from, keyed by id; a server table.
struct fishing_level_spec {
  static constexpr std::string_view kTypeName = "fishing_level_spec";

  std::uint32_t id = 0;
  std::int64_t fishing_min = 0;
  std::int64_t fishing_max = 0;
  std::int32_t fishing_no_min = 0;
  std::int32_t fishing_no_max = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("id", &fishing_level_spec::id),
                                  Field("fishing_min", &fishing_level_spec::fishing_min),
                                  Field("fishing_max", &fishing_level_spec::fishing_max),
                                  Field("fishing_no_min", &fishing_level_spec::fishing_no_min),
                                  Field("fishing_no_max", &fishing_level_spec::fishing_no_max)};
  }
};

struct FishingLevelTableInfo : GameTableInfo_List<fishing_level_spec> {
  static constexpr std::string_view kTypeName = "FishingLevelTableInfo";
};

}  // namespace Shared
