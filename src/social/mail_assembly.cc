/*
 * Registers the mailbox screen and listens for new mail, which it stores in PlayerData before
 * refreshing the HUD.
 */
#include "src/social/mail_assembly.h"

#include "src/data/player_data.h"
#include "src/net/messages/social_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "src/social/ui_mail_box.h"
#include "src/ui/ui_templates.h"
#include "src/world/game_hud.h"

namespace zarvo::vrell::Ui {

void MailAssembly::Assemble() {
  UiTemplates::RegisterUiScreen(zarvo::vrell::Common::Ui_Type::Ui_MailBox, &Common::UIMailBox::Build);
  net::NetProtocolMgr::Instance().AddNetNotiEventListener<Shared::MailNew_Noti>(&OnMailNew_Noti);
}

void MailAssembly::OnMailNew_Noti(Shared::ActionResultBase& ack) {
  const auto* noti = dynamic_cast<const Shared::MailNew_Noti*>(&ack);
  if (!noti || !noti->info) return;
  auto& player = Player::PlayerData::Instance();
  player.mail_list.push_back(*noti->info);
  // The info can still be absent when a mail arrives, so it is created to hold the flag.
  if (!player.mail_info) player.mail_info.emplace();
  player.mail_info->is_new_mail = 1;
  // Comes last, once list and flag are set; without a HUD both simply stay in PlayerData.
  if (Game_Hud::inst) Game_Hud::inst->SetMailBoxReddot();
}

}  // namespace zarvo::vrell::Ui
