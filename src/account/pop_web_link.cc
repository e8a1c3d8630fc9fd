#include "src/account/pop_web_link.h"

#include "platform/prefs/player_prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/ui/widget_builder.h"
#include "src/webview/web_view_ctr.h"

namespace zarvo::vrell::Ui {

void PopWebLink::Build(engine::GameObject& root) {
  auto& pop = root.AddComponent<PopWebLink>();
  const engine::Handle<PopWebLink> self(&pop);
  engine::GameObject& away = WidgetBuilder::Panel(root, "togCloseAways");
  static_cast<engine::ui::RectTransform&>(away.transform()).set_anchoredPosition({-200, -300});
  away.AddComponent<engine::ui::Image>();
  pop.togCloseAways = &away.AddComponent<engine::ui::Toggle>();
  WidgetBuilder::Button(root, "btn_WebLink", {0, 0}).onClick.Add([self] {
    if (self) self->OnClickWebLink();
  });
  WidgetBuilder::Button(root, "btn_Close", {300, 400}).onClick.Add([self] {
    if (self) self->CloseLayer();
  });
}

void PopWebLink::CloseLayer() {
  UiBase::CloseLayer();
  prefs::PlayerPrefs::SetInt(Player::PlayerData::KEY_WEBLINK_POP, GetAwayClose());
}

void PopWebLink::OnClickWebLink() {
  CloseLayer();
  const auto& config = Table::TableMgr::Instance().configData;
  if (config) zarvo::vrell::Common::WebViewCtr::Instance().ShowWebviewUrl(config->strFrontWebLinkUrl);
}

}  // namespace zarvo::vrell::Ui
