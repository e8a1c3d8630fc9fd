/*
 * Declares plain value records for fishing, event and e-bike state and for rankings, together with
 * the field tables that serialisation works from. Each struct pairs a type name with a constexpr
 * Fields() that sets field names beside pointers to members, so generic code can walk a record
 * without knowing its type. The records check no ranges, and a default-built one has zero numbers,
 * None enums and no nickname. Members, constructor arguments and Fields() entries follow the same
 * order, and a change to one has to be carried through the others by hand.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/engine/date_time.h"
#include "src/net/field.h"
#include "src/net/messages/shared_enums.h"

// Records of fishing, fishing events and e-bike rides that other messages
// embed.
namespace Shared {

// The daily fishing state of one fishing hole.
struct Fishing_StateData {
  static constexpr std::string_view kTypeName = "Fishing_StateData";

  std::uint32_t fishing_id = 0;
  // Sixteen bits wide: adding one to 65535 stores 0, so a daily limit has to be tested before
  // counting up.
  std::uint16_t fishing_cnt = 0;  // games started that day
  // The count belongs to the day held here. The record does not reset itself, so compare this date
  // with the current day before relying on fishing_cnt.
  engine::DateTime fishing_date;

  Fishing_StateData() = default;
  Fishing_StateData(std::uint32_t fishing_id_value, std::uint16_t fishing_cnt_value,
                    engine::DateTime fishing_date_value)
      : fishing_id(fishing_id_value), fishing_cnt(fishing_cnt_value), fishing_date(fishing_date_value) {}

  // Built from member pointers, not values, so it needs no object and one list can serve both
  // reading and writing. A new member that is not added here still compiles and is simply absent
  // from the list.
  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("fishing_id", &Fishing_StateData::fishing_id),
                                  Field("fishing_cnt", &Fishing_StateData::fishing_cnt),
                                  Field("fishing_date", &Fishing_StateData::fishing_date)};
  }
};

// The player's state in one event; for the contest, the bought ticket.
struct EventStateData {
  static constexpr std::string_view kTypeName = "EventStateData";

  eEventStateType type = eEventStateType::None;
  engine::DateTime event_date;
  std::int32_t value_1 = 0;
  std::int32_t value_2 = 0;

  EventStateData() = default;
  // The last two arguments share a type, so swapping them compiles: (type, date, 3, 5) stores 3 in
  // value_1 and 5 in value_2.
  EventStateData(eEventStateType type_value, engine::DateTime event_date_value, std::int32_t value_1_value,
                 std::int32_t value_2_value)
      : type(type_value), event_date(event_date_value), value_1(value_1_value), value_2(value_2_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{
        Field("type", &EventStateData::type), Field("event_date", &EventStateData::event_date),
        Field("value_1", &EventStateData::value_1), Field("value_2", &EventStateData::value_2)};
  }
};

// An event reward the player has claimed.
struct Event_RewardData {
  static constexpr std::string_view kTypeName = "Event_RewardData";

  eEventRewardType event_type = eEventRewardType::None;
  std::uint16_t reward_cnt = 0;
  engine::DateTime event_date;

  Event_RewardData() = default;
  // A larger integer passed as the count is cut to sixteen bits: 65537 is stored as 1.
  Event_RewardData(eEventRewardType event_type_value, std::uint16_t reward_cnt_value, engine::DateTime event_date_value)
      : event_type(event_type_value), reward_cnt(reward_cnt_value), event_date(event_date_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("event_type", &Event_RewardData::event_type),
                                  Field("reward_cnt", &Event_RewardData::reward_cnt),
                                  Field("event_date", &Event_RewardData::event_date)};
  }
};

// The daily e-bike state of one e-bike building.
struct EBike_StateData {
  static constexpr std::string_view kTypeName = "EBike_StateData";

  std::uint32_t ebike_id = 0;
  std::uint16_t ebike_cnt = 0;  // rides that day
  engine::DateTime ebike_date;
  // Signed and 64 bits wide, unlike the ride count; holding it in a 32-bit variable loses scores
  // above 2147483647.
  std::int64_t ebike_score = 0;

  EBike_StateData() = default;
  EBike_StateData(std::uint32_t ebike_id_value, std::uint16_t ebike_cnt_value, engine::DateTime ebike_date_value,
                  std::int64_t ebike_score_value)
      : ebike_id(ebike_id_value),
        ebike_cnt(ebike_cnt_value),
        ebike_date(ebike_date_value),
        ebike_score(ebike_score_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{
        Field("ebike_id", &EBike_StateData::ebike_id), Field("ebike_cnt", &EBike_StateData::ebike_cnt),
        Field("ebike_date", &EBike_StateData::ebike_date), Field("ebike_score", &EBike_StateData::ebike_score)};
  }
};

// One synthetic fish, named by (fish_id, reg_date); the ten part numbers key
// the local parts list.
struct SyntheticFish_Data {
  static constexpr std::string_view kTypeName = "SyntheticFish_Data";

  std::uint32_t fish_id = 0;
  // Half of the key: two fish may share a fish_id, so a search by fish_id alone can hit the wrong
  // one.
  engine::DateTime reg_date;
  // The ten part numbers have one integer type and the struct has no constructor, so it can be
  // filled by positional braces, where a misplaced number goes unnoticed. Assigning by name avoids
  // this; note that eye_type and lip_type follow the accessories instead of standing next to eye
  // and lip.
  std::uint16_t body_color = 0;
  std::uint16_t eye = 0;
  std::uint16_t lip = 0;
  std::uint16_t leg = 0;
  std::uint16_t cloth = 0;
  std::uint16_t accessory1 = 0;
  std::uint16_t accessory2 = 0;
  std::uint16_t eye_type = 0;
  std::uint16_t lip_type = 0;
  std::uint16_t bg_color = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("fish_id", &SyntheticFish_Data::fish_id),
                                  Field("reg_date", &SyntheticFish_Data::reg_date),
                                  Field("body_color", &SyntheticFish_Data::body_color),
                                  Field("eye", &SyntheticFish_Data::eye),
                                  Field("lip", &SyntheticFish_Data::lip),
                                  Field("leg", &SyntheticFish_Data::leg),
                                  Field("cloth", &SyntheticFish_Data::cloth),
                                  Field("accessory1", &SyntheticFish_Data::accessory1),
                                  Field("accessory2", &SyntheticFish_Data::accessory2),
                                  Field("eye_type", &SyntheticFish_Data::eye_type),
                                  Field("lip_type", &SyntheticFish_Data::lip_type),
                                  Field("bg_color", &SyntheticFish_Data::bg_color)};
  }
};

// One row of a ranking; the house rankings extend it with the avatar.
struct Fishing_RankingInfo {
  static constexpr std::string_view kTypeName = "Fishing_RankingInfo";

  std::int64_t usn = 0;
  // Absent and empty are different states here, so test the optional before reading the text.
  std::optional<std::string> nick;
  std::int64_t score = 0;
  std::int32_t rank = 0;

  Fishing_RankingInfo() = default;
  Fishing_RankingInfo(std::int64_t usn_value, std::optional<std::string> nick_value, std::int64_t score_value,
                      std::int32_t rank_value)
      : usn(usn_value), nick(std::move(nick_value)), score(score_value), rank(rank_value) {}

  // A record that derives from this one and declares its own Fields() hides this function. It has
  // to join this list to its own, or usn, nick, score and rank drop out.
  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("usn", &Fishing_RankingInfo::usn), Field("nick", &Fishing_RankingInfo::nick),
                                  Field("score", &Fishing_RankingInfo::score),
                                  Field("rank", &Fishing_RankingInfo::rank)};
  }
};

// One fish of the fish book; the log-in reply carries the book as item ids.
struct FishBookData {
  static constexpr std::string_view kTypeName = "FishBookData";

  std::uint32_t id = 0;

  FishBookData() = default;
  // explicit keeps a bare number from turning into a fish unnoticed: a function taking
  // FishBookData rejects 12 but accepts FishBookData(12).
  explicit FishBookData(std::uint32_t id_value) : id(id_value) {}

  static constexpr auto Fields() { return MessagePack::FieldList{MessagePack::Field("id", &FishBookData::id)}; }
};

// A contest attendance record of the servers; no client message carries it.
struct FishingContestAttendanceData {
  static constexpr std::string_view kTypeName = "FishingContestAttendanceData";

  std::uint32_t event_id = 0;
  std::uint32_t fish_id = 0;
  // The days are separate members, not an array, so each has its own field name. Code that goes
  // through them must name each one or walk the field list; pointer steps from day_1 to day_2 are
  // not valid C++.
  std::uint32_t day_1 = 0;
  std::uint32_t day_2 = 0;
  std::uint32_t day_3 = 0;
  std::uint32_t day_4 = 0;
  std::uint32_t day_5 = 0;
  std::uint32_t day_6 = 0;
  std::uint32_t day_7 = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = FishingContestAttendanceData;
    return MessagePack::FieldList{Field("event_id", &T::event_id), Field("fish_id", &T::fish_id),
                                  Field("day_1", &T::day_1),       Field("day_2", &T::day_2),
                                  Field("day_3", &T::day_3),       Field("day_4", &T::day_4),
                                  Field("day_5", &T::day_5),       Field("day_6", &T::day_6),
                                  Field("day_7", &T::day_7)};
  }
};

// The player's score in one contest ranking.
struct Fishing_Ranking_ScoreInfo {
  static constexpr std::string_view kTypeName = "Fishing_Ranking_ScoreInfo";

  std::int64_t usn = 0;
  std::int64_t score = 0;
  // None is the default, so a score whose ranking was never filled in can be told from one that
  // belongs to a ranking.
  eContestFishRankType type = eContestFishRankType::None;

  Fishing_Ranking_ScoreInfo() = default;
  // usn and score are neighbours of the same type: (1001, 250, type) gives user 1001 a score of
  // 250, and the reverse order compiles as well.
  Fishing_Ranking_ScoreInfo(std::int64_t usn_value, std::int64_t score_value, eContestFishRankType type_value)
      : usn(usn_value), score(score_value), type(type_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("usn", &Fishing_Ranking_ScoreInfo::usn),
                                  Field("score", &Fishing_Ranking_ScoreInfo::score),
                                  Field("type", &Fishing_Ranking_ScoreInfo::type)};
  }
};

}  // namespace Shared
