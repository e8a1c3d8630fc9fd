#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "src/net/action_result_base.h"
#include "src/net/field.h"
#include "src/net/messages/shared_enums.h"
#include "src/net/messages/shared_records.h"

// Replies and notifications of the shared world: players coming into view and
// moving, rooms and sectors, items on the ground and avatar changes. A
// message's own fields come first on the wire, the base fields last.
//
// A path is three parallel lists, point i being (x[i], y[i], z[i]) in walking
// order; `move_progress` is the index of the point headed for. The single
// target point `move_pos_x`, `move_pos_y`, `move_pos_z` is the server's and
// is not read by the client. New messages hold empty lists, decoded ones
// exactly what their map carried.
namespace Shared {

// Players.

// The player record of the world protocol, also the element of the player
// lists of the login and sector messages.
struct Player_EnterNoti final : NotiOf<"Player_EnterNoti", eProtocolType::Player_MoveNoti> {
  using NotiOf::NotiOf;

  float move_pos_x = 0;
  float move_pos_y = 0;
  float move_pos_z = 0;
  std::int64_t user_id = 0;
  std::uint32_t obj_id = 0;  // with action_type Fishing: the fishing spot
  float pos_x = 0;
  float pos_y = 0;
  float pos_z = 0;
  std::optional<std::vector<float>> move_pos_x_list = std::vector<float>{};
  std::optional<std::vector<float>> move_pos_y_list = std::vector<float>{};
  std::optional<std::vector<float>> move_pos_z_list = std::vector<float>{};
  std::int32_t move_progress = 0;
  eActionType action_type = eActionType::None;
  std::uint32_t avatar_id = 0;
  std::optional<ActorStat> actor_stat;
  ACTOR_STATE actor_state = ACTOR_STATE::NONE;  // the server's, not read

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = Player_EnterNoti;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("move_pos_x", &T::move_pos_x), Field("move_pos_y", &T::move_pos_y),
                               Field("move_pos_z", &T::move_pos_z), Field("user_id", &T::user_id),
                               Field("obj_id", &T::obj_id), Field("pos_x", &T::pos_x), Field("pos_y", &T::pos_y),
                               Field("pos_z", &T::pos_z), Field("move_pos_x_list", &T::move_pos_x_list),
                               Field("move_pos_y_list", &T::move_pos_y_list),
                               Field("move_pos_z_list", &T::move_pos_z_list), Field("move_progress", &T::move_progress),
                               Field("action_type", &T::action_type), Field("avatar_id", &T::avatar_id),
                               Field("actor_stat", &T::actor_stat), Field("actor_state", &T::actor_state)},
        ActionResultBase::Fields());
  }
};

// A walk of `user_id` from `pos` along the path. Every avatar, the own one
// included, moves only when this arrives.
struct Player_MoveNoti final : NotiOf<"Player_MoveNoti", eProtocolType::Player_MoveNoti> {
  using NotiOf::NotiOf;

  float move_pos_x = 0;
  float move_pos_y = 0;
  float move_pos_z = 0;
  std::int64_t user_id = 0;
  float pos_x = 0;
  float pos_y = 0;
  float pos_z = 0;
  std::optional<std::vector<float>> move_pos_x_list = std::vector<float>{};
  std::optional<std::vector<float>> move_pos_y_list = std::vector<float>{};
  std::optional<std::vector<float>> move_pos_z_list = std::vector<float>{};
  std::int32_t move_progress = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = Player_MoveNoti;
    return MessagePack::Concat(
        MessagePack::FieldList{
            Field("move_pos_x", &T::move_pos_x), Field("move_pos_y", &T::move_pos_y),
            Field("move_pos_z", &T::move_pos_z), Field("user_id", &T::user_id), Field("pos_x", &T::pos_x),
            Field("pos_y", &T::pos_y), Field("pos_z", &T::pos_z), Field("move_pos_x_list", &T::move_pos_x_list),
            Field("move_pos_y_list", &T::move_pos_y_list), Field("move_pos_z_list", &T::move_pos_z_list),
            Field("move_progress", &T::move_progress)},
        ActionResultBase::Fields());
  }
};

// A player leaving view, also the element of the remove lists; the client
// reads only `user_id`.
struct Player_RemoveNoti final : NotiOf<"Player_RemoveNoti", eProtocolType::Player_MoveNoti> {
  using NotiOf::NotiOf;

