/*
 * Gives the game one entry point for screens, pop-ups, toasts and the loading cover, and passes
 * requests on to three helpers: one for 2D screens, one for 3D ones and one for pooled message
 * boxes. Build creates the object tree and its layer panels; SetInitUi then initialises the
 * helpers and gives the pool its parent. Some pop-ups and the warning toast are held here instead,
 * created on first use and shown again later. The back key and the error pop-ups build on these
 * same paths, and a few static actions let other code plug in its own steps.
 */
#include "src/ui/ui_root.h"

#include <memory>

#include "platform/engine/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "src/core/game_state_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/core/string_format.h"
#include "src/data/game_datas.h"
#include "src/data/table_mgr.h"
#include "src/ui/canvas_order.h"
#include "src/ui/pop_reward.h"
#include "src/ui/spinner.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui {

namespace {

using zarvo::vrell::Common::Ui_Type;

// Used without the configuration table (before login).
constexpr int kDefaultErrorCodeFontSize = 20;

// The action is a function-local static, made on first use and shared by all roots, so it can be
// set before any root is built. It is empty until then, and callers test it. The two functions
// below work the same way.
UiRoot::Action& CloseServerAction() {
  static UiRoot::Action action;
  return action;
}

std::function<void(const std::string&)>& WebviewPopAction() {
  static std::function<void(const std::string&)> action;
  return action;
}

std::function<void(UiBase&)>& RefreshAuthGroupAction() {
  static std::function<void(UiBase&)> action;
  return action;
}

std::string TextOf(std::string_view key) { return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key); }

bool Is3D(Ui_Type type) {
  // A type without an entry counts as 2D, so UiOpen sends it to the 2D helper.
  const auto* info = zarvo::vrell::Common::FindUiTypeInfo(type);
  return info != nullptr && info->root3D;
}

bool InLobby() {
  const auto state = GameManager::GameStateMgr::Instance().game_state;
  return state == GameManager::STATE_LOBBY || state == GameManager::STATE_LOBBYWEB;
}

}  // namespace

UiRoot& UiRoot::Build(engine::Transform* parent) {
  engine::GameObject& object = engine::ui::CreateUiObject("UiRoot", parent);
  object.AddComponent<engine::ui::Canvas>().set_sortingOrder(CanvasOrder::kUiRoot);
  object.AddComponent<engine::ui::GraphicRaycaster>();
  WidgetBuilder::ScaleWithScreen(object);
  auto& screens = object.AddComponent<UiRootUi>();
  auto& screens3D = object.AddComponent<UiRoot3D>();
  auto& pool = object.AddComponent<UiRootPopup>();
  auto& root = object.AddComponent<UiRoot>();
  // Linked here directly; SetInitUi looks up the 2D and 3D helpers, and SetInitPop the pool, only
  // where a link is still empty.
  root._uiRootUi = &screens;
  root._uiRoot3D = &screens3D;
  root._uiRootPopup = &pool;
  // The order must match the values of E_Ui_Root, because GetParent uses the layer's value as the
  // index into _uiParents.
  constexpr std::array kLayerNames = {"uiParentBottom", "uiParentCenter", "uiParentTop",
                                      "uiParentPopup",  "uiParentToast",  "uiTargetItem"};
  for (std::size_t i = 0; i < kLayerNames.size(); ++i) {
    root._uiParents[i] = &WidgetBuilder::FullPanel(object, kLayerNames[i]).transform();
  }
  root._uiTalkBokPool = &WidgetBuilder::FullPanel(object, "uiTalkBokPool");
  // The target icon and the nameplates follow the world: they are drawn, and
  // touched, under every screen and pop-up, the 3D room's included.
  for (engine::GameObject* markers : {&root._uiParents[E_Ui_Root::E_Ui_Root_TargetItem]->gameObject(),
                                      root._uiTalkBokPool.get()}) {
    auto& canvas = markers->AddComponent<engine::ui::Canvas>();
    // Without the override a nested canvas sorts with its parent, and the order set next would
    // have no effect.
    canvas.set_overrideSorting(true);
    canvas.set_sortingOrder(CanvasOrder::kWorldMarkers);
    markers->AddComponent<engine::ui::GraphicRaycaster>();
  }
  engine::GameObject& cover = WidgetBuilder::FullPanel(object, "objLoading");
  cover.AddComponent<engine::ui::Image>();  // takes every touch while loading
  auto& spinner = cover.AddComponent<Spinner>();
  spinner.Progress = &WidgetBuilder::Image(cover, "Progress").transform();
  // Built hidden; Loading switches it on and CloseLoading off.
  cover.SetActive(false);
  root._objLoading = &cover;
  return root;
}

