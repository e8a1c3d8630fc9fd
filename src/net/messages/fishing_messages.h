#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/engine/date_time.h"
#include "src/net/action_result_base.h"
#include "src/net/field.h"
#include "src/net/messages/ebike_messages.h"
#include "src/net/messages/fishing_records.h"
#include "src/net/messages/gift_result.h"
#include "src/net/messages/shared_enums.h"
#include "src/net/messages/shared_records.h"
#include "src/net/request_base.h"

// Requests, replies and notifications of fishing, fishing events and e-bike rides.
// A message's own fields go here: the members, then a Fields() that lists
// them in wire order ahead of the base fields, e.g.
//   static constexpr auto Fields() {
//     return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("id", &X::id)}, ActionResultBase::Fields());
//   }
namespace Shared {

// Fishing at a spot.

// Asks for the seat at a fishing spot.
struct Fishing_EnterReq final : HubRequestOf<"Fishing_EnterReq", eProtocolType::Fishing_EnterReq> {
  std::uint32_t obj_id = 0;       // the spot: its fishing_spot_spec id
  std::uint32_t building_id = 0;  // the hole the spot belongs to

  Fishing_EnterReq() = default;
  Fishing_EnterReq(std::uint32_t obj_id_value, std::uint32_t building_id_value)
      : obj_id(obj_id_value), building_id(building_id_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("obj_id", &Fishing_EnterReq::obj_id), Field("building_id", &Fishing_EnterReq::building_id)},
        SignalrRequestBase::Fields());
  }
};

// The seat the player now has.
struct Fishing_EnterAck final : ReplyOf<"Fishing_EnterAck", eProtocolType::Fishing_EnterAck> {
  using ReplyOf::ReplyOf;

  std::uint32_t obj_id = 0;
  std::uint32_t building_id = 0;

  Fishing_EnterAck() = default;
  Fishing_EnterAck(std::uint32_t obj_id_value, std::uint32_t building_id_value)
      : obj_id(obj_id_value), building_id(building_id_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("obj_id", &Fishing_EnterAck::obj_id), Field("building_id", &Fishing_EnterAck::building_id)},
        ActionResultBase::Fields());
  }
};

// A player sat down at a spot; told to everyone near.
struct Fishing_EnterNoti final : NotiOf<"Fishing_EnterNoti", eProtocolType::Fishing_EnterNoti> {
  using NotiOf::NotiOf;

  std::int64_t user_id = 0;
  std::uint32_t obj_id = 0;
  std::uint32_t building_id = 0;

  Fishing_EnterNoti() = default;
  Fishing_EnterNoti(std::int64_t user_id_value, std::uint32_t obj_id_value, std::uint32_t building_id_value)
      : user_id(user_id_value), obj_id(obj_id_value), building_id(building_id_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = Fishing_EnterNoti;
    return MessagePack::Concat(MessagePack::FieldList{Field("user_id", &T::user_id), Field("obj_id", &T::obj_id), Field("building_id", &T::building_id)},
        ActionResultBase::Fields());
  }
};

// Starts a fishing game with a hook.
struct Fishing_StartReq final : HubRequestOf<"Fishing_StartReq", eProtocolType::Fishing_StartReq> {
  std::uint32_t obj_id = 0;
  std::uint32_t building_id = 0;
  engine::DateTime client_time;
  std::uint8_t time_sync_step = 0;  // the client leaves it 0
  std::uint32_t hook_id = 0;        // the hook item used for this game

  Fishing_StartReq() = default;
  Fishing_StartReq(std::uint32_t obj_id_value, std::uint32_t building_id_value, engine::DateTime client_time_value,
                   std::uint8_t time_sync_step_value, std::uint32_t hook_id_value)
      : obj_id(obj_id_value),
        building_id(building_id_value),
        client_time(client_time_value),
        time_sync_step(time_sync_step_value),
        hook_id(hook_id_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = Fishing_StartReq;
    return MessagePack::Concat(MessagePack::FieldList{Field("obj_id", &T::obj_id), Field("building_id", &T::building_id),
                                     Field("client_time", &T::client_time),
                                     Field("time_sync_step", &T::time_sync_step), Field("hook_id", &T::hook_id)},
                          SignalrRequestBase::Fields());
  }
};

