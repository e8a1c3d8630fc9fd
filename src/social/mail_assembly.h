#pragma once

#include "src/net/action_result_base.h"

namespace zarvo::vrell::Ui {

// The mailbox in the client: its screen and the world hub's new-mail
// notification.
struct MailAssembly {
  static void Assemble();
  // A new mail joins the player's list and lights the HUD's mail dot; a
  // notification without its mail changes nothing.
  static void OnMailNew_Noti(Shared::ActionResultBase& ack);
};

}  // namespace zarvo::vrell::Ui
