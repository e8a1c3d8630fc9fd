/*
 * Takes an account through its withdrawal, from the entry of the password to the notice that the
 * account is gone. Reset wires the buttons at each opening; a tap on the withdrawal button asks
 * the server whether the account holds an NFT, and the answer picks one of two questions. Both
 * confirmations meet in Confirmed, which posts the request through the free functions at the top,
 * and OnCompleteUnRegister deals with the reply. The password stays in the input field all the
 * while and is taken from it when the request is built.
 */
#include "src/account/pop_withdrawal.h"

#include <charconv>
#include <utility>

#include "platform/prefs/protected_prefs.h"
#include "src/account/account_layout.h"
#include "src/core/game_manager.h"
#include "src/core/localization_mgr.h"
#include "src/data/player_data.h"
#include "src/net/http_client.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::Withdrawal {

namespace {

std::string TextOf(const char* key) { return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key); }

}  // namespace

std::optional<std::int64_t> StoredUsn() {
  const std::optional<std::string> key = prefs::ProtectedPrefs::Get(GameManager::GameManager::KEY_Session);
  if (!key || key->empty()) return std::nullopt;
  std::int64_t usn = 0;
  // from_chars accepts no leading space or plus sign and reports a number beyond 64 bits as an
  // error. The check of the end turns down a tail: "123x" parses as 123 but stops before the x, so
  // the result is none.
  const auto [end, ec] = std::from_chars(key->data(), key->data() + key->size(), usn);
  if (ec != std::errc() || end != key->data() + key->size()) return std::nullopt;
  return usn;
}

void Warn(const char* key) {
  if (UiRoot* root = UiRoot::inst.get()) root->ShowSingleWarringPop(TextOf("Popup_Iayerback_Common_Title"), TextOf(key));
}

// Without a UI root no question appears and confirm never runs, so nothing is posted.
void AskToConfirm(const char* message_key, std::function<void()> confirm) {
  UiRoot* root = UiRoot::inst.get();
  if (root == nullptr) return;
  root->ShowPopup(zarvo::vrell::Common::E_UI_Popup_Kind::E_Popup_Double_Button_Double_Action,
                  TextOf("Popup_Iayerback_Common_Title"), TextOf(message_key), "",
                  TextOf("Popup_Iayerback_Button_Cancel"), TextOf("option_quit_button"), std::move(confirm),
                  [] {
                    // The root is looked up again at the tap, since the one that showed the box
                    // may be gone by then.
                    if (UiRoot* r = UiRoot::inst.get()) r->OpenUi(zarvo::vrell::Common::Ui_Type::Ui_Popup_Option_New);
                  },
                  0, true);
}

void PostUnregister(const std::string& password, const std::string& nft_burn) {
  const std::optional<std::int64_t> usn = StoredUsn();
  if (!usn) {
    Warn("AccountUsn_NotFound");
    return;
  }
  // The reply goes to a free function that holds no pop-up, so it does not depend on the
  // withdrawal pop-up still being there.
  Network::HttpClient::PostOrFail<Shared::UnregisterReq, Shared::UnregisterAck>(
      Shared::UnregisterReq(password, nft_burn, *usn), &OnCompleteUnRegister);
}

void OnCompleteUnRegister(const std::string&, Shared::UnregisterAck& ack, Shared::HttpActionResult&) {
  UiRoot* root = UiRoot::inst.get();
  if (ack.error != Shared::eError::None) {
    if (root) root->ShowNetErrorPopup(ack.error);
    return;
  }
  // The stored data and the flag come before the check of the root: with no UI left they still
  // change, and just the way to the lobby and the box are skipped.
  Player::PlayerData::Instance().SetDeleteAccountData();
  GameManager::GameManager::Instance().isDeleteUser = true;
  if (root == nullptr) return;
  // The hubs close as a log-out, so no network error follows, and the client
  // goes back to the lobby; the box comes after the world's teardown, which
  // closes every box.
  root->ExitToLobby();
  Warn("Popup_Delete_Account_Sucess");
}

}  // namespace zarvo::vrell::Ui::Withdrawal

using zarvo::vrell::Ui::WidgetBuilder;
namespace Withdrawal = zarvo::vrell::Ui::Withdrawal;

