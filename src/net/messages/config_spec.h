#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>

#include "src/net/field.h"
#include "src/net/messages/game_table_info_base.h"

namespace Shared {

// The game-wide limits on avatars, fishing, e-bike rides and friends; the
// table's one row.
struct config_spec {
  static constexpr std::string_view kTypeName = "config_spec";

  std::uint16_t avatar_max_level = 0;
  std::uint16_t fishing_max_cnt = 0;  // fishing plays per UTC day, all holes together
  std::uint16_t ebike_max_cnt = 0;
  std::uint16_t fishing_play_time = 0;   // seconds of one play; 0: the screen's own
  std::uint16_t fishing_start_time = 0;  // seconds of the countdown at the hole; 0: the screen's own
  std::int32_t friends_invite_send_max = 0;
  std::int32_t friends_invite_receive_max = 0;
  std::int32_t friends_invite_duedate = 0;  // minutes a friend request stays valid
  std::int32_t friends_list_max = 0;
  std::int32_t friends_search_list_max = 0;
  std::int32_t friends_invite_retry_duedate = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("avatar_max_level", &config_spec::avatar_max_level),
                                  Field("fishing_max_cnt", &config_spec::fishing_max_cnt),
                                  Field("ebike_max_cnt", &config_spec::ebike_max_cnt),
                                  Field("fishing_play_time", &config_spec::fishing_play_time),
                                  Field("fishing_start_time", &config_spec::fishing_start_time),
                                  Field("friends_invite_send_max", &config_spec::friends_invite_send_max),
                                  Field("friends_invite_receive_max", &config_spec::friends_invite_receive_max),
                                  Field("friends_invite_duedate", &config_spec::friends_invite_duedate),
                                  Field("friends_list_max", &config_spec::friends_list_max),
                                  Field("friends_search_list_max", &config_spec::friends_search_list_max),
                                  Field("friends_invite_retry_duedate", &config_spec::friends_invite_retry_duedate)};
  }
};

struct ConfigTableInfo : GameTableInfo_Spec<config_spec> {
  static constexpr std::string_view kTypeName = "ConfigTableInfo";
};

}  // namespace Shared
