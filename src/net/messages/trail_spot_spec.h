#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "src/net/field.h"
#include "src/net/messages/game_table_info_base.h"

namespace Shared {

// One trail spot, keyed by its number; a trail step names its spot in
// quest_spec::quest_type_2.
struct trail_spot_spec {
  static constexpr std::string_view kTypeName = "trail_spot_spec";

  std::int32_t no = 0;
  float x = 0;  // world position
  float y = 0;
  float z = 0;
  std::uint32_t room_id = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("no", &trail_spot_spec::no), Field("x", &trail_spot_spec::x),
                                  Field("y", &trail_spot_spec::y), Field("z", &trail_spot_spec::z),
                                  Field("room_id", &trail_spot_spec::room_id)};
  }
};

struct TrailSpotTableInfo : GameTableInfo_List<trail_spot_spec> {
  static constexpr std::string_view kTypeName = "TrailSpotTableInfo";
};

}  // namespace Shared
