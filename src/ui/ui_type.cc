/*
 * Holds one constant row per screen type and answers lookups by computing a position instead of
 * searching. The enumeration starts at -1, so a type's row sits at its value plus one, and a
 * compile-time check keeps the rows in that order. FindUiTypeInfo does the bounds check and the
 * indexing, and ToString builds on it. The table is constant data, so lookups need no setup and
 * the pointers and views handed out stay valid for the whole run.
 */
#include "src/ui/ui_type.h"

#include <array>

namespace zarvo::vrell::Common {

namespace {

// Names for true, so that a set flag in a row says which column it belongs to, while a plain false
// means the flag is off.
constexpr bool kScreen = true;
constexpr bool k3D = true;
constexpr bool kPopup = true;

// The first argument is used twice, as the enumerator and, through the # operator, as its
// spelling. The name returned by ToString therefore follows the enumerator when it is renamed. The
// asset is separate text and does not change with it.
#define VRELL_UI_ROW(type, asset, screen, root3d, popup) \
  UiTypeInfo{Ui_Type::type, #type, asset, screen, root3d, popup}

// The array size is deduced from the rows. Types without a screen, such as Ui_Store and
// Ui_Store_End, still need their row, since removing one would shift every later type by one
// place. An asset may appear in several rows with different flags: Ui_Popup_Select_Town and
// Ui_Town_Select_Map share one, but only the first goes to the pop-up layer. The flags do not
// follow from the names either: UI_Pop_Big has no pop-up flag, and Ui_Event_Quest has one.
constexpr std::array kTable{
    VRELL_UI_ROW(none, "", false, false, false),
    VRELL_UI_ROW(Ui_MainHud, "UI_Main_Hud_New", kScreen, false, false),
    VRELL_UI_ROW(Ui_Town, "UI_Town_new", kScreen, false, false),
    VRELL_UI_ROW(Ui_Inven, "UI_Inventory_new", kScreen, false, false),
    VRELL_UI_ROW(Ui_Store, "", false, false, false),
    VRELL_UI_ROW(Ui_Store_Trash, "UI_Exchange_new", kScreen, false, false),
    VRELL_UI_ROW(Ui_Store_Bottle, "UI_Exchange_new", kScreen, false, false),
    VRELL_UI_ROW(Ui_Store_Tree, "UI_Exchange_new", kScreen, false, false),
    VRELL_UI_ROW(Ui_Store_End, "", false, false, false),
    VRELL_UI_ROW(Ui_CharacterSelect, "Character_Select", false, k3D, false),
    VRELL_UI_ROW(Ui_Popup, "", false, false, false),
    VRELL_UI_ROW(Ui_Popup_Town_Portal, "Pop_Town_Portal", kScreen, false, kPopup),
    VRELL_UI_ROW(Ui_Popup_Text_Agree, "UI_Popup_Text_Privacy", kScreen, false, kPopup),
    VRELL_UI_ROW(Ui_Popup_Setting, "Pop_Option", kScreen, false, kPopup),
    VRELL_UI_ROW(Ui_House, "Ui_House_new", kScreen, false, false),
    VRELL_UI_ROW(Ui_Popup_LevelUp, "Ui_LevelUp", kScreen, false, kPopup),
    VRELL_UI_ROW(Ui_Popup_Text_IDCard_InfoView, "", false, false, kPopup),
    VRELL_UI_ROW(Ui_Event_Quest, "UI_EventQuest_new", kScreen, false, kPopup),
    VRELL_UI_ROW(Ui_Popup_Select_Town, "Ui_Quest_Map_Select_new", kScreen, false, kPopup),
    VRELL_UI_ROW(Ui_Popup_TextNotice, "", false, false, kPopup),
    VRELL_UI_ROW(Ui_Bank, "UI_Bank", kScreen, false, kPopup),
    VRELL_UI_ROW(Ui_Pop_Mail, "PopMail", kScreen, false, kPopup),
    VRELL_UI_ROW(Ui_PopGetCard, "UI_GetCard", kScreen, false, kPopup),
    VRELL_UI_ROW(Ui_Popup_Text_Terms, "UI_Popup_Text_Terms", kScreen, false, kPopup),
    VRELL_UI_ROW(Ui_Dialog, "UI_Dialog", kScreen, false, false),
    VRELL_UI_ROW(Ui_QuestMain, "UI_Quest_Main_new", kScreen, false, false),
    VRELL_UI_ROW(Ui_Quest_Quiz, "UI_Quest_Quiz_new", kScreen, false, false),
    VRELL_UI_ROW(Ui_Quest_Situation, "UI_Quest_Situation_new", kScreen, false, false),
    VRELL_UI_ROW(Ui_Pop_UnRegister, "Pop_Withdrawal", kScreen, false, kPopup),
    VRELL_UI_ROW(Ui_MailBox, "UI_MailBox_new", kScreen, false, false),
    VRELL_UI_ROW(Ui_BlessBox, "UI_BlessBox_new", kScreen, false, false),
    VRELL_UI_ROW(Ui_Quest_Event, "Ui_MorVa_IDCard_Quest", kScreen, false, false),
    VRELL_UI_ROW(Ui_Town_Select_Map, "Ui_Quest_Map_Select_new", kScreen, false, false),
    VRELL_UI_ROW(Ui_Trail, "UI_Trail", kScreen, false, false),
    VRELL_UI_ROW(Ui_NFTPublishRequest, "UI_NFT_Publish_Request", kScreen, false, false),
    VRELL_UI_ROW(Ui_NFTPublishComplete, "UI_NFT_Publish_Complete", kScreen, false, false),
    VRELL_UI_ROW(Ui_YoutubeCount, "UI_YoutubeCount", kScreen, false, false),
    VRELL_UI_ROW(Ui_Pop_VQ_AdsDetail, "Pop_VqAds", kScreen, false, kPopup),
    VRELL_UI_ROW(UI_Pop_TreasureBox, "Pop_TreasureBox", kScreen, false, kPopup),
    VRELL_UI_ROW(Ui_Pop_TreasureBoxReward, "Pop_TreasureBoxReward", kScreen, false, kPopup),
    VRELL_UI_ROW(UI_Pop_ObjectView, "Pop_ObjectView", kScreen, false, kPopup),
    VRELL_UI_ROW(UI_AgroFisheryCenter, "UI_AgroFisheryCenter_new", kScreen, false, false),
    // In both tables: UiOpen takes it to the 3D root, GetOpenUi to the screen root.
    VRELL_UI_ROW(UI_FishingHole, "UI_FishingHole_new", kScreen, k3D, false),
    VRELL_UI_ROW(UI_ItemDetail, "Pop_Item_Detail", kScreen, false, false),
    VRELL_UI_ROW(UI_Pop_DeleteNFT, "Pop_NftDelete", kScreen, false, kPopup),
    VRELL_UI_ROW(UI_Guide, "UI_Guide", kScreen, false, false),
    VRELL_UI_ROW(UI_PopCost, "UI_Cost_Popup_new", kScreen, false, kPopup),
    VRELL_UI_ROW(Ui_PopReward, "UI_Reward_Popup_2", kScreen, false, false),
    VRELL_UI_ROW(UI_FishRanking, "UI_FishRanking_new", kScreen, false, false),
    VRELL_UI_ROW(UI_FishTournament, "UI_FishTournament_new", kScreen, false, false),
    VRELL_UI_ROW(UI_Pop_FishSell, "UI_FishSell_Popup_new", kScreen, false, kPopup),
    VRELL_UI_ROW(Ui_Toast, "Ui_ToastLayerBack", kScreen, false, false),
    VRELL_UI_ROW(Ui_BikeGame, "UiBikeGame", false, k3D, false),
    VRELL_UI_ROW(Ui_BikeGameReady, "popup_BikeMiniGame_start", kScreen, false, false),
    VRELL_UI_ROW(Ui_BikeGameScore, "popup_total_score", kScreen, false, false),
    VRELL_UI_ROW(UI_PopSlider, "Pop_Slider", kScreen, false, kPopup),
    VRELL_UI_ROW(UI_PhotoMode, "UI_PhotoMode", false, k3D, false),
    VRELL_UI_ROW(UI_PopTime, "UI_Time_Popup", kScreen, false, false),
    VRELL_UI_ROW(Ui_PopWebLink, "Ui_PopupWebLink", kScreen, false, false),
    VRELL_UI_ROW(Ui_Popup_Option_New, "Pop_Option_new", kScreen, false, false),
    VRELL_UI_ROW(Ui_Effect_Popup, "UI_EffectPopup", kScreen, false, false),
    VRELL_UI_ROW(Ui_Pop_MyInfo, "UI_MyInfo", kScreen, false, false),
    VRELL_UI_ROW(UI_LuckyBox, "UI_LuckyBox", kScreen, false, false),
    VRELL_UI_ROW(UI_Fish_Synthetic, "UI_FishCompose_2", kScreen, false, false),
    VRELL_UI_ROW(UI_Fish_Synthetic_3D, "UI_FishSynthetic_3D", false, k3D, false),
    VRELL_UI_ROW(UI_Pop_Big, "Pop_Big", kScreen, false, false),
    VRELL_UI_ROW(UI_FinancialAdvice, "Pop_FinancialAdvice", kScreen, false, false),
    VRELL_UI_ROW(UI_Forecourt_Locker, "Temp_Locker", kScreen, false, false),
    VRELL_UI_ROW(UI_Pop_CloseAction, "UI_Popup_CloseAction", kScreen, false, false),
    VRELL_UI_ROW(UI_Fish_Synthetic_Pass, "UI_FishCompose_Pass", kScreen, false, false),
    VRELL_UI_ROW(UI_Forecourt_HUD, "UI_Forecourt_Hud", kScreen, false, false),
    VRELL_UI_ROW(UI_YardShop_Main, "UI_YardShop_Main", kScreen, false, false),
    VRELL_UI_ROW(UI_Friend, "UI_Friend", kScreen, false, false),
    VRELL_UI_ROW(UI_Friend_Chat, "UI_Friend_Chat", kScreen, false, false),
    VRELL_UI_ROW(UI_Friend_Pop, "UI_Friend_Pop", kScreen, false, false),
    VRELL_UI_ROW(UI_Trade, "UI_Trade", kScreen, false, false),
};

#undef VRELL_UI_ROW

// The table is indexed by value + 1; keep it so.
constexpr bool InValueOrder() {
  // Row i must hold the value i - 1. If the rows of Ui_Town and Ui_Inven were swapped, row 2 would
  // hold 2 where 1 is expected, and the build would stop at the assertion. Gaps and duplicates
  // fail in the same way.
  for (std::size_t i = 0; i < kTable.size(); ++i) {
    if (static_cast<std::int32_t>(kTable[i].type) != static_cast<std::int32_t>(i) - 1) return false;
  }
  return true;
}
// Only rows that exist are checked. An enumerator added after the last one without a row still
// compiles, and FindUiTypeInfo then returns null for it, so add both together.
static_assert(InValueOrder());

}  // namespace

// The span refers to the static table itself; nothing is copied and the caller owns nothing.
std::span<const UiTypeInfo> UiTypeTable() { return kTable; }

const UiTypeInfo* FindUiTypeInfo(Ui_Type type) {
  // Widened to 64 bits before adding, so that even the largest 32-bit value cannot overflow. The
  // value -1 gives index 0 and 74 gives 75, the last row; -2 gives -1 and 75 gives 76, and both
  // are rejected below.
  const auto index = static_cast<std::int64_t>(type) + 1;
  if (index < 0 || index >= static_cast<std::int64_t>(kTable.size())) return nullptr;
  return &kTable[static_cast<std::size_t>(index)];
}

// A number outside the table gives an empty view, whereas the type none gives the text none, so
// the two cases can be told apart.
std::string_view ToString(Ui_Type type) {
  const UiTypeInfo* info = FindUiTypeInfo(type);
  return info ? info->name : std::string_view{};
}

}  // namespace zarvo::vrell::Common
