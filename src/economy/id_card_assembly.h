#pragma once

#include "src/net/action_result_base.h"

namespace zarvo::vrell::Ui {

// The identity card: its pop-up and NFT screens, what the world hub tells of
// an issued NFT, and the catalogue's direct event for the player data.
struct IdCardAssembly {
  static void Assemble();
  // An issued card becomes "03"; an issued card or fish shows its toast.
  static void OnNftComplete_Noti(Shared::ActionResultBase& ack);
};

}  // namespace zarvo::vrell::Ui
