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

// One possible content of a random box, keyed by index. The servers draw a
// box's content by item_ratio among the rows of that box.
struct randombox_spec {
  static constexpr std::string_view kTypeName = "randombox_spec";

  std::uint32_t index = 0;
  std::uint32_t box_id = 0;
  eGiftType item_type = eGiftType::None;
  std::uint32_t item_id = 0;  // an item or goods id, by item_type
  std::uint32_t item_quantity = 0;
  std::int32_t item_ratio = 0;
  std::optional<std::string> commnet;  // the table authors' note

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("index", &randombox_spec::index),
                                  Field("box_id", &randombox_spec::box_id),
                                  Field("item_type", &randombox_spec::item_type),
                                  Field("item_id", &randombox_spec::item_id),
                                  Field("item_quantity", &randombox_spec::item_quantity),
                                  Field("item_ratio", &randombox_spec::item_ratio),
                                  Field("commnet", &randombox_spec::commnet)};
  }
};

struct RandomBoxTableInfo : GameTableInfo_List<randombox_spec> {
  static constexpr std::string_view kTypeName = "RandomBoxTableInfo";
};

}  // namespace Shared
