#include "src/webview/web_view_assembly.h"

#include <string>

#include "platform/engine/game_object.h"
#include "platform/ui/rect_transform.h"
#include "src/core/game_manager.h"
#include "src/core/game_state_base.h"
#include "src/core/hierarchy_mgr.h"
#include "src/webview/canvas_web_view.h"
#include "src/webview/web_view_ui_mgr.h"

namespace zarvo::vrell::Common {

void WebViewAssembly::Assemble() {
  engine::GameObject* holder = system::HierarchyMgr::Instance().common_webviewMgr();
  if (holder == nullptr) return;
  engine::GameObject& webUi = engine::GameObject::CreateWith<engine::ui::RectTransform>("WebUi", &holder->transform());
  engine::GameObject& view = engine::GameObject::CreateWith<engine::ui::RectTransform>("Webview", &webUi.transform());
  holder->AddComponent<WebViewUiMgr>(webUi, view.AddComponent<CanvasWebView>());

  using GameManager::GameStateBase;
  GameStateBase::SetWebviewPopSink([](const std::string& msg, bool isUpdate) {
    if (WebViewUiMgr* bridge = GameStateBase::GetWebviewMgr()) bridge->ShowWebPop(msg, isUpdate);
  });
  GameManager::GameManager::Instance().SetPageMessageSink([](const std::string& name, const std::string& param) {
    if (WebViewUiMgr* bridge = GameStateBase::GetWebviewMgr()) bridge->SetData(name, param);
  });
}

}  // namespace zarvo::vrell::Common
