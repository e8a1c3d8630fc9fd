#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "platform/engine/date_time.h"
#include "src/net/field.h"
#include "src/net/messages/shared_enums.h"

// Records of the town, house and yard that other messages embed.
namespace Shared {

// The address of a town parcel, keyed area first. The two records below carry
// it under their own wire names.
struct TownParcelAddress {
  std::uint16_t area = 0;  // 0..7
  std::uint16_t x = 0;
  std::uint16_t y = 0;

  TownParcelAddress() = default;
  TownParcelAddress(std::uint16_t area_value, std::uint16_t x_value, std::uint16_t y_value)
      : area(area_value), x(x_value), y(y_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("area", &TownParcelAddress::area), Field("x", &TownParcelAddress::x),
                                  Field("y", &TownParcelAddress::y)};
  }
};

// A parcel's address as the requests and replies carry it.
struct Town_Position : TownParcelAddress {
  static constexpr std::string_view kTypeName = "Town_Position";
  using TownParcelAddress::TownParcelAddress;
};

// A parcel the server recommends.
struct Town_RecommendData : TownParcelAddress {
  static constexpr std::string_view kTypeName = "Town_RecommendData";
  using TownParcelAddress::TownParcelAddress;
};

// A sold parcel. Its keys put x and y before area, unlike Town_Position.
struct Town_Data {
  static constexpr std::string_view kTypeName = "Town_Data";

  std::uint16_t x = 0;
  std::uint16_t y = 0;
  std::uint16_t area = 0;
  std::uint16_t grade = 0;  // 0..9
  std::optional<std::string> nick;

  Town_Data() = default;
  Town_Data(std::uint16_t x_value, std::uint16_t y_value, std::uint16_t area_value, std::uint16_t grade_value,
            std::optional<std::string> nick_value)
      : x(x_value), y(y_value), area(area_value), grade(grade_value), nick(std::move(nick_value)) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("x", &Town_Data::x), Field("y", &Town_Data::y), Field("area", &Town_Data::area),
                                  Field("grade", &Town_Data::grade), Field("nick", &Town_Data::nick)};
  }
};

// One house object with its position.
struct House_ObjectData {
  static constexpr std::string_view kTypeName = "House_ObjectData";

  std::uint16_t x = 0;
  std::uint16_t y = 0;
  std::uint16_t z = 0;
  std::uint16_t rotate = 0;
  std::uint32_t object_id = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("x", &House_ObjectData::x), Field("y", &House_ObjectData::y),
                                  Field("z", &House_ObjectData::z), Field("rotate", &House_ObjectData::rotate),
                                  Field("object_id", &House_ObjectData::object_id)};
  }
};

// The summary of a house.
struct House_InfoData {
  static constexpr std::string_view kTypeName = "House_InfoData";

  std::uint8_t ground_extension = 0;
  std::uint32_t total_gift_heart_count = 0;
  std::uint32_t total_get_heart_count = 0;
  std::int32_t deco_level = 0;
  std::int32_t deco_exp = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("ground_extension", &House_InfoData::ground_extension),
                                  Field("total_gift_heart_count", &House_InfoData::total_gift_heart_count),
                                  Field("total_get_heart_count", &House_InfoData::total_get_heart_count),
                                  Field("deco_level", &House_InfoData::deco_level),
                                  Field("deco_exp", &House_InfoData::deco_exp)};
  }
};

// The stored look of the yard and the inside of a house. The two layouts are
// the servers' own format; the client only carries them.
struct House_InteriorData {
  static constexpr std::string_view kTypeName = "House_InteriorData";

  std::optional<MessagePack::ByteString> yard_interior;
  std::optional<MessagePack::ByteString> home_interior;
  std::uint32_t home_skin = 0;
  std::uint32_t yard_skin = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("yard_interior", &House_InteriorData::yard_interior),
                                  Field("home_interior", &House_InteriorData::home_interior),
                                  Field("home_skin", &House_InteriorData::home_skin),
                                  Field("yard_skin", &House_InteriorData::yard_skin)};
  }
};

// One farm plot of a house.
struct House_BeanData {
  static constexpr std::string_view kTypeName = "House_BeanData";

  std::int16_t index = 0;
  std::uint32_t seed_id = 0;
  ePlantSeedsState state = ePlantSeedsState::Empty;
  engine::DateTime plant_date;
  eGiftType result_type = eGiftType::None;
  std::uint32_t result_id = 0;
  std::int64_t result_count = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("index", &House_BeanData::index),
                                  Field("seed_id", &House_BeanData::seed_id),
                                  Field("state", &House_BeanData::state),
                                  Field("plant_date", &House_BeanData::plant_date),
                                  Field("result_type", &House_BeanData::result_type),
                                  Field("result_id", &House_BeanData::result_id),
                                  Field("result_count", &House_BeanData::result_count)};
  }
};

}  // namespace Shared
