/*
 * Describes a currency row and the table that lists such rows; Fields() pairs each member with its
 * serialized name, so a member left out of that list would not be serialized.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "src/net/field.h"
#include "src/net/messages/game_table_info_base.h"

namespace Shared {

// One currency, keyed by id (4000 Qel, 4001 Rocks).
struct goods_spec {
  static constexpr std::string_view kTypeName = "goods_spec";

  std::uint32_t id = 0;
  // Optional, so an absent text id stays distinct from an empty string.
  std::optional<std::string> stringid_goods_name;
  std::optional<std::string> stringid_goods_desc;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("id", &goods_spec::id),
                                  Field("stringid_goods_name", &goods_spec::stringid_goods_name),
                                  Field("stringid_goods_desc", &goods_spec::stringid_goods_desc)};
  }
};

struct GoodsTableInfo : GameTableInfo_List<goods_spec> {
  static constexpr std::string_view kTypeName = "GoodsTableInfo";
};

}  // namespace Shared
