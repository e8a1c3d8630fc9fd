#pragma once

#include <string>

#include "platform/ui/input_field.h"
#include "src/account/pop_withdrawal.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui {

// The NFT holder's second form of the withdrawal (UI_Pop_DeleteNFT): the
// player types the confirmation phrase. No flow of the client opens it.
class PopNftDelete : public Common::UiBase {
 public:
  static void Build(engine::GameObject& root);

  // Empties the field at every opening.
  void SetInit() override;
  // The phrase must equal the localised "quit_popup_input_text", character
  // for character.
  void OnClickDeleteNft();
  void ShowWarningInputString();
  void ShowUnregisterPopup();
  void OnCompleteUnRegister(const std::string& err, Shared::UnregisterAck& ack, Shared::HttpActionResult& responses) {
    Withdrawal::OnCompleteUnRegister(err, ack, responses);
  }
  void CloseLayer() override { UiBase::CloseLayer(); }

  engine::Handle<engine::ui::InputField> inputField;
};

}  // namespace zarvo::vrell::Ui
