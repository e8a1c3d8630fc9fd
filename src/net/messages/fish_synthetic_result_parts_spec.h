/*
 * Describes how a synthesis result looks, one row per result, and names the table type that holds
 * such rows. The row only stores numbers, and Fields() pairs them with their names for the
 * MessagePack layer.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "src/net/field.h"
#include "src/net/messages/game_table_info_base.h"

namespace Shared {

// The look of one synthesis result, keyed by result_id: the ten part numbers
// that a synthetic fish carries.
struct fish_synthetic_result_parts_spec {
  static constexpr std::string_view kTypeName = "fish_synthetic_result_parts_spec";

  std::uint32_t result_id = 0;
  // Each part number is 16 bits wide, so it ends at 65535, while the key above has 32 bits.
  std::uint16_t body_color = 0;
  std::uint16_t eye = 0;
  std::uint16_t lip = 0;
  std::uint16_t leg = 0;
  std::uint16_t cloth = 0;
  std::uint16_t accessory_1 = 0;
  std::uint16_t accessory_2 = 0;
  std::uint16_t eye_type = 0;
  std::uint16_t lip_type = 0;
  std::uint16_t bg_color = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    using S = fish_synthetic_result_parts_spec;
    // The key comes first, then the parts in declaration order. All ten parts share one type, so
    // the compiler won't notice a name paired with the wrong member.
    return MessagePack::FieldList{Field("result_id", &S::result_id),
                                  Field("body_color", &S::body_color),
                                  Field("eye", &S::eye),
                                  Field("lip", &S::lip),
                                  Field("leg", &S::leg),
                                  Field("cloth", &S::cloth),
                                  Field("accessory_1", &S::accessory_1),
                                  Field("accessory_2", &S::accessory_2),
                                  Field("eye_type", &S::eye_type),
                                  Field("lip_type", &S::lip_type),
                                  Field("bg_color", &S::bg_color)};
  }
};

// Adds just its type name; the rest comes from the list base, instantiated with the row type
// above.
struct FishSyntheticResultPartsTableInfo : GameTableInfo_List<fish_synthetic_result_parts_spec> {
  static constexpr std::string_view kTypeName = "FishSyntheticResultPartsTableInfo";
};

}  // namespace Shared