  float move_pos_x = 0;
  float move_pos_y = 0;
  float move_pos_z = 0;
  std::int64_t user_id = 0;
  float pos_x = 0;
  float pos_y = 0;
  float pos_z = 0;
  std::optional<std::vector<float>> move_pos_x_list = std::vector<float>{};
  std::optional<std::vector<float>> move_pos_y_list = std::vector<float>{};
  std::optional<std::vector<float>> move_pos_z_list = std::vector<float>{};
  std::int32_t move_progress = 0;
  eActionType action_type = eActionType::None;

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = Player_RemoveNoti;
    return MessagePack::Concat(
        MessagePack::FieldList{
            Field("move_pos_x", &T::move_pos_x), Field("move_pos_y", &T::move_pos_y),
            Field("move_pos_z", &T::move_pos_z), Field("user_id", &T::user_id), Field("pos_x", &T::pos_x),
            Field("pos_y", &T::pos_y), Field("pos_z", &T::pos_z), Field("move_pos_x_list", &T::move_pos_x_list),
            Field("move_pos_y_list", &T::move_pos_y_list), Field("move_pos_z_list", &T::move_pos_z_list),
            Field("move_progress", &T::move_progress), Field("action_type", &T::action_type)},
        ActionResultBase::Fields());
  }
};

// Players coming into or leaving view together. The position and user id
// beside the list are the server's and are not read.
template <MessagePack::FixedName Name, class Player>
struct PlayerListNoti : NotiOf<Name, eProtocolType::Player_LoginNoti> {
  using NotiOf<Name, eProtocolType::Player_LoginNoti>::NotiOf;

  float pos_x = 0;
  float pos_y = 0;
  float pos_z = 0;
  std::int64_t user_id = 0;
  std::optional<std::vector<Player>> player_action = std::vector<Player>{};

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("pos_x", &PlayerListNoti::pos_x), Field("pos_y", &PlayerListNoti::pos_y),
                               Field("pos_z", &PlayerListNoti::pos_z), Field("user_id", &PlayerListNoti::user_id),
                               Field("player_action", &PlayerListNoti::player_action)},
        ActionResultBase::Fields());
  }
};

struct Player_EnterListNoti final : PlayerListNoti<"Player_EnterListNoti", Player_EnterNoti> {
  using PlayerListNoti::PlayerListNoti;
};

struct Player_RemoveListNoti final : PlayerListNoti<"Player_RemoveListNoti", Player_RemoveNoti> {
  using PlayerListNoti::PlayerListNoti;
};

struct Player_LeaveNoti final : NotiOf<"Player_LeaveNoti", eProtocolType::Player_LeaveNoti> {
  using NotiOf::NotiOf;

  std::int64_t user_id = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("user_id", &Player_LeaveNoti::user_id)},
                               ActionResultBase::Fields());
  }
};

// The client never waits for it: a move is answered by Player_MoveNoti.
struct Player_MoveAck final : ReplyOf<"Player_MoveAck", eProtocolType::Player_MoveAck> {
  using ReplyOf::ReplyOf;
};

// An emote of `user_id`; `ani_id` is an avatar animation number.
struct Player_AniNoti final : NotiOf<"Player_AniNoti", eProtocolType::Player_AniNoti> {
  using NotiOf::NotiOf;

  std::int64_t user_id = 0;
  std::uint16_t ani_id = 0;

  Player_AniNoti() = default;
  Player_AniNoti(std::int64_t user_id_value, std::uint16_t ani_id_value)
      : user_id(user_id_value), ani_id(ani_id_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("user_id", &Player_AniNoti::user_id), Field("ani_id", &Player_AniNoti::ani_id)},
        ActionResultBase::Fields());
  }
};

struct Player_BuffNoti final : NotiOf<"Player_BuffNoti", eProtocolType::Player_BuffNoti> {
  using NotiOf::NotiOf;

  std::int64_t user_id = 0;
  eBuffType buff_type = eBuffType::None;
  std::int64_t value_1 = 0;  // with Level_Up the new level; unused with Province

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = Player_BuffNoti;
    return MessagePack::Concat(MessagePack::FieldList{Field("user_id", &T::user_id), Field("buff_type", &T::buff_type),
                                                      Field("value_1", &T::value_1)},
                               ActionResultBase::Fields());
  }
};

// Sends the own player home.
struct Player_ReturnHomeNoti final : NotiOf<"Player_ReturnHomeNoti", eProtocolType::Player_ReturnHomeNoti> {
  using NotiOf::NotiOf;
};

// Has no union key, so it never arrives as a decoded reply.
struct Player_GetInfoAck final : ReplyOf<"Player_GetInfoAck", eProtocolType::Player_GetInfoAck> {
  using ReplyOf::ReplyOf;
};

// Items on the ground. An item object has an object id, unique among the
// objects in view, and an item id, the item table row that says what it is.

