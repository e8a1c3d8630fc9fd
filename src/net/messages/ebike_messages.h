#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/date_time.h"
#include "src/net/action_result_base.h"
#include "src/net/field.h"
#include "src/net/messages/fishing_records.h"
#include "src/net/messages/gift_result.h"
#include "src/net/request_base.h"

// The e-bike ride on the world hub: enter a spot, start, then end with the
// score or leave; the notifications put riders on and off their bikes.
namespace Shared {

// A day's e-bike score; carried for the server, unused by the client.
struct EBike_InfoData {
  static constexpr std::string_view kTypeName = "EBike_InfoData";

  engine::DateTime ebike_date;
  std::int64_t ebike_score = 0;

  EBike_InfoData() = default;
  EBike_InfoData(engine::DateTime ebike_date_value, std::int64_t ebike_score_value)
      : ebike_date(ebike_date_value), ebike_score(ebike_score_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("ebike_date", &EBike_InfoData::ebike_date),
                                  Field("ebike_score", &EBike_InfoData::ebike_score)};
  }
};

struct EBike_EnterReq final : HubRequestOf<"EBike_EnterReq", eProtocolType::EBike_EnterReq> {
  std::uint32_t obj_id = 0;  // the spot's ebike_spot_spec id
  std::uint32_t building_id = 0;

  EBike_EnterReq() = default;
  EBike_EnterReq(std::uint32_t obj_id_value, std::uint32_t building_id_value)
      : obj_id(obj_id_value), building_id(building_id_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("obj_id", &EBike_EnterReq::obj_id),
                                                      Field("building_id", &EBike_EnterReq::building_id)},
                               SignalrRequestBase::Fields());
  }
};

struct EBike_EnterAck final : ReplyOf<"EBike_EnterAck", eProtocolType::EBike_EnterAck> {
  using ReplyOf::ReplyOf;

  std::uint32_t obj_id = 0;
  std::uint32_t building_id = 0;

  EBike_EnterAck() = default;
  EBike_EnterAck(std::uint32_t obj_id_value, std::uint32_t building_id_value)
      : obj_id(obj_id_value), building_id(building_id_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("obj_id", &EBike_EnterAck::obj_id),
                                                      Field("building_id", &EBike_EnterAck::building_id)},
                               ActionResultBase::Fields());
  }
};

// The three rider notifications share their fields; the end adds the shared
// e-bike score after the ride.
struct EBike_EnterNoti final : NotiOf<"EBike_EnterNoti", eProtocolType::EBike_EnterNoti> {
  using NotiOf::NotiOf;

  std::int64_t user_id = 0;
  std::uint32_t obj_id = 0;
  std::uint32_t building_id = 0;

  EBike_EnterNoti() = default;
  EBike_EnterNoti(std::int64_t user_id_value, std::uint32_t obj_id_value, std::uint32_t building_id_value)
      : user_id(user_id_value), obj_id(obj_id_value), building_id(building_id_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("user_id", &EBike_EnterNoti::user_id), Field("obj_id", &EBike_EnterNoti::obj_id),
                               Field("building_id", &EBike_EnterNoti::building_id)},
        ActionResultBase::Fields());
  }
};

struct EBike_ExitNoti final : NotiOf<"EBike_ExitNoti", eProtocolType::EBike_ExitNoti> {
  using NotiOf::NotiOf;

  std::int64_t user_id = 0;
  std::uint32_t obj_id = 0;
  std::uint32_t building_id = 0;

  EBike_ExitNoti() = default;
  EBike_ExitNoti(std::int64_t user_id_value, std::uint32_t obj_id_value, std::uint32_t building_id_value)
      : user_id(user_id_value), obj_id(obj_id_value), building_id(building_id_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("user_id", &EBike_ExitNoti::user_id), Field("obj_id", &EBike_ExitNoti::obj_id),
                               Field("building_id", &EBike_ExitNoti::building_id)},
        ActionResultBase::Fields());
  }
};

struct EBike_EndNoti final : NotiOf<"EBike_EndNoti", eProtocolType::EBike_EndNoti> {
  using NotiOf::NotiOf;

  std::int64_t user_id = 0;
  std::uint32_t obj_id = 0;
  std::uint32_t building_id = 0;
  std::int64_t score = 0;  // the shared e-bike score after the ride

  EBike_EndNoti() = default;
  EBike_EndNoti(std::int64_t user_id_value, std::uint32_t obj_id_value, std::uint32_t building_id_value)
      : user_id(user_id_value), obj_id(obj_id_value), building_id(building_id_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("user_id", &EBike_EndNoti::user_id), Field("obj_id", &EBike_EndNoti::obj_id),
                               Field("building_id", &EBike_EndNoti::building_id), Field("score", &EBike_EndNoti::score)},
        ActionResultBase::Fields());
  }
};