// The game's fish line and the hole's daily state after the start.
struct Fishing_StartAck final : ReplyOf<"Fishing_StartAck", eProtocolType::Fishing_StartAck> {
  using ReplyOf::ReplyOf;

  std::int64_t obj_id = 0;  // signed 64-bit here, unlike every other fishing message
  std::uint32_t building_id = 0;
  std::uint8_t time_sync_step = 0;
  std::int32_t fishing_no = 0;  // the game's pattern, which keys the hole's look
  // Per slot of the line: the 1-based fish shown there, 0 for none; its place
  // on the line beside it.
  std::optional<std::vector<std::uint8_t>> fish_location;
  std::optional<std::vector<float>> fish_location_time;
  std::optional<Fishing_StateData> state_data;

  Fishing_StartAck() = default;
  Fishing_StartAck(std::int64_t obj_id_value, std::uint32_t building_id_value, std::uint8_t time_sync_step_value,
                   std::int32_t fishing_no_value, std::optional<std::vector<std::uint8_t>> fish_location_value,
                   std::optional<std::vector<float>> fish_location_time_value)
      : obj_id(obj_id_value),
        building_id(building_id_value),
        time_sync_step(time_sync_step_value),
        fishing_no(fishing_no_value),
        fish_location(std::move(fish_location_value)),
        fish_location_time(std::move(fish_location_time_value)) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = Fishing_StartAck;
    return MessagePack::Concat(MessagePack::FieldList{Field("obj_id", &T::obj_id), Field("building_id", &T::building_id),
                                     Field("time_sync_step", &T::time_sync_step), Field("fishing_no", &T::fishing_no),
                                     Field("fish_location", &T::fish_location),
                                     Field("fish_location_time", &T::fish_location_time),
                                     Field("state_data", &T::state_data)},
                          ActionResultBase::Fields());
  }
};

// One fish of the game: caught in the window, or run out.
struct Fishing_PlayReq final : HubRequestOf<"Fishing_PlayReq", eProtocolType::Fishing_PlayReq> {
  std::uint8_t fish_no = 0;  // 1-based, as fish_location gives it
  bool hit = false;
  engine::DateTime client_time;

  Fishing_PlayReq() = default;
  Fishing_PlayReq(std::uint8_t fish_no_value, engine::DateTime client_time_value)
      : fish_no(fish_no_value), client_time(client_time_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("fish_no", &Fishing_PlayReq::fish_no), Field("hit", &Fishing_PlayReq::hit),
                                     Field("client_time", &Fishing_PlayReq::client_time)},
                          SignalrRequestBase::Fields());
  }
};

// Leaves the seat.
struct Fishing_ExitReq final : HubRequestOf<"Fishing_ExitReq", eProtocolType::Fishing_ExitReq> {
  std::uint32_t obj_id = 0;
  std::uint32_t building_id = 0;

  Fishing_ExitReq() = default;
  Fishing_ExitReq(std::uint32_t obj_id_value, std::uint32_t building_id_value)
      : obj_id(obj_id_value), building_id(building_id_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("obj_id", &Fishing_ExitReq::obj_id), Field("building_id", &Fishing_ExitReq::building_id)},
        SignalrRequestBase::Fields());
  }
};

struct Fishing_ExitAck final : ReplyOf<"Fishing_ExitAck", eProtocolType::Fishing_ExitAck> {
  using ReplyOf::ReplyOf;
};

// A player left a spot; told to everyone near.
struct Fishing_ExitNoti final : NotiOf<"Fishing_ExitNoti", eProtocolType::Fishing_ExitNoti> {
  using NotiOf::NotiOf;

