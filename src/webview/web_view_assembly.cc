#include "src/webview/web_view_assembly.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/game_object.h"
#include "platform/engine/object_template.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "src/core/game_manager.h"
#include "src/core/game_state_base.h"
#include "src/core/hierarchy_mgr.h"
#include "src/ui/widget_builder.h"
#include "src/webview/canvas_web_view.h"
#include "src/webview/web_view_ui_mgr.h"
#include "src/webview/webview_button_layer.h"

namespace zarvo::vrell::Common {

namespace {

// A page's root fills the rect it is placed in.
void RegisterRectTemplate(const char* name, std::function<void(engine::GameObject&)> build) {
  engine::ObjectTemplate page{name, [build = std::move(build)](engine::GameObject& root) {
                                Ui::WidgetBuilder::Stretch(root, engine::Vector2::zero(), engine::Vector2::one());
                                build(root);
                              }};
  page.transform = [] { return std::make_unique<engine::ui::RectTransform>(); };
  engine::TemplateRegistry::Instance().Register(std::move(page));
}

}  // namespace

void WebViewAssembly::RegisterTemplates() {
  // Each world page is one web view on a rect root; the overlay of the exchange page is its
  // close button.
  for (const char* name : {WebViewUiMgr::kWorldWebviewResource, WebViewUiMgr::kExchangeWebviewResource}) {
    RegisterRectTemplate(name, [](engine::GameObject& root) { root.AddComponent<CanvasWebView>(); });
  }
  // The close stands in the top right corner, over the page.
  RegisterRectTemplate(WebViewUiMgr::kCloseWebviewResource, [](engine::GameObject& root) {
    engine::ui::Button& close = Ui::WidgetBuilder::Button(root, "CloseButton");
    Ui::WidgetBuilder::Place(close.gameObject(), Ui::Anchor::TopRight, {-40, -40}, {120, 120});
  });
}

void WebViewAssembly::Assemble() {
  RegisterTemplates();
  engine::GameObject* holder = system::HierarchyMgr::Instance().common_webviewMgr();
  if (holder == nullptr) return;
  // The holder is plain: the lobby page and its tab bar are a canvas of
  // their own, drawn under every screen and pop-up.
  engine::GameObject& webUi = Ui::WidgetBuilder::OwnCanvas(Ui::WidgetBuilder::Panel(*holder, "WebUi"));
  webUi.GetComponent<engine::ui::Canvas>()->set_sortingOrder(-1);
  engine::GameObject& view = Ui::WidgetBuilder::Panel(webUi, "Webview");
  Ui::WidgetBuilder::Stretch(view, engine::Vector2::zero(), engine::Vector2::one(),
                             {0, WebviewButtonLayer::kBarHeight});
  holder->AddComponent<WebViewUiMgr>(webUi, view.AddComponent<CanvasWebView>());
  // The native tab bar under the page, shown with it.
  WebviewButtonLayer::Build(webUi);

  using GameManager::GameStateBase;
  GameStateBase::SetWebviewPopSink([](const std::string& msg, bool isUpdate) {
    if (WebViewUiMgr* bridge = GameStateBase::GetWebviewMgr()) bridge->ShowWebPop(msg, isUpdate);
  });
  GameManager::GameManager::Instance().SetPageMessageSink(
      [](GameManager::PageOrigin origin, const std::string& name, const std::string& param) {
        if (WebViewUiMgr* bridge = GameStateBase::GetWebviewMgr()) bridge->SetData(origin, name, param);
      });
}

}  // namespace zarvo::vrell::Common
