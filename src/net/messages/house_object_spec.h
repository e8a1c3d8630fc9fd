/*
 * Describes one row of the house object table and the table message built from such rows. The row
 * is plain data. Its Fields() ties each wire name to a member, and the table type only names an
 * instance of the shared list base for this row type.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "src/net/field.h"
#include "src/net/messages/game_table_info_base.h"
#include "src/net/messages/shared_enums.h"

namespace Shared {

// One object that can be placed in the yard or the home, keyed by id.
struct house_object_spec {
  static constexpr std::string_view kTypeName = "house_object_spec";

  // Zero is only the default of a row not yet filled in; nothing here checks that an id is set or
  // unique.
  std::uint32_t id = 0;
  std::int32_t bundle = 0;
  // An empty optional and a present but empty string are different values, here and in the other
  // optional texts.
  std::optional<std::string> color;
  std::optional<std::string> string_id_name;
  std::optional<std::string> string_id_desc;
  eHouseLocation location = eHouseLocation::None;
  eHouseCategory category = eHouseCategory::None;  // the shop category
  // These are signed 32-bit numbers, while the cells of HouseObjectLocation are unsigned 16-bit. A
  // sum of the two is done in int, so cell 65535 plus size 1 gives 65536 and wraps only if stored
  // back into 16 bits.
  std::int32_t x = 0;                              // cells along the yard's x axis
  std::int32_t y = 0;                              // height
  std::int32_t z = 0;                              // cells along the yard's z axis
  std::optional<std::string> resource;
  std::uint8_t grid_stack = 0;  // 1: other objects may stand on this one
  std::uint8_t on = 0;          // 1: this object may stand on another
  std::int32_t deco_score = 0;
  std::optional<std::string> plan_desc;

  static constexpr auto Fields() {
    using MessagePack::Field;
    // The list gives the wire order. Moving a member in the struct leaves the format alone, but
    // moving an entry here changes it.
    return MessagePack::FieldList{Field("id", &house_object_spec::id),
                                  Field("bundle", &house_object_spec::bundle),
                                  Field("color", &house_object_spec::color),
                                  Field("string_id_name", &house_object_spec::string_id_name),
                                  Field("string_id_desc", &house_object_spec::string_id_desc),
                                  Field("location", &house_object_spec::location),
                                  Field("category", &house_object_spec::category),
                                  Field("x", &house_object_spec::x),
                                  Field("y", &house_object_spec::y),
                                  Field("z", &house_object_spec::z),
                                  Field("resource", &house_object_spec::resource),
                                  Field("grid_stack", &house_object_spec::grid_stack),
                                  Field("on", &house_object_spec::on),
                                  Field("deco_score", &house_object_spec::deco_score),
                                  Field("plan_desc", &house_object_spec::plan_desc)};
  }
};

struct HouseObjectTableInfo : GameTableInfo_List<house_object_spec> {
  static constexpr std::string_view kTypeName = "HouseObjectTableInfo";
};

}  // namespace Shared
