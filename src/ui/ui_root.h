#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/date_time.h"
#include "platform/engine/engine.h"
#include "src/core/command_mgr.h"
#include "src/core/game_resource_manager.h"
#include "src/net/e_error.h"
#include "src/net/messages/item_data.h"
#include "src/ui/e_ui_popup_kind.h"
#include "src/ui/pop_reward.h"
#include "src/ui/pop_text_info.h"
#include "src/ui/pop_text_popup.h"
#include "src/ui/pop_time.h"
#include "src/ui/popup_layer.h"
#include "src/ui/toast_layer.h"
#include "src/ui/ui_base.h"
#include "src/ui/ui_root_3d.h"
#include "src/ui/ui_root_base.h"
#include "src/ui/ui_root_popup.h"
#include "src/ui/ui_state.h"
#include "src/ui/ui_templates.h"
#include "src/ui/ui_type.h"

namespace zarvo::vrell::Ui {

using zarvo::vrell::Common::E_Ui_Root;
using zarvo::vrell::Common::E_UI_Popup_Kind;

// The single UI root: every screen and pop-up is opened, found and closed
// through it by its Ui_Type. It keeps the six layer containers, the
// talk-bubble container and the loading cover, and sits on one object with
// its three sub-roots: the screen root, the 3D root and the message-box pool.
class UiRoot : public engine::Component {
 public:
  using Action = std::function<void()>;

  static inline engine::Handle<UiRoot> inst;
  static constexpr const char* popPath = "UI_Prefab/Ui_PopupLayerBack";

  // The root's object as the scene holds it: a screen canvas with the layer
  // containers (uiParentBottom, uiParentCenter, uiParentTop, uiParentPopup,
  // uiParentToast, uiTargetItem), the talk bubbles (uiTalkBokPool) and the
  // loading cover (objLoading), and the sub-roots beside the root.
  static UiRoot& Build(engine::Transform* parent = nullptr);

  // What the frame asks of the layers above it, installed at assembly: the
  // exit question's closing of the server connections, the web page's error
  // pop-up that shows errors in LOBBY and LOBBYWEB, and the settings
  // pop-up's refresh of its certification group.
  static void SetCloseServerAction(Action closeServer);
  static void SetWebviewPopAction(std::function<void(const std::string& msg)> showWebviewPop);
  static void SetRefreshAuthGroupAction(std::function<void(UiBase& popSetting)> refreshAuthGroup);

  // ---- Set-up and layers
  // Prepares the three sub-roots; the screen caches start empty.
  void SetInitUi();
  // Prepares the message-box pool only.
  void SetInitPop();
  // A layer container; values outside 1 to 5 give the bottom one.
  engine::Transform* GetParent(E_Ui_Root layer) const;
  // Places an object last in a layer, filling it.
  void AddLayerUi(engine::GameObject& object, E_Ui_Root layer);

  // ---- Opening and finding
  // Opens a screen: the 3D types under the pop-up room, the others under
  // parent (the top layer when none). The screen gets SetInit on every open.
  // Null when it cannot be opened; UiOpenError() says why.
  UiBase* UiOpen(Ui_Type type, engine::Transform* parent = nullptr);
  template <typename T>
  T* UiOpen(Ui_Type type, engine::Transform* parent = nullptr) {
    return dynamic_cast<T*>(UiOpen(type, parent));
  }
  // Opens a screen on its standard layer: the pop-up types in the pop-up
  // layer, every other type in the top layer of the screen root.
  UiBase* GetOpenUi(Ui_Type type);
  template <typename T>
  T* GetOpenUi(Ui_Type type) {
    return dynamic_cast<T*>(GetOpenUi(type));
  }
  void OpenUi(Ui_Type type) { GetOpenUi(type); }
  // A screen of the 3D root, without the extra SetInit.
  UiBase* GetOpen3DUi(Ui_Type type);
  template <typename T>
  T* GetOpen3DUi(Ui_Type type) {
    return dynamic_cast<T*>(GetOpen3DUi(type));
  }
  void Open3DUi(Ui_Type type) { GetOpen3DUi(type); }
  // The cached screen of the screen root, else of the 3D root; opens nothing.
  UiBase* UiGet(Ui_Type type) const;
  template <typename T>
  T* UiGet(Ui_Type type) const {
    return dynamic_cast<T*>(UiGet(type));
  }
  bool UiIsOpen(Ui_Type type) const;
  bool Ui3DIsOpen(Ui_Type type) const;
  // Why the last open failed: the type, its asset and the reason (no asset,
  // its feature not built in, no bundle holding it); empty after a success.
  const std::string& UiOpenError() const { return _openError; }