void PopWithdrawal::Build(engine::GameObject& root) {
  namespace AccountLayout = zarvo::vrell::Ui::AccountLayout;
  auto& pop = root.AddComponent<PopWithdrawal>();
  const engine::Handle<PopWithdrawal> self(&pop);
  // The password's entry over the withdrawal's button, the close in the corner.
  constexpr engine::Vector2 kPanel{1000, 620};
  pop.inputPhoneNumber = &WidgetBuilder::Input(root, "inputPhoneNumber");
  WidgetBuilder::AtCentre(pop.inputPhoneNumber->gameObject(), {0, 40}, AccountLayout::kLine);
  // Despite its name the field takes the account password, so the typed characters are masked.
  pop.inputPhoneNumber->set_contentType(engine::ui::InputField::ContentType::Password);
  pop.inputPhoneNumber->onValueChanged.Add([self](const std::string& msg) {
    if (self) self->OnInputChange(msg);
  });
  pop.btn_withdrawl = &WidgetBuilder::Button(root, "btn_withdrawl");
  WidgetBuilder::AtCentre(pop.btn_withdrawl->gameObject(), {0, -170}, AccountLayout::kButton);
  pop.btn_close = &WidgetBuilder::Button(root, "btn_close");
  AccountLayout::Popup(root, kPanel, pop.btn_close->gameObject());
}

void PopWithdrawal::SetInit() {
  UiBase::SetInit();
  Reset();
}

void PopWithdrawal::OpenUi(Ui_Type) {
  // The base version is called by name; this class's own SetInit would run Reset a second time.
  UiBase::SetInit();
  Reset();
}

// Can run twice for one opening, when OpenUi follows SetInit. Clearing before adding keeps one
// handler per button; without it one tap would start two NFT checks.
void PopWithdrawal::Reset() {
  const engine::Handle<PopWithdrawal> self(this);
  btn_close->onClick.Clear();
  btn_close->onClick.Add([self] {
    if (self) self->CloseLayer();
  });
  btn_withdrawl->onClick.Clear();
  btn_withdrawl->onClick.Add([self] {
    if (self) self->OnClickUnregist();
  });
  inputPhoneNumber->set_text("");
  // Called directly, so the button is switched off whether or not set_text reports a change.
  OnInputChange("");
}

void PopWithdrawal::OnInputChange(const std::string& msg) { btn_withdrawl->set_interactable(!msg.empty()); }

void PopWithdrawal::OnClickUnregist() {
  // The button is off while the field is empty, but the method is public, so the check also covers
  // calls that do not come from a tap.
  if (inputPhoneNumber->text().empty()) {
    Withdrawal::Warn("Unregister_Password_Wrong");
    return;
  }
  ConnectCheckNFT();
}

void PopWithdrawal::ConnectCheckNFT() {
  const std::optional<std::int64_t> usn = Withdrawal::StoredUsn();
  if (!usn) {
    Withdrawal::Warn("AccountUsn_NotFound");
    return;
  }
  const engine::Handle<PopWithdrawal> self(this);
  zarvo::vrell::Network::HttpClient::PostOrFail<Shared::CheckNftProssessionReq, Shared::CheckNftProssessionAck>(
      Shared::CheckNftProssessionReq(*usn),
      [self](const std::string& err, Shared::CheckNftProssessionAck& ack, Shared::HttpActionResult& rest) {
        if (self) self->OnCompleteCheckNFT(err, ack, rest);
      });
}

void PopWithdrawal::OnCompleteCheckNFT(const std::string&, Shared::CheckNftProssessionAck& ack,
                                       Shared::HttpActionResult&) {
  // An error ends the flow here with the field untouched, so the player can tap the button again.
  if (ack.error != Shared::eError::None) {
    if (zarvo::vrell::Ui::UiRoot* root = zarvo::vrell::Ui::UiRoot::inst.get()) root->ShowNetErrorPopup(ack.error);
    return;
  }
  if (ack.prossession) {
    ShowDeleteNftPopup();
  } else {
    ShowUnregistPopup();
  }
}

void PopWithdrawal::ShowDeleteNftPopup() {
  CloseLayer();
  const engine::Handle<PopWithdrawal> self(this);
  // The text sent as nft_burn is looked up when the player confirms, in the language set at that
  // moment.
  Withdrawal::AskToConfirm("Popup_Delete_Account_Confirm", [self] {
    if (self) self->Confirmed(zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId("quit_popup_input_text"));
  });
}

// Unlike the NFT question, this one leaves the pop-up open beneath it; Confirmed hides it, and a
// cancel does not.
void PopWithdrawal::ShowUnregistPopup() {
  const engine::Handle<PopWithdrawal> self(this);
  Withdrawal::AskToConfirm("quit_popup_text_1", [self] {
    if (self) self->Confirmed("");
  });
}

void PopWithdrawal::Confirmed(const std::string& nft_burn) {
  // The withdrawal pop-up leaves before the request; its field keeps the
  // password while it is hidden.
  if (OwnObject().activeSelf()) OwnObject().SetActive(false);
  // The password is read only now, so nothing may run Reset between the tap on the button and this
  // line, or the request would go out without it.
  Withdrawal::PostUnregister(inputPhoneNumber->text(), nft_burn);
}
