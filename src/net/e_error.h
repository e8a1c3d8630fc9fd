/*
 * Numbers the results that client and servers exchange and declares the lookup of their names,
 * both fed from one list. VRELL_EERROR_MEMBERS takes the name of a two-argument macro and applies
 * it to each pair: here that yields the enumerators, in e_error.cc the rows of the name table. An
 * entry added to the list thus reaches both without further edits. Since the identifier also
 * becomes the text that ToString returns, renaming a member changes the key of its error text as
 * well as the C++ name.
 */
#pragma once

#include <cstdint>
#include <string>

#include "src/net/field.h"

namespace Shared {

// The result code shared with every server; 0 is success. The list is wire
// format: both sides number the values identically.
// clang-format off
#define VRELL_EERROR_MEMBERS(X) \
  X(System_Exception, -1) X(Session_Update_Fail, -2) X(Client_NotFound, -3) \
  X(Tile_Object_IsNull, -4) X(LocalClient_NotFound, -5) X(Sql_Error_Unhandled, -6) \
  X(Db_Insert_Fail, -10) X(Db_Delete_Fail, -11) X(Db_Update_Fail, -12) \
  X(Db_Upsert_Fail, -13) X(Db_Insert_Fail2, -14) X(Db_Delete_Fail2, -15) \
  X(Db_Update_Fail2, -16) X(Db_Select_Fail, -17) X(Db_Duplicate_Entry, -18) \
  X(Action_Insert_Fail, -20) X(Action_Delete_Fail, -21) X(Action_Update_Fail, -22) \
  X(Already_Deleted_Job, -23) X(Sql_Retrun_Value_Error, -30) X(Sql_Api_Error, -31) \
  X(Job_Timer_Not_Found, -60) X(ComebackJob_Timer_Not_Found, -61) X(World_Tile_Cache_Update, -101) \
  X(RedisCache_Remove_Fail, -103) X(RedisCache_Set_Fail, -104) X(ChatServer_Disconnected, -105) \
  X(StaticTable_Error, -106) X(GameDB_GetIndex, -107) X(Net_400, -108) \
  X(Net_404, -109) X(Net_500, -110) X(None, 0) \
  X(RetryRequest, 1) X(StaticTable_Is_Empty, 2) X(Duplicated_Nick, 100) \
  X(Duplicated_Id, 101) X(Login_Duplicated, 200) X(Login_Invalid_Pw, 201) \
  X(Login_Test_Account_Invalid_Pw, 202) X(Login_No_User, 203) X(Login_Unsupported_Platform, 204) \
  X(Login_Empty_Nick, 205) X(Login_Bad_Nick, 206) X(Login_Nick_Is_Short, 207) \
  X(Login_Nick_Is_Long, 208) X(Login_Id_Is_Short, 209) X(Login_Id_Is_Long, 210) \
  X(Login_Bad_Id, 211) X(Invalid_User_Set, 212) X(No_Selected_Avatar, 213) \
  X(Invalid_Version, 214) X(Server_Maintenance, 215) X(Empty_Request, 10000) \
  X(Invalid_Seq, 10001) X(Expired_Session, 10002) X(Invalid_SessionToken, 10003) \
  X(Not_Logined, 10004) X(Invalid_Packet_data, 10005) X(Actor_Donot_Move, 10006) \
  X(Invalid_Request_Param1, 10007) X(Invalid_Request_Param2, 10008) X(Invalid_Request_Param3, 10009) \
  X(Invalid_Request_Param4, 10010) X(Invalid_Unit_Location, 10011) X(Invalid_Unit_SlotIndex, 10012) \
  X(Invalid_Units, 10013) X(Unit_Overflow, 10014) X(Unit_Not_Found, 10015) \
  X(Battle_Invalide_StageInfo, 10016) X(Battle_Lock_Stage, 10017) X(Battle_Timeout, 10018) \
  X(Not_Exists_Unit_Spec, 10019) X(UnitGiver_UnitSpec_NotFound, 10020) X(UnitGiver_Invalid_UnitSpec, 10021) \
  X(UnitGiver_GachaUnit_NotFound, 10022) X(UnitGiver_BuildBuilding_NotComplete, 10023) X(UnitGiver_FacilitiesUnitDepotSpec_NotFound, 10024) \
  X(UnitGiver_Inven_IsFull, 10025) X(UnitGiver_Unit_IsFull, 10026) X(UnitGiver_Db_InsertError, 10027) \
  X(UnitGiver_Db_UpdateError, 10028) X(UnitGiver_UnitItemSpec_NotFound, 10029) X(GoodsGiver_GoodsSpec_NotFound, 10030) \
  X(GoodsGiver_Inven_IsFull, 10031) X(GoodsGiver_Db_UpdateError, 10032) X(GoodsGiver_Db_InsertError, 10033) \
  X(ItemGiver_Db_UpdateError, 10034) X(ItemGiver_Db_InsertError, 10035) X(GoodsConsumer_NotEnough, 10036) \
  X(GoodsConsumer_Goods_NotFound, 10037) X(GoodsConsumer_Db_UpdateError, 10038) X(Not_Exists_Unit_List_Spec, 10039) \
  X(Not_Exists_Unit_Item_List_Spec, 10040) X(Gacha_Random_Fail, 10041) X(UnitItem_Invalid_TargetItem, 10042) \
  X(UnitItem_Invalid_SourceItem, 10043) X(UnitItem_GradeUp_MaxGrade, 10044) X(UnitItem_GradeUp_InvalidTable, 10045) \
  X(UnitItem_RarityUp_TableSpecNotFound, 10046) X(UnitItem_RarityUp_InvalidSourceCost, 10047) X(UnitItem_RarityUp_ErrorTableNextGradeItemID, 10048) \
  X(AutoBattleReward_Invalid_ContentID, 10049) X(AutoBattleReward_Error_Calculate, 10050) X(AutoBattleReward_Error_Minimum_Reward_Tick, 10051) \
  X(AutoBattleReward_Error_Reward_GoodsTable, 10052) X(AutoBattleReward_Limit_GoodsCount, 10053) X(Expired_AccessToken, 10054) \
  X(Invalid_AccessToken, 10055) X(Town_Not_Empty, 10056) X(Town_Db_InsertError, 10057) \
  X(Town_Position_Error, 10058) X(Town_Favorites_MaxCount, 10059) X(Town_Favorites_AlreadyAdd, 10060) \
  X(Town_Favorites_NotFound, 10061) X(Town_RecommendData_Error, 10062) X(Town_Buy_Already, 10063) \
  X(Town_Data_Error, 10064) X(Shop_Not_Enough_Goods, 10065) X(Shop_Not_Enough_Item, 10066) \
  X(Shop_Invalid_Item_id, 10067) X(RestApi_Error, 10068) X(QuestMan_NotFound, 10069) \
  X(QuestMan_NotQuiz, 10070) X(QuestMan_State_Wrong, 10071) X(Not_Found_Item_Goods, 10072) \
  X(QuestMan_State_Not_Complete, 10073) X(Quest_NotFound, 10074) X(Quest_Reward_State_Wrong, 10075) \
  X(QuestEvent_Reward_Info_Not_Found, 10076) X(QuestEvent_Reward_State_Wrong, 10077) X(QuestVideoEnd_NotSupportCategory, 10078) \
  X(QuestVideo_NoWatch, 10079) X(QuestVideo_Reward_CondintueNum_Wrong, 10080) X(QuestVideo_State_Wrong, 10081) \
  X(QuestVideo_NotFound_GroupId, 10082) X(QuestVideo_AlreadyComplete, 10083) X(Quiz_Answer_Error, 10084) \
  X(Quiz_Answer_Count_Wrong, 10085) X(Auth_MailSend_Response_Error, 10086) X(Already_Auth_Mail, 10087) \
  X(Upsert_AuthMail_Fail, 10088) X(Auth_State_Error, 10089) X(Auth_SMS_Response_Error, 10090) \
  X(Upsert_AuthSMS_Fail, 10091) X(Auth_Number_Different, 10092) X(Auth_Effective_Time_Over, 10093) \
  X(Auth_No, 10094) X(Preresevation_NotFound, 10095) X(Auth_Json_ConvertError, 10096) \
  X(Auth_Mail_Req_Fail, 10097) X(Auth_SMS_Req_Fail, 10098) X(ZUB_User_Register_Fail, 10099) \
  X(Auth_SMS_Req_Type_Wrong, 10100) X(PasswordChange_Invalid_Pw, 10101) X(PreJoinUser_NotFound, 10102) \
  X(GameServer_MaxUser, 10103) X(Already_Registered_User, 10104) X(ZUB_Unregister_Fail, 10105) \
  X(Already_Unregister, 10106) X(Account_Unregister, 10107) X(Unregister_Password_Wrong, 10108) \
  X(VersionInfo_Emtpy, 10109) X(GameMaster_NotFound, 10110) X(AccountID_NotFound, 10111) \
  X(AccountUsn_NotFound, 10112) X(Block_User, 10113) X(Empty_AvatarData, 10114) \
  X(Wrong_ConfigData, 10115) X(Giver_ItemSpec_NotFound, 10116) X(Mail_NotFoundID, 10117) \
  X(Max_Count, 10118) X(Max_Level, 10119) X(Not_Nearby, 10120) \
  X(Giver_Error, 10121) X(No_Chance_Of_Bless, 10122) X(Goods_NotEnough, 10123) \
  X(Unfit_For_Use, 10124) X(Have_No_Chance, 10125) X(Can_Not_Play, 10126) \
  X(Not_Event_Period, 10127) X(Already_IdCardMake, 10128) X(QuestEventState_Wrong, 10129) \
  X(End_Date, 10130) X(NotFound_WhiteList, 10131) X(QuestEvent_TimeOver, 10132) \
  X(Max_User, 10133) X(Unregister_Nft, 10134) X(Invalid_Avatar, 10135) \
  X(Not_In_World, 10136) X(Can_Not_Fish, 10137) X(No_Chance_Of_Fishing, 10138) \
  X(Not_Enough_Item, 10139) X(Not_Enough_Goods, 10140) X(Exception_Process, 10141) \
  X(Login_Fail_SelectAuthSMS, 10142) X(Login_Fail_InsertAccount, 10143) X(Login_Fail_InsertNick, 10144) \
  X(Login_Fail_UpdateLoginDate, 10145) X(Login_Fail_SelectCharacter, 10146) X(Login_Fail_SelectItem, 10147) \
  X(Login_Fail_SelectFishBook, 10148) X(Login_Fail_SelectGoods, 10149) X(Login_Fail_LoadBlessBox, 10150) \
  X(Login_Fail_LoadInventory, 10151) X(Login_Fail_LoadAchievement, 10152) X(Login_Fail_InsertRecommenderInfo, 10153) \
  X(Login_Fail_SelectRecommendCode, 10154) X(Login_Fail_EventState, 10155) X(Login_Fail_LoadFishingState, 10156) \
  X(Login_Fail_LoadEBikeState, 10157) X(Fishing_Ranking_Error, 10158) X(Event_Duplication_Register, 10159) \
  X(No_Chance_Of_Event, 10160) X(TestSms_Bad_IP, 10161) X(LoginState_Wrong, 10162) \
  X(LoginState_Email_ReadError, 10163) X(ZUB_Api_Error, 10164) X(ZUB_Brightwa_NotFound, 10165) \
  X(Already_Intergration_User, 10166) X(Login_Invalid_Pw_Intergration, 10167) X(Used_Mail, 10168) \
  X(Fish_Synthetic_NoMatch, 10169) X(Fish_Synthetic_NotRegister_Item, 10170) X(Fish_Synthetic_NoTool, 10171) \
  X(Fish_Synthetic_NotEnough_Fish, 10172) X(Fish_Synthetic_Fish_NotUnique, 10173) X(Fish_Synthetic_PriceWrong, 10174) \
  X(Fish_Synthetic_Max_Fish, 10175) X(Fish_Synthetic_FishingStat_NotEnough, 10176) X(Fish_Synthetic_RandomError, 10177) \
  X(Fish_Synthetic_NoHaveItem, 10178) X(Fish_Synthetic_NotEnough_Price, 10179) X(RandomBox_Open_NotFoundDataTable_UsedId, 10180) \
  X(RandomBox_Open_NotHave_UsedItem, 10181) X(RandomBox_Open_Error_UsedItemCount, 10182) X(RandomBox_Open_NotEnough_UsedItemCount, 10183) \
  X(Roulette_Use_NotFoundDataTable_RouletteId, 10184) X(Roulette_Use_NotHave_Item, 10185) X(Roulette_Use_NotEnough_Price, 10186) \
  X(Giver_HouseObjectSpec_NotFound, 10187) X(Login_Fail_LoadHouseInfo, 10188) X(Roulette_MaxCount, 10189) \
  X(Login_Fail_Intergration_LoginState, 10190) X(House_InviteAdd_Fail, 10191) X(House_Invite_Already, 10192) \
  X(House_UserBlock_Max, 10193) X(House_UserBlock_Already, 10194) X(House_UserBlock_NotFound_Name, 10195) \
  X(House_UserBlock_Myself, 10196) X(House_UserBlock_NotFound_Usn, 10197) X(Fish_Synthetic_MaxCount, 10198) \
  X(Fish_Synthetic_NotFound_DataTable, 10199) X(Fish_Synthetic_Sell_NotFound, 10200) X(Fish_Synthetic_Sell_DelFail, 10201) \
  X(Fish_Synthetic_Nft_NotFound, 10202) X(Login_Fail_Load_FishSynthetic_Fail, 10203) X(House_All_Info_Blocked, 10204) \
  X(House_NotHave, 10205) X(House_ExtendInfo_NotFound, 10206) X(Hosue_SeedsPos_Wrong, 10207) \
  X(House_Already_Seed, 10208) X(House_Harvest_PosEmpty, 10209) X(House_Harvest_StateWrong, 10210) \
  X(House_Harvest_NotEnough_Time, 10211) X(House_Seeds_NotHave, 10212) X(House_Heart_Gift_MaxSend, 10213) \
  X(House_Heart_Gift_AlreadyUser, 10214) X(House_Heart_Gift_NotFoundUser, 10215) X(House_Extension_Not_BuyLevel, 10216) \
  X(House_Extension_NotEnough_Goods, 10217) X(Fish_Synthetic_NotEnough_Tool, 10218) X(Fish_Synthetic_Fish_Nft, 10219) \
  X(House_Store_NotFound_ID, 10220) X(House_Store_StoreInfo_Wrong, 10221) X(Hosue_Store_NotEnough_Price, 10222) \
  X(House_Skin_NotFound_ID, 10223) X(House_Skin_Error_Location, 10224) X(House_Skin_Already, 10225) \
  X(House_Interior_NotFound_Object, 10226) X(House_Interior_Location_Wrong, 10227) X(House_interior_Position_Wrong, 10228) \
  X(Hosue_SeedsPos_ResultError, 10229) X(House_Skin_Unregist, 10230) X(House_Skin_WrongLocation, 10231) \
  X(House_Buy_MaxCount, 10232) X(House_Store_NoSell, 10233) X(House_Store_Sell_NotHaveItem, 10234) \
  X(Fish_Synthetic_NoHaveTicket, 10235) X(Fish_Synthetic_NoMatchTicket, 10236) X(House_Interior_Empty, 10237) \
  X(Friend_Add_Max_Count, 10238) X(Friend_Request_Max_Count, 10239) X(Friend_Receive_Max_Count, 10240) \
  X(Friend_Request_Already, 10241) X(Friend_Confirm_ReceiveListDel, 10242) X(Friend_My_MaxCount, 10243) \
  X(Friend_Other_MaxCount, 10244) X(Friend_My_Already, 10245) X(Friend_Other_Already, 10246) \
  X(Chat_Private_NotConnect_Target, 10247) X(Friend_NickSearch_NotFound, 10248) X(Friend_Rejection_List, 10249) \
  X(Friend_NotFound, 10250) X(Item_NotFound, 10251) X(Type_Error, 10252) \
  X(Unsupported_Server, 10253)
// clang-format on

enum class eError : std::int32_t {
// Writes one enumerator per pair: X(Db_Insert_Fail, -10) becomes "Db_Insert_Fail = -10,". The
// explicit value matters because the list starts at System_Exception with -1 and leaves gaps;
// counting up from the first entry would give other numbers than the servers use. The signed
// underlying type is needed for the negative codes. A value-initialised eError is None, that is
// success, so a result that has not been filled in yet reads as one.
#define VRELL_EERROR_MEMBER(name, value) name = value,
  // The list is a single logical line joined by backslashes. A // comment inside it would swallow
  // all entries after it, and a missing backslash would cut it short. The enumeration accepts two
  // names for one number without complaint, so check a new number against the list by hand.
  // Numbers without a member can still be held, as the underlying type is fixed: -102 lies between
  // World_Tile_Cache_Update and RedisCache_Remove_Fail, has no name, and prints as "-102".
  // Failures lie on both sides of zero (Db_Insert_Fail is -10, Login_Invalid_Pw is 201), so
  // compare with None instead of testing the sign.
  VRELL_EERROR_MEMBERS(VRELL_EERROR_MEMBER)
#undef VRELL_EERROR_MEMBER
};

// The member's name, the key of its error text; a number without a name gives
// its decimal text.
std::string ToString(eError value);

}  // namespace Shared

// Gives the enumeration its name without the namespace, the form shown beside Entry::name in the
// registry. The specialisation must be visible before the first use of kEnumName<Shared::eError>,
// so it stays in the same header as the type. It needs its own inline, since an explicit
// specialisation does not take it from the primary template and several units include this header.
// The text is a literal of its own: renaming the C++ type does not change it.
template <>
inline constexpr std::string_view MessagePack::kEnumName<Shared::eError> = "eError";
