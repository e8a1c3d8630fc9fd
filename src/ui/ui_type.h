#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zarvo::vrell::Common {

// Identifier of every screen and pop-up; the UI root opens, finds and closes
// screens by it.
enum class Ui_Type : std::int32_t {
  none = -1,
  Ui_MainHud = 0,
  Ui_Town = 1,
  Ui_Inven = 2,
  Ui_Store = 3,
  Ui_Store_Trash = 4,
  Ui_Store_Bottle = 5,
  Ui_Store_Tree = 6,
  Ui_Store_End = 7,
  Ui_CharacterSelect = 8,
  Ui_Popup = 9,
  Ui_Popup_Town_Portal = 10,
  Ui_Popup_Text_Agree = 11,
  Ui_Popup_Setting = 12,
  Ui_House = 13,
  Ui_Popup_LevelUp = 14,
  Ui_Popup_Text_IDCard_InfoView = 15,
  Ui_Event_Quest = 16,
  Ui_Popup_Select_Town = 17,
  Ui_Popup_TextNotice = 18,
  Ui_Bank = 19,
  Ui_Pop_Mail = 20,
  Ui_PopGetCard = 21,
  Ui_Popup_Text_Terms = 22,
  Ui_Dialog = 23,
  Ui_QuestMain = 24,
  Ui_Quest_Quiz = 25,
  Ui_Quest_Situation = 26,
  Ui_Pop_UnRegister = 27,
  Ui_MailBox = 28,
  Ui_BlessBox = 29,
  Ui_Quest_Event = 30,
  Ui_Town_Select_Map = 31,
  Ui_Trail = 32,
  Ui_NFTPublishRequest = 33,
  Ui_NFTPublishComplete = 34,
  Ui_YoutubeCount = 35,
  Ui_Pop_VQ_AdsDetail = 36,
  UI_Pop_TreasureBox = 37,
  Ui_Pop_TreasureBoxReward = 38,
  UI_Pop_ObjectView = 39,
  UI_AgroFisheryCenter = 40,
  UI_FishingHole = 41,
  UI_ItemDetail = 42,
  UI_Pop_DeleteNFT = 43,
  UI_Guide = 44,
  UI_PopCost = 45,
  Ui_PopReward = 46,
  UI_FishRanking = 47,
  UI_FishTournament = 48,
  UI_Pop_FishSell = 49,
  Ui_Toast = 50,
  Ui_BikeGame = 51,
  Ui_BikeGameReady = 52,
  Ui_BikeGameScore = 53,
  UI_PopSlider = 54,
  UI_PhotoMode = 55,
  UI_PopTime = 56,
  Ui_PopWebLink = 57,
  Ui_Popup_Option_New = 58,
  Ui_Effect_Popup = 59,
  Ui_Pop_MyInfo = 60,
  UI_LuckyBox = 61,
  UI_Fish_Synthetic = 62,
  UI_Fish_Synthetic_3D = 63,
  UI_Pop_Big = 64,
  UI_FinancialAdvice = 65,
  UI_Forecourt_Locker = 66,
  UI_Pop_CloseAction = 67,
  UI_Fish_Synthetic_Pass = 68,
  UI_Forecourt_HUD = 69,
  UI_YardShop_Main = 70,
  UI_Friend = 71,
  UI_Friend_Chat = 72,
  UI_Friend_Pop = 73,
  UI_Trade = 74,
};

// The six layer containers of the UI root, back to front.
enum E_Ui_Root : std::int32_t {
  E_Ui_Root_Bottom = 0,
  E_Ui_Root_Center = 1,
  E_Ui_Root_Top = 2,
  E_Ui_Root_Popup = 3,
  E_Ui_Root_Toast = 4,
  E_Ui_Root_TargetItem = 5,
};

// What a screen type is: its asset (the object template the screen is made
// from) and the tables and layer it belongs to.
struct UiTypeInfo {
  Ui_Type type;
  std::string_view name;
  std::string_view asset;  // empty: no screen of this type exists
  bool screenRoot;         // in the screen root's asset table
  bool root3D;             // in the 3D root's asset table; opened under the pop-up room
  bool popupLayer;         // placed in the pop-up layer by GetOpenUi
};

// Every type from none to UI_Trade, in value order.
std::span<const UiTypeInfo> UiTypeTable();
// The row of a type; none for a number outside the enumeration.
const UiTypeInfo* FindUiTypeInfo(Ui_Type type);
std::string_view ToString(Ui_Type type);

struct UiSystemData {
  static constexpr int MAX_CHAT_LINE = 100;
  static constexpr std::string_view CHAT_LIME_PATH = "UI_ChatLine";
};

}  // namespace zarvo::vrell::Common
