/*
 * Describes one room row as plain data and wraps a list of such rows as a named table. Fields()
 * pairs the name of each data member with a pointer to it, so generic code can visit a row without
 * knowing its type.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "src/net/field.h"
#include "src/net/messages/game_table_info_base.h"
#include "src/net/messages/shared_enums.h"

namespace Shared {

// One room, keyed by id; its kind sets the camera and the energy rules.
struct room_info_spec {
  static constexpr std::string_view kTypeName = "room_info_spec";

  std::uint32_t id = 0;
  std::uint8_t area_no = 0;
  eBuildingType building_type = eBuildingType::None;
  eRoomtype type = eRoomtype::None;
  float x = 0;
  float y = 0;
  float z = 0;

  // Static and constexpr, so the list can be built without a row; a caller applies the member
  // pointers to the row it holds.
  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("id", &room_info_spec::id),
                                  Field("area_no", &room_info_spec::area_no),
                                  Field("building_type", &room_info_spec::building_type),
                                  Field("type", &room_info_spec::type),
                                  Field("x", &room_info_spec::x),
                                  Field("y", &room_info_spec::y),
                                  Field("z", &room_info_spec::z)};
  }
};

struct RoomInfoTableInfo : GameTableInfo_List<room_info_spec> {
  static constexpr std::string_view kTypeName = "RoomInfoTableInfo";
};

}  // namespace Shared