// Replaces any earlier action. With an empty one, ExitToLobby skips that step and goes on.
void UiRoot::SetCloseServerAction(Action closeServer) { CloseServerAction() = std::move(closeServer); }

void UiRoot::SetWebviewPopAction(std::function<void(const std::string& msg)> showWebviewPop) {
  WebviewPopAction() = std::move(showWebviewPop);
}

void UiRoot::SetRefreshAuthGroupAction(std::function<void(UiBase& popSetting)> refreshAuthGroup) {
  RefreshAuthGroupAction() = std::move(refreshAuthGroup);
}

void UiRoot::Awake() {
  // The first root to wake becomes inst and a later one leaves it in place, which decides the root
  // that answers the back key.
  if (!inst) inst = this;
}

void UiRoot::Start() {
  // Tried again, in case the earlier holder has gone since Awake.
  if (!inst) inst = this;
}

void UiRoot::Update() {
  // One root takes the key.
  if (inst.get() == this && engine::Input::GetKeyDown(engine::KeyCode::Escape)) OnBackKey();
}

// ---- Set-up and layers

void UiRoot::SetInitUi() {
  if (!_uiRootUi) _uiRootUi = GetComponent<UiRootUi>();
  if (!_uiRoot3D) _uiRoot3D = GetComponent<UiRoot3D>();
  _uiRootUi->SetInit();
  _uiRoot3D->SetInit();
  SetInitPop();
}

void UiRoot::SetInitPop() {
  if (!_uiRootPopup) _uiRootPopup = GetComponent<UiRootPopup>();
  _uiRootPopup->SetInit();
  // The pool's boxes go under the pop-up layer, so this needs the panels that Build puts into
  // _uiParents.
  _uiRootPopup->SetParent(GetParent(E_Ui_Root::E_Ui_Root_Popup));
}

engine::Transform* UiRoot::GetParent(E_Ui_Root layer) const {
  // A value outside the range falls back to index 0, the bottom panel, so it cannot read past the
  // array.
  const bool known = layer >= E_Ui_Root::E_Ui_Root_Center && layer <= E_Ui_Root::E_Ui_Root_TargetItem;
  return _uiParents[known ? static_cast<std::size_t>(layer) : 0].get();
}

void UiRoot::AddLayerUi(engine::GameObject& object, E_Ui_Root layer) {
  UiRootPopup::AddLayer(object, GetParent(layer));
}

// ---- Opening and finding

UiBase* UiRoot::UiOpen(Ui_Type type, engine::Transform* parent) {
  // A 3D screen is made without a parent, and the one passed in is ignored. A 2D screen without a
  // given parent goes to the top layer.
  UiBase* ui = Is3D(type)
                   ? Opened(*_uiRoot3D, _uiRoot3D->MakeUi(type, nullptr))
                   : Opened(*_uiRootUi, _uiRootUi->MakeUi(type, parent ? parent : GetParent(E_Ui_Root::E_Ui_Root_Top)));
  if (ui != nullptr) ui->SetInit();
  return ui;
}

UiBase* UiRoot::GetOpenUi(Ui_Type type) {
  const auto* info = zarvo::vrell::Common::FindUiTypeInfo(type);
  // Types marked for the pop-up layer go through UiOpen and so also get SetInit; the others are
  // placed on the top layer without that call.
  if (info != nullptr && info->popupLayer) return UiOpen(type, GetParent(E_Ui_Root::E_Ui_Root_Popup));
  return Opened(*_uiRootUi, _uiRootUi->MakeUi(type, GetParent(E_Ui_Root::E_Ui_Root_Top)));
}

UiBase* UiRoot::GetOpen3DUi(Ui_Type type) { return Opened(*_uiRoot3D, _uiRoot3D->MakeUi(type, nullptr)); }

