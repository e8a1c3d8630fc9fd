#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "src/data/assetbundle_mgr.h"

namespace zarvo::vrell::GameManager {

// The title's bundle download view: starts the patch run, shows the bytes to
// fetch and waits for the player's consent, then follows the run file by
// file. Built under the title state's root.
class WebViewAssetBundleUi : public engine::Component {
 public:
  // The consent panel "objDownStartInfo" (the total "txtDownSizeInfo", the
  // buttons "btnDownLoad" and "btnCancel") and the progress panel
  // "objDownLoadingInfo" (the slider "objLoadingSlider", the counter
  // "objLoadCountText", the bytes "txtDownSize").
  static WebViewAssetBundleUi& Build(engine::GameObject& root);

  // Starts a patch run whose completion runs `endAction`.
  void SetInit(std::function<void()> endAction);
  void OnClickDownLoad();
  // Declining the download ends the application.
  void OnClickCancel();

  engine::Handle<engine::GameObject> objDownStartInfo;
  engine::Handle<engine::ui::Text> txtDownSizeInfo;
  engine::Handle<engine::GameObject> objDownLoadingInfo;
  engine::Handle<engine::ui::Slider> objLoadingSlider;
  engine::Handle<engine::ui::Text> objLoadCountText;
  engine::Handle<engine::ui::Text> txtDownSize;
  std::int32_t fileMax = 0;
  std::int64_t fileNowSize = 0;

 private:
  void OnDownState(std::int32_t msgType, std::int32_t cnt, std::int64_t size, float per);
  // After the patcher's error box: a pass that stopped at a file asks again
  // and goes on from it; any other failure starts the run anew.
  void OnPatchPopupClosed();
  void ShowPanels(bool consent, bool progress);

  std::optional<Data::AssetbundleMgr::ON_DOWN_FILE_STATE_COUNT::Token> token_;
  std::function<void()> endAction_;
};

// The download starter of the title screen's own start road: starts a patch
// run and runs its end action when the run has finished.
class LoadingView : public engine::Component {
 public:
  // Under `root`: the text "objConnectingText", hidden at start.
  static LoadingView& Build(engine::GameObject& root);

  void OnClickStart();
  void SetAssetBundleEndCallBack(std::function<void()> action) { _actAssetBundleEndAction = std::move(action); }
  void SetAssetBundlePopupCancelCallBack(std::function<void()> action) {
    _actAssetBundlePopupCancelAction = std::move(action);
  }

  engine::Handle<engine::GameObject> objConnectingText;
  std::function<void()> _actAssetBundleEndAction;
  std::function<void()> _actAssetBundlePopupCancelAction;

 protected:
  void Start() override;
};

// The access-rights panel the title shows once, after the first completed
// patch run.
class UIAccessRights : public engine::Component {
 public:
  // Under `root`: the button "btnConfirm".
  static UIAccessRights& Build(engine::GameObject& root);

  void SetInit(std::function<void()> action) { _Confirm_Action = std::move(action); }
  void OnClickConfirmButton();

  std::function<void()> _Confirm_Action;
};

}  // namespace zarvo::vrell::GameManager
