#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include "platform/engine/vector3.h"
#include "src/net/field.h"
#include "src/net/messages/town_records.h"
#include "src/net/request_base.h"

// Requests of the shared world. The client sends hub requests as JSON only;
// their MessagePack form is kept for the servers, who share these records.
// Some have no sender in the client at all.
namespace Shared {

namespace detail {

// Appends each point's x, y and z to the three parallel path lists.
inline void AppendPath(std::span<const engine::Vector3> points, std::optional<std::vector<float>>& xs,
                       std::optional<std::vector<float>>& ys, std::optional<std::vector<float>>& zs) {
  for (const engine::Vector3& point : points) {
    xs->push_back(point.x);
    ys->push_back(point.y);
    zs->push_back(point.z);
  }
}

}  // namespace detail

// Players.

// A planned path for `user_id`. Nobody moves until the hub answers with
// Player_MoveNoti. A path request leaves the single target point at 0.
struct Player_MoveReq final : HubRequestOf<"Player_MoveReq", eProtocolType::Player_MoveReq> {
  float move_pos_x = 0;
  float move_pos_y = 0;
  float move_pos_z = 0;
  std::int64_t user_id = 0;
  std::optional<std::vector<float>> move_pos_x_list = std::vector<float>{};
  std::optional<std::vector<float>> move_pos_y_list = std::vector<float>{};
  std::optional<std::vector<float>> move_pos_z_list = std::vector<float>{};

  Player_MoveReq() = default;
  // A single target point; the path lists go out as nil.
  Player_MoveReq(float move_pos_x_value, float move_pos_y_value, float move_pos_z_value, std::int64_t user_id_value)
      : move_pos_x(move_pos_x_value),
        move_pos_y(move_pos_y_value),
        move_pos_z(move_pos_z_value),
        user_id(user_id_value),
        move_pos_x_list(),
        move_pos_y_list(),
        move_pos_z_list() {}
  // The corners of a path, in walking order.
  Player_MoveReq(std::span<const engine::Vector3> points, std::int64_t user_id_value) : user_id(user_id_value) {
    detail::AppendPath(points, move_pos_x_list, move_pos_y_list, move_pos_z_list);
  }

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = Player_MoveReq;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("move_pos_x", &T::move_pos_x), Field("move_pos_y", &T::move_pos_y),
                               Field("move_pos_z", &T::move_pos_z), Field("user_id", &T::user_id),
                               Field("move_pos_x_list", &T::move_pos_x_list),
                               Field("move_pos_y_list", &T::move_pos_y_list),
                               Field("move_pos_z_list", &T::move_pos_z_list)},
        SignalrRequestBase::Fields());
  }
};

// An emote; every avatar, the own one included, plays it on Player_AniNoti.
struct Player_AniReq final : HubRequestOf<"Player_AniReq", eProtocolType::Player_AniReq> {
  std::int64_t user_id = 0;
  std::uint16_t ani_id = 0;  // an avatar animation number

  Player_AniReq() = default;
  Player_AniReq(std::int64_t user_id_value, std::uint16_t ani_id_value)
      : user_id(user_id_value), ani_id(ani_id_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("user_id", &Player_AniReq::user_id), Field("ani_id", &Player_AniReq::ani_id)},
        SignalrRequestBase::Fields());
  }
};

// No sender in the client. Built only from its three fields, never empty.
struct Player_ReturnHomeReq final : HubRequestOf<"Player_ReturnHomeReq", eProtocolType::Player_ReturnHomeReq> {
  std::int64_t user_id = 0;
  std::uint32_t building_id = 0;
  std::optional<Town_Position> town_Position;

  Player_ReturnHomeReq(std::int64_t user_id_value, std::uint32_t building_id_value,
                       std::optional<Town_Position> town_Position_value)
      : user_id(user_id_value), building_id(building_id_value), town_Position(town_Position_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = Player_ReturnHomeReq;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("user_id", &T::user_id), Field("building_id", &T::building_id),
                               Field("town_Position", &T::town_Position)},
        SignalrRequestBase::Fields());
  }
};