  // ---- Closing
  void UiClose(Ui_Type type);
  // Every message box, then every open screen of the screen root.
  void UiAllClose();
  // Every message box, every open screen of both roots, and the target icon.
  void CloseAllUi();
  // Hides the root's own text-agreement pop-up; other types are ignored.
  void CloseLayer(Ui_Type type, bool Save_Preview);
  // Destroys every cached screen of both roots (ClearUi first) and hides the
  // single box.
  void DestroyUi();

  // ---- Remembering and reopening
  void UiSaveNowUis();
  // Appends the kept types of the screen root, then of the 3D root, and
  // forgets them.
  void UiGetSaveUi(std::vector<Ui_Type>& list);
  void UiReOpens(const std::vector<Ui_Type>& list);

  // ---- Back key
  // The device's back key went down; ignored while LOBBY is current.
  void OnBackKey();
  // The first open message box closes, running its cancel action; else the
  // pop-up layer's top screen, else the top layer's, takes the key.
  void UiBackEvent();
  // Offers the key to the last shown screen under a container: the main HUD
  // and the video count get BackEvent, the town, house and forecourt HUD
  // keep it, any other closes. False when no screen is shown there.
  bool UiActionBackEvent(engine::Transform* container);
  // The exit question; confirming runs ExitToLobby.
  void ShowExitPop(Action cancel = nullptr);
  // Closes both hub connections as a log-out and returns to LOBBY from
  // whichever state is current; the world state tears the world down on
  // the way. The log-out mark is set while the states hear of the close.
  void ExitToLobby();

  // ---- Message boxes
  PopupLayer* ShowSingleWarringPop(const std::string& title, const std::string& message);
  PopupLayer* ShowSingleWarringPop(const std::string& title, const std::string& message, Action action);
  PopupLayer* ShowSingleWarringPop(const std::string& title, const std::string& message, int font);
  // Closes the loading cover, then shows a box of the kind. With
  // useCancelAction false the close button of the box shown closes without
  // running the cancel action (the back key still runs it).
  PopupLayer* ShowPopup(E_UI_Popup_Kind kind, const std::string& title, const std::string& message,
                        const std::string& confirmLabel, const std::string& right, const std::string& left,
                        Action confirm, Action cancel, int font, bool useCancelAction);
  void UiAllClosePop();

  // The single box outside the pool (the title's notification prompt): the
  // back key and UiAllClosePop do not see it.
  PopupLayer* MakePopup(E_UI_Popup_Kind kind);
  void SetPopupTitle(const std::string& text);
  void SetPopupText(const std::string& text);
  void SetButtonSingle(const std::string& text);
  void SetButtonDoubleRight(const std::string& text);
  void SetButtonDoubleLeft(const std::string& text);
  void SetPopupAction(Action confirm, Action cancel);
  void SetPopupScale(float scale);
  void ShowPopup();
  bool IsOpenCommonPopup() const { return GetOpenCommonPopup() != nullptr; }
  PopupLayer* GetOpenCommonPopup() const;

  // ---- Toasts
  // The toast screen, for 1.5 seconds.
  void ShowToast(const std::string& message);
  // A second, persistent toast until OffWarringToast.
  void OnWarringToast(const std::string& message);
  void OffWarringToast();
  // The area notice of rooms 1 to 3; other rooms show nothing.
  void ShowSectionToast(std::uint32_t room_id);

  // ---- Loading cover: one close hides it however many shows came before.
  void ShowLoading();
  void CloseLoading();

  // ---- Error pop-ups
  // False, and nothing else, for success. Otherwise closes the loading
  // cover, shows the error, runs the action and answers true.
  bool IsErrorPopOn(Shared::eError error, Action action = nullptr);
  // The error text with its code: on the web page in LOBBY and LOBBYWEB,
  // else in a one-button box with the code in the configured size.
  void ShowNetErrorPopup(Shared::eError error);
  // The box form in any state, for a screen that hides the lobby page.
  void ShowNetErrorBox(Shared::eError error);

  // ---- Shared pop-ups and notices
  void ShowRewardPopup(const std::vector<Shared::ItemData>& items, const std::string& title_key, Action close);
  void ShowTimePopup(Common::PopTime_Type type, engine::DateTime target_time, const std::string& Comment_key,
                     const std::string& title_key, Action action);
  // The information notice ("UI_Quest_Aboutdomin_Popup").
  void OpenUiPopTextNotice(const std::string& msg);
  // The notice with an action ("UI_Quest_GetNotice_Popup").
  void OpenUiPopTextNotice(const std::string& msg, Action action);
  // The text-agreement pop-up "UI_Popup_Text_Agree", whatever type is given.
  void OpenUIOtherTextPop(Ui_Type type);
  // A component of a new object made from a bundle template, or from a
  // template built into the application under "UI_Prefab/" and the name.
  template <typename T>
  T* CreateUi(const std::string& asset);
  template <typename T>
  T* CreateResurcesUi(const std::string& name);

