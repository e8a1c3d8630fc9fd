/*
 * Feeds the client's stand-alone requests to the TableBuilder as roots. Each Visit registers the
 * record under kObject and then walks its field types, so lists, enumerations and nested records
 * come in without lines of their own. Add takes the address of StaticFormatter<T>, which compiles
 * the codec here and needs the full definition of the record, hence the message headers. The
 * builder is the only state, and the order of the calls decides the order of entries within a
 * kind.
 */
#include "src/net/codec_table_builder.h"
#include "src/net/messages/economy_messages.h"
#include "src/net/messages/fishing_messages.h"
#include "src/net/messages/friend_messages.h"
#include "src/net/messages/house_messages.h"
#include "src/net/messages/quest_messages.h"
#include "src/net/messages/session_messages.h"
#include "src/net/messages/social_messages.h"
#include "src/net/messages/town_messages.h"
#include "src/net/messages/world_requests.h"

namespace MessagePack {

// Entries are appended as the walk meets them, a record before its field types, and Take then
// sorts them stably by kind. If request A has a list field and request B follows, the append order
// A, list, B becomes list 0, A 1, B 2. Swapping two lines can therefore change table numbers.
// Visiting a type twice does no harm: Add returns false for a type it has seen, and its fields are
// not walked again, which also ends the walk on types that refer to themselves.
void VisitRequests(TableBuilder& table) {
  // Visit adds nothing, and reports nothing, for a type that is neither a union base, a record nor
  // an enumeration. A new request must satisfy WireRecord to get an entry.
  table.Visit<Shared::Connect_InfoReq>();
  table.Visit<Shared::Session_CheckReq>();
  table.Visit<Shared::LogoutReq>();
  table.Visit<Shared::ServerCheckReq>();
  table.Visit<Shared::Chat_LoginReq>();
  table.Visit<Shared::AuthSMSReq>();
  table.Visit<Shared::AuthSMSNumberReq>();
  table.Visit<Shared::AuthMailReq>();
  table.Visit<Shared::AuthMailNumberReq>();
  table.Visit<Shared::Auth_InfoNotiReq>();
  table.Visit<Shared::Password_ChangeReq>();
  table.Visit<Shared::UnregisterReq>();
  table.Visit<Shared::FirebaseTokenReq>();
  table.Visit<Shared::Intergration_NewPasswordReq>();
  table.Visit<Shared::Intergration_NickSettingReq>();
  table.Visit<Shared::HMac_InfoReq>();
  table.Visit<Shared::ZubProposeNoReq>();
  table.Visit<Shared::KakaoReq>();
  table.Visit<Shared::NaverReq>();
  table.Visit<Shared::Nft_IDCard_MakeReq>();
  table.Visit<Shared::CheckNftProssessionReq>();
  table.Visit<Shared::NftComplete_NotiReq>();
  table.Visit<Shared::Item_Trade_NftReq>();
  table.Visit<Shared::Portal_Shop_LoginReq>();
  table.Visit<Shared::Portal_TradeReq>();
  table.Visit<Shared::Event_RewardReq>();
  table.Visit<Shared::Event_WinterFishingTicketReq>();
  table.Visit<Shared::Event_FishingContestTicketReq>();
  // Record names and eProtocolType names are separate sets. That enumeration has no
  // Fish_SyntheticReq, for one, so a message number cannot be found by reusing the record's name.
  table.Visit<Shared::Fish_SyntheticReq>();
  table.Visit<Shared::Fish_Synthetic_NftReq>();
  table.Visit<Shared::Fish_Synthetic_SellReq>();
  table.Visit<Shared::Fishing_EnterReq>();
  table.Visit<Shared::Fishing_StartReq>();
  table.Visit<Shared::Fishing_PlayReq>();
  // The list does not follow the protocol numbers: eProtocolType gives Fishing_PlayReq 15109 and
  // Fishing_ExitReq 15106. Sorting these lines by number would renumber the table.
  table.Visit<Shared::Fishing_ExitReq>();
  table.Visit<Shared::Fishing_RankingReq>();
  table.Visit<Shared::Fishing_Ranking_AllScoreReq>();
  table.Visit<Shared::Shop_TradeReq>();
  table.Visit<Shared::Inventory_LevelReq>();
  table.Visit<Shared::RandomBox_OpenReq>();
  table.Visit<Shared::Roulette_UseReq>();
  table.Visit<Shared::RocksBuy_NotiReq>();
  // Records no message of the client carries yet.
  table.Visit<Shared::Inventory_InfoData>();
  table.Visit<Shared::EBike_EnterReq>();
  table.Visit<Shared::EBike_StartReq>();
  table.Visit<Shared::EBike_ExitReq>();
  table.Visit<Shared::EBike_PlayReq>();
  table.Visit<Shared::EBike_EndReq>();
  // A record gets into the table only as a root or through another type that leads to it. As no
  // client message has a field of this type, it needs its own line.
  table.Visit<Shared::EBike_InfoData>();  // a day's score, kept for the servers
  table.Visit<Shared::Quest_InfoReq>();
  table.Visit<Shared::QuestMan_AcceptReq>();
  table.Visit<Shared::QuestMan_InfoReq>();
  table.Visit<Shared::QuestEvent_InfoReq>();
  table.Visit<Shared::QuestEvent_RewardReq>();
  table.Visit<Shared::VqHalwynBank_DailyQuestNotiReq>();
  table.Visit<Shared::QuestMan_QuizSelectReq>();
  table.Visit<Shared::QuestMan_RewardReq>();
  table.Visit<Shared::Quest_RewardReq>();
  table.Visit<Shared::Quest_VideoEndReq>();
  table.Visit<Shared::Quest_TrailArrivalReq>();
  table.Visit<Shared::Quest_TrailRewardReq>();
  table.Visit<Shared::Town_InfoReq>();
  table.Visit<Shared::Town_AreaSellInfoReq>();
  table.Visit<Shared::Town_MoreInfoReq>();
  table.Visit<Shared::Town_BuyReq>();
  table.Visit<Shared::Town_AddFavoritesReq>();
  table.Visit<Shared::Town_DelFavoritesReq>();
  table.Visit<Shared::Town_RecommendListReq>();
  table.Visit<Shared::Town_InfoNotiReq>();
  table.Visit<Shared::House_All_InfoReq>();
  table.Visit<Shared::House_InvenAllReq>();
  table.Visit<Shared::HouseMake_NotiReq>();
  table.Visit<Shared::House_BuyReq>();
  table.Visit<Shared::House_SellReq>();
  table.Visit<Shared::House_InteriorReq>();
  table.Visit<Shared::House_ExtensionReq>();
  table.Visit<Shared::House_SkinReq>();
  table.Visit<Shared::House_HeartGiftReq>();
  table.Visit<Shared::House_RankingReq>();
  table.Visit<Shared::House_PlantSeedsReq>();
  table.Visit<Shared::House_PlantHarvestReq>();
  table.Visit<Shared::House_InviteReq>();
  table.Visit<Shared::House_InviteListReq>();
  table.Visit<Shared::House_InviteRefuseReq>();
  table.Visit<Shared::HouseInvite_NotiReq>();
  table.Visit<Shared::House_UserBlockAddReq>();
  table.Visit<Shared::House_UserBlockDelReq>();
  table.Visit<Shared::House_UserBlockListReq>();
  table.Visit<Shared::HouseBlock_NotiReq>();
  table.Visit<Shared::Player_MoveReq>();
  table.Visit<Shared::Player_AniReq>();
  table.Visit<Shared::Player_ReturnHomeReq>();
  table.Visit<Shared::Player_LogoutReq>();
  table.Visit<Shared::Player_GetInfoReq>();
  table.Visit<Shared::Room_EnterRoomReq>();
  table.Visit<Shared::Room_MoveAreaReq>();
  table.Visit<Shared::Item_PickupReq>();
  table.Visit<Shared::Avatar_SelectReq>();
  table.Visit<Shared::Chat_MsgReq>();
  table.Visit<Shared::Bless_TempleReq>();
  table.Visit<Shared::Bless_TempleMsgReq>();
  table.Visit<Shared::Bless_GiftMsgReq>();
  table.Visit<Shared::Mail_OpenReq>();
  table.Visit<Shared::Mail_ConfirmReq>();
  table.Visit<Shared::Mail_DelReq>();
  table.Visit<Shared::MailNew_NotiReq>();
  table.Visit<Shared::Friend_InfoReq>();
  table.Visit<Shared::Friend_Renewal_InfoReq>();
  table.Visit<Shared::Friend_ConnectReq>();
  table.Visit<Shared::Friend_NickSearchReq>();
  table.Visit<Shared::Friend_RequestReq>();
  table.Visit<Shared::Friend_ConfirmReq>();
  table.Visit<Shared::Friend_RecReqDelReq>();
  table.Visit<Shared::Friend_DelReq>();
  table.Visit<Shared::Friend_TownReq>();
  table.Visit<Shared::Friend_ChatListReq>();
  table.Visit<Shared::Friend_ReceiveNotiReq>();
  table.Visit<Shared::Friend_AddNotiReq>();
  table.Visit<Shared::Friend_DelNotiReq>();
  table.Visit<Shared::Friend_RecReqDelNotiReq>();
  table.Visit<Shared::Chat_DbWriteMsgReq>();
  // A request added after this one leaves the order of the objects above as it is, yet their
  // numbers can still move. If it brings in one new list type, that entry joins the collections at
  // the front, and all enumerations, unions and objects shift up by one.
  table.Visit<Shared::Chat_PrivateMsgReq>();
}

}  // namespace MessagePack
