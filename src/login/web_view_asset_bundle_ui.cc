#include "src/login/web_view_asset_bundle_ui.h"

#include <cmath>
#include <utility>

#include "platform/engine/application.h"
#include "src/core/localization_mgr.h"
#include "src/core/string_format.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::GameManager {

namespace {

using Common::LocalizationMgr;
using Data::AssetbundleMgr;
using Ui::WidgetBuilder;

std::string Bytes(std::int64_t bytes) { return LocalizationMgr::FormatBytes(bytes); }

}  // namespace

WebViewAssetBundleUi& WebViewAssetBundleUi::Build(engine::GameObject& root) {
  auto& view = root.AddComponent<WebViewAssetBundleUi>();
  const engine::Handle<WebViewAssetBundleUi> self(&view);

  engine::GameObject& consent = WidgetBuilder::FullPanel(root, "objDownStartInfo");
  view.objDownStartInfo = &consent;
  view.txtDownSizeInfo = &WidgetBuilder::Text(consent, "txtDownSizeInfo");
  WidgetBuilder::Button(consent, "btnDownLoad", {-120, -150}).onClick.Add([self] {
    if (self) self->OnClickDownLoad();
  });
  WidgetBuilder::Button(consent, "btnCancel", {120, -150}).onClick.Add([self] {
    if (self) self->OnClickCancel();
  });

  engine::GameObject& progress = WidgetBuilder::FullPanel(root, "objDownLoadingInfo");
  view.objDownLoadingInfo = &progress;
  view.objLoadingSlider = &WidgetBuilder::Panel(progress, "objLoadingSlider").AddComponent<engine::ui::Slider>();
  view.objLoadCountText = &WidgetBuilder::Text(progress, "objLoadCountText");
  view.txtDownSize = &WidgetBuilder::Text(progress, "txtDownSize");
  view.ShowPanels(false, false);
  return view;
}

void WebViewAssetBundleUi::SetInit(std::function<void()> endAction) {
  AssetbundleMgr* patcher = AssetbundleMgr::Instance();
  if (patcher == nullptr) return;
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
    ShowPanels(true, false);
    return;
  }
  SetInit(endAction_);
}

void WebViewAssetBundleUi::OnDownState(std::int32_t msgType, std::int32_t cnt, std::int64_t size, float per) {
  switch (msgType) {
    case 0:
      ShowPanels(true, false);
      if (txtDownSizeInfo) txtDownSizeInfo->set_text(Bytes(size));
      fileMax = cnt;
      break;
    case 1:
      ShowPanels(false, true);
      if (objLoadCountText) objLoadCountText->set_text(Util::StringFormat::Format("File ( {0}/{1} )", cnt, fileMax));
      if (objLoadingSlider) objLoadingSlider->set_value(0);
      fileNowSize = size;
      if (txtDownSize) txtDownSize->set_text(Util::StringFormat::Format("0/{0}", size));
      break;
    case 2:
      if (objLoadingSlider) objLoadingSlider->set_value(per);
      if (txtDownSize) {
        const auto now = static_cast<std::int64_t>(std::floor(static_cast<double>(fileNowSize) * per));
        txtDownSize->set_text(Bytes(now) + "/" + Bytes(fileNowSize));
      }
      break;
    case 3:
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
  return view;
}

void LoadingView::Start() {
  if (objConnectingText) objConnectingText->SetActive(false);
}

void LoadingView::OnClickStart() {
  if (objConnectingText) objConnectingText->SetActive(false);
  AssetbundleMgr* patcher = AssetbundleMgr::Instance();
  if (patcher == nullptr) return;
  patcher->funcPopupCancel = _actAssetBundlePopupCancelAction;
  const engine::Handle<LoadingView> self(this);
  patcher->StartLoadAsset([self] {
    if (self && self->_actAssetBundleEndAction) self->_actAssetBundleEndAction();
  });
}

UIAccessRights& UIAccessRights::Build(engine::GameObject& root) {
  auto& panel = root.AddComponent<UIAccessRights>();
  const engine::Handle<UIAccessRights> self(&panel);
  WidgetBuilder::Button(root, "btnConfirm", {0, -150}).onClick.Add([self] {
    if (self) self->OnClickConfirmButton();
  });
  return panel;
}

void UIAccessRights::OnClickConfirmButton() {
  gameObject().SetActive(false);
  if (_Confirm_Action) _Confirm_Action();
}

}  // namespace zarvo::vrell::GameManager