struct EBike_StartReq final : HubRequestOf<"EBike_StartReq", eProtocolType::EBike_StartReq> {
  std::uint32_t obj_id = 0;
  std::uint32_t building_id = 0;
  engine::DateTime client_time;      // left at the zero date
  std::uint8_t time_sync_step = 0;  // left 0

  EBike_StartReq() = default;
  EBike_StartReq(std::uint32_t obj_id_value, std::uint32_t building_id_value, engine::DateTime client_time_value,
                 std::uint8_t time_sync_step_value)
      : obj_id(obj_id_value),
        building_id(building_id_value),
        client_time(client_time_value),
        time_sync_step(time_sync_step_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("obj_id", &EBike_StartReq::obj_id),
                               Field("building_id", &EBike_StartReq::building_id),
                               Field("client_time", &EBike_StartReq::client_time),
                               Field("time_sync_step", &EBike_StartReq::time_sync_step)},
        SignalrRequestBase::Fields());
  }
};

struct EBike_StartAck final : ReplyOf<"EBike_StartAck", eProtocolType::EBike_StartAck> {
  using ReplyOf::ReplyOf;

  std::int64_t obj_id = 0;  // signed 64-bit here alone
  std::uint32_t building_id = 0;
  std::optional<EBike_StateData> state_data;  // the building's state after the start

  EBike_StartAck() = default;
  EBike_StartAck(std::int64_t obj_id_value, std::uint32_t building_id_value,
                 std::optional<EBike_StateData> state_data_value)
      : obj_id(obj_id_value), building_id(building_id_value), state_data(state_data_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("obj_id", &EBike_StartAck::obj_id),
                               Field("building_id", &EBike_StartAck::building_id),
                               Field("state_data", &EBike_StartAck::state_data)},
        ActionResultBase::Fields());
  }
};

struct EBike_ExitReq final : HubRequestOf<"EBike_ExitReq", eProtocolType::EBike_ExitReq> {
  std::uint32_t obj_id = 0;
  std::uint32_t building_id = 0;

  EBike_ExitReq() = default;
  EBike_ExitReq(std::uint32_t obj_id_value, std::uint32_t building_id_value)
      : obj_id(obj_id_value), building_id(building_id_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("obj_id", &EBike_ExitReq::obj_id),
                                                      Field("building_id", &EBike_ExitReq::building_id)},
                               SignalrRequestBase::Fields());
  }
};

struct EBike_ExitAck final : ReplyOf<"EBike_ExitAck", eProtocolType::EBike_ExitAck> {
  using ReplyOf::ReplyOf;
};

// Never sent by the client; its codec exists.
struct EBike_PlayReq final : HubRequestOf<"EBike_PlayReq", eProtocolType::EBike_PlayReq> {
  std::int64_t score = 0;
  std::uint32_t obj_id = 0;
  std::uint32_t building_id = 0;

  EBike_PlayReq() = default;
  EBike_PlayReq(std::int64_t score_value, std::uint32_t obj_id_value, std::uint32_t building_id_value)
      : score(score_value), obj_id(obj_id_value), building_id(building_id_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("score", &EBike_PlayReq::score), Field("obj_id", &EBike_PlayReq::obj_id),
                               Field("building_id", &EBike_PlayReq::building_id)},
        SignalrRequestBase::Fields());
  }
};

struct EBike_EndReq final : HubRequestOf<"EBike_EndReq", eProtocolType::EBike_EndReq> {
  std::int64_t score = 0;  // the ride's score as the ride counted it
  std::uint32_t obj_id = 0;
  std::uint32_t building_id = 0;

  EBike_EndReq() = default;
  EBike_EndReq(std::int64_t score_value, std::uint32_t obj_id_value, std::uint32_t building_id_value)
      : score(score_value), obj_id(obj_id_value), building_id(building_id_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("score", &EBike_EndReq::score), Field("obj_id", &EBike_EndReq::obj_id),
                               Field("building_id", &EBike_EndReq::building_id)},
        SignalrRequestBase::Fields());
  }
};

struct EBike_EndAck final : ReplyOf<"EBike_EndAck", eProtocolType::EBike_EndAck> {
  using ReplyOf::ReplyOf;

  std::int64_t score = 0;
  std::uint32_t obj_id = 0;
  std::uint32_t building_id = 0;
  // The ride's rewards, applied in list order; the Rocks are goods 4001.
  std::optional<std::vector<std::unique_ptr<GiftResultBase>>> gift_results;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("score", &EBike_EndAck::score), Field("obj_id", &EBike_EndAck::obj_id),
                               Field("building_id", &EBike_EndAck::building_id),
                               Field("gift_results", &EBike_EndAck::gift_results)},
        ActionResultBase::Fields());
  }
};

}  // namespace Shared
