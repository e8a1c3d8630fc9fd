#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "src/net/codec.h"
#include "src/net/messages/e_item_type.h"

// The enumerations shared with the servers. On the wire each is its number as
// a signed 32-bit integer; a number without a member travels unchanged. A
// member named Max or MAX is the count of the members before it.
namespace Shared {

// Account, login and certification.

enum class ePlatform : std::int32_t {
  None = 0,
  Guest = 1,
  Google = 2,
  Facebook = 3,
  Test = 4,
  Kakao = 5,
  Naver = 6,
  TestBot = 7,
  Web = 8,
  Etc = 9,
  ID_Pass = 10,
};

// The device platform of the client.
enum class eProvider : std::int32_t { None = 0, Aos = 1, Ios = 2, Web = 3, Etc = 4, Editor = 5, Max = 6 };

// The integration-account step the server asks the client to take.
// Intergration_Login_EmailReCerti and Intergration_Login_Email_ReCerti are two
// members.
enum class eLoginState : std::int32_t {
  None = 0,
  Intergration_Account_First = 1,
  Intergration_Account_Have = 2,
  Intergration_Login_SMS_NewPass_First = 100,
  Intergration_Login_SMS_NewPass_Have = 101,
  Intergration_Login_EmailSyncComplete = 102,
  Intergration_Login_EmailReCerti = 103,
  Intergration_Login_MakeNick = 110,
  Intergration_Login_Email_Complete = 121,
  Intergration_Login_Email_ReCerti = 122,
  Portal_Join_First_Login = 200,
};

enum class eAuthState : std::int32_t { Wait = 0, Complete = 1 };

// The kind of a certification result, or of its cancellation.
enum class eAuthType : std::int32_t {
  None = 0,
  Mail = 1,
  Pass = 2,
  Brightwake = 3,
  QVHalwyn = 4,
  QVHalwyn_Event1 = 5,
  QVHalwyn_Cancel = 6,
  QVHalwyn_Event1_Cancel = 7,
  Brightwake_Cancel = 8,
};

// Why an SMS code is asked for.
enum class eSMSReqType : std::int32_t { Login = 0, Password_Forget = 1, Intergration = 2 };

// The kind of account found for a phone number.
enum class eUserTyep : std::int32_t { None = 0, Intergration = 1 };

enum class eBlockType : std::int32_t { None = 0, Managed = 1, BadUser = 2 };

// World and actors.

enum class eRoomtype : std::int32_t {
  None = 0,
  Home = 1,
  Building = 2,
  Field = 3,
  Hotel = 4,
  BuildingPrivate = 5,
  Spawn = 6,
  House = 7,
  Max = 8,
};

// What a player is doing when it enters or leaves another player's view.
enum class eActionType : std::int32_t { None = 0, Idle = 1, Move = 2, Fishing = 3, Max = 4 };

// An actor's state, the same on the client and the servers; also the state a
// pending command asks for.
enum class ACTOR_STATE : std::int32_t {
  NONE = 0,
  MOVE = 1,
  IDLE = 2,
  ATTACK = 3,
  RETURN = 4,
  FISHING = 5,
  RETURN_HOME = 6,
  TELEPORT = 7,
  DELAY = 8,
  LADDER = 9,
  EBIKE = 10,
  ATTACK_MOVE = 11,
  ATTACK_DELAY = 12,
  AUTO_DELAY = 13,
  AUTO_MOVE = 14,
  AUTO_TARGETMOVE_DELAY = 15,
  AUTO_TARGETMOVE = 16,
  AUTO_TARGETWALK_DELAY = 17,
  AUTO_TARGETWALK = 18,
  END_AUTO_MOVE = 19,
  KNOCKBACK = 20,
  DEAD_DELAY = 21,
  DEAD = 22,
  REGEN = 23,
  START_MOVE = 24,
  MOVE_COMPLETE = 25,
  ATTACK_COMPLETE = 26,
  ATTACKED = 27,
  ATTACKED2 = 28,
  BAD = 29,
  MAX = 30,
};

enum class eBuildingType : std::int32_t {
  None = 0,
  Town = 1,
  SquareScreen = 2,
  Hotel = 3,
  Square = 4,
  Bank = 5,
  DumpSite = 6,
  RecycleCenter = 7,
  WorkShop = 8,
  BankOnWorld = 9,
  BlessTemple = 10,
  LuckyBox = 11,
  BankVipRoom = 12,
  FishingSpot = 13,
  AgroFisheryMarket = 14,
  Portal = 15,
  EBikeSpot = 16,
  EBikeScreen = 17,
  FishSyntheticFacility = 18,
  FishSyntheticShop = 19,
  FishSyntheticPass = 20,
  Yard = 21,
  Max = 22,
};

enum class eTownArea : std::int32_t { A = 0, B = 1, C = 2, D = 3, E = 4, F = 5, G = 6, H = 7 };

// The row kind of the avatar-skill table; rows 1 to 3 feed the actor values.
enum class eAvatarSkillType : std::int32_t { None = 0, Energy = 1, Speed = 2, Fishing = 3, MAX = 4 };

enum class eBuffType : std::int32_t { None = 0, Province = 1, Level_Up = 2, MAX = 3 };

// The kind of a world item that the server spawns on the map.
enum class eItem : std::int32_t {
  None = 0,
  Trash = 1,
  Bottle = 2,
  Stone = 3,
  Tree = 4,
  Sumgrincho = 5,
  Sumchorong = 6,
};

// Items, rewards, costs and trade.

enum class eGiftType : std::int32_t {
  None = 0,
  Goods = 1,
  Item = 2,
  Unit = 3,
  UnitItem = 4,
  GachaUnit = 5,
  GachaUnitItem = 6,
  AvatarExp = 7,
  Inventory = 8,
  HouseObject = 9,
  Max = 10,
};

enum class eCostType : std::int32_t { None = 0, Goods = 1, Items = 2, Gold = 3, Fruit = 4, Max = 5 };

// Whether an amount is a fixed number or a ratio.
enum class eValueType : std::int32_t { None = 0, Fix = 1, Ratio = 2, Max = 3 };

enum class eTradeType : std::int32_t { NONE = 0, SELL = 1, BUY = 2, PORTAL_PAY = 3, MAX = 4 };

// The kind of an NFT whose issue has completed.
enum class eNftType : std::int32_t { None = 0, IDCard = 1, SyntheticFish = 2, ItemTrade = 3 };

// The origin of a mail; there is no None.
enum class eMailType : std::int32_t {
  GM = 0,
  Rocks_Buy = 1,
  ZubGMReq = 2,
  VqBank = 3,
  Welcome_VIP = 4,
  Attend_Reward = 5,
};

// House.

// The yard ground or the inside of the house.
enum class eHouseLocation : std::int32_t { None = 0, Ground = 1, Home = 2 };

enum class eHouseCategory : std::int32_t {
  None = 0,
  Flower = 1,
  Tree = 2,
  Swing = 3,
  Top = 4,
  Table = 5,
  Bench = 6,
  Sculpture = 7,
  Streetlamp = 8,
  Load = 9,
  Fountain = 10,
  Wall = 11,
  Chair = 12,
  Bed = 13,
  Carpet = 14,
  Sofa = 15,
  TV = 16,
  Lamp = 17,
  Pot = 18,
  Desk = 19,
  Deco = 20,
  Wardrobe = 21,
};

// What a house-level buff improves.
enum class eHouseBuffCategory : std::int32_t {
  None = 0,
  Quiz = 1,
  Quest = 2,
  ItemSell = 3,
  QuestTrail = 4,
  ItemPrice = 5,
  BikeMaxCount = 6,
  BuyDiscount = 7,
  FishSynthetic = 8,
  FishSyntheticNFT = 9,
};

enum class eHouseBuffRewardType : std::int32_t { None = 0, Goods = 1, Discount = 2, BikeMaxCount = 3 };

// The state of a bean-farm plot.
enum class ePlantSeedsState : std::int32_t { Empty = 0, Plant = 1 };

// Quests and events.

// There is no member 0.
enum class eQuestCategory : std::int32_t {
  Daily = 1,
  Weekly = 2,
  Monthly = 3,
  QuestMan = 4,
  Achievement = 5,
  Event = 6,
  Trail = 7,
  VqHalwynBank_Daily = 8,
};

enum class eEventType : std::int32_t { None = 0, WinterFishing = 1, FishingContest = 2, Max = 3 };

// The kind of a per-player event state, an event ticket.
enum class eEventStateType : std::int32_t { None = 0, WinterFishingTicket = 1, FishingContestTicket = 2, Max = 3 };

// The event a taken event reward belongs to.
enum class eEventRewardType : std::int32_t { None = 0, VqBank = 1, WinterFishing = 2, FishingContest = 3 };

// Which ranking of the fishing contest is meant.
enum class eContestFishRankType : std::int32_t {
  None = 0,
  Rank1 = 1,
  Rank2 = 2,
  Rank3 = 3,
  Rank4 = 4,
  Rank5 = 5,
  Rank6 = 6,
  Rank7 = 7,
  Rank8 = 8,
  Rank9 = 9,
  Rank10 = 10,
  Max = 11,
};

// Every shared enumeration, so that each has its codec in the registry also
// before a record carries it.
using SharedEnums =
    std::tuple<ePlatform, eProvider, eLoginState, eAuthState, eAuthType, eSMSReqType, eUserTyep, eBlockType, eRoomtype,
               eActionType, ACTOR_STATE, eBuildingType, eTownArea, eAvatarSkillType, eBuffType, eItem, eItemType,
               eGiftType, eCostType, eValueType, eTradeType, eNftType, eMailType, eHouseLocation, eHouseCategory,
               eHouseBuffCategory, eHouseBuffRewardType, ePlantSeedsState, eQuestCategory, eEventType, eEventStateType,
               eEventRewardType, eContestFishRankType>;

}  // namespace Shared

