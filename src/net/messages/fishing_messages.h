#pragma once

#include <cstdint>
#include <tuple>

#include "src/net/action_result_base.h"
#include "src/net/field.h"
#include "src/net/messages/ebike_messages.h"
#include "src/net/request_base.h"

// Requests, replies and notifications of fishing, fishing events and e-bike rides.
// A message's own fields go here: the members, then a Fields() that lists
// them in wire order ahead of the base fields, e.g.
//   static constexpr auto Fields() {
//     return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("id", &X::id)}, ActionResultBase::Fields());
//   }
namespace Shared {

// Claims an event's gift bundle.
struct Event_RewardReq final : HubRequestOf<"Event_RewardReq", eProtocolType::Event_RewardReq> {
  std::uint32_t event_gift_id = 0;  // an event_gift_spec id; 0 from the contest screen
  std::uint32_t event_info_id = 0;  // the running contest's event_info_spec id

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("event_gift_id", &Event_RewardReq::event_gift_id),
                                                      Field("event_info_id", &Event_RewardReq::event_info_id)},
                               SignalrRequestBase::Fields());
  }
};

struct Fishing_EnterNoti final : NotiOf<"Fishing_EnterNoti", eProtocolType::Fishing_EnterNoti> {
  using NotiOf::NotiOf;
};
struct Fishing_ExitNoti final : NotiOf<"Fishing_ExitNoti", eProtocolType::Fishing_ExitNoti> {
  using NotiOf::NotiOf;
};
struct Fishing_EndNoti final : NotiOf<"Fishing_EndNoti", eProtocolType::Fishing_EndNoti> {
  using NotiOf::NotiOf;
};
struct Fishing_EnterAck final : ReplyOf<"Fishing_EnterAck", eProtocolType::Fishing_EnterAck> {
  using ReplyOf::ReplyOf;
};
struct Fishing_ExitAck final : ReplyOf<"Fishing_ExitAck", eProtocolType::Fishing_ExitAck> {
  using ReplyOf::ReplyOf;
};
struct Fishing_StartAck final : ReplyOf<"Fishing_StartAck", eProtocolType::Fishing_StartAck> {
  using ReplyOf::ReplyOf;
};
struct Fishing_RankingAck final : ReplyOf<"Fishing_RankingAck", eProtocolType::Fishing_RankingAck> {
  using ReplyOf::ReplyOf;
};
struct Event_WinterFishingTicketAck final
    : ReplyOf<"Event_WinterFishingTicketAck", eProtocolType::Event_WinterFishingTicketAck> {
  using ReplyOf::ReplyOf;
};
struct Event_RewardAck final : ReplyOf<"Event_RewardAck", eProtocolType::Event_RewardAck> {
  using ReplyOf::ReplyOf;
};
struct Fish_SyntheticAck final : ReplyOf<"Fish_SyntheticAck", eProtocolType::Synthetic_FishAck> {
  using ReplyOf::ReplyOf;
};
struct Fishing_Ranking_AllScoreAck final
    : ReplyOf<"Fishing_Ranking_AllScoreAck", eProtocolType::Fishing_RankingAllScoreAck> {
  using ReplyOf::ReplyOf;
};
struct Event_FishingContestTicketAck final
    : ReplyOf<"Event_FishingContestTicketAck", eProtocolType::Event_FishingContestTicketAck> {
  using ReplyOf::ReplyOf;
};
struct Fish_Synthetic_NftAck final : ReplyOf<"Fish_Synthetic_NftAck", eProtocolType::Synthetic_Fish_NftAck> {
  using ReplyOf::ReplyOf;
};
struct Fish_Synthetic_SellAck final : ReplyOf<"Fish_Synthetic_SellAck", eProtocolType::Synthetic_Fish_SellAck> {
  using ReplyOf::ReplyOf;
};

}  // namespace Shared