// An item object placed at a position, or (as Item_RemoveNoti) the one that goes.
template <MessagePack::FixedName Name, eProtocolType Number>
struct ItemObjectNoti : NotiOf<Name, Number> {
  using NotiOf<Name, Number>::NotiOf;

  std::int64_t id = 0;  // the object id
  float pos_x = 0;
  float pos_y = 0;
  float pos_z = 0;
  std::uint32_t item_id = 0;

  ItemObjectNoti() = default;
  ItemObjectNoti(std::int64_t id_value, float pos_x_value, float pos_y_value, float pos_z_value,
                 std::uint32_t item_id_value)
      : id(id_value), pos_x(pos_x_value), pos_y(pos_y_value), pos_z(pos_z_value), item_id(item_id_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = ItemObjectNoti;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("id", &T::id), Field("pos_x", &T::pos_x), Field("pos_y", &T::pos_y),
                               Field("pos_z", &T::pos_z), Field("item_id", &T::item_id)},
        ActionResultBase::Fields());
  }
};

struct Item_RegenNoti final : ItemObjectNoti<"Item_RegenNoti", eProtocolType::Item_Noti> {
  using ItemObjectNoti::ItemObjectNoti;
};

struct Item_RemoveNoti final : ItemObjectNoti<"Item_RemoveNoti", eProtocolType::Item_Remove_Noti> {
  using ItemObjectNoti::ItemObjectNoti;
};

// Travels only inside Sector_EnterNoti; it has no union key.
struct Item_EnterListNoti final : NotiOf<"Item_EnterListNoti", eProtocolType::Item_ListNoti> {
  using NotiOf::NotiOf;

  std::optional<std::vector<Item_RegenNoti>> regen_itemlist = std::vector<Item_RegenNoti>{};

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("regen_itemlist", &Item_EnterListNoti::regen_itemlist)},
                               ActionResultBase::Fields());
  }
};

struct Item_LeaveListNoti final : NotiOf<"Item_LeaveListNoti", eProtocolType::Item_RemoveListNoti> {
  using NotiOf::NotiOf;

  std::optional<std::vector<Item_RemoveNoti>> remove_itemlist = std::vector<Item_RemoveNoti>{};

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("remove_itemlist", &Item_LeaveListNoti::remove_itemlist)},
                               ActionResultBase::Fields());
  }
};

struct Item_PickupAck final : ReplyOf<"Item_PickupAck", eProtocolType::Item_PickupAck> {
  using ReplyOf::ReplyOf;

  std::int64_t obj_id = 0;

  Item_PickupAck() = default;
  explicit Item_PickupAck(std::int64_t id) : obj_id(id) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("obj_id", &Item_PickupAck::obj_id)},
                               ActionResultBase::Fields());
  }
};

// `user_id` picked the object `obj_id` up and gains `count` of `item_id`.
struct Item_PickupNoti final : NotiOf<"Item_PickupNoti", eProtocolType::Item_PickupNoti> {
  using NotiOf::NotiOf;

  std::int64_t user_id = 0;
  std::int64_t obj_id = 0;
  std::uint32_t item_id = 0;
  std::int64_t count = 0;

  Item_PickupNoti() = default;
  Item_PickupNoti(std::int64_t user_id_value, std::uint32_t item_id_value, std::int64_t count_value)
      : user_id(user_id_value), item_id(item_id_value), count(count_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = Item_PickupNoti;
    return MessagePack::Concat(MessagePack::FieldList{Field("user_id", &T::user_id), Field("obj_id", &T::obj_id),
                                                      Field("item_id", &T::item_id), Field("count", &T::count)},
                               ActionResultBase::Fields());
  }
};

// Rooms and sectors.

struct Room_EnterRoomAck final : ReplyOf<"Room_EnterRoomAck", eProtocolType::Room_EnterRoomAck> {
  using ReplyOf::ReplyOf;

  eRoomtype room_type = eRoomtype::None;
  std::uint32_t building_id = 0;
  double curr_energy = 0;
  std::uint32_t room_id = 0;  // the area or room the player now stands in
  std::int64_t ebike_gauge_score = 0;

  Room_EnterRoomAck() = default;
  Room_EnterRoomAck(eRoomtype room_type_value, std::uint32_t building_id_value, std::uint32_t room_id_value,
                    std::int64_t ebike_gauge_score_value)
      : room_type(room_type_value),
        building_id(building_id_value),
        room_id(room_id_value),
        ebike_gauge_score(ebike_gauge_score_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = Room_EnterRoomAck;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("room_type", &T::room_type), Field("building_id", &T::building_id),
                               Field("curr_energy", &T::curr_energy), Field("room_id", &T::room_id),
                               Field("ebike_gauge_score", &T::ebike_gauge_score)},
        ActionResultBase::Fields());
  }
};