UiBase* UiRoot::UiGet(Ui_Type type) const {
  // The 2D helper is asked first, so it wins if both hold the type.
  if (UiBase* ui = _uiRootUi->GetUi(type)) return ui;
  return _uiRoot3D->GetUi(type);
}

bool UiRoot::UiIsOpen(Ui_Type type) const { return _uiRootUi->IsOpenUi(type); }

bool UiRoot::Ui3DIsOpen(Ui_Type type) const { return _uiRoot3D->IsOpenUi(type); }

UiBase* UiRoot::Opened(const UiRootBase& root, UiBase* ui) {
  // The helper comes in by reference, so lastError is read after MakeUi has run and tells about
  // this attempt. A success clears the error left by an earlier one.
  _openError = ui != nullptr ? std::string() : root.lastError();
  return ui;
}

// ---- Closing

void UiRoot::UiClose(Ui_Type type) { _uiRootUi->CloseUi(type); }

// Leaves the 3D screens open; CloseAllUi takes those down as well.
void UiRoot::UiAllClose() {
  _uiRootPopup->CloseAllUi();
  _uiRootUi->CloseAllUi();
}

void UiRoot::CloseAllUi() {
  _uiRootPopup->CloseAllUi();
  _uiRootUi->CloseAllUi();
  _uiRoot3D->CloseAllUi();
}

void UiRoot::CloseLayer(Ui_Type type, bool Save_Preview) {
  // The root's own map holds only the text-agreement pop-up.
  if (type == Ui_Type::Ui_Popup_Text_Agree && _popTextAgree) _popTextAgree->gameObject().SetActive(false);
}

void UiRoot::DestroyUi() {
  _uiRootUi->DestroyObject();
  _uiRoot3D->DestroyObject();
  // The shared box is only hidden, so its handle stays valid and MakePopup can use it again.
  if (_popupLayer) _popupLayer->gameObject().SetActive(false);
}

// ---- Remembering and reopening

void UiRoot::UiSaveNowUis() {
  _uiRootUi->UiSaveKeep();
  _uiRoot3D->UiSaveKeep();
}

void UiRoot::UiGetSaveUi(std::vector<Ui_Type>& list) {
  _uiRootUi->UiGetKeep(list);
  _uiRoot3D->UiGetKeep(list);
}

void UiRoot::UiReOpens(const std::vector<Ui_Type>& list) {
  for (Ui_Type type : list) _uiRootUi->UiReOpen(type);
}

// ---- Back key

void UiRoot::OnBackKey() {
  // Tests this one state and not InLobby, so the key still goes through in STATE_LOBBYWEB.
  if (GameManager::GameStateMgr::Instance().game_state == GameManager::STATE_LOBBY) return;
  UiBackEvent();
}

void UiRoot::UiBackEvent() {
  // One press deals with one thing: a pooled box first, then the front view of the pop-up layer,
  // and the top layer only when the pop-up layer shows nothing.
  if (_uiRootPopup->IsOpen()) {
    _uiRootPopup->CloseSingleUi();
    return;
  }
  if (!UiActionBackEvent(GetParent(E_Ui_Root::E_Ui_Root_Popup))) UiActionBackEvent(GetParent(E_Ui_Root::E_Ui_Root_Top));
}

bool UiRoot::UiActionBackEvent(engine::Transform* container) {
  if (container == nullptr) return false;
  const std::vector<UiBase*> shown = container->gameObject().GetComponentsInChildren<UiBase>();
  if (shown.empty()) return false;
  // The last view in the list is taken as the front one. This is why the notices below call
  // SetAsLastSibling when they are shown again: it also makes them the next to close.
  UiBase& top = *shown.back();
  switch (top.uiType()) {
    case Ui_Type::Ui_MainHud:
    case Ui_Type::Ui_YoutubeCount:
      top.BackEvent();
      break;
    // These screens use up the press without closing. The method still returns true, so after a
    // match in the pop-up layer the top layer is not tried.
    case Ui_Type::Ui_Town:
    case Ui_Type::Ui_House:
    case Ui_Type::UI_Forecourt_HUD:
      break;
    default:
      top.CloseLayer();
      break;
  }
  return true;
}

