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

// One weighted harvest outcome of a seed, keyed by index. The rows of a seed
// that share a result_id form one result group, among whose rows the ratio
// weighs.
struct house_bean_result_spec {
  static constexpr std::string_view kTypeName = "house_bean_result_spec";

  std::int32_t index = 0;
  std::uint32_t bean_id = 0;  // the seed's house_bean_info_spec id
  std::int32_t ratio = 0;
  eGiftType result_type = eGiftType::None;
  std::uint32_t result_id = 0;
  std::int64_t result_count = 0;
  std::optional<std::string> comment;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("index", &house_bean_result_spec::index),
                                  Field("bean_id", &house_bean_result_spec::bean_id),
                                  Field("ratio", &house_bean_result_spec::ratio),
                                  Field("result_type", &house_bean_result_spec::result_type),
                                  Field("result_id", &house_bean_result_spec::result_id),
                                  Field("result_count", &house_bean_result_spec::result_count),
                                  Field("comment", &house_bean_result_spec::comment)};
  }
};

struct HouseBeanResultTableInfo : GameTableInfo_List<house_bean_result_spec> {
  static constexpr std::string_view kTypeName = "HouseBeanResultTableInfo";
};

}  // namespace Shared