  std::int64_t user_id = 0;
  std::uint32_t obj_id = 0;
  std::uint32_t building_id = 0;

  Fishing_ExitNoti() = default;
  Fishing_ExitNoti(std::int64_t user_id_value, std::uint32_t obj_id_value, std::uint32_t building_id_value)
      : user_id(user_id_value), obj_id(obj_id_value), building_id(building_id_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = Fishing_ExitNoti;
    return MessagePack::Concat(MessagePack::FieldList{Field("user_id", &T::user_id), Field("obj_id", &T::obj_id), Field("building_id", &T::building_id)},
        ActionResultBase::Fields());
  }
};

// A fishing game ended; to the player who fished it carries the catch.
struct Fishing_EndNoti final : NotiOf<"Fishing_EndNoti", eProtocolType::Fishing_EndNoti> {
  using NotiOf::NotiOf;

  std::int64_t user_id = 0;
  std::uint32_t obj_id = 0;
  std::uint32_t building_id = 0;
  // One entry per fish caught, and the fishing stat each adds beside it.
  std::optional<std::vector<std::unique_ptr<GiftResultBase>>> gift_results =
      std::vector<std::unique_ptr<GiftResultBase>>{};
  std::optional<std::vector<std::int64_t>> fishing_stat_results = std::vector<std::int64_t>{};
  std::optional<AchievementData> achievement;

  Fishing_EndNoti() = default;
  Fishing_EndNoti(std::int64_t user_id_value, std::uint32_t obj_id_value, std::uint32_t building_id_value,
                  std::optional<std::vector<std::unique_ptr<GiftResultBase>>> gift_results_value,
                  std::optional<std::vector<std::int64_t>> fishing_stat_results_value,
                  std::optional<AchievementData> achievement_value)
      : user_id(user_id_value),
        obj_id(obj_id_value),
        building_id(building_id_value),
        gift_results(std::move(gift_results_value)),
        fishing_stat_results(std::move(fishing_stat_results_value)),
        achievement(achievement_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = Fishing_EndNoti;
    return MessagePack::Concat(MessagePack::FieldList{Field("user_id", &T::user_id), Field("obj_id", &T::obj_id),
                                     Field("building_id", &T::building_id), Field("gift_results", &T::gift_results),
                                     Field("fishing_stat_results", &T::fishing_stat_results),
                                     Field("achievement", &T::achievement)},
                          ActionResultBase::Fields());
  }
};

// Fishing events.

// Buys the winter-fishing ticket; the client never sends it.
struct Event_WinterFishingTicketReq final
    : HubRequestOf<"Event_WinterFishingTicketReq", eProtocolType::Event_WinterFishingTicketReq> {
  static constexpr auto Fields() { return SignalrRequestBase::Fields(); }
};

struct Event_WinterFishingTicketAck final
    : ReplyOf<"Event_WinterFishingTicketAck", eProtocolType::Event_WinterFishingTicketAck> {
  using ReplyOf::ReplyOf;

  bool success = false;
  std::int64_t remains_goods = 0;  // the goods left after the fee

  Event_WinterFishingTicketAck() = default;
  explicit Event_WinterFishingTicketAck(bool success_value) : success(success_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = Event_WinterFishingTicketAck;
    return MessagePack::Concat(MessagePack::FieldList{Field("success", &T::success), Field("remains_goods", &T::remains_goods)},
                          ActionResultBase::Fields());
  }
};

// The rewards of an event claim; the client stamps its own time of the claim.
struct Event_RewardAck final : ReplyOf<"Event_RewardAck", eProtocolType::Event_RewardAck> {
  using ReplyOf::ReplyOf;

  std::optional<std::vector<std::unique_ptr<GiftResultBase>>> gift_results;
  engine::DateTime event_date;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("gift_results", &Event_RewardAck::gift_results),
                                     Field("event_date", &Event_RewardAck::event_date)},
                          ActionResultBase::Fields());
  }
};

