#pragma once

#include <memory>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/sprite.h"
#include "platform/ui/image.h"
#include "src/webview/web_view_ui_mgr.h"

namespace zarvo::vrell::Common {

// The tab bar under the lobby page: home, wallet, community and my. A tab
// switches the page's section by script call and its button takes the "on"
// picture, the others the "off" one.
class WebviewButtonLayer : public engine::Component {
 public:
  WebviewButtonLayer() : Component(false) {}

  // The bar's height along the foot of the screen.
  static constexpr float kBarHeight = 180;

  // The bar with its four buttons under `parent`, each button wired to its
  // tab.
  static WebviewButtonLayer& Build(engine::GameObject& parent);

  // Only while the lobby is the current state.
  void OnClickTab(int tab);
  void OnClickCommunity() { OnClickTab(WebMenu_community); }
  void OnClickMy() { OnClickTab(WebMenu_my); }
  // The page's loading indicator; neither selects a tab.
  void OnClickHome();
  void OnClickWallet();
  // Every shown button takes its "off" picture, then the chosen one, when
  // shown, its "on" picture.
  void SetChangeButtonState(int tab);

  std::vector<engine::Handle<engine::ui::Image>> _listButtonImage;
  std::vector<std::shared_ptr<engine::Sprite>> _listOnButtonSprite;
  std::vector<std::shared_ptr<engine::Sprite>> _listOffButtonSprite;
};

}  // namespace zarvo::vrell::Common
