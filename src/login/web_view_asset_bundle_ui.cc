/*
 * Puts the asset patch run on screen and connects the title's buttons to it. The download view
 * listens to the patcher's state events and switches between a consent panel and a progress panel
 * as they arrive. LoadingView starts a run on the same patcher without those panels, and
 * UIAccessRights is a one-button question that runs an action when confirmed. The callbacks hold
 * engine handles and test them first, so a call that comes after the component is gone does
 * nothing.
 */
#include "src/login/web_view_asset_bundle_ui.h"

#include <cmath>
#include <utility>

#include "platform/engine/application.h"
#include "src/core/localization_mgr.h"
#include "src/core/string_format.h"
#include "src/login/login_layout.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::GameManager {

namespace {

using Common::LocalizationMgr;
using Data::AssetbundleMgr;
using Ui::WidgetBuilder;
namespace Anchor = Ui::Anchor;

constexpr float kTextWidth = 780;

std::string Bytes(std::int64_t bytes) { return LocalizationMgr::FormatBytes(bytes); }

}  // namespace

WebViewAssetBundleUi& WebViewAssetBundleUi::Build(engine::GameObject& root) {
  auto& view = root.AddComponent<WebViewAssetBundleUi>();
  const engine::Handle<WebViewAssetBundleUi> self(&view);

  // The offer is a question over the title: its backdrop keeps the title's
  // touches away while the player decides.
  engine::GameObject& consent = WidgetBuilder::FullPanel(root, "objDownStartInfo");
  view.objDownStartInfo = &consent;
  LoginLayout::Question(consent);
  view.txtDownSizeInfo = &WidgetBuilder::Text(consent, "txtDownSizeInfo");
  WidgetBuilder::Place(view.txtDownSizeInfo->gameObject(), Anchor::Centre, {0, 80}, {kTextWidth, 240});
  LoginLayout::Answer(consent, "btnDownLoad", 0, 2).onClick.Add([self] {
    if (self) self->OnClickDownLoad();
  });
  LoginLayout::Answer(consent, "btnCancel", 1, 2).onClick.Add([self] {
    if (self) self->OnClickCancel();
  });

  // The progress shows over the title and takes no touch: there is nothing
  // to do but wait.
  engine::GameObject& progress = WidgetBuilder::FullPanel(root, "objDownLoadingInfo");
  view.objDownLoadingInfo = &progress;
  engine::GameObject& bar = WidgetBuilder::Panel(progress, "objLoadingSlider");
  WidgetBuilder::Place(bar, Anchor::Bottom, {0, 320}, {kTextWidth, 48});
  view.objLoadingSlider = &bar.AddComponent<engine::ui::Slider>();
  view.objLoadingSlider->set_interactable(false);
  view.objLoadCountText = &WidgetBuilder::Text(progress, "objLoadCountText");
  WidgetBuilder::Place(view.objLoadCountText->gameObject(), Anchor::Bottom, {0, 400}, {kTextWidth, 60});
  view.txtDownSize = &WidgetBuilder::Text(progress, "txtDownSize");
  WidgetBuilder::Place(view.txtDownSize->gameObject(), Anchor::Bottom, {0, 240}, {kTextWidth, 60});
  // Both panels stay hidden until a state event or a click brings one up.
  view.ShowPanels(false, false);
  return view;
}

void WebViewAssetBundleUi::SetInit(std::function<void()> endAction) {
  AssetbundleMgr* patcher = AssetbundleMgr::Instance();
  // Without a patcher the end action is neither stored nor run.
  if (patcher == nullptr) return;
  // The parameter is a copy of its own, so OnPatchPopupClosed can pass endAction_ itself without
  // this move emptying its source.
  endAction_ = std::move(endAction);
  // Registered once, however often the view starts a run.
  if (token_) patcher->Event_OnDownState.Remove(*token_);
  const engine::Handle<WebViewAssetBundleUi> self(this);
  token_ = patcher->Event_OnDownState.Add([self](std::int32_t kind, std::int32_t cnt, std::int64_t size, float per) {
    if (self) self->OnDownState(kind, cnt, size, per);
  });
  patcher->SetCancelCallBack([self] {
    if (self) self->OnPatchPopupClosed();
  });
  ShowPanels(false, false);
  // Started last: the listener and the popup callback are in place and the panels hidden, so an
  // event raised during this call is neither missed nor covered up afterwards.
  patcher->StartLoadAsset(endAction_);
}

void WebViewAssetBundleUi::OnClickDownLoad() {
  if (AssetbundleMgr* patcher = AssetbundleMgr::Instance()) patcher->StartDownload();
  ShowPanels(false, true);
}

