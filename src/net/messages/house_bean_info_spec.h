/*
 * Describes a seed row and the table that lists these rows. Fields() binds each member to its
 * serialized name, so the list has to be kept in step with the members. Rows of
 * house_bean_result_spec point back here through their bean_id.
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

// One seed kind of the house farm, keyed by id.
struct house_bean_info_spec {
  static constexpr std::string_view kTypeName = "house_bean_info_spec";

  std::uint32_t id = 0;
  std::optional<std::string> string_id_name;
  std::int32_t stack = 0;
  std::optional<std::string> resource;
  std::int64_t time = 0;  // growing time
  // Read together with result_id: the type tells what kind of thing the id names, so the id alone
  // is ambiguous.
  eGiftType result_type = eGiftType::None;
  std::uint32_t result_id = 0;
  std::optional<std::string> string_id_desc;

  static constexpr auto Fields() {
    using MessagePack::Field;
    // Renaming a member changes only the member pointer here; the quoted name has to stay, or
    // existing data no longer matches.
    return MessagePack::FieldList{Field("id", &house_bean_info_spec::id),
                                  Field("string_id_name", &house_bean_info_spec::string_id_name),
                                  Field("stack", &house_bean_info_spec::stack),
                                  Field("resource", &house_bean_info_spec::resource),
                                  Field("time", &house_bean_info_spec::time),
                                  Field("result_type", &house_bean_info_spec::result_type),
                                  Field("result_id", &house_bean_info_spec::result_id),
                                  Field("string_id_desc", &house_bean_info_spec::string_id_desc)};
  }
};

struct HouseBeanInfoTableInfo : GameTableInfo_List<house_bean_info_spec> {
  static constexpr std::string_view kTypeName = "HouseBeanInfoTableInfo";
};

}  // namespace Shared
