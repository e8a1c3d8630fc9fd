#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "src/net/field.h"
#include "src/net/messages/game_table_info_base.h"

namespace Shared {

// One fishing spot, keyed by its world object id (the obj_id of the fishing
// notifications). The client reads only where a fishing player stands, which
// way he faces and where he is put when he stops; the rest is the servers'.
struct fishing_spot_spec {
  static constexpr std::string_view kTypeName = "fishing_spot_spec";

  std::uint32_t id = 0;
  std::uint8_t area_no = 0;
  std::uint8_t spot_id = 0;  // within its area
  float enter_x = 0;
  float enter_y = 0;
  float enter_z = 0;
  float exit_x = 0;
  float exit_y = 0;
  float exit_z = 0;
  float fish_x = 0;
  float fish_y = 0;
  float fish_z = 0;
  float fish_dir_x = 0;  // facing as angles in degrees; only the turn about the vertical axis is used
  float fish_dir_y = 0;
  float fish_dir_z = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    using S = fishing_spot_spec;
    return MessagePack::FieldList{Field("id", &S::id),
                                  Field("area_no", &S::area_no),
                                  Field("spot_id", &S::spot_id),
                                  Field("enter_x", &S::enter_x),
                                  Field("enter_y", &S::enter_y),
                                  Field("enter_z", &S::enter_z),
                                  Field("exit_x", &S::exit_x),
                                  Field("exit_y", &S::exit_y),
                                  Field("exit_z", &S::exit_z),
                                  Field("fish_x", &S::fish_x),
                                  Field("fish_y", &S::fish_y),
                                  Field("fish_z", &S::fish_z),
                                  Field("fish_dir_x", &S::fish_dir_x),
                                  Field("fish_dir_y", &S::fish_dir_y),
                                  Field("fish_dir_z", &S::fish_dir_z)};
  }
};

struct FishingSpotTableInfo : GameTableInfo_List<fishing_spot_spec> {
  static constexpr std::string_view kTypeName = "FishingSpotTableInfo";
};

}  // namespace Shared
