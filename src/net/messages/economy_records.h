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

// A card record with its issue date alone; no message of the client embeds it.
struct IDCard_Data {
  static constexpr std::string_view kTypeName = "IDCard_Data";

  engine::DateTime reg_date;

  IDCard_Data() = default;
  explicit IDCard_Data(engine::DateTime reg_date_value) : reg_date(reg_date_value) {}

  static constexpr auto Fields() {
    return MessagePack::FieldList{MessagePack::Field("reg_date", &IDCard_Data::reg_date)};
  }
};

// An item with its enchantment, as the servers key them; no message of the
// client embeds it.
struct IdAndEnchant {
  static constexpr std::string_view kTypeName = "IdAndEnchant";

  std::uint16_t id = 0;
  std::int8_t enchant = 0;

  friend bool operator==(const IdAndEnchant&, const IdAndEnchant&) = default;

  // The servers' hash, in wrapping 32-bit arithmetic.
  std::int32_t GetHashCode() const {
    const auto e = static_cast<std::int32_t>(enchant);
    const auto enchant_hash = static_cast<std::uint32_t>(e ^ static_cast<std::int32_t>(static_cast<std::uint32_t>(e) << 8));
    return static_cast<std::int32_t>(637u + 7u * std::uint32_t{id} + enchant_hash);
  }

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("id", &IdAndEnchant::id), Field("enchant", &IdAndEnchant::enchant)};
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
