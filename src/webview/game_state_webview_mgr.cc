// The bridge lookup of the state base and the application root: both reach the bridge, which sits
// above the core, so it is defined here with the bridge.
#include "src/core/game_manager.h"
#include "src/core/game_state_base.h"
#include "src/core/hierarchy_mgr.h"
#include "src/webview/web_view_ui_mgr.h"

namespace zarvo::vrell::GameManager {

Common::WebViewUiMgr* GameStateBase::GetWebviewMgr() {
  engine::GameObject* holder = system::HierarchyMgr::Instance().common_webviewMgr();
  return holder != nullptr ? holder->GetComponent<Common::WebViewUiMgr>() : nullptr;
}

Common::WebViewUiMgr* GameManager::GetWebviewMgr() { return GameStateBase::GetWebviewMgr(); }

}  // namespace zarvo::vrell::GameManager
