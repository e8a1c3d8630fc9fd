/*
 * Offers one web link and a switch that keeps the pop-up away, whose choice is stored when the
 * pop-up closes. Both the close button and the link go through CloseLayer, so the preference is
 * written on either way out.
 */
#include "src/account/pop_web_link.h"

#include "platform/prefs/player_prefs.h"
#include "platform/ui/image.h"
#include "src/account/account_layout.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/ui/widget_builder.h"
#include "src/webview/web_view_ctr.h"

namespace zarvo::vrell::Ui {

void PopWebLink::Build(engine::GameObject& root) {
  auto& pop = root.AddComponent<PopWebLink>();
  const engine::Handle<PopWebLink> self(&pop);
  // The link in the middle, the switch that keeps the pop-up away under it.
  constexpr engine::Vector2 kPanel{1000, 620};
  engine::GameObject& away = WidgetBuilder::Panel(root, "togCloseAways");
  WidgetBuilder::AtCentre(away, {-250, -200}, {360, 90});
  away.AddComponent<engine::ui::Image>();
  // No listener is attached here: turning the switch writes nothing by itself, and CloseLayer
  // saves the value of GetAwayClose once.
  pop.togCloseAways = &away.AddComponent<engine::ui::Toggle>();
  engine::ui::Button& link = WidgetBuilder::Button(root, "btn_WebLink");
  WidgetBuilder::AtCentre(link.gameObject(), {0, 40}, {440, 110});
  link.onClick.Add([self] {
    if (self) self->OnClickWebLink();
  });
  engine::ui::Button& close = WidgetBuilder::Button(root, "btn_Close");
  close.onClick.Add([self] {
    if (self) self->CloseLayer();
  });
  AccountLayout::Popup(root, kPanel, close.gameObject());
}

// Writes the preference on each close, overwriting the earlier value even when the user left the
// switch alone.
void PopWebLink::CloseLayer() {
  UiBase::CloseLayer();
  prefs::PlayerPrefs::SetInt(Player::PlayerData::KEY_WEBLINK_POP, GetAwayClose());
}

void PopWebLink::OnClickWebLink() {
  // Closing first stores the choice before the web page takes over. If the configuration is not
  // loaded, the tap just closes the pop-up.
  CloseLayer();
  const auto& config = Table::TableMgr::Instance().configData;
  if (config) zarvo::vrell::Common::WebViewCtr::Instance().ShowWebviewUrl(config->strFrontWebLinkUrl);
}

}  // namespace zarvo::vrell::Ui
