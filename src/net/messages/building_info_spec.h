#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "src/net/field.h"
#include "src/net/messages/game_table_info_base.h"
#include "src/net/messages/shared_enums.h"

namespace Shared {

// One enterable building or spot of the world, keyed by id, with the room
// that entering it leads to.
struct building_info_spec {
  static constexpr std::string_view kTypeName = "building_info_spec";

  std::uint32_t id = 0;
  std::uint8_t area_no = 0;
  eBuildingType type = eBuildingType::None;
  std::uint32_t room_id = 0;  // a key of the room table
  std::uint32_t parent_room_id = 0;
  float x = 0;
  float y = 0;
  float z = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("id", &building_info_spec::id),
                                  Field("area_no", &building_info_spec::area_no),
                                  Field("type", &building_info_spec::type),
                                  Field("room_id", &building_info_spec::room_id),
                                  Field("parent_room_id", &building_info_spec::parent_room_id),
                                  Field("x", &building_info_spec::x),
                                  Field("y", &building_info_spec::y),
                                  Field("z", &building_info_spec::z)};
  }
};

struct BuildingInfoTableInfo : GameTableInfo_List<building_info_spec> {
  static constexpr std::string_view kTypeName = "BuildingInfoTableInfo";
};

}  // namespace Shared
