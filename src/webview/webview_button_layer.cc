/*
 * Builds a bar of four section buttons along the foot of a parent object and keeps their sprites
 * in step with the chosen section. A click passes the lobby check, goes through OnClickTab to the
 * web view bridge, and then repaints the bar. Button names, images and both sprite lists share one
 * index, which is also the tab number sent to the bridge.
 */
#include "src/webview/webview_button_layer.h"

#include <array>
#include <cstddef>
#include <string>

#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "src/core/game_state_base.h"
#include "src/core/game_state_mgr.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Common {

namespace {

// The order must match WebTab, since a button's position is sent as its tab: "btn_Wallet" at 1 is
// WebMenu_wallet.
constexpr std::array<const char*, 4> kButtons{"btn_Home", "btn_Wallet", "btn_Community", "btn_My"};

bool InLobby() { return GameManager::GameStateMgr::Instance().game_state == GameManager::STATE_LOBBY; }

std::shared_ptr<engine::Sprite> LayoutSprite(const std::string& name) {
  return std::make_shared<engine::Sprite>(name, nullptr, engine::Rect(0, 0, 1, 1));
}

}  // namespace

WebviewButtonLayer& WebviewButtonLayer::Build(engine::GameObject& parent) {
  // Along the foot of the screen, its buttons side by side across it.
  engine::GameObject& bar = Ui::WidgetBuilder::Panel(parent, "WebviewButtonLayer");
  Ui::WidgetBuilder::Stretch(bar, Ui::Anchor::BottomLeft, Ui::Anchor::BottomRight, engine::Vector2::zero(),
                             {0, kBarHeight});
  auto& layer = bar.AddComponent<WebviewButtonLayer>();
  // The click handlers hold this handle rather than a reference, so a click after the layer is
  // gone does nothing.
  const engine::Handle<WebviewButtonLayer> self(&layer);
  for (std::size_t i = 0; i < kButtons.size(); ++i) {
    engine::ui::Button& button = Ui::WidgetBuilder::Button(bar, kButtons[i]);
    const float share = 1.0f / static_cast<float>(kButtons.size());
    // With four buttons the share is 0.25, so button 1 spans 0.25 to 0.5 of the width, inset by 8
    // on every side.
    Ui::WidgetBuilder::Stretch(button.gameObject(), {share * static_cast<float>(i), 0},
                               {share * static_cast<float>(i + 1), 1}, {8, 8}, {-8, -8});
    layer._listButtonImage.emplace_back(button.gameObject().GetComponent<engine::ui::Image>());
    // Drops the four characters of "btn_", so "btn_Wallet" gives "Webview_Tab_Wallet_On" and
    // "Webview_Tab_Wallet_Off".
    const std::string tab = std::string(kButtons[i]).substr(4);
    layer._listOnButtonSprite.push_back(LayoutSprite("Webview_Tab_" + tab + "_On"));
    layer._listOffButtonSprite.push_back(LayoutSprite("Webview_Tab_" + tab + "_Off"));
    // Every button of the bar selects its own section; the page, not the
    // bar, shows the loading indicator while it changes.
    button.onClick.Add([self, tab = static_cast<int>(i)] {
      if (!self || !InLobby()) return;
      self->OnClickTab(tab);
      self->SetChangeButtonState(tab);
    });
  }
  // Runs after the loop because it needs the filled lists; it only paints and sends the page
  // nothing.
  layer.SetChangeButtonState(WebMenu_home);
  return layer;
}

void WebviewButtonLayer::OnClickTab(int tab) {
  if (!InLobby()) return;
  // Without a bridge the request is dropped, yet the click handler still repaints the bar.
  if (WebViewUiMgr* bridge = GameManager::GameStateBase::GetWebviewMgr()) bridge->SetChangeTab(tab);
}

void WebviewButtonLayer::OnClickHome() {
  if (WebViewUiMgr* bridge = GameManager::GameStateBase::GetWebviewMgr()) bridge->ShowLoading();
}

void WebviewButtonLayer::OnClickWallet() {
  if (WebViewUiMgr* bridge = GameManager::GameStateBase::GetWebviewMgr()) bridge->CloseLoading();
}

// Switches every active button off before lighting one, so a tab outside the list, such as -1 or
// 4, leaves none lit. Inactive buttons keep their sprite.
void WebviewButtonLayer::SetChangeButtonState(int tab) {
  for (std::size_t i = 0; i < _listButtonImage.size(); ++i) {
    engine::ui::Image* image = _listButtonImage[i].get();
    if (image != nullptr && image->gameObject().activeSelf() && i < _listOffButtonSprite.size()) {
      image->set_sprite(_listOffButtonSprite[i]);
    }
  }
  if (tab < 0 || static_cast<std::size_t>(tab) >= _listButtonImage.size()) return;
  const auto chosen = static_cast<std::size_t>(tab);
  engine::ui::Image* image = _listButtonImage[chosen].get();
  if (image != nullptr && image->gameObject().activeSelf() && chosen < _listOnButtonSprite.size()) {
    image->set_sprite(_listOnButtonSprite[chosen]);
  }
}

}  // namespace zarvo::vrell::Common
