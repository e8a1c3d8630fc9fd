#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "src/net/http_action_result.h"
#include "src/net/messages/economy_messages.h"
#include "src/net/messages/session_messages.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui::Withdrawal {

using zarvo::vrell::Common::Ui_Type;

// The account's user number: the stored session key read as a signed 64-bit
// decimal; none when it is missing or not such a number.
std::optional<std::int64_t> StoredUsn();
// Shows the warning box of the withdrawal with the text of the key.
void Warn(const char* key);
// The withdrawal's two-button question: confirm posts the withdrawal, cancel
// (the back key too) opens the option pop-up.
void AskToConfirm(const char* message_key, std::function<void()> confirm);
// Posts the withdrawal when the user number can be read; the reply goes to
// OnCompleteUnRegister.
void PostUnregister(const std::string& password, const std::string& nft_burn);
// Error: the network error pop-up and nothing else. Success: the sign-in and
// the account's stored data forgotten, the hubs closed as a log-out, the
// client back in the lobby, which logs the page out, and the word that the
// account is gone.
void OnCompleteUnRegister(const std::string& err, Shared::UnregisterAck& ack, Shared::HttpActionResult& responses);

}  // namespace zarvo::vrell::Ui::Withdrawal

// The withdrawal pop-up (Ui_Pop_UnRegister): the account password, the NFT
// check, the confirmation that fits the answer, then the withdrawal.
class PopWithdrawal : public zarvo::vrell::Ui::Common::UiBase {
 public:
  static void Build(engine::GameObject& root);

  // Every opening starts with an empty password and a withdraw button that
  // cannot be used.
  void SetInit() override;
  // The settings pop-ups call it right after opening the pop-up.
  void OpenUi(Ui_Type type) override;
  void OnInputChange(const std::string& msg);
  void OnClickUnregist();
  void ConnectCheckNFT();
  void OnCompleteCheckNFT(const std::string& err, Shared::CheckNftProssessionAck& ack,
                          Shared::HttpActionResult& responses);
  void ShowDeleteNftPopup();
  void ShowUnregistPopup();
  void OnCompleteUnRegister(const std::string& err, Shared::UnregisterAck& ack, Shared::HttpActionResult& responses) {
    zarvo::vrell::Ui::Withdrawal::OnCompleteUnRegister(err, ack, responses);
  }

  engine::Handle<engine::ui::InputField> inputPhoneNumber;
  engine::Handle<engine::ui::Button> btn_withdrawl;
  engine::Handle<engine::ui::Button> btn_close;

 private:
  void Reset();
  void Confirmed(const std::string& nft_burn);
};