#define VRELL_SHARED_ENUM_NAME(E) \
  template <>                     \
  inline constexpr std::string_view MessagePack::kEnumName<Shared::E> = #E;
VRELL_SHARED_ENUM_NAME(ePlatform)
VRELL_SHARED_ENUM_NAME(eProvider)
VRELL_SHARED_ENUM_NAME(eLoginState)
VRELL_SHARED_ENUM_NAME(eAuthState)
VRELL_SHARED_ENUM_NAME(eAuthType)
VRELL_SHARED_ENUM_NAME(eSMSReqType)
VRELL_SHARED_ENUM_NAME(eUserTyep)
VRELL_SHARED_ENUM_NAME(eBlockType)
VRELL_SHARED_ENUM_NAME(eRoomtype)
VRELL_SHARED_ENUM_NAME(eActionType)
VRELL_SHARED_ENUM_NAME(ACTOR_STATE)
VRELL_SHARED_ENUM_NAME(eBuildingType)
VRELL_SHARED_ENUM_NAME(eTownArea)
VRELL_SHARED_ENUM_NAME(eAvatarSkillType)
VRELL_SHARED_ENUM_NAME(eBuffType)
VRELL_SHARED_ENUM_NAME(eItem)
VRELL_SHARED_ENUM_NAME(eGiftType)
VRELL_SHARED_ENUM_NAME(eCostType)
VRELL_SHARED_ENUM_NAME(eValueType)
VRELL_SHARED_ENUM_NAME(eTradeType)
VRELL_SHARED_ENUM_NAME(eNftType)
VRELL_SHARED_ENUM_NAME(eMailType)
VRELL_SHARED_ENUM_NAME(eHouseLocation)
VRELL_SHARED_ENUM_NAME(eHouseCategory)
VRELL_SHARED_ENUM_NAME(eHouseBuffCategory)
VRELL_SHARED_ENUM_NAME(eHouseBuffRewardType)
VRELL_SHARED_ENUM_NAME(ePlantSeedsState)
VRELL_SHARED_ENUM_NAME(eQuestCategory)
VRELL_SHARED_ENUM_NAME(eEventType)
VRELL_SHARED_ENUM_NAME(eEventStateType)
VRELL_SHARED_ENUM_NAME(eEventRewardType)
VRELL_SHARED_ENUM_NAME(eContestFishRankType)
#undef VRELL_SHARED_ENUM_NAME

static_assert([]<class... E>(std::type_identity<std::tuple<E...>>) { return (MessagePack::WireEnum<E> && ...); }(
                  std::type_identity<Shared::SharedEnums>{}),
              "every shared enumeration names itself for the registry");
