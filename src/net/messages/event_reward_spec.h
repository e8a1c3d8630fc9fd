/*
 * Holds one reward mail as a plain record whose rewards are numbered members instead of a list.
 * Nothing is computed here: Fields() pairs each member with its name for the MessagePack layer.
 * The shared number ties a reward together, so index2, count2 and gift_type2 describe the second
 * one.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "src/net/field.h"
#include "src/net/messages/shared_enums.h"

namespace Shared {

// The reward mail of one event reward kind, keyed by that kind; a server table
// that no envelope carries.
struct event_reward_spec {
  static constexpr std::string_view kTypeName = "event_reward_spec";

  eEventRewardType event_reward_type = eEventRewardType::None;
  // Optional, so an absent sender stays distinct from an empty one; test for a value before
  // reading it.
  std::optional<std::string> mail_sender;
  std::optional<std::string> mail_msg;
  std::int32_t mail_delete_day = 0;
  // Starts as GM while the other enum members start as None, so a default record already names a
  // mail kind.
  eMailType mail_type = eMailType::GM;
  // Up to four rewards: goods or item id, amount and kind of each.
  std::uint32_t index1 = 0;
  std::int32_t count1 = 0;
  eGiftType gift_type1 = eGiftType::None;
  std::uint32_t index2 = 0;
  std::int32_t count2 = 0;
  eGiftType gift_type2 = eGiftType::None;
  std::uint32_t index3 = 0;
  std::int32_t count3 = 0;
  eGiftType gift_type3 = eGiftType::None;
  std::uint32_t index4 = 0;
  std::int32_t count4 = 0;
  eGiftType gift_type4 = eGiftType::None;

  static constexpr auto Fields() {
    using MessagePack::Field;
    using S = event_reward_spec;
    // Index, count and gift_type keep their types across the four slots, so pairing "index2" with
    // &S::index3 would still compile and mix up two rewards.
    return MessagePack::FieldList{Field("event_reward_type", &S::event_reward_type),
                                  Field("mail_sender", &S::mail_sender),
                                  Field("mail_msg", &S::mail_msg),
                                  Field("mail_delete_day", &S::mail_delete_day),
                                  Field("mail_type", &S::mail_type),
                                  Field("index1", &S::index1),
                                  Field("count1", &S::count1),
                                  Field("gift_type1", &S::gift_type1),
                                  Field("index2", &S::index2),
                                  Field("count2", &S::count2),
                                  Field("gift_type2", &S::gift_type2),
                                  Field("index3", &S::index3),
                                  Field("count3", &S::count3),
                                  Field("gift_type3", &S::gift_type3),
                                  Field("index4", &S::index4),
                                  Field("count4", &S::count4),
                                  Field("gift_type4", &S::gift_type4)};
  }
};

}  // namespace Shared
