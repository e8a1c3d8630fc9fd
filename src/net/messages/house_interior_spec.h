/*
 * Describes an interior skin row and the table of such rows. The texts and the resource are
 * optional strings, while id and location have a value from construction; Fields() lists the six
 * members under their serialized names.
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

// One interior skin of the yard or the home, keyed by id.
struct house_interior_spec {
  static constexpr std::string_view kTypeName = "house_interior_spec";

  std::uint32_t id = 0;
  std::optional<std::string> string_id_name;
  std::optional<std::string> string_id_desc;
  // Starts as None, so a row whose location was never filled in can be told from one that names a
  // place.
  eHouseLocation location = eHouseLocation::None;
  // Holds no value until set, so test it before dereferencing.
  std::optional<std::string> resource;
  std::optional<std::string> comment;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("id", &house_interior_spec::id),
                                  Field("string_id_name", &house_interior_spec::string_id_name),
                                  Field("string_id_desc", &house_interior_spec::string_id_desc),
                                  Field("location", &house_interior_spec::location),
                                  Field("resource", &house_interior_spec::resource),
                                  Field("comment", &house_interior_spec::comment)};
  }
};

struct HouseInteriorTableInfo : GameTableInfo_List<house_interior_spec> {
  static constexpr std::string_view kTypeName = "HouseInteriorTableInfo";
};

}  // namespace Shared
