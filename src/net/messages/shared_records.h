#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/engine/date_time.h"
#include "src/net/field.h"
#include "src/net/messages/shared_enums.h"
#include "src/net/messages/goods_data.h"
#include "src/net/messages/item_data.h"

// Small records that the servers and the client exchange inside many messages.
namespace Shared {

// One avatar owned by the player.
struct AvatarData {
  static constexpr std::string_view kTypeName = "AvatarData";

  std::uint8_t slot = 0;
  std::uint32_t id = 0;  // selects the character model
  std::int64_t exp = 0;
  std::uint8_t level = 0;
  std::int32_t area_pos = 0;  // the saved position is the server's
  float world_pos_x = 0;
  float world_pos_y = 0;
  float world_pos_z = 0;
  std::int64_t fishing_stat = 0;  // fishing points earned by catches

  AvatarData() = default;
  AvatarData(std::uint8_t slot_value, std::uint32_t id_value, std::int64_t exp_value, std::uint8_t level_value,
             std::int32_t area_pos_value, float world_pos_x_value, float world_pos_y_value, float world_pos_z_value,
             std::int64_t fishing_stat_value)
      : slot(slot_value),
        id(id_value),
        exp(exp_value),
        level(level_value),
        area_pos(area_pos_value),
        world_pos_x(world_pos_x_value),
        world_pos_y(world_pos_y_value),
        world_pos_z(world_pos_z_value),
        fishing_stat(fishing_stat_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("slot", &AvatarData::slot),
                                  Field("id", &AvatarData::id),
                                  Field("exp", &AvatarData::exp),
                                  Field("level", &AvatarData::level),
                                  Field("area_pos", &AvatarData::area_pos),
                                  Field("world_pos_x", &AvatarData::world_pos_x),
                                  Field("world_pos_y", &AvatarData::world_pos_y),
                                  Field("world_pos_z", &AvatarData::world_pos_z),
                                  Field("fishing_stat", &AvatarData::fishing_stat)};
  }
};

// The values of a player's actor in the shared world. The three point lists
// are parallel: point i is (x[i], y[i], z[i]).
struct ActorStat {
  static constexpr std::string_view kTypeName = "ActorStat";

  std::int64_t exp = 0;
  double curr_energy = 0;  // never above max_energy
  double curr_speed = 0;
  double curr_fishing = 0;
  double max_energy = 0;
  double base_speed = 0;
  std::int64_t consume_energy = 0;       // per second in the open field, unless invincible
  std::int64_t recover_energy = 0;       // per second in any room but a home or hotel
  std::int64_t recover_energy_home = 0;  // per second in a home or hotel room
  eRoomtype room_type = eRoomtype::None;
  bool invincible = false;
  engine::DateTime last_sync_date;
  float last_pos_x = 0;
  float last_pos_y = 0;
  float last_pos_z = 0;
  std::uint16_t level = 0;
  std::optional<std::string> nick;
  bool province_ticket = false;
  std::optional<std::vector<float>> move_pos_x_list = std::vector<float>{};
  std::optional<std::vector<float>> move_pos_y_list = std::vector<float>{};
  std::optional<std::vector<float>> move_pos_z_list = std::vector<float>{};
  std::int32_t move_progress = 0;  // index of the point being moved towards

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("exp", &ActorStat::exp),
                                  Field("curr_energy", &ActorStat::curr_energy),
                                  Field("curr_speed", &ActorStat::curr_speed),
                                  Field("curr_fishing", &ActorStat::curr_fishing),
                                  Field("max_energy", &ActorStat::max_energy),
                                  Field("base_speed", &ActorStat::base_speed),
                                  Field("consume_energy", &ActorStat::consume_energy),
                                  Field("recover_energy", &ActorStat::recover_energy),
                                  Field("recover_energy_home", &ActorStat::recover_energy_home),
                                  Field("room_type", &ActorStat::room_type),
                                  Field("invincible", &ActorStat::invincible),
                                  Field("last_sync_date", &ActorStat::last_sync_date),
                                  Field("last_pos_x", &ActorStat::last_pos_x),
                                  Field("last_pos_y", &ActorStat::last_pos_y),
                                  Field("last_pos_z", &ActorStat::last_pos_z),
                                  Field("level", &ActorStat::level),
                                  Field("nick", &ActorStat::nick),
                                  Field("province_ticket", &ActorStat::province_ticket),
                                  Field("move_pos_x_list", &ActorStat::move_pos_x_list),
                                  Field("move_pos_y_list", &ActorStat::move_pos_y_list),
                                  Field("move_pos_z_list", &ActorStat::move_pos_z_list),
                                  Field("move_progress", &ActorStat::move_progress)};
  }
};

// The player's achievements.
struct AchievementData {
  static constexpr std::string_view kTypeName = "AchievementData";

  std::uint8_t fishing_god = 0;  // 1 once earned
  engine::DateTime fishing_god_date;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("fishing_god", &AchievementData::fishing_god),
                                  Field("fishing_god_date", &AchievementData::fishing_god_date)};
  }
};

// A hub address. The client connects to `ip` as the complete address
// (scheme, host, port and path) and does not read `port`.
struct ServerAddress {
  static constexpr std::string_view kTypeName = "ServerAddress";

  std::optional<std::string> ip;
  std::int32_t port = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("ip", &ServerAddress::ip), Field("port", &ServerAddress::port)};
  }
};

// The result of one certification done outside the client.
struct Auth_Data {
  static constexpr std::string_view kTypeName = "Auth_Data";

  std::int64_t usn = 0;
  eAuthType auth_type = eAuthType::None;
  bool success = false;

  Auth_Data() = default;
  explicit Auth_Data(std::int64_t usn_value) : usn(usn_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("usn", &Auth_Data::usn), Field("auth_type", &Auth_Data::auth_type),
                                  Field("success", &Auth_Data::success)};
  }
};

}  // namespace Shared
