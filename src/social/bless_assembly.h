#pragma once

#include "src/net/action_result_base.h"

namespace zarvo::vrell::Ui {

// The blessing temple in the client: its screen and the chat hub's wish and
// gift announcements, which run as system banners.
struct BlessAssembly {
  static void Assemble();
  // A wish: a system banner. The player's own wish that arrives while a
  // banner runs is remembered, to be shown again when the temple closes.
  static void OnBless_TempleMsgNoti(Shared::ActionResultBase& ack);
  // A gift worth telling, by its item or goods name; unknown ids show nothing.
  static void OnBless_GiftMsgNoti(Shared::ActionResultBase& ack);
};

}  // namespace zarvo::vrell::Ui
