/*
 * Assigns the numbers that tell message types apart and declares the lookup that turns them into
 * text. One list drives both: VRELL_EPROTOCOLTYPE_MEMBERS applies a given two-argument macro to
 * each pair, producing the enumerators here and the name table in e_protocol_type.cc. The numbers
 * fix the identity of a message, while the spelling of a member and, for shared numbers, its place
 * in the list fix the text that goes into hub requests. An edit to the list can therefore change
 * that text even where no number changes.
 */
#pragma once

#include <cstdint>
#include <string>

#include "src/net/field.h"

namespace Shared {

// The number of each message type. Three numbers carry two names each
// (15400, 15500, 29053).
// clang-format off
#define VRELL_EPROTOCOLTYPE_MEMBERS(X) \
  X(None, 0) X(Connected, 1) X(Disconnected, 2) \
  X(Session_CheckReq, 10600) X(Session_CheckAck, 10601) X(Server_CheckReq, 10700) \
  X(Server_CheckAck, 10800) X(Account_LoginReq, 10900) X(Account_LoginAck, 10901) \
  X(Account_LogoutReq, 10902) X(Account_LogoutAck, 10903) X(Player_LoginReq, 13300) \
  X(Portal_Shop_LoginReq, 13301) X(Portal_Shop_LoginAck, 13302) X(Player_LoginAck, 13400) \
  X(Player_LogoutReq, 13500) X(Player_GetInfoReq, 13600) X(Player_GetInfoAck, 13700) \
  X(Player_MoveReq, 13800) X(Player_MoveAck, 13801) X(Player_MoveNoti, 13802) \
  X(Player_AniReq, 13803) X(Player_AniNoti, 13804) X(Player_BuffNoti, 13805) \
  X(Player_LoginNoti, 14000) X(Player_LeaveNoti, 14100) X(Player_ReturnHomeReq, 14200) \
  X(Player_ReturnHomeNoti, 14201) X(Item_Noti, 14300) X(Item_Remove_Noti, 14301) \
  X(Item_ListNoti, 14302) X(Item_RemoveListNoti, 14303) X(Item_PickupReq, 14401) \
  X(Item_PickupAck, 14402) X(Item_PickupNoti, 14403) X(Sector_Noti, 14500) \
  X(Sector_LeaveNoti, 14501) X(Room_EnterRoomReq, 14600) X(Room_EnterRoomAck, 14601) \
  X(Room_MoveAreaReq, 14602) X(Room_MoveAreaAck, 14603) X(Shop_TradeReq, 14700) \
  X(Shop_TradeAck, 14701) X(Inventory_LevelReq, 14702) X(Inventory_LevelAck, 14703) \
  X(Portal_TradeReq, 14710) X(Portal_TradeAck, 14711) X(Avatar_SelectReq, 14800) \
  X(Avatar_SelectAck, 14801) X(Avatar_SelectNoti, 14802) X(Game_HeartbeatReq, 14900) \
  X(Chat_LoginReq, 15000) X(Chat_LoginAck, 15001) X(Chat_MsgReq, 15002) \
  X(Chat_MsgNoti, 15003) X(Bless_TempleReq, 15004) X(Bless_TempleAck, 15005) \
  X(Bless_TempleMsgNoti, 15006) X(Bless_GiftMsgNoti, 15007) X(Fishing_EnterReq, 15100) \
  X(Fishing_EnterAck, 15101) X(Fishing_EnterNoti, 15102) X(Fishing_StartReq, 15103) \
  X(Fishing_StartAck, 15104) X(Fishing_StartNoti, 15105) X(Fishing_ExitReq, 15106) \
  X(Fishing_ExitAck, 15107) X(Fishing_ExitNoti, 15108) X(Fishing_PlayReq, 15109) \
  X(Fishing_EndNoti, 15110) X(Fishing_RankingReq, 15200) X(Fishing_RankingAck, 15201) \
  X(Fishing_RankingAllScoreReq, 15202) X(Fishing_RankingAllScoreAck, 15203) X(Event_WinterFishingTicketReq, 15301) \
  X(Event_WinterFishingTicketAck, 15302) X(Event_RewardReq, 15303) X(Event_RewardAck, 15304) \
  X(Event_FishingContestTicketReq, 15305) X(Event_FishingContestTicketAck, 15306) X(EBike_EnterReq, 15400) \
  X(Battle_UnitActionReq, 15400) X(EBike_EnterAck, 15401) X(EBike_EnterNoti, 15402) \
  X(EBike_StartReq, 15403) X(EBike_StartAck, 15404) X(EBike_StartNoti, 15405) \
  X(EBike_ExitReq, 15406) X(EBike_ExitAck, 15407) X(EBike_ExitNoti, 15408) \
  X(EBike_PlayReq, 15409) X(EBike_EndNoti, 15410) X(EBike_EndReq, 15411) \
  X(EBike_EndAck, 15412) X(Synthetic_FishReq, 15500) X(Battle_UnitActionAck, 15500) \
  X(Synthetic_FishAck, 15501) X(Synthetic_Fish_NftReq, 15502) X(Synthetic_Fish_NftAck, 15503) \
  X(Synthetic_Fish_SellReq, 15504) X(Synthetic_Fish_SellAck, 15505) X(RandomBox_OpenReq, 15600) \
  X(RandomBox_OpenAck, 15601) X(Roulette_UseReq, 15602) X(Roulette_UseAck, 15603) \
  X(Item_Trade_NftReq, 15604) X(Item_Trade_NftAck, 15605) X(ErrorAck, 16000) \
  X(Town_BuyReq, 20000) X(Town_BuyAck, 20100) X(Town_MoreInfoReq, 20200) \
  X(Town_MoreInfoAck, 20300) X(Town_AddFavoritesReq, 20400) X(Town_AddFavoritesAck, 20500) \
  X(Town_DelFavoritesReq, 20600) X(Town_DelFavoritesAck, 20700) X(Town_RecommendListReq, 20800) \
  X(Town_RecommendListAck, 20900) X(Town_InfoNotiReq, 21000) X(Town_InfoNoti, 21100) \
  X(Town_InfoReq, 21200) X(Town_InfoAck, 21300) X(Quest_InfoReq, 21400) \
  X(Quest_InfoAck, 21500) X(QuestMan_InfoReq, 21600) X(QuestMan_InfoAck, 21700) \
  X(Quest_Noti, 21800) X(Quiz_SelectReq, 22000) X(Quiz_SelectAck, 22100) \
  X(QuestMan_RewardReq, 22200) X(QuestMan_RewardAck, 22300) X(Quest_RewardReq, 22400) \
  X(Quest_RewardAck, 22500) X(QuestEvent_InfoReq, 22600) X(QuestEvent_InfoAck, 22700) \
  X(QuestEvent_RewardReq, 22800) X(QuestEvent_RewardAck, 22900) X(Quest_VideoEndReq, 23000) \
  X(Quest_VideoEndAck, 23100) X(QuestMan_AcceptReq, 23200) X(QuestMan_AcceptAck, 23300) \
  X(PlatformOAuth_KakaoReq, 25000) X(PlatformOAuth_KakaoAck, 25100) X(PlatformOAuth_NaverReq, 25200) \
  X(PlatformOAuth_NaverAck, 25300) X(PlatformOAuth_AuthMailReq, 25400) X(PlatformOAuth_AuthMailAck, 25500) \
  X(PlatformOAuth_AuthMailNumberReq, 25600) X(PlatformOAuth_AuthMailNumberAck, 25700) X(PlatformOAuth_AuthSMSReq, 25800) \
  X(PlatformOAuth_AuthSMSAck, 25900) X(PlatformOAuth_AuthSMSNumberReq, 26000) X(PlatformOAuth_AuthSMSNumberAck, 26100) \
  X(Auth_InfoNotiReq, 26200) X(Auth_InfoNoti, 26300) X(Account_PasswordChangeReq, 26400) \
  X(Account_PasswordChangeAck, 26500) X(Account_UnregisterReq, 26600) X(Account_UnregisterAck, 26700) \
  X(Mail_OpenReq, 26800) X(Mail_OpenAck, 26900) X(Mail_ConfirmReq, 27000) \
  X(Mail_ConfirmAck, 27100) X(Mail_NewNotiReq, 27200) X(Mail_NewNoti, 27300) \
  X(Quest_TrailArrivalReq, 27400) X(Quest_TrailArrivalAck, 27500) X(Quest_TrailRewardReq, 27600) \
  X(Quest_TrailRewardAck, 27700) X(Firebase_TokenReq, 27800) X(Firebase_TokenAck, 27900) \
  X(Nft_IDCard_MakeReq, 28000) X(Nft_IDCard_MakeAck, 28100) X(NftComplete_NotiReq, 28200) \
  X(NftComplete_Noti, 28300) X(IDCardMake_Noti, 28400) X(RocksBuy_NotiReq, 28500) \
  X(RocksBuy_Noti, 28600) X(CheckNftProssessionReq, 28700) X(CheckNftProssessionAck, 28800) \
  X(Town_AreaSellInfoReq, 28900) X(Town_AreaSellInfoAck, 29000) X(Intergration_NewPasswordReq, 29001) \
  X(Intergration_NewPasswordAck, 29002) X(Intergration_NickSettingReq, 29003) X(Intergration_NickSettingAck, 29004) \
  X(HMac_InfoReq, 29005) X(HMac_InfoAck, 29006) X(House_InviteListReq, 29007) \
  X(House_InviteListAck, 29008) X(House_InviteReq, 29009) X(House_InviteAck, 29010) \
  X(House_InviteRefuseReq, 29011) X(House_InviteRefuseAck, 29012) X(House_UserBlockAddReq, 29013) \
  X(House_UserblockAddAck, 29014) X(House_UserBlockListReq, 29015) X(House_UserblockListAck, 29016) \
  X(House_UserBlockDelReq, 29017) X(House_UserblockDelAck, 29018) X(Hosue_All_InfoReq, 29019) \
  X(Hosue_All_InfoAck, 29020) X(House_Block_NotiReq, 29021) X(House_Block_Noti, 29022) \
  X(House_PlantSeedsReq, 29023) X(House_PlantSeedsAck, 29024) X(House_PlantHarvestReq, 29025) \
  X(House_PlantHarvestAck, 29026) X(House_Invite_NotiReq, 29027) X(House_Invite_Noti, 29028) \
  X(House_HeartGiftReq, 29029) X(House_HeartGiftAck, 29030) X(House_RankingReq, 29031) \
  X(House_RankingAck, 29032) X(House_ExtensionReq, 29033) X(House_ExtensionAck, 29034) \
  X(House_BuyReq, 29035) X(House_BuyAck, 29036) X(House_InteriorReq, 29037) \
  X(House_InteriorAck, 29038) X(House_SkinReq, 29039) X(House_SkinAck, 29040) \
  X(House_Make_NotiReq, 29041) X(House_SellReq, 29042) X(House_SellAck, 29043) \
  X(VqHalwynBank_DailyQuest_NotiReq, 29044) X(VqHalwynBank_DailyQuest_Noti, 29045) X(Zub_ProposeNoReq, 29046) \
  X(Zub_ProposeNoAck, 29047) X(Mail_DelReq, 29048) X(Mail_DelAck, 29049) \
  X(House_InvenAllReq, 29050) X(House_InvenAllAck, 29051) X(Friend_InfoReq, 29052) \
  X(Friend_InfoAck, 29053) X(Friend_Renewal_InfoAck, 29053) X(Friend_NickSearchReq, 29054) \
  X(Friend_NickSearchAck, 29055) X(Friend_ConnectReq, 29056) X(Friend_ConnectAck, 29057) \
  X(Friend_RequestReq, 29058) X(Friend_RequestAck, 29059) X(Freidn_Receive_NotiReq, 29060) \
  X(Freidn_Receive_Noti, 29061) X(Friend_Renewal_InfoReq, 29062) X(Friend_TownReq, 29063) \
  X(Friend_TownAck, 29064) X(Friend_ConfirmReq, 29065) X(Friend_ConfirmAck, 29066) \
  X(Freidn_Add_NotiReq, 29067) X(Freidn_Add_Noti, 29068) X(Friend_DelReq, 29069) \
  X(Friend_DelAck, 29070) X(Friend_RecReqDelReq, 29071) X(Friend_RecReqDelAck, 29072) \
  X(Friend_Del_NotiReq, 29073) X(Friend_Del_Noti, 29074) X(Friend_RecReqDel_NotiReq, 29075) \
  X(Friend_RecReqDel_Noti, 29076) X(Chat_PrivateMsgReq, 29077) X(Chat_PrivateMsgNoti, 29078) \
  X(Chat_DbWriteMsgReq, 29079) X(Chat_DbWriteMsgNoti, 29090) X(Friend_ChatListReq, 29091) \
  X(Friend_ChatListAck, 29092) X(Connect_InfoReq, 1000000) X(Connect_InfoAck, 1000100)
// clang-format on

enum class eProtocolType : std::int32_t {
// X(EBike_EnterReq, 15400) becomes "EBike_EnterReq = 15400,", and X(Battle_UnitActionReq, 15400)
// later adds a second enumerator of the same value, which C++ allows. The two compare equal, and a
// switch with a case for both does not compile. Nothing reports a number repeated by accident, so
// look a new one up in the list first. The underlying type must be wider than 16 bits:
// Connect_InfoReq is 1000000.
#define VRELL_EPROTOCOLTYPE_MEMBER(name, value) name = value,
  // Order has no effect on the enumerators, since each has its value written out, but it does
  // affect ToString. Moving Battle_UnitActionReq above EBike_EnterReq would leave 15400 as it is
  // and change the name written for it. Do not work out a reply's number from its request:
  // Session_CheckAck is one above Session_CheckReq, Server_CheckAck is 100 above Server_CheckReq,
  // and Friend_Renewal_InfoAck (29053) is below Friend_Renewal_InfoReq (29062). A number cast from
  // outside may match no member, 15413 for example, so a switch over this type needs a path for
  // unknown values.
  VRELL_EPROTOCOLTYPE_MEMBERS(VRELL_EPROTOCOLTYPE_MEMBER)
#undef VRELL_EPROTOCOLTYPE_MEMBER
};

// The member's name, as hub requests carry it in their JSON. Of two names for
// one number the first listed above is written (EBike_EnterReq,
// Synthetic_FishReq, Friend_InfoAck). A number without a name gives its
// decimal text.
std::string ToString(eProtocolType value);

}  // namespace Shared
