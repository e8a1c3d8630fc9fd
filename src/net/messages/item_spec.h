#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "src/net/field.h"
#include "src/net/messages/e_item_type.h"
#include "src/net/messages/game_table_info_base.h"

namespace Shared {

// One item, keyed by id: its kind, the localisation keys of its name and
// description, and the bag space it takes.
struct item_spec {
  static constexpr std::string_view kTypeName = "item_spec";

  std::uint32_t id = 0;
  std::optional<std::string> string_id_name;
  std::optional<std::string> string_id_desc;
  eItemType type = eItemType::None;
  std::int64_t exp = 0;
  std::uint16_t storage = 0;  // bag units taken by one unit of the item

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("id", &item_spec::id),
                                  Field("string_id_name", &item_spec::string_id_name),
                                  Field("string_id_desc", &item_spec::string_id_desc),
                                  Field("type", &item_spec::type),
                                  Field("exp", &item_spec::exp),
                                  Field("storage", &item_spec::storage)};
  }
};

struct ItemTableInfo : GameTableInfo_List<item_spec> {
  static constexpr std::string_view kTypeName = "ItemTableInfo";
};

}  // namespace Shared