// Its union key lies among the HTTP replies' although it answers a hub
// request. The client reads only `room_id`.
struct Room_MoveAreaAck final : ReplyOf<"Room_MoveAreaAck", eProtocolType::Room_MoveAreaAck> {
  using ReplyOf::ReplyOf;

  eRoomtype room_type = eRoomtype::None;
  std::uint32_t room_id = 0;
  double curr_energy = 0;
  std::int64_t user_id = 0;
  std::optional<std::vector<float>> move_pos_x_list = std::vector<float>{};
  std::optional<std::vector<float>> move_pos_y_list = std::vector<float>{};
  std::optional<std::vector<float>> move_pos_z_list = std::vector<float>{};
  std::int32_t move_progress = 0;
  float move_pos_x = 0;
  float move_pos_y = 0;
  float move_pos_z = 0;

  Room_MoveAreaAck() = default;
  Room_MoveAreaAck(eRoomtype room_type_value, std::uint32_t room_id_value)
      : room_type(room_type_value), room_id(room_id_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = Room_MoveAreaAck;
    return MessagePack::Concat(
        MessagePack::FieldList{
            Field("room_type", &T::room_type), Field("room_id", &T::room_id), Field("curr_energy", &T::curr_energy),
            Field("user_id", &T::user_id), Field("move_pos_x_list", &T::move_pos_x_list),
            Field("move_pos_y_list", &T::move_pos_y_list), Field("move_pos_z_list", &T::move_pos_z_list),
            Field("move_progress", &T::move_progress), Field("move_pos_x", &T::move_pos_x),
            Field("move_pos_y", &T::move_pos_y), Field("move_pos_z", &T::move_pos_z)},
        ActionResultBase::Fields());
  }
};

// The players and items of a sector coming into view. The item key begins
// with a capital I, as the servers spell it.
struct Sector_EnterNoti final : NotiOf<"Sector_EnterNoti", eProtocolType::Sector_Noti> {
  using NotiOf::NotiOf;

  std::optional<Player_EnterListNoti> player_enterlistnoti = Player_EnterListNoti{};
  std::optional<Item_EnterListNoti> Item_enterlistnoti = Item_EnterListNoti{};

  Sector_EnterNoti() = default;
  Sector_EnterNoti(Player_EnterListNoti players, Item_EnterListNoti items)
      : player_enterlistnoti(std::move(players)), Item_enterlistnoti(std::move(items)) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("player_enterlistnoti", &Sector_EnterNoti::player_enterlistnoti),
                               Field("Item_enterlistnoti", &Sector_EnterNoti::Item_enterlistnoti)},
        ActionResultBase::Fields());
  }
};

// The players and items of a sector leaving view.
struct Sector_LeaveNoti final : NotiOf<"Sector_LeaveNoti", eProtocolType::Sector_LeaveNoti> {
  using NotiOf::NotiOf;

  std::optional<Player_RemoveListNoti> player_removelistnoti = Player_RemoveListNoti{};
  std::optional<Item_LeaveListNoti> Item_removelistnoti = Item_LeaveListNoti{};

  Sector_LeaveNoti() = default;
  Sector_LeaveNoti(Player_RemoveListNoti players, Item_LeaveListNoti items)
      : player_removelistnoti(std::move(players)), Item_removelistnoti(std::move(items)) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("player_removelistnoti", &Sector_LeaveNoti::player_removelistnoti),
                               Field("Item_removelistnoti", &Sector_LeaveNoti::Item_removelistnoti)},
        ActionResultBase::Fields());
  }
};

// Avatars.

// Its error tells whether the chosen avatar was taken.
struct Avatar_SelectAck final : ReplyOf<"Avatar_SelectAck", eProtocolType::Avatar_SelectAck> {
  using ReplyOf::ReplyOf;
};

// `user_id` now shows the avatar `avatar_id`.
struct Avatar_SelectNoti final : NotiOf<"Avatar_SelectNoti", eProtocolType::Avatar_SelectNoti> {
  using NotiOf::NotiOf;

  std::int64_t user_id = 0;
  std::uint32_t avatar_id = 0;

  Avatar_SelectNoti() = default;
  explicit Avatar_SelectNoti(std::uint32_t avatar_id_value) : avatar_id(avatar_id_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("user_id", &Avatar_SelectNoti::user_id),
                                                      Field("avatar_id", &Avatar_SelectNoti::avatar_id)},
                               ActionResultBase::Fields());
  }
};

}  // namespace Shared
