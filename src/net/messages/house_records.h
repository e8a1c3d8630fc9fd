#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "platform/engine/date_time.h"
#include "src/net/field.h"
#include "src/net/messages/fishing_records.h"
#include "src/net/messages/shared_enums.h"

// Records of the house protocol that its messages embed. The plot, summary
// and look of a house are in town_records.h, beside the records that reach
// the login reply.
namespace Shared {

// A cell on the grid of one place; the message says which place.
struct HouseObjectLocation {
  static constexpr std::string_view kTypeName = "HouseObjectLocation";

  std::uint16_t x = 0;
  std::uint16_t y = 0;
  std::uint16_t z = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("x", &HouseObjectLocation::x), Field("y", &HouseObjectLocation::y),
                                  Field("z", &HouseObjectLocation::z)};
  }
};

// One object to place.
struct HouseAddInfo {
  static constexpr std::string_view kTypeName = "HouseAddInfo";

  std::optional<HouseObjectLocation> location;
  std::uint32_t itemid = 0;
  std::uint16_t rotate = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("location", &HouseAddInfo::location), Field("itemid", &HouseAddInfo::itemid),
                                  Field("rotate", &HouseAddInfo::rotate)};
  }
};

// One harvested plot. Unlike House_BeanData its kind comes last.
struct HarvestInfo {
  static constexpr std::string_view kTypeName = "HarvestInfo";

  std::int16_t index = 0;
  std::uint32_t result_id = 0;
  std::int64_t result_count = 0;
  eGiftType result_type = eGiftType::None;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("index", &HarvestInfo::index), Field("result_id", &HarvestInfo::result_id),
                                  Field("result_count", &HarvestInfo::result_count),
                                  Field("result_type", &HarvestInfo::result_type)};
  }
};

// One sent heart. No message carries it.
struct House_Gift_HeartData {
  static constexpr std::string_view kTypeName = "House_Gift_HeartData";

  std::int64_t id = 0;
  std::int64_t to_usn = 0;
  engine::DateTime send_date;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("id", &House_Gift_HeartData::id),
                                  Field("to_usn", &House_Gift_HeartData::to_usn),
                                  Field("send_date", &House_Gift_HeartData::send_date)};
  }
};

// A ranking row with the ranked player's avatar, written ahead of the
// inherited fields.
struct House_RankingInfo : Fishing_RankingInfo {
  static constexpr std::string_view kTypeName = "House_RankingInfo";

  std::uint32_t avatar_id = 0;

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("avatar_id", &House_RankingInfo::avatar_id)},
                               Fishing_RankingInfo::Fields());
  }
};

// One invitation as the invited player's list shows it.
struct House_InviteInfo {
  static constexpr std::string_view kTypeName = "House_InviteInfo";

  std::int64_t host_usn = 0;
  std::optional<std::string> name;
  eHouseLocation location = eHouseLocation::None;
  engine::DateTime date;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{
        Field("host_usn", &House_InviteInfo::host_usn), Field("name", &House_InviteInfo::name),
        Field("location", &House_InviteInfo::location), Field("date", &House_InviteInfo::date)};
  }
};

// One entry of an owner's block list.
struct House_UserBlockData {
  static constexpr std::string_view kTypeName = "House_UserBlockData";

  std::int64_t block_usn = 0;
  std::optional<std::string> block_name;
  engine::DateTime reg_date;

  House_UserBlockData() = default;
  House_UserBlockData(std::int64_t block_usn_value, std::optional<std::string> block_name_value,
                      engine::DateTime reg_date_value)
      : block_usn(block_usn_value), block_name(std::move(block_name_value)), reg_date(reg_date_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("block_usn", &House_UserBlockData::block_usn),
                                  Field("block_name", &House_UserBlockData::block_name),
                                  Field("reg_date", &House_UserBlockData::reg_date)};
  }
};

}  // namespace Shared