void UiRoot::ShowExitPop(Action cancel) {
  // The confirm action needs the box, but the box exists only once ShowPopup has been given that
  // action. Both sides therefore share this handle, which is empty at first and filled when
  // ShowPopup returns.
  auto box = std::make_shared<engine::Handle<PopupLayer>>();
  const engine::Handle<UiRoot> self(this);
  const auto confirm = [self, box] {
    // The box lets go of its actions first: the world's teardown closes every
    // box, and this one's cancel must not run on the way out.
    if (*box) (*box)->CloseUi();
    if (self) self->ExitToLobby();
  };
  *box = ShowPopup(E_UI_Popup_Kind::E_Popup_Double_Button_Double_Action, TextOf("Popup_Iayerback_Common_Title"),
                   TextOf("Popup_Iayerback_Endgame"), "", TextOf("Popup_Iayerback_Button_Cancel"),
                   TextOf("Popup_Iayerback_Button_Confirm"), confirm, std::move(cancel), 0, true);
}

void UiRoot::ExitToLobby() {
  auto& data = Data::GameDatas::Instance();
  // Raised before any connection is cut, so that a loss of the hub during the steps below counts
  // as wanted.
  data._isLogOutEvent = true;
  if (const Action& closeServer = CloseServerAction()) closeServer();
  // Closing the servers replaces both hub clients and cuts the old connections
  // off, so their close never reaches the states: the world hub's closed road
  // is run here. The world state leaves for LOBBY itself; any other state is
  // switched.
  auto& states = GameManager::GameStateMgr::Instance();
  states.CloseSever();
  if (states.game_state != GameManager::STATE_LOBBY) states.SetGameState(GameManager::STATE_LOBBY);
  // Only this close was asked for; a later loss of the hub is a fault again.
  data._isLogOutEvent = false;
}

// ---- Message boxes

PopupLayer* UiRoot::ShowSingleWarringPop(const std::string& title, const std::string& message) {
  return _uiRootPopup->ShowSingleWarringPop(title, message, TextOf("Popup_Iayerback_Button_Confirm"));
}

PopupLayer* UiRoot::ShowSingleWarringPop(const std::string& title, const std::string& message, Action action) {
  return _uiRootPopup->ShowSingleWarringPop(title, message, std::move(action),
                                            TextOf("Popup_Iayerback_Button_Confirm"));
}

PopupLayer* UiRoot::ShowSingleWarringPop(const std::string& title, const std::string& message, int font) {
  return ShowSingleWarringPop(title, UiRootPopup::SizedText(message, font));
}

PopupLayer* UiRoot::ShowPopup(E_UI_Popup_Kind kind, const std::string& title, const std::string& message,
                              const std::string& confirmLabel, const std::string& right, const std::string& left,
                              Action confirm, Action cancel, int font, bool useCancelAction) {
  // The cover takes every touch, so it has to go before a box waits for a button.
  CloseLoading();
  PopupLayer* box = _uiRootPopup->ShowPopup(kind, title, message, confirmLabel, right, left, std::move(confirm),
                                            std::move(cancel), font);
  // The box just shown, whichever boxes were open before it.
  if (!useCancelAction && box != nullptr) box->SetClearCloseAction();
  return box;
}

void UiRoot::UiAllClosePop() { _uiRootPopup->CloseAllUi(); }

// Prepares the one shared box, which is separate from the pooled ones. The call order is
// MakePopup, then the setters below, then ShowPopup without arguments; before a box exists, the
// setters and that ShowPopup do nothing.
PopupLayer* UiRoot::MakePopup(E_UI_Popup_Kind kind) {
  if (!_popupLayer) {
    engine::GameObject* object = UiTemplates::InstantiateBuiltIn(popPath);
    _popupLayer = object ? object->GetComponent<PopupLayer>() : nullptr;
    // The handle stays empty after a failure, so the next call tries to create the box again.
    if (!_popupLayer) return nullptr;
  }
  // Run on every call and not only after creation, because the box may still carry the settings of
  // its last use.
  _popupLayer->initSet();
  _popupLayer->SetUi(kind);
  return _popupLayer.get();
}

void UiRoot::SetPopupTitle(const std::string& text) {
  if (_popupLayer) _popupLayer->OnTitle(text);
}

void UiRoot::SetPopupText(const std::string& text) {
  if (_popupLayer) _popupLayer->SetPopupText(text);
}

void UiRoot::SetButtonSingle(const std::string& text) {
  if (_popupLayer) _popupLayer->ChangeButtonTextConfrim(text);
}