// Buys the running contest's ticket; the server charges the fee.
struct Event_FishingContestTicketReq final
    : HubRequestOf<"Event_FishingContestTicketReq", eProtocolType::Event_FishingContestTicketReq> {
  std::uint32_t id = 0;  // the contest's event_info_spec id

  Event_FishingContestTicketReq() = default;
  explicit Event_FishingContestTicketReq(std::uint32_t id_value) : id(id_value) {}

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("id", &Event_FishingContestTicketReq::id)},
                          SignalrRequestBase::Fields());
  }
};

struct Event_FishingContestTicketAck final
    : ReplyOf<"Event_FishingContestTicketAck", eProtocolType::Event_FishingContestTicketAck> {
  using ReplyOf::ReplyOf;

  bool success = false;
  std::int64_t remains_goods = 0;  // the Qel left after the fee

  Event_FishingContestTicketAck() = default;
  explicit Event_FishingContestTicketAck(bool success_value) : success(success_value) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    using T = Event_FishingContestTicketAck;
    return MessagePack::Concat(MessagePack::FieldList{Field("success", &T::success), Field("remains_goods", &T::remains_goods)},
                          ActionResultBase::Fields());
  }
};

// Contest rankings, on the login server.

// One contest fish's ranking with the player's own row.
struct Fishing_RankingReq final : HttpRequestOf<"Fishing_RankingReq", eProtocolType::Fishing_RankingReq> {
  eContestFishRankType fish_type = eContestFishRankType::None;
  std::int64_t usn = 0;
  std::optional<std::string> nick;

  Fishing_RankingReq() = default;
  Fishing_RankingReq(std::int64_t usn_value, std::optional<std::string> nick_value, eContestFishRankType fishing_type)
      : fish_type(fishing_type), usn(usn_value), nick(std::move(nick_value)) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("fish_type", &Fishing_RankingReq::fish_type),
                                     Field("usn", &Fishing_RankingReq::usn), Field("nick", &Fishing_RankingReq::nick)},
                          ReliableRequestBase::Fields());
  }
};

struct Fishing_RankingAck final : ReplyOf<"Fishing_RankingAck", eProtocolType::Fishing_RankingAck> {
  using ReplyOf::ReplyOf;

  std::optional<std::vector<Fishing_RankingInfo>> ranking_list;  // none is a failed reply
  std::optional<Fishing_RankingInfo> my_ranking;                  // none when unranked

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("ranking_list", &Fishing_RankingAck::ranking_list),
                                     Field("my_ranking", &Fishing_RankingAck::my_ranking)},
                          ActionResultBase::Fields());
  }
};

// The player's score in every contest ranking.
struct Fishing_Ranking_AllScoreReq final
    : HttpRequestOf<"Fishing_Ranking_AllScoreReq", eProtocolType::Fishing_RankingAllScoreReq> {
  std::int64_t usn = 0;
  std::optional<std::string> nick;

  Fishing_Ranking_AllScoreReq() = default;
  Fishing_Ranking_AllScoreReq(std::int64_t usn_value, std::optional<std::string> nick_value)
      : usn(usn_value), nick(std::move(nick_value)) {}

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("usn", &Fishing_Ranking_AllScoreReq::usn), Field("nick", &Fishing_Ranking_AllScoreReq::nick)},
        ReliableRequestBase::Fields());
  }
};

struct Fishing_Ranking_AllScoreAck final
    : ReplyOf<"Fishing_Ranking_AllScoreAck", eProtocolType::Fishing_RankingAllScoreAck> {
  using ReplyOf::ReplyOf;

  std::optional<std::vector<Fishing_Ranking_ScoreInfo>> score_list;

  static constexpr auto Fields() {
    return MessagePack::Concat(MessagePack::FieldList{MessagePack::Field("score_list", &Fishing_Ranking_AllScoreAck::score_list)},
                          ActionResultBase::Fields());
  }
};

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