// No sender in the client.
struct Player_LogoutReq final : HubRequestOf<"Player_LogoutReq", eProtocolType::Player_LogoutReq> {};

// No sender in the client, and no request path: an HTTP request in form only.
struct Player_GetInfoReq final : HttpRequestOf<"Player_GetInfoReq", eProtocolType::Player_GetInfoReq> {};

// Rooms.

// Enters the room of a building; `town_Position` names the plot whose house
// is entered and is nil for every other room.
struct Room_EnterRoomReq final : HubRequestOf<"Room_EnterRoomReq", eProtocolType::Room_EnterRoomReq> {
  std::uint32_t building_id = 0;
  std::optional<Town_Position> town_Position;

  Room_EnterRoomReq() = default;
  Room_EnterRoomReq(std::uint32_t building_id_value, std::optional<Town_Position> town_Position_value)
      : building_id(building_id_value), town_Position(town_Position_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("building_id", &Room_EnterRoomReq::building_id),
                                                      Field("town_Position", &Room_EnterRoomReq::town_Position)},
                               SignalrRequestBase::Fields());
  }
};

// Crossing an area gate into area `room_id`, with where the walker is and
// the path it is on.
struct Room_MoveAreaReq final : HubRequestOf<"Room_MoveAreaReq", eProtocolType::Room_MoveAreaReq> {
  float move_pos_x = 0;  // the walker's current position
  float move_pos_y = 0;
  float move_pos_z = 0;
  std::int64_t user_id = 0;  // the client leaves it 0
  std::optional<std::vector<float>> move_pos_x_list = std::vector<float>{};
  std::optional<std::vector<float>> move_pos_y_list = std::vector<float>{};
  std::optional<std::vector<float>> move_pos_z_list = std::vector<float>{};
  std::int32_t move_progress = 0;
  std::uint32_t room_id = 0;
  std::optional<Town_Position> town_Position;  // nil from the client

  Room_MoveAreaReq() = default;
  Room_MoveAreaReq(std::uint32_t room_id_value, std::optional<Town_Position> town_Position_value,
                   std::span<const engine::Vector3> points, std::int64_t user_id_value)
      : user_id(user_id_value), room_id(room_id_value), town_Position(town_Position_value) {
    detail::AppendPath(points, move_pos_x_list, move_pos_y_list, move_pos_z_list);
  }

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = Room_MoveAreaReq;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("move_pos_x", &T::move_pos_x), Field("move_pos_y", &T::move_pos_y),
                               Field("move_pos_z", &T::move_pos_z), Field("user_id", &T::user_id),
                               Field("move_pos_x_list", &T::move_pos_x_list),
                               Field("move_pos_y_list", &T::move_pos_y_list),
                               Field("move_pos_z_list", &T::move_pos_z_list), Field("move_progress", &T::move_progress),
                               Field("room_id", &T::room_id), Field("town_Position", &T::town_Position)},
        SignalrRequestBase::Fields());
  }
};

// Items.

struct Item_PickupReq final : HubRequestOf<"Item_PickupReq", eProtocolType::Item_PickupReq> {
  std::int64_t obj_id = 0;  // the object id of the item to pick up

  Item_PickupReq() = default;
  explicit Item_PickupReq(std::int64_t obj_id_value) : obj_id(obj_id_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("obj_id", &Item_PickupReq::obj_id)},
                               SignalrRequestBase::Fields());
  }
};

// Avatars.

struct Avatar_SelectReq final : HubRequestOf<"Avatar_SelectReq", eProtocolType::Avatar_SelectReq> {
  std::uint32_t avatar_id = 0;

  Avatar_SelectReq() = default;
  explicit Avatar_SelectReq(std::uint32_t avatar_id_value) : avatar_id(avatar_id_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("avatar_id", &Avatar_SelectReq::avatar_id)},
                               SignalrRequestBase::Fields());
  }
};

}  // namespace Shared
