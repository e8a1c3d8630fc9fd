/*
 * Defines plain value records for accounts, world positions, progress, costs, gifts, units and
 * rewards. Each one exposes a type name and a Fields() list that ties field names to members, and
 * that list is what lets generic code read or fill a record. Some records also have constructors
 * that set several members at once; these store their arguments as given, with no range checks.
 * The records are independent of each other and share no state.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/engine/date_time.h"
#include "src/net/field.h"
#include "src/net/messages/shared_enums.h"

// Records of the message model that only the servers build and read. The
// client carries them so that a message holding one decodes and encodes
// without loss.
namespace Shared {

struct UserData {
  static constexpr std::string_view kTypeName = "UserData";

  // An empty optional and an empty string are different states, so a missing nick can be told
  // apart from a blank one; test for a value before reading it. The same holds for id.
  std::optional<std::string> nick;
  ePlatform platform = ePlatform::None;
  std::optional<std::string> id;
  eProvider provider = eProvider::None;
  eBlockType block_type = eBlockType::None;
  // A plain DateTime, not an optional: there is no separate state for "never set", so the type
  // alone does not tell a reader whether a block was recorded.
  engine::DateTime block_date;
  engine::DateTime login_date;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("nick", &UserData::nick),
                                  Field("platform", &UserData::platform),
                                  Field("id", &UserData::id),
                                  Field("provider", &UserData::provider),
                                  Field("block_type", &UserData::block_type),
                                  Field("block_date", &UserData::block_date),
                                  Field("login_date", &UserData::login_date)};
  }
};

struct World_PlayerData {
  static constexpr std::string_view kTypeName = "World_PlayerData";

  float pos_x = 0;
  float pos_y = 0;
  float pos_z = 0;
  eRoomtype room_type = eRoomtype::None;
  // 64 bits wide, unlike the 32-bit id of room_info_spec, so copying it into a variable of that
  // id's type could cut it off.
  std::int64_t room_serial = 0;
  double energy = 0;
  engine::DateTime login_date;
  engine::DateTime logout_date;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("pos_x", &World_PlayerData::pos_x),
                                  Field("pos_y", &World_PlayerData::pos_y),
                                  Field("pos_z", &World_PlayerData::pos_z),
                                  Field("room_type", &World_PlayerData::room_type),
                                  Field("room_serial", &World_PlayerData::room_serial),
                                  Field("energy", &World_PlayerData::energy),
                                  Field("login_date", &World_PlayerData::login_date),
                                  Field("logout_date", &World_PlayerData::logout_date)};
  }
};

struct ContentStateData {
  static constexpr std::string_view kTypeName = "ContentStateData";

  std::uint32_t content_id = 0;
  std::uint32_t chapter_progress = 0;
  std::uint32_t stage_progress = 0;

  // Declared because the constructor below suppresses the implicit one; without it, code could not
  // create an empty record first and fill it field by field.
  ContentStateData() = default;
  // All three parameters have the same type, so swapped arguments still compile.
  // ContentStateData(7, 2, 5) means content 7, chapter progress 2, stage progress 5.
  ContentStateData(std::uint32_t content_id_value, std::uint32_t chapter_progress_value,
                   std::uint32_t stage_progress_value)
      : content_id(content_id_value), chapter_progress(chapter_progress_value), stage_progress(stage_progress_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("content_id", &ContentStateData::content_id),
                                  Field("chapter_progress", &ContentStateData::chapter_progress),
                                  Field("stage_progress", &ContentStateData::stage_progress)};
  }
};

struct CostInfo {
  static constexpr std::string_view kTypeName = "CostInfo";

  eCostType cost_type = eCostType::None;
  std::uint32_t cost_id = 0;
  std::int32_t cost_count = 0;

  CostInfo() = default;
  // The members first take their defaults and are then overwritten by initialize(), which keeps
  // the assignments in one place for new and reused objects.
  CostInfo(eCostType cost_type_value, std::uint32_t cost_id_value, std::int32_t cost_count_value) {
    initialize(cost_type_value, cost_id_value, cost_count_value);
  }

  // Replaces all three members, so nothing from an earlier use of the object remains. Zero and
  // negative counts are stored unchanged.
  void initialize(eCostType cost_type_value, std::uint32_t cost_id_value, std::int32_t cost_count_value) {
    cost_type = cost_type_value;
    cost_id = cost_id_value;
    cost_count = cost_count_value;
  }

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("cost_type", &CostInfo::cost_type), Field("cost_id", &CostInfo::cost_id),
                                  Field("cost_count", &CostInfo::cost_count)};
  }
};

struct GiftInfo {
  static constexpr std::string_view kTypeName = "GiftInfo";

  eGiftType gift_type = eGiftType::None;
  std::uint32_t gift_id = 0;
  std::uint32_t gift_sub_id = 0;
  // The lower and upper bound of the count; equal values mean a fixed count. Nothing here enforces
  // that count_min is at most count_max, so whoever fills the record has to keep that order.
  std::int32_t count_min = 0;
  std::int32_t count_max = 0;
  std::int64_t gift_target_id = 0;
  // The value is a TimeSpan, so despite the suffix it is not a bare number of seconds. No value
  // and a span of zero are different states.
  std::optional<engine::TimeSpan> expired_sec;

  GiftInfo() = default;
  // One count for both bounds.
  GiftInfo(eGiftType gift_type_value, std::uint32_t gift_id_value, std::int32_t count,
           std::int64_t gift_target_id_value, std::optional<engine::TimeSpan> expired_sec_value,
           std::uint32_t gift_sub_id_value)
      : GiftInfo(gift_type_value, gift_id_value, count, count, gift_target_id_value, expired_sec_value,
                 gift_sub_id_value) {}
  // The argument count picks the overload: six arguments give a single count, seven give a range.
  // The sub id comes last here but third in init(), so the call below reorders it. With gift id
  // 12, counts 5 and 9, target 0, no expiry and sub id 3, the record holds gift_id 12, gift_sub_id
  // 3, count_min 5 and count_max 9; the six-argument form with count 5 sets both bounds to 5.
  GiftInfo(eGiftType gift_type_value, std::uint32_t gift_id_value, std::int32_t count_min_value,
           std::int32_t count_max_value, std::int64_t gift_target_id_value,
           std::optional<engine::TimeSpan> expired_sec_value, std::uint32_t gift_sub_id_value) {
    init(gift_type_value, gift_id_value, gift_sub_id_value, count_min_value, count_max_value, gift_target_id_value,
         expired_sec_value);
  }

  // Overwrites all seven members, so an object can be refilled; passing an empty expired_sec_value
  // also clears an expiry set earlier. A member added to the record needs an assignment here too,
  // or a refill would keep its old value.
  void init(eGiftType gift_type_value, std::uint32_t gift_id_value, std::uint32_t gift_sub_id_value,
            std::int32_t count_min_value, std::int32_t count_max_value, std::int64_t gift_target_id_value,
            std::optional<engine::TimeSpan> expired_sec_value) {
    gift_type = gift_type_value;
    gift_id = gift_id_value;
    gift_sub_id = gift_sub_id_value;
    count_min = count_min_value;
    count_max = count_max_value;
    gift_target_id = gift_target_id_value;
    expired_sec = expired_sec_value;
  }

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{
        Field("gift_type", &GiftInfo::gift_type),     Field("gift_id", &GiftInfo::gift_id),
        Field("gift_sub_id", &GiftInfo::gift_sub_id), Field("count_min", &GiftInfo::count_min),
        Field("count_max", &GiftInfo::count_max),     Field("gift_target_id", &GiftInfo::gift_target_id),
        Field("expired_sec", &GiftInfo::expired_sec)};
  }
};

struct UnitData {
  static constexpr std::string_view kTypeName = "UnitData";

  std::uint16_t unit_id = 0;
  std::uint8_t grade = 0;
  std::int32_t exp = 0;
  std::uint8_t level = 0;
  engine::DateTime added_date;

  UnitData() = default;
  // Leaves added_date at its default, so a caller that needs the date must assign it afterwards.
  // Mind the order, with exp between grade and level: UnitData(12, 3, 450, 9) is unit 12, grade 3,
  // exp 450, level 9.
  UnitData(std::uint16_t unit_id_value, std::uint8_t grade_value, std::int32_t exp_value, std::uint8_t level_value)
      : unit_id(unit_id_value), grade(grade_value), exp(exp_value), level(level_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("unit_id", &UnitData::unit_id), Field("grade", &UnitData::grade),
                                  Field("exp", &UnitData::exp), Field("level", &UnitData::level),
                                  Field("added_date", &UnitData::added_date)};
  }
};

struct UnitItemData {
  static constexpr std::string_view kTypeName = "UnitItemData";

  std::int64_t id = 0;
  std::uint32_t unititem_id = 0;
  std::uint8_t rarity = 0;
  std::uint8_t grade = 0;
  std::int32_t exp = 0;

  UnitItemData() = default;
  // Takes no id, which stays 0 until it is assigned separately. The first argument is unititem_id,
  // a different and narrower number than the 64-bit id.
  UnitItemData(std::uint32_t unititem_id_value, std::uint8_t rarity_value, std::uint8_t grade_value,
               std::int32_t exp_value)
      : unititem_id(unititem_id_value), rarity(rarity_value), grade(grade_value), exp(exp_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("id", &UnitItemData::id), Field("unititem_id", &UnitItemData::unititem_id),
                                  Field("rarity", &UnitItemData::rarity), Field("grade", &UnitItemData::grade),
                                  Field("exp", &UnitItemData::exp)};
  }
};

struct AutoBattleRewardData {
  static constexpr std::string_view kTypeName = "AutoBattleRewardData";

  std::int32_t calculated_reward_1 = 0;
  std::int32_t calculated_reward_2 = 0;
  std::int32_t calculated_reward_3 = 0;
  engine::DateTime calculated_date;
  // Fields() uses this same spelling in its string. Changing the string would change the name the
  // field is known by, so the two sides of a message would no longer agree on it.
  engine::DateTime recive_reward_date;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("calculated_reward_1", &AutoBattleRewardData::calculated_reward_1),
                                  Field("calculated_reward_2", &AutoBattleRewardData::calculated_reward_2),
                                  Field("calculated_reward_3", &AutoBattleRewardData::calculated_reward_3),
                                  Field("calculated_date", &AutoBattleRewardData::calculated_date),
                                  Field("recive_reward_date", &AutoBattleRewardData::recive_reward_date)};
  }
};

}  // namespace Shared