void UiRoot::SetButtonDoubleRight(const std::string& text) {
  if (_popupLayer) _popupLayer->ChangeButtonTextRight(text);
}

void UiRoot::SetButtonDoubleLeft(const std::string& text) {
  if (_popupLayer) _popupLayer->ChangeButtonTextLeft(text);
}

void UiRoot::SetPopupAction(Action confirm, Action cancel) {
  if (!_popupLayer) return;
  _popupLayer->SetConfrimAction(std::move(confirm));
  _popupLayer->SetCancelAction(std::move(cancel));
}

void UiRoot::SetPopupScale(float scale) {
  if (_popupLayer) _popupLayer->transform().set_localScale(engine::Vector3(scale, scale, 1));
}

void UiRoot::ShowPopup() {
  if (!_popupLayer) return;
  _popupLayer->ShowPop();
  // Done at each showing, since MakePopup creates the box without putting it on a layer.
  AddLayerUi(_popupLayer->gameObject(), E_Ui_Root::E_Ui_Root_Popup);
}

PopupLayer* UiRoot::GetOpenCommonPopup() const {
  // The box is kept after closing, so its existence alone does not mean it is on show; a hidden
  // one is reported as null.
  return _popupLayer && _popupLayer->gameObject().activeSelf() ? _popupLayer.get() : nullptr;
}

// ---- Toasts

void UiRoot::ShowToast(const std::string& message) {
  if (auto* toast = UiOpen<Common::ToastLayer>(Ui_Type::Ui_Toast, GetParent(E_Ui_Root::E_Ui_Root_Toast))) {
    toast->ShowToast(message, 1.5f);
  }
}

void UiRoot::OnWarringToast(const std::string& message) {
  // Unlike ShowToast, which goes through UiOpen, this toast is created once, put on its layer and
  // then kept. If creation fails nothing is shown, and the next call tries again.
  if (!_toastLayer) {
    _toastLayer = CreateResurcesUi<Common::ToastLayer>("Ui_ToastLayerBack");
    if (!_toastLayer) return;
    AddLayerUi(_toastLayer->gameObject(), E_Ui_Root::E_Ui_Root_Toast);
  }
  _toastLayer->gameObject().SetActive(true);
  _toastLayer->ShowToastOn(message);
}

void UiRoot::OffWarringToast() {
  if (_toastLayer && _toastLayer->isOnoffToast()) _toastLayer->CloseToast();
}

void UiRoot::ShowSectionToast(std::uint32_t room_id) {
  // Rooms 1 to 3 have an area text: room 2 uses the key "Toastmessage_area_info_2", while 0 and 4
  // show nothing.
  if (room_id < 1 || room_id > 3) return;
  ShowToast(TextOf("Toastmessage_area_info_" + std::to_string(room_id)));
}

// ---- Loading cover

void UiRoot::ShowLoading() { StartCoroutine(Loading()); }

void UiRoot::CloseLoading() { _objLoading->SetActive(false); }

engine::Routine UiRoot::Loading() {
  _objLoading->SetActive(true);
  // A routine that awaits this one goes on only after the cover has had a frame to appear.
  // ShowLoading merely starts it and returns.
  co_await engine::NextFrame{};
}

// ---- Error pop-ups

bool UiRoot::IsErrorPopOn(Shared::eError error, Action action) {
  // The result lets a caller stop on true. Without an error nothing changes, and a loading cover
  // stays up.
  if (error == Shared::eError::None) return false;
  CloseLoading();
  ShowNetErrorPopup(error);
  // Runs straight after the pop-up is shown, without waiting for the player to confirm it.
  if (action) action();
  return true;
}

void UiRoot::ShowNetErrorPopup(Shared::eError error) {
  // In the lobby the web page is the screen; without one the box shows it.
  if (InLobby() && WebviewPopAction()) {
    const auto& texts = zarvo::vrell::Common::LocalizationMgr::Instance();
    // The name of the error is the text key and its number follows in brackets: a text "Busy" with
    // code 12 gives "Busy" and, on the next line, "[12]".
    WebviewPopAction()(Util::StringFormat::Format("{0}\n[{1}]", texts.GetErrorTextOfId(Shared::ToString(error)),
                                                  static_cast<std::int32_t>(error)));
    return;
  }
  ShowNetErrorBox(error);
}

