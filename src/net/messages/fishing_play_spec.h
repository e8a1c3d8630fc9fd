#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "src/net/field.h"
#include "src/net/messages/game_table_info_base.h"

namespace Shared {

// One play pattern of the fishing tap game, keyed by its number; a server table.
struct fishing_play_spec {
  static constexpr std::string_view kTypeName = "fishing_play_spec";

  std::int32_t fishing_no = 0;
  // The fish line: per slot the 1-based number of its fish, 0 for an empty
  // slot; a list of numbers on the wire, not a byte string.
  std::optional<std::vector<std::uint8_t>> fish_location;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("fishing_no", &fishing_play_spec::fishing_no),
                                  Field("fish_location", &fishing_play_spec::fish_location)};
  }
};

struct FishingPlayTableInfo : GameTableInfo_List<fishing_play_spec> {
  static constexpr std::string_view kTypeName = "FishingPlayTableInfo";
};

}  // namespace Shared
