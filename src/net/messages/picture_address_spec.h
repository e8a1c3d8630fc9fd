#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "src/net/field.h"
#include "src/net/messages/game_table_info_base.h"

namespace Shared {

// A picture or video address by place and period, keyed by index. The
// client's video lists come from its local picture-address table, so no
// client code reads these rows.
struct picture_address_spec {
  static constexpr std::string_view kTypeName = "picture_address_spec";

  std::int32_t index = 0;
  std::int32_t id = 0;
  std::optional<std::string> address;
  std::optional<std::string> location;
  std::optional<std::string> type;
  std::optional<std::string> start_at;
  std::optional<std::string> end_at;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{
        Field("index", &picture_address_spec::index),     Field("id", &picture_address_spec::id),
        Field("address", &picture_address_spec::address), Field("location", &picture_address_spec::location),
        Field("type", &picture_address_spec::type),       Field("start_at", &picture_address_spec::start_at),
        Field("end_at", &picture_address_spec::end_at)};
  }
};

struct PictureAddressTableInfo : GameTableInfo_List<picture_address_spec> {
  static constexpr std::string_view kTypeName = "PictureAddressTableInfo";
};

}  // namespace Shared
