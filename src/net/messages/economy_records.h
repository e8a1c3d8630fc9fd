#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/engine/date_time.h"
#include "src/net/field.h"

// Records of the identity card and the roulette that other messages embed.
namespace Shared {

// The player's resident identity card.
struct IDCardData {
  static constexpr std::string_view kTypeName = "IDCardData";

  engine::DateTime reg_date;
  std::optional<std::string> nft_state;  // the card's NFT state code

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("reg_date", &IDCardData::reg_date), Field("nft_state", &IDCardData::nft_state)};
  }
};

// One use of a roulette.
struct Roulette_Data {
  static constexpr std::string_view kTypeName = "Roulette_Data";

  std::uint32_t used_item_id = 0;
  std::uint32_t count = 0;
  engine::DateTime used_date;

  Roulette_Data() = default;
  Roulette_Data(std::uint32_t used_item_id_value, std::uint32_t count_value, engine::DateTime used_date_value)
      : used_item_id(used_item_id_value), count(count_value), used_date(used_date_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("used_item_id", &Roulette_Data::used_item_id),
                                  Field("count", &Roulette_Data::count), Field("used_date", &Roulette_Data::used_date)};
  }
};

}  // namespace Shared
