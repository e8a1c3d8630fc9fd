/*
 * Builds a list of named screen cases, each holding the UI types involved, a starting place, a
 * portrait flag and a lambda that opens one popup. Building the list opens nothing; the work
 * happens when a case's lambda is called. A lambda drives the shared UI root, fills the popup
 * where it needs data, and returns the popup's game object. That result passes through Shown or
 * Opened, so a popup that is missing or hidden comes back as null. The lambdas capture nothing, so
 * a case leaves its effects in the UI root and not in the list.
 */
#include <string>
#include <vector>

#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/data/client_table.h"
#include "src/core/localization_mgr.h"
#include "src/ui/pop_common_big.h"
#include "src/ui/pop_cost.h"
#include "src/ui/pop_effect.h"
#include "src/ui/pop_item_detail.h"
#include "src/ui/popup_close_action.h"
#include "src/ui/ui_root.h"
#include "tests/app/screen_reach.h"

namespace zarvo::vrell::testing {

namespace {

using Common::Ui_Type;
using From = ScreenCase::From;
namespace Pop = Ui::Common;

// Reads the instance afresh on each call and dereferences it unchecked, so the UI root must exist
// before a case's lambda runs.
Ui::UiRoot& Root() { return *Ui::UiRoot::inst; }

std::string TextOf(const char* key) { return Common::LocalizationMgr::Instance().GetTextOfId(key); }

// Filters by activeInHierarchy, which also depends on the parents: an object that is itself active
// under an inactive parent gives null. Null input is accepted, so a failed lookup can be passed
// straight in.
engine::GameObject* Shown(engine::GameObject* object) {
  return object != nullptr && object->activeInHierarchy() ? object : nullptr;
}

// Tests the pointer before calling gameObject() on it, so callers can hand over a failed open as
// it is.
template <typename T>
engine::GameObject* Opened(T* pop) {
  return pop != nullptr ? Shown(&pop->gameObject()) : nullptr;
}

engine::GameObject* MessageBox(Ui::UiRoot::Action cancel) {
  // The caller's action goes in as the second of the two callbacks, and the first does nothing. It
  // is taken by value and moved on, so it must not be used after this call.
  Ui::Popup::PopupLayer* box = Root().ShowPopup(
      Common::E_UI_Popup_Kind::E_Popup_Double_Button_Double_Action, "Title", "Leave the game?", "", "No", "Yes",
      [] {}, std::move(cancel), 0, true);
  return Opened(box);
}

// Rewards(5) gives five entries of the same item id, with second arguments 1 to 5. A count of zero
// or less gives an empty list.
std::vector<Shared::ItemData> Rewards(int count) {
  std::vector<Shared::ItemData> items;
  for (int i = 0; i < count; ++i) items.emplace_back(Player::PlayerData::kRocks, i + 1);
  return items;
}

// The first fish of the tables, as the fish book shows its detail.
Shared::item_spec AFish() {
  const auto& tables = Table::TableMgr::Instance().game_table_mgr;
  const auto items = tables ? tables->Get<Table::ItemTable>() : nullptr;
  // A missing table manager or item table turns into an empty vector, so the loop is skipped. The
  // vector made by the conditional lives until the loop ends, and the matching row is returned as
  // a copy.
  for (const Shared::item_spec& row : items ? items->List() : std::vector<Shared::item_spec>{}) {
    if (row.type == Shared::eItemType::Fish) return row;
  }
  // Reached when no row is a fish; callers get a default spec and no sign of the failure.
  return {};
}

}  // namespace

std::vector<ScreenCase> FrameScreenCases() {
  // The vector copies its elements out of the braces, so what a case captures must be copyable.
  return {
      // The message box, in the world and in the portrait lobby, where the
      // title's and the lobby's questions use it.
      {"Frame_MessageBox", {Ui_Type::Ui_Popup}, From::World, false,
       [](ScreenReachTest&) { return MessageBox([] {}); }},
      {"Frame_MessageBox_Lobby", {Ui_Type::Ui_Popup}, From::Lobby, true,
       [](ScreenReachTest&) { return MessageBox([] {}); }},
      // The single box outside the pool, as the title shows its notification
      // prompt: one and a half times as large, in portrait.
      {"Frame_ScaledBox_Lobby", {Ui_Type::Ui_Popup}, From::Lobby, true,
       [](ScreenReachTest&) {
         // The box is kept from here because the title, the text and the showing all go through
         // the root, not through this pointer.
         Ui::Popup::PopupLayer* box = Root().MakePopup(Common::E_UI_Popup_Kind::E_Popup_Double_Button_Double_Action);
         Root().SetPopupTitle("Title");
         Root().SetPopupText("Allow notifications?");
         Root().ShowPopup();
         Root().SetPopupScale(1.5f);  // placed in its layer first, which resets the scale
         return Opened(box);
       }},
      {"Frame_SingleMessageBox", {Ui_Type::Ui_Popup}, From::World, false,
       [](ScreenReachTest&) {
         // Both keys are looked up first, whereas the cost and time cases hand their keys over
         // unresolved.
         return Opened(Root().ShowSingleWarringPop(TextOf("Popup_Common_Title"), TextOf("Popup_Iayerback_Endgame")));
       }},
      {"Frame_NoticeInfo", {Ui_Type::Ui_Popup_TextNotice}, From::World, false,
       [](ScreenReachTest&) {
         Root().OpenUiPopTextNotice("The notice");
         // The popup is found by its path, so renaming the object or its parent makes this case
         // return null.
         return Shown(engine::GameObject::Find("uiParentPopup/UI_Quest_Aboutdomin_Popup"));
       }},
      {"Frame_NoticeAction", {Ui_Type::Ui_Popup_TextNotice}, From::World, false,
       [](ScreenReachTest&) {
         Root().OpenUiPopTextNotice("The notice", [] {});
         // With an action passed, the case expects a different object from the one in the notice
         // without an action.
         return Shown(engine::GameObject::Find("uiParentPopup/UI_Quest_GetNotice_Popup"));
       }},
      {"Frame_ItemDetail", {Ui_Type::UI_ItemDetail}, From::World, false,
       [](ScreenReachTest&) {
         auto* pop = Root().UiOpen<Pop::PopItemDetail>(Ui_Type::UI_ItemDetail);
         if (pop != nullptr) pop->OpenPopup(0, nullptr, AFish());
         return Opened(pop);
       }},
      {"Frame_Cost", {Ui_Type::UI_PopCost}, From::World, false,
       [](ScreenReachTest&) {
         auto* pop = Root().GetOpenUi<Pop::PopCost>(Ui_Type::UI_PopCost);
         // Read once, so the three cost entries carry the same instant.
         const engine::DateTime now = engine::Engine::Current().clock().UtcNow();
         if (pop != nullptr) {
           pop->SetData(Pop::PopCostData({{Player::PlayerData::kRocks, 30, now}, {Player::PlayerData::kRocks, 40, now},
                                          {Player::PlayerData::kRocks, 50, now}},
                                         "Popup_Energy_Message_1", "Popup_Energy_Title",
                                         "Popup_Energy_Complete_Button_Ok", [] {}, false));
         }
         return Opened(pop);
       }},
      {"Frame_Reward", {Ui_Type::Ui_PopReward}, From::World, false,
       [](ScreenReachTest&) {
         Root().ShowRewardPopup(Rewards(5), "", nullptr);
         return Opened(Root().GetPopReward());
       }},
      {"Frame_RewardList", {Ui_Type::Ui_PopReward}, From::World, false,
       [](ScreenReachTest&) {
         // Same steps as the case above, with 12 entries in place of 5.
         Root().ShowRewardPopup(Rewards(12), "", nullptr);
         return Opened(Root().GetPopReward());
       }},
      {"Frame_Time", {Ui_Type::UI_PopTime}, From::World, false,
       [](ScreenReachTest&) {
         // Taken from the engine's clock, not the system's, and two hours ahead, so the target is
         // still to come when the popup opens.
         const engine::DateTime later = engine::Engine::Current().clock().UtcNow() + engine::TimeSpan::FromHours(2);
         Root().ShowTimePopup(Pop::PopTime_Type::Check_TargetTime, later, "Popup_Common_Title", "Popup_Common_Title",
                              nullptr);
         return Opened(Root().popTime());
       }},
      {"Frame_Effect", {Ui_Type::Ui_Effect_Popup}, From::World, false,
       [](ScreenReachTest&) {
         auto* pop = Root().UiOpen<Pop::PopEffect>(Ui_Type::Ui_Effect_Popup);
         if (pop != nullptr) pop->SetLvUpData(5, nullptr);
         return Opened(pop);
       }},
      {"Frame_BigTwoButtons", {Ui_Type::UI_Pop_Big}, From::World, false,
       [](ScreenReachTest&) {
         auto* pop = Root().UiOpen<Pop::PopCommonBig>(Ui_Type::UI_Pop_Big);
         if (pop != nullptr) pop->OpenBigPopup(Pop::PopBigType::TwoButton, "Title", "Text", "Ok", "Cancel", {}, {});
         return Opened(pop);
       }},
      {"Frame_BigOneButton", {Ui_Type::UI_Pop_Big}, From::World, false,
       [](ScreenReachTest&) {
         auto* pop = Root().UiOpen<Pop::PopCommonBig>(Ui_Type::UI_Pop_Big);
         if (pop != nullptr) pop->OpenBigPopup(Pop::PopBigType::OneButton, "Title", "Text", "Ok", "", {}, {});
         return Opened(pop);
       }},
      {"Frame_CloseActionThree", {Ui_Type::UI_Pop_CloseAction}, From::World, false,
       [](ScreenReachTest&) {
         auto* pop = Root().UiOpen<Pop::PopupCloseAction>(Ui_Type::UI_Pop_CloseAction);
         // The labels go in as centre, left, right, which is not their order on screen.
         if (pop != nullptr) pop->OpenTriplePop("Title", "Text", "Centre", "Left", "Right", {}, {}, {}, {});
         return Opened(pop);
       }},
      {"Frame_CloseActionOne", {Ui_Type::UI_Pop_CloseAction}, From::World, false,
       [](ScreenReachTest&) {
         auto* pop = Root().UiOpen<Pop::PopupCloseAction>(Ui_Type::UI_Pop_CloseAction);
         if (pop != nullptr) pop->OpenSinglePop("Title", "Text", "Ok", {}, {});
         return Opened(pop);
       }},
      // A toast takes no touch: nothing under it may be covered by it.
      {"Frame_Toast", {Ui_Type::Ui_Toast}, From::World, false,
       [](ScreenReachTest&) {
         Root().ShowToast("A toast");
         return Shown(engine::GameObject::Find("uiParentToast/Ui_ToastLayerBack"));
       }},
  };
}

}  // namespace zarvo::vrell::testing