void UiRoot::ShowNetErrorBox(Shared::eError error) {
  const auto& texts = zarvo::vrell::Common::LocalizationMgr::Instance();
  const std::string text = texts.GetErrorTextOfId(Shared::ToString(error));
  const auto code = static_cast<std::int32_t>(error);
  const auto& config = Table::TableMgr::Instance().configData;
  // The configured size is used once the table is loaded. Before that, code 12 is written as
  // "<Size=20>[12]</Size>" under the text.
  const int font = config ? config->nErrorCodeStringFontSizes : kDefaultErrorCodeFontSize;
  ShowSingleWarringPop(texts.GetErrorTextOfId("Popup_Common_Title"),
                       Util::StringFormat::Format("{0}\n<Size={1}>[{2}]</Size>", text, font, code));
}

// ---- Shared pop-ups and notices

void UiRoot::SetOptionPopupAuthActivation() {
  UiBase* pop = GetSettingPop();
  // Only a settings pop-up that is on show is refreshed; a missing or hidden one is left as it is.
  if (pop == nullptr || !pop->gameObject().activeSelf()) return;
  if (const auto& refresh = RefreshAuthGroupAction()) refresh(*pop);
}

void UiRoot::ShowRewardPopup(const std::vector<Shared::ItemData>& items, const std::string& title_key, Action close) {
  if (auto* pop = UiOpen<Common::PopReward>(Ui_Type::Ui_PopReward, GetParent(E_Ui_Root::E_Ui_Root_Popup))) {
    pop->OpenUI(items, title_key, std::move(close));
  }
}

void UiRoot::ShowTimePopup(Common::PopTime_Type type, engine::DateTime target_time, const std::string& Comment_key,
                           const std::string& title_key, Action action) {
  // Assigned at every call, so a failed opening empties the handle and leaves no earlier pop-up in
  // it.
  _pop_Time = UiOpen<Common::PopTime>(Ui_Type::UI_PopTime, GetParent(E_Ui_Root::E_Ui_Root_Popup));
  if (_pop_Time) _pop_Time->OpenUI(target_time, Comment_key, title_key, type, std::move(action));
}

void UiRoot::OpenUiPopTextNotice(const std::string& msg) {
  if (!_popTextNoticeInfo) {
    _popTextNoticeInfo = CreateUi<::PopTextInfo>("UI_Quest_Aboutdomin_Popup");
    // Leaves the handle empty, so a later notice tries the creation again.
    if (!_popTextNoticeInfo) return;
    AddLayerUi(_popTextNoticeInfo->gameObject(), E_Ui_Root::E_Ui_Root_Popup);
  }
  _popTextNoticeInfo->gameObject().SetActive(true);
  _popTextNoticeInfo->transform().SetAsLastSibling();
  _popTextNoticeInfo->Setinit(msg);
}

void UiRoot::OpenUiPopTextNotice(const std::string& msg, Action action) {
  // This overload has its own view and handle, apart from the notice without an action, so showing
  // one does not replace the text of the other.
  if (!_popTextNotice) {
    _popTextNotice = CreateUi<::PopTextPopup>("UI_Quest_GetNotice_Popup");
    if (!_popTextNotice) return;
    AddLayerUi(_popTextNotice->gameObject(), E_Ui_Root::E_Ui_Root_Popup);
  }
  _popTextNotice->gameObject().SetActive(true);
  _popTextNotice->transform().SetAsLastSibling();
  _popTextNotice->SetInit(msg, std::move(action));
}

void UiRoot::OpenUIOtherTextPop(Ui_Type type) {
  if (_popTextAgree) {
    // An existing pop-up is only shown again and brought to the front; SetInit is not repeated, as
    // it runs once after creation. CloseLayer hides the object and keeps it for this path.
    _popTextAgree->gameObject().SetActive(true);
    _popTextAgree->transform().SetAsLastSibling();
    return;
  }
  _popTextAgree = CreateUi<UiBase>("UI_Popup_Text_Agree");
  if (!_popTextAgree) return;
  AddLayerUi(_popTextAgree->gameObject(), E_Ui_Root::E_Ui_Root_Popup);
  _popTextAgree->SetInit();
}

}  // namespace zarvo::vrell::Ui
