/*
 * Builds two lists of steps that drive the settings screen by taps and typing: one certifies an
 * e-mail address, the other withdraws the account. Each step pairs a ready test with an act that
 * returns a line of text telling what it did and saw. The steps hand nothing to each other
 * directly; they meet through the open pop-ups, the box on screen and the shared PlayerData. Acts
 * lean on what their own ready test found, so the two must change together. The mail road opens
 * the settings itself, while the withdrawal starts from settings already shown.
 */
#include <string>
#include <vector>

#include "app/headless_player.h"
#include "app/headless_road.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "src/account/pop_certified_mail.h"
#include "src/account/pop_withdrawal.h"
#include "src/core/game_state.h"
#include "src/data/player_data.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/ui_type.h"

namespace zarvo::vrell::app {

using namespace road;

namespace {

constexpr const char* kSetting = "uiParentPopup/Pop_Option";
// The code the devserver takes for any address: it mails nothing.
constexpr const char* kDevMailCode = "123456";
constexpr const char* kMailAddress = "headless.player@example.com";
// What the boxes of these roads say.
constexpr const char* kCertified = "Certification is complete.";
// Compared with the box text by ==, so wording and punctuation must match exactly; a question
// worded otherwise leaves the confirm step not ready.
constexpr const char* kWithdrawWithNfts = "Your NFTs will be deleted with the account. Withdraw?";
constexpr const char* kWithdrawn = "Your account has been withdrawn.";

Ui::PopCertifiedMail* MailPop() { return OpenScreen<Ui::PopCertifiedMail>(Common::Ui_Type::Ui_Pop_Mail); }
// Without an open pop-up this gives the bare part: "btnSendMail" stays as it is instead of gaining
// the pop-up's path and a slash.
std::string MailPart(const std::string& part) { return MailPop() ? MailPop()->transform().Path() + "/" + part : part; }
engine::ui::InputField* MailField(const std::string& name) {
  engine::GameObject* field = Find(MailPart(name));
  return field ? field->GetComponent<engine::ui::InputField>() : nullptr;
}
// The code side is open: its button takes a tap.
bool CodeSideOpen() {
  // The button is looked up before its state is read, and a missing link counts as closed, be it
  // the pop-up, the object or the Button component.
  engine::GameObject* send = MailPop() ? Find(MailPart("btnSendCertified")) : nullptr;
  const auto* button = send ? send->GetComponent<engine::ui::Button>() : nullptr;
  return button && button->interactable();
}
PopWithdrawal* WithdrawalPop() { return OpenScreen<PopWithdrawal>(Common::Ui_Type::Ui_Pop_UnRegister); }

// Several ready tests add this, so that their steps wait while Mute is set on the protocol
// manager.
bool Idle() { return !net::NetProtocolMgr::Instance().Mute; }

std::string MailState() {
  switch (Player::PlayerData::Instance().auth_mailState) {
    case Shared::eAuthState::Complete:
      return "certified";
    case Shared::eAuthState::Wait:
      return "waiting";
    default:
      return "not certified";
  }
}

}  // namespace

// The settings' e-mail row: an address typed and sent, the code the mail
// carries typed back, and the certification's answer.
std::vector<HeadlessPlayer::Step> HeadlessPlayer::MailCertificationSteps() {
  // The steps outlive this call, so the paths are local strings that the lambdas capture by value.
  const std::string hud = kHud;
  const std::string setting = kSetting;
  const std::string box = kPopupBox;
  return {
      {
          .name = "open the settings for the e-mail",
          .ready = [hud] { return Shown(hud + "/btn_Setting") && Idle(); },
          .act = [hud, setting] {
            const std::string tapped = Tap(hud + "/btn_Setting");
            return tapped + ": e-mail \"" + TextAt(setting + "/obj_Auth/btn_Email/txt_EMail_Button") + "\", " +
                   MailState();
          },
          .passed = nullptr,
      },
      {
          .name = "send an e-mail address",
          .ready = [setting] { return Shown(setting + "/obj_Auth/btn_Email"); },
          .act = [setting] {
            const std::string opened = Tap(setting + "/obj_Auth/btn_Email");
            engine::ui::InputField* address = MailField("inputMail");
            // The ready test only saw the row's button, and the pop-up is looked up right after
            // the tap, so a null field is reported here rather than dereferenced.
            if (address == nullptr) return opened + ": no e-mail pop-up";
            if (!TypeInto(*address, kMailAddress)) return opened + ", nothing typed";
            return opened + ", typed " + address->text() + ", " + Tap(MailPart("btnSendMail"));
          },
          .passed = nullptr,
      },
      {
          .name = "type the mailed code",
          .ready = [] { return CodeSideOpen() && MailField("inputCertified") && Idle(); },
          .act = [] {
            // The field can be dereferenced because the ready test required it. The literal is
            // wrapped because both returns of the lambda must deduce std::string.
            if (!TypeInto(*MailField("inputCertified"), kDevMailCode)) return std::string("nothing typed");
            return std::string("the code side is open, typed ") + kDevMailCode + ", " + Tap(MailPart("btnSendCertified"));
          },
          .passed = nullptr,
      },
      {
          .name = "see the address certified",
          .ready = [] { return OpenBoxText() == kCertified; },
          .act = [setting, box] {
            // Read into its own string before the tap on the box's button, which may take the text
            // away.
            const std::string said = "\"" + OpenBoxText() + "\"";
            return said + ", " + Tap(box + "/btnSingle") + ": " + MailState() + ", the settings' e-mail row \"" +
                   TextAt(setting + "/obj_Auth/btn_Email/txt_EMail_Button") + "\"";
          },
          .passed = nullptr,
          .box = kCertified,
      },
  };
}

// Last of all, as the account is gone after it: the settings' withdrawal,
// its password, the question the account's NFTs raise, and the answer.
std::vector<HeadlessPlayer::Step> HeadlessPlayer::WithdrawalSteps(const Account& account) {
  const std::string setting = kSetting;
  const std::string box = kPopupBox;
  return {
      {
          .name = "open the withdrawal",
          .ready = [setting] { return Shown(setting + "/obj_Option/btn_Withdrawal") && Idle(); },
          .act = [setting] { return Tap(setting + "/obj_Option/btn_Withdrawal"); },
          .passed = nullptr,
      },
      {
          .name = "withdraw the account",
          .ready = [] { return WithdrawalPop() != nullptr; },
          .act = [account] {
            // The ready test required this pop-up. The account is captured by value, as the steps
            // may run after the caller's reference is gone.
            PopWithdrawal& pop = *WithdrawalPop();
            // The password goes into the field called inputPhoneNumber.
            if (!TypeInto(*pop.inputPhoneNumber, account.pw)) return std::string("nothing typed");
            return "typed the password, " + Tap(pop.transform().Path() + "/btn_withdrawl");
          },
          .passed = nullptr,
      },
      {
          .name = "confirm the withdrawal",
          .ready = [box] { return OpenBoxText() == kWithdrawWithNfts && Shown(box + "/btnDoubleOk"); },
          .act = [box] {
            const std::string asked = "asked \"" + OpenBoxText() + "\"";
            return asked + ", " + Tap(box + "/btnDoubleOk");
          },
          .passed = nullptr,
          .box = kWithdrawWithNfts,
      },
      {
          .name = "see the account withdrawn",
          .ready = [] { return OpenBoxText() == kWithdrawn && InState(GameManager::STATE_LOBBY); },
          .act = [box] {
            // By now the box has shown the withdrawn text and the game state is the lobby; neither
            // alone starts this act.
            const std::string said = "\"" + OpenBoxText() + "\"";
            return said + ", " + Tap(box + "/btnSingle") + ", back in the lobby, " +
                   (Player::PlayerData::Instance().IsLoginOn ? std::string("still signed in") : std::string("signed out"));
          },
          .passed = nullptr,
          .box = kWithdrawn,
      },
  };
}

}  // namespace zarvo::vrell::app
