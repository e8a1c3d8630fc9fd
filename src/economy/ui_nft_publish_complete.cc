/*
 * Lays out a pop-up of three texts and a close button, then fills it in two separate steps.
 * SetInit only shows the object; SetText writes the texts and is called by the request screen once
 * the server's keyword has arrived.
 */
#include "src/economy/ui_nft_publish_complete.h"

#include "src/core/localization_mgr.h"
#include "src/data/player_data.h"
#include "src/economy/economy_layout.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::Common {

void UINFTPublishComplete::Build(engine::GameObject& root) {
  auto& screen = root.AddComponent<UINFTPublishComplete>();
  // The click handler keeps a handle and tests it, so a click that outlives the screen does
  // nothing.
  const engine::Handle<UINFTPublishComplete> self(&screen);
  using namespace EconomyLayout;
  WidgetBuilder::PopupPanel(root, kPanel);
  screen._txt_Nick = &WidgetBuilder::Text(root, "_txt_Nick");
  // The text is centred, so the room the corner button and its gap need is taken off both sides.
  WidgetBuilder::AtCentre(screen._txt_Nick->gameObject(), {0, 180}, {kPanel.x - 2 * kClose.x - 2 * kGap, 80});
  screen._txt_Keyword = &WidgetBuilder::Text(root, "_txt_Keyword");
  WidgetBuilder::AtCentre(screen._txt_Keyword->gameObject(), {0, 40}, {kPanel.x - 80, 120});
  screen._txt_Nick_Desc = &WidgetBuilder::Text(root, "_txt_Nick_Desc");
  WidgetBuilder::AtCentre(screen._txt_Nick_Desc->gameObject(), {0, -160}, {kPanel.x - 80, 200});
  engine::ui::Button& close = WidgetBuilder::Button(root, "btn_Close");
  PanelClose(close.gameObject(), kPanel);
  close.onClick.Add([self] {
    if (self) self->OnClickClose();
  });
}

void UINFTPublishComplete::SetInit() {
  UiBase::SetInit();
  OwnObject().SetActive(true);
}

void UINFTPublishComplete::SetText(const std::string& keyword) {
  const std::string& nick = Player::PlayerData::Instance().nick;
  _txt_Nick->set_text(nick);
  _txt_Keyword->set_text(keyword);
  // The nickname is shown twice: alone in its own text, and here as the argument of the localised
  // sentence.
  _txt_Nick_Desc->set_text(zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfIdWithArgs(
      "Popup_NFT_Request_complete_Desc_3", {nick}));
}

}  // namespace zarvo::vrell::Ui::Common
