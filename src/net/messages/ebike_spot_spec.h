#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "src/net/field.h"
#include "src/net/messages/game_table_info_base.h"

namespace Shared {

// One e-bike spot, keyed by its world object id (the obj_id of the e-bike
// messages). The client reads only where a rider sits, his heading and where
// he is set down; the rest is the servers'.
struct ebike_spot_spec {
  static constexpr std::string_view kTypeName = "ebike_spot_spec";

  std::uint32_t id = 0;
  std::uint8_t area_no = 0;
  std::uint8_t spot_id = 0;  // within its area
  float enter_x = 0;
  float enter_y = 0;
  float enter_z = 0;
  float exit_x = 0;
  float exit_y = 0;
  float exit_z = 0;
  float ebike_x = 0;
  float ebike_y = 0;
  float ebike_z = 0;
  float ebike_dir_x = 0;  // angles in degrees; only the turn about the vertical axis is used
  float ebike_dir_y = 0;
  float ebike_dir_z = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    using S = ebike_spot_spec;
    return MessagePack::FieldList{Field("id", &S::id),
                                  Field("area_no", &S::area_no),
                                  Field("spot_id", &S::spot_id),
                                  Field("enter_x", &S::enter_x),
                                  Field("enter_y", &S::enter_y),
                                  Field("enter_z", &S::enter_z),
                                  Field("exit_x", &S::exit_x),
                                  Field("exit_y", &S::exit_y),
                                  Field("exit_z", &S::exit_z),
                                  Field("ebike_x", &S::ebike_x),
                                  Field("ebike_y", &S::ebike_y),
                                  Field("ebike_z", &S::ebike_z),
                                  Field("ebike_dir_x", &S::ebike_dir_x),
                                  Field("ebike_dir_y", &S::ebike_dir_y),
                                  Field("ebike_dir_z", &S::ebike_dir_z)};
  }
};

struct EBikeSpotTableInfo : GameTableInfo_List<ebike_spot_spec> {
  static constexpr std::string_view kTypeName = "EBikeSpotTableInfo";
};

}  // namespace Shared