  void SetActionCallBack(Action action) { actionCallBack = std::move(action); }
  // A certification changed: the settings pop-up, when it is showing,
  // refreshes its certification group.
  void SetOptionPopupAuthActivation();
  // The settings, certified-mail and reward pop-ups: the screens the root made
  // for Ui_Popup_Setting, Ui_Pop_Mail and Ui_PopReward, or null before their
  // first opening.
  UiBase* GetSettingPop() const { return UiGet(Ui_Type::Ui_Popup_Setting); }
  UiBase* GetPopCertifiedMail() const { return UiGet(Ui_Type::Ui_Pop_Mail); }
  Common::PopReward* GetPopReward() const { return UiGet<Common::PopReward>(Ui_Type::Ui_PopReward); }
  void SetSTate(UiState state) { _uiState = state; }
  UiState uiState() const { return _uiState; }

  // ---- The HUD's target icon, kept by the 3D root
  void ShowTarget(const brenn::system::CommandInfo& cmd) { _uiRoot3D->ShowTarget(cmd); }
  void ShowBuildTarget(const brenn::system::CommandInfo& cmd) { _uiRoot3D->ShowBuildTarget(cmd); }
  void ShowBuildingOnTarget(const brenn::system::CommandInfo& cmd) { _uiRoot3D->ShowBuildingOnTarget(cmd); }
  void CloseTargetICon(std::optional<std::int64_t> itemId = std::nullopt) { _uiRoot3D->CloseTargetICon(itemId); }
  void ResetPostTargetIcon() { _uiRoot3D->ResetPostTargetIcon(); }
  void UpDateTargetIconPos() { _uiRoot3D->UpDateTargetIconPos(); }

  UiRootUi* uiRootUi() const { return _uiRootUi.get(); }
  UiRoot3D* uiRoot3D() const { return _uiRoot3D.get(); }
  UiRootPopup* uiRootPopup() const { return _uiRootPopup.get(); }
  // The world's talk bubbles live here; the 3D screens hide it while shown.
  engine::GameObject* uiTalkBokPool() const { return _uiTalkBokPool.get(); }
  engine::GameObject* objLoading() const { return _objLoading.get(); }
  Common::PopTime* popTime() const { return _pop_Time.get(); }

  // Set by the world; run when a certification notification arrives.
  Action actionCallBack;

 protected:
  void Awake() override;
  void Start() override;
  // The device's back key, once in each frame it went down.
  void Update() override;

 private:
  engine::Routine Loading();
  UiBase* Opened(const UiRootBase& root, UiBase* ui);
  PopupLayer* SingleBox() const { return _popupLayer.get(); }

  std::array<engine::Handle<engine::Transform>, 6> _uiParents;  // by E_Ui_Root
  engine::Handle<engine::GameObject> _uiTalkBokPool;
  engine::Handle<engine::GameObject> _objLoading;
  engine::Handle<UiRootUi> _uiRootUi;
  engine::Handle<UiRoot3D> _uiRoot3D;
  engine::Handle<UiRootPopup> _uiRootPopup;
  std::vector<Ui_Type> _listExceptionUis;
  engine::Handle<UiBase> _popTextAgree;  // the root's own entry for Ui_Popup_Text_Agree
  engine::Handle<::PopTextPopup> _popTextNotice;
  engine::Handle<::PopTextInfo> _popTextNoticeInfo;
  engine::Handle<Common::PopTime> _pop_Time;
  engine::Handle<Common::ToastLayer> _toastLayer;
  engine::Handle<PopupLayer> _popupLayer;
  UiState _uiState = UiState_HUD;
  std::string _openError;
};

template <typename T>
T* UiRoot::CreateUi(const std::string& asset) {
  engine::GameObject* object = Util::GameResourceManager::Instance().CreateObject(asset);
  return object ? object->GetComponent<T>() : nullptr;
}

template <typename T>
T* UiRoot::CreateResurcesUi(const std::string& name) {
  engine::GameObject* object = UiTemplates::InstantiateBuiltIn("UI_Prefab/" + name);
  return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace zarvo::vrell::Ui