void WebViewAssetBundleUi::OnClickCancel() { engine::Application::Quit(); }

void WebViewAssetBundleUi::OnPatchPopupClosed() {
  AssetbundleMgr* patcher = AssetbundleMgr::Instance();
  if (patcher == nullptr) return;
  if (patcher->CanResumeDownload()) {
    // The consent panel returns with the size text it last had, and its download button calls
    // StartDownload again.
    ShowPanels(true, false);
    return;
  }
  SetInit(endAction_);
}

// Kind 0 announces the run with the file total and the bytes to fetch, kind 1 opens a file with
// its number and size, kind 2 reports the file's progress as a fraction, and kind 3 completes the
// file. Other kinds change nothing.
void WebViewAssetBundleUi::OnDownState(std::int32_t msgType, std::int32_t cnt, std::int64_t size, float per) {
  switch (msgType) {
    case 0:
      ShowPanels(true, false);
      if (txtDownSizeInfo) txtDownSizeInfo->set_text(Bytes(size));
      // Kept because the counter needs the total at each kind 1 event, where cnt is the current
      // file instead.
      fileMax = cnt;
      break;
    case 1:
      ShowPanels(false, true);
      if (objLoadCountText) objLoadCountText->set_text(Util::StringFormat::Format("File ( {0}/{1} )", cnt, fileMax));
      if (objLoadingSlider) objLoadingSlider->set_value(0);
      // Kept for kinds 2 and 3, which compute their byte texts from this value and not from their
      // own size argument.
      fileNowSize = size;
      if (txtDownSize) txtDownSize->set_text(Util::StringFormat::Format("0/{0}", size));
      break;
    case 2:
      if (objLoadingSlider) objLoadingSlider->set_value(per);
      if (txtDownSize) {
        // Worked out in double, since a float cannot hold large byte counts exactly. Rounding down
        // keeps the text from running ahead: 1001 bytes at 0.5 give 500.
        const auto now = static_cast<std::int64_t>(std::floor(static_cast<double>(fileNowSize) * per));
        txtDownSize->set_text(Bytes(now) + "/" + Bytes(fileNowSize));
      }
      break;
    case 3:
      // Filled outright, so the bar ends full whatever fraction the last kind 2 event carried.
      if (objLoadingSlider) objLoadingSlider->set_value(1);
      if (txtDownSize) txtDownSize->set_text(Bytes(fileNowSize) + "/" + Bytes(fileNowSize));
      break;
    default:
      break;
  }
}

void WebViewAssetBundleUi::ShowPanels(bool consent, bool progress) {
  if (objDownStartInfo) objDownStartInfo->SetActive(consent);
  if (objDownLoadingInfo) objDownLoadingInfo->SetActive(progress);
}

LoadingView& LoadingView::Build(engine::GameObject& root) {
  auto& view = root.AddComponent<LoadingView>();
  view.objConnectingText = &WidgetBuilder::Text(root, "objConnectingText").gameObject();
  WidgetBuilder::Place(*view.objConnectingText, Anchor::Bottom, {0, 400}, {kTextWidth, 60});
  return view;
}

void LoadingView::Start() {
  if (objConnectingText) objConnectingText->SetActive(false);
}

void LoadingView::OnClickStart() {
  if (objConnectingText) objConnectingText->SetActive(false);
  AssetbundleMgr* patcher = AssetbundleMgr::Instance();
  if (patcher == nullptr) return;
  // Handed over before the run starts, so the cancel action must be set before the click. The end
  // action is looked up in the view when the run finishes, so one set during the run still takes
  // effect.
  patcher->funcPopupCancel = _actAssetBundlePopupCancelAction;
  const engine::Handle<LoadingView> self(this);
  patcher->StartLoadAsset([self] {
    if (self && self->_actAssetBundleEndAction) self->_actAssetBundleEndAction();
  });
}

UIAccessRights& UIAccessRights::Build(engine::GameObject& root) {
  auto& panel = root.AddComponent<UIAccessRights>();
  const engine::Handle<UIAccessRights> self(&panel);
  // A question over the title: its backdrop takes every touch behind it.
  LoginLayout::Question(root);
  LoginLayout::Answer(root, "btnConfirm", 0, 1).onClick.Add([self] {
    if (self) self->OnClickConfirmButton();
  });
  return panel;
}

void UIAccessRights::OnClickConfirmButton() {
  // Hidden before the action runs, so an action that shows the panel again is not undone.
  gameObject().SetActive(false);
  if (_Confirm_Action) _Confirm_Action();
}

}  // namespace zarvo::vrell::GameManager