// Combines caught fish and synthesis tools into one synthetic fish; the
// server draws the result.
struct Fish_SyntheticReq final : HubRequestOf<"Fish_SyntheticReq", eProtocolType::Synthetic_FishReq> {
  std::optional<std::vector<std::uint32_t>> fish;   // fish item ids in slot order, empty slots left out
  std::optional<std::vector<std::uint32_t>> tools;  // tool item ids in slot order; an id may repeat
  std::uint32_t ticket = 0;                         // the free pass used (10014, 10015), 0 for none

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("fish", &Fish_SyntheticReq::fish),
                                                      Field("tools", &Fish_SyntheticReq::tools),
                                                      Field("ticket", &Fish_SyntheticReq::ticket)},
                               SignalrRequestBase::Fields());
  }
};

struct Fish_SyntheticAck final : ReplyOf<"Fish_SyntheticAck", eProtocolType::Synthetic_FishAck> {
  using ReplyOf::ReplyOf;

  std::optional<GiftResults> results;              // fish, tools and price spent, anything gained
  std::optional<SyntheticFish_Data> result_item;   // none when the server made no fish

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("results", &Fish_SyntheticAck::results),
                                                      Field("result_item", &Fish_SyntheticAck::result_item)},
                               ActionResultBase::Fields());
  }
};

// Turns an owned synthetic fish into an NFT, naming the clip uploaded for it.
struct Fish_Synthetic_NftReq final : HubRequestOf<"Fish_Synthetic_NftReq", eProtocolType::Synthetic_Fish_NftReq> {
  std::uint32_t fish_id = 0;
  engine::DateTime reg_date;
  std::int64_t upload_file_seq = 0;  // the recording service's number for the clip

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("fish_id", &Fish_Synthetic_NftReq::fish_id),
                                                      Field("reg_date", &Fish_Synthetic_NftReq::reg_date),
                                                      Field("upload_file_seq", &Fish_Synthetic_NftReq::upload_file_seq)},
                               SignalrRequestBase::Fields());
  }
};

struct Fish_Synthetic_NftAck final : ReplyOf<"Fish_Synthetic_NftAck", eProtocolType::Synthetic_Fish_NftAck> {
  using ReplyOf::ReplyOf;

  std::optional<std::string> state;  // the server's word for the minting; not read
  std::uint32_t fish_id = 0;
  engine::DateTime reg_date;
  std::optional<GiftResults> results;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(
        MessagePack::FieldList{Field("state", &Fish_Synthetic_NftAck::state),
                               Field("fish_id", &Fish_Synthetic_NftAck::fish_id),
                               Field("reg_date", &Fish_Synthetic_NftAck::reg_date),
                               Field("results", &Fish_Synthetic_NftAck::results)},
        ActionResultBase::Fields());
  }
};

// Sells an owned synthetic fish, named by its (fish_id, reg_date).
struct Fish_Synthetic_SellReq final
    : HubRequestOf<"Fish_Synthetic_SellReq", eProtocolType::Synthetic_Fish_SellReq> {
  std::uint32_t fish_id = 0;
  engine::DateTime reg_date;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("fish_id", &Fish_Synthetic_SellReq::fish_id),
                                                      Field("reg_date", &Fish_Synthetic_SellReq::reg_date)},
                               SignalrRequestBase::Fields());
  }
};

struct Fish_Synthetic_SellAck final : ReplyOf<"Fish_Synthetic_SellAck", eProtocolType::Synthetic_Fish_SellAck> {
  using ReplyOf::ReplyOf;

  std::uint32_t fish_id = 0;
  engine::DateTime reg_date;
  std::optional<GiftResults> results;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::Concat(MessagePack::FieldList{Field("fish_id", &Fish_Synthetic_SellAck::fish_id),
                                                      Field("reg_date", &Fish_Synthetic_SellAck::reg_date),
                                                      Field("results", &Fish_Synthetic_SellAck::results)},
                               ActionResultBase::Fields());
  }
};

}  // namespace Shared
