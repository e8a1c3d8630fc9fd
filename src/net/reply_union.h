/*
 * Fixes the numbers by which reply and notification types are told apart on the wire, and controls
 * where their codecs are compiled. Two UnionTable specialisations pair integer keys with record
 * types. A push decoded as ActionResultBase, as in SignalrClient::Receive, gets its concrete type
 * from the first table. The extern declarations at the end keep including units from instantiating
 * the codecs again. Order matters: a specialisation must come before anything that instantiates a
 * template on it, so the extern lines stand last. A new reply needs its message header included
 * here and a row in the table.
 */
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <tuple>

#include "src/net/action_result_base.h"
#include "src/net/codec.h"
#include "src/net/error_ack.h"
#include "src/net/messages/economy_messages.h"
#include "src/net/messages/fishing_messages.h"
#include "src/net/messages/quest_messages.h"
#include "src/net/messages/session_messages.h"
#include "src/net/messages/social_messages.h"
#include "src/net/messages/town_messages.h"
#include "src/net/messages/world_messages.h"

namespace MessagePack {

// The reply union: every reply and notification reaches the client as
// [key, map] under these keys, which are wire format shared with the servers.
template <>
struct UnionTable<Shared::ActionResultBase> {
  // The key is the template argument, not the place in the tuple: the fourth row holds key 99, and
  // ErrorAck, the last of 137 rows, holds 3000. Keys ascend without repeats in the runs 0 to 2, 99
  // to 137, 1000 to 1002 and 2000 to 2090, then 3000. A new row needs an unused key, and an
  // existing key must stay with its type, since a peer using the old number would read another
  // record. Suffixes do not follow the runs: 107, 109 and 111 to 113 are Acks among notifications,
  // while 2071, 2079 and 2083 are Notis among replies.
  static constexpr std::string_view kName = "ActionResultBase";
  // The members' codecs are compiled in this many units, reply_union_part*.cc.
  static constexpr std::size_t kCodecParts = 4;
  // clang-format off
  using Members = std::tuple<
    UnionMember<0, Shared::LoginAck>,
    UnionMember<1, Shared::ServerCheckAck>,
    UnionMember<2, Shared::Session_CheckAck>,
    UnionMember<99, Shared::Player_EnterNoti>,
    UnionMember<100, Shared::Player_MoveNoti>,
    UnionMember<101, Shared::Player_LoginNoti>,
    UnionMember<102, Shared::Player_LeaveNoti>,
    UnionMember<103, Shared::Player_RemoveNoti>,
    UnionMember<104, Shared::Player_EnterListNoti>,
    UnionMember<105, Shared::Player_RemoveListNoti>,
    UnionMember<106, Shared::Sector_EnterNoti>,
    UnionMember<107, Shared::Item_PickupAck>,
    UnionMember<108, Shared::Item_RegenNoti>,
    UnionMember<109, Shared::Room_EnterRoomAck>,
    UnionMember<110, Shared::Item_PickupNoti>,
    UnionMember<111, Shared::Shop_TradeAck>,
    UnionMember<112, Shared::Avatar_SelectAck>,
    UnionMember<113, Shared::Player_MoveAck>,
    UnionMember<114, Shared::Sector_LeaveNoti>,
    UnionMember<115, Shared::Item_RemoveNoti>,
    UnionMember<116, Shared::Item_LeaveListNoti>,
    UnionMember<117, Shared::Player_ReturnHomeNoti>,
    UnionMember<118, Shared::Chat_MsgNoti>,
    UnionMember<119, Shared::QuestNoti>,
    UnionMember<120, Shared::Town_InfoNoti>,
    UnionMember<121, Shared::Auth_InfoNoti>,
    UnionMember<122, Shared::Player_AniNoti>,
    UnionMember<123, Shared::MailNew_Noti>,
    UnionMember<124, Shared::Bless_TempleMsgNoti>,
    UnionMember<125, Shared::Bless_GiftMsgNoti>,
    UnionMember<126, Shared::NftComplete_Noti>,
    UnionMember<127, Shared::Player_BuffNoti>,
    UnionMember<128, Shared::RocksBuy_Noti>,
    UnionMember<129, Shared::Avatar_SelectNoti>,
    UnionMember<130, Shared::Fishing_EnterNoti>,
    UnionMember<131, Shared::Fishing_ExitNoti>,
    UnionMember<132, Shared::Fishing_EndNoti>,
    UnionMember<133, Shared::EBike_EnterNoti>,
    UnionMember<134, Shared::EBike_EndNoti>,
    UnionMember<135, Shared::EBike_ExitNoti>,
    UnionMember<136, Shared::HouseBlock_Noti>,
    UnionMember<137, Shared::HouseInvite_Noti>,
    UnionMember<1000, Shared::Player_LoginAck>,
    UnionMember<1001, Shared::Chat_LoginAck>,
    UnionMember<1002, Shared::Inventory_LevelAck>,
    UnionMember<2000, Shared::Town_BuyAck>,
    UnionMember<2001, Shared::Town_AddFavoritesAck>,
    UnionMember<2002, Shared::Town_DelFavoritesAck>,
    UnionMember<2003, Shared::Town_InfoAck>,
    UnionMember<2004, Shared::Town_MoreInfoAck>,
    UnionMember<2005, Shared::Town_RecommendListAck>,
    UnionMember<2006, Shared::KakaoAck>,
    UnionMember<2007, Shared::NaverAck>,
    UnionMember<2008, Shared::QuestEvent_InfoAck>,
    UnionMember<2009, Shared::QuestEvent_RewardAck>,
    UnionMember<2010, Shared::Quest_InfoAck>,
    UnionMember<2011, Shared::QuestMan_InfoAck>,
    UnionMember<2012, Shared::QuestMan_RewardAck>,
    UnionMember<2013, Shared::Quest_RewardAck>,
    UnionMember<2014, Shared::Quest_VideoEndAck>,
    UnionMember<2015, Shared::QuestMan_QuizSelectAck>,
    UnionMember<2016, Shared::AuthMailAck>,
    UnionMember<2017, Shared::AuthMailNumberAck>,
    UnionMember<2018, Shared::AuthSMSAck>,
    UnionMember<2019, Shared::AuthSMSNumberAck>,
    UnionMember<2020, Shared::QuestMan_AcceptAck>,
    UnionMember<2021, Shared::Password_ChangeAck>,
    UnionMember<2022, Shared::UnregisterAck>,
    UnionMember<2023, Shared::Connect_InfoAck>,
    UnionMember<2024, Shared::Mail_OpenAck>,
    UnionMember<2025, Shared::Mail_ConfirmAck>,
    UnionMember<2026, Shared::Quest_TrailArrivalAck>,
    UnionMember<2027, Shared::Quest_TrailRewardAck>,
    UnionMember<2028, Shared::Bless_TempleAck>,
    UnionMember<2029, Shared::FirebaseTokenAck>,
    UnionMember<2030, Shared::Nft_IDCard_MakeAck>,
    UnionMember<2031, Shared::Fishing_EnterAck>,
    UnionMember<2032, Shared::Fishing_ExitAck>,
    UnionMember<2033, Shared::Fishing_StartAck>,
    UnionMember<2034, Shared::CheckNftProssessionAck>,
    UnionMember<2035, Shared::Town_AreaSellInfoAck>,
    UnionMember<2036, Shared::Room_MoveAreaAck>,
    UnionMember<2037, Shared::Fishing_RankingAck>,
    UnionMember<2038, Shared::Event_WinterFishingTicketAck>,
    UnionMember<2039, Shared::Event_RewardAck>,
    UnionMember<2040, Shared::Intergration_NewPasswordAck>,
    UnionMember<2041, Shared::Intergration_NickSettingAck>,
    UnionMember<2042, Shared::EBike_EnterAck>,
    UnionMember<2043, Shared::EBike_StartAck>,
    UnionMember<2044, Shared::EBike_ExitAck>,
    UnionMember<2045, Shared::EBike_EndAck>,
    UnionMember<2046, Shared::Fish_SyntheticAck>,
    UnionMember<2047, Shared::Fishing_Ranking_AllScoreAck>,
    UnionMember<2048, Shared::RandomBox_OpenAck>,
    UnionMember<2049, Shared::Roulette_UseAck>,
    UnionMember<2050, Shared::HMac_InfoAck>,
    UnionMember<2051, Shared::Event_FishingContestTicketAck>,
    UnionMember<2052, Shared::House_InviteAck>,
    UnionMember<2053, Shared::House_InviteListAck>,
    UnionMember<2054, Shared::House_InviteRefuseAck>,
    UnionMember<2055, Shared::House_UserBlockAddAck>,
    UnionMember<2056, Shared::House_UserBlockDelAck>,
    UnionMember<2057, Shared::House_UserBlockListAck>,
    UnionMember<2058, Shared::Fish_Synthetic_NftAck>,
    UnionMember<2059, Shared::Fish_Synthetic_SellAck>,
    UnionMember<2060, Shared::House_PlantSeedsAck>,
    UnionMember<2061, Shared::House_PlantHarvestAck>,
    UnionMember<2062, Shared::House_HeartGiftAck>,
    UnionMember<2063, Shared::House_RankingAck>,
    UnionMember<2064, Shared::Portal_Shop_LoginAck>,
    UnionMember<2065, Shared::Portal_TradeAck>,
    UnionMember<2066, Shared::House_BuyAck>,
    UnionMember<2067, Shared::House_ExtensionAck>,
    UnionMember<2068, Shared::House_SkinAck>,
    UnionMember<2069, Shared::House_InteriorAck>,
    UnionMember<2070, Shared::House_SellAck>,
    UnionMember<2071, Shared::VqHalwynBank_DailyQuest_Noti>,
    UnionMember<2072, Shared::ZubProposeNoAck>,
    UnionMember<2073, Shared::Mail_DelAck>,
    UnionMember<2074, Shared::House_InvenAllAck>,
    UnionMember<2075, Shared::Friend_InfoAck>,
    UnionMember<2076, Shared::Friend_NickSearchAck>,
    UnionMember<2077, Shared::Friend_ConnectAck>,
    UnionMember<2078, Shared::Friend_RequestAck>,
    UnionMember<2079, Shared::Friend_ReceiveNoti>,
    UnionMember<2080, Shared::Friend_Renewal_InfoAck>,
    UnionMember<2081, Shared::Friend_TownAck>,
    UnionMember<2082, Shared::Friend_ConfirmAck>,
    UnionMember<2083, Shared::Friend_AddNoti>,
    UnionMember<2084, Shared::Friend_DelAck>,
    UnionMember<2085, Shared::Friend_RecReqDelAck>,
    UnionMember<2086, Shared::Chat_PrivateMsgNoti>,
    UnionMember<2087, Shared::Chat_DbWriteMsgNoti>,
    UnionMember<2088, Shared::Friend_ChatListAck>,
    UnionMember<2089, Shared::Friend_RecReqDelNoti>,
    UnionMember<2090, Shared::Friend_DelNoti>,
    UnionMember<3000, Shared::ErrorAck>>;
  // clang-format on
};

// The notification union; nothing decodes through it, but its keys are part
// of the shared contract.
template <>
struct UnionTable<Shared::ActionNoti> {
  // This is a separate key space over the same record types, so a key means something only
  // together with its union. From 99 to 137 the two tables agree wherever both have a row; this
  // one leaves out 107, 109 and 111 to 113, which are Acks. Its last seven rows, 138 to 144, hold
  // types that the reply union keeps in the 2000s: Friend_AddNoti is 140 here and 2083 there,
  // Chat_PrivateMsgNoti 143 here and 2086 there. Do not copy keys across, because a value written
  // under one table and read under the other would miss its type.
  static constexpr std::string_view kName = "ActionNoti";
  // clang-format off
  using Members = std::tuple<
    UnionMember<99, Shared::Player_EnterNoti>,
    UnionMember<100, Shared::Player_MoveNoti>,
    UnionMember<101, Shared::Player_LoginNoti>,
    UnionMember<102, Shared::Player_LeaveNoti>,
    UnionMember<103, Shared::Player_RemoveNoti>,
    UnionMember<104, Shared::Player_EnterListNoti>,
    UnionMember<105, Shared::Player_RemoveListNoti>,
    UnionMember<106, Shared::Sector_EnterNoti>,
    UnionMember<108, Shared::Item_RegenNoti>,
    UnionMember<110, Shared::Item_PickupNoti>,
    UnionMember<114, Shared::Sector_LeaveNoti>,
    UnionMember<115, Shared::Item_RemoveNoti>,
    UnionMember<116, Shared::Item_LeaveListNoti>,
    UnionMember<117, Shared::Player_ReturnHomeNoti>,
    UnionMember<118, Shared::Chat_MsgNoti>,
    UnionMember<119, Shared::QuestNoti>,
    UnionMember<120, Shared::Town_InfoNoti>,
    UnionMember<121, Shared::Auth_InfoNoti>,
    UnionMember<122, Shared::Player_AniNoti>,
    UnionMember<123, Shared::MailNew_Noti>,
    UnionMember<124, Shared::Bless_TempleMsgNoti>,
    UnionMember<125, Shared::Bless_GiftMsgNoti>,
    UnionMember<126, Shared::NftComplete_Noti>,
    UnionMember<127, Shared::Player_BuffNoti>,
    UnionMember<128, Shared::RocksBuy_Noti>,
    UnionMember<129, Shared::Avatar_SelectNoti>,
    UnionMember<130, Shared::Fishing_EnterNoti>,
    UnionMember<131, Shared::Fishing_ExitNoti>,
    UnionMember<132, Shared::Fishing_EndNoti>,
    UnionMember<133, Shared::EBike_EnterNoti>,
    UnionMember<134, Shared::EBike_EndNoti>,
    UnionMember<135, Shared::EBike_ExitNoti>,
    UnionMember<136, Shared::HouseBlock_Noti>,
    UnionMember<137, Shared::HouseInvite_Noti>,
    UnionMember<138, Shared::VqHalwynBank_DailyQuest_Noti>,
    UnionMember<139, Shared::Friend_ReceiveNoti>,
    UnionMember<140, Shared::Friend_AddNoti>,
    UnionMember<141, Shared::Friend_DelNoti>,
    UnionMember<142, Shared::Friend_RecReqDelNoti>,
    UnionMember<143, Shared::Chat_PrivateMsgNoti>,
    UnionMember<144, Shared::Chat_DbWriteMsgNoti>>;
  // clang-format on
};

// The reply unions reach most of the program's records. Their codecs are
// compiled once, in reply_union.cc and reply_union_part*.cc; every other unit
// calls them there.
extern template struct UnionFormatter<Shared::ActionResultBase>;
// An extern declaration stops implicit instantiation of the part in units that include this header
// and leaves the linker to find it elsewhere. One unit must hold the matching definition without
// extern; with none, code that uses the part can fail at link time.
extern template struct UnionPart<Shared::ActionResultBase, 0>;
extern template struct UnionPart<Shared::ActionResultBase, 1>;
extern template struct UnionPart<Shared::ActionResultBase, 2>;
// The definition for this index is in reply_union_part3.cc, which includes this header and so sees
// the declaration before its own definition; C++ allows that order within a unit but not the
// reverse. The same unit instantiates WalkUnionPart for index 3, so the codecs and the walk of a
// part move together.
extern template struct UnionPart<Shared::ActionResultBase, 3>;
// Catches a split that was changed in one place only. Going to five parts would need kCodecParts,
// an extern line for index 4, a unit that defines UnionPart and WalkUnionPart for index 4, and
// this number to change together. As soon as kParts is no longer 4, units that include this header
// stop compiling here. Indexes count from zero, so four parts are 0 to 3.
static_assert(UnionLayout<Shared::ActionResultBase>::kParts == 4, "one declaration and one unit per part");
// ActionNoti is its own union with its own formatter, so the ActionResultBase instantiations above
// do not cover it, even where both tables list the same record types.
extern template struct UnionFormatter<Shared::ActionNoti>;
// Index 0 is the one part declared for this union: its table of 41 rows sets no kCodecParts, where
// the reply table sets 4. Splitting it would take further extern lines and matching definitions,
// as the reply union has.
extern template struct UnionPart<Shared::ActionNoti, 0>;

}  // namespace MessagePack
