// The withdrawal pop-ups against the devserver: the password and user-number
// checks before anything is sent, the NFT check choosing the confirmation,
// what the withdrawal carries, and a refusal leaving the account as it was.
#include <gtest/gtest.h>

#include <string>

#include "platform/prefs/protected_prefs.h"
#include "platform/ui/input_field.h"
#include "src/account/pop_nft_delete.h"
#include "src/account/pop_withdrawal.h"
#include "src/core/game_manager.h"
#include "src/data/player_data.h"
#include "src/net/http_client.h"
#include "src/net/network_info.h"
#include "tests/account/account_test.h"

namespace {

using zarvo::vrell::Common::Ui_Type;
using zarvo::vrell::Player::PlayerData;
using Root = zarvo::vrell::GameManager::GameManager;

constexpr const char* kId = "01055556666";
constexpr const char* kPassword = "withdraw-me1";
// Path of the shared message box. Answer and its wait append a button name, so a renamed node in
// the layout shows up there as a timeout.
constexpr const char* kBox = "uiParentPopup/Ui_PopupLayerBack";

// Each test starts logged in, with the pop-up open and one NFT check already on the server's
// record. Tests that count requests have to allow for that one.
class PopWithdrawalTest : public account_test::AccountTest {
 protected:
  PopWithdrawalTest() {
    LoadBundleNamed("withdrawal_test", {"Pop_Withdrawal", "Pop_NftDelete"});
    SetText("Popup_Iayerback_Common_Title", "Notice");
    SetText("Unregister_Password_Wrong", "Type the password");
    SetText("AccountUsn_NotFound", "No account");
    SetText("Popup_Delete_Account_Confirm", "NFTs burn too. Withdraw?");
    SetText("quit_popup_text_1", "Withdraw?");
    SetText("quit_popup_input_text", "I agree");
    SetText("Toastmessage_quit_wrong", "Wrong phrase");
    SetErrorText("Unregister_Password_Wrong", "Wrong password");
    SetErrorText("Popup_Common_Title", "Notice");
    const auto session = server.accounts.Login(kId, kPassword);
    usn = session->usn;
    auto& network = zarvo::vrell::Network::NetworkInfo::Instance();
    // The same number is kept in two places. The network copy is the key the server checks a
    // request against, while the stored copy under KEY_Session is what the pop-up reads through
    // StoredUsn. A test can spoil one without touching the other.
    network.session_key = std::to_string(usn);
    network.session_access_token = session->access_token;
    prefs::ProtectedPrefs::Set(Root::KEY_Session, std::to_string(usn));
    // The road's first request of a run goes out without a session, as the
    // client's connect info does; this one takes that place.
    bool answered = false;
    // This request stays on record, which is why later counts expect one post when nothing was
    // sent and two NFT checks after a withdrawal. The handler writes to a local by reference, so
    // the constructor has to wait for the reply before it returns.
    zarvo::vrell::Network::HttpClient::client->Post<Shared::CheckNftProssessionReq, Shared::CheckNftProssessionAck>(
        Shared::CheckNftProssessionReq(usn),
        [&answered](const std::string&, Shared::CheckNftProssessionAck&, Shared::HttpActionResult&) {
          answered = true;
        });
    EXPECT_TRUE(RunUntil([&] { return answered; }));
    pop = root->GetOpenUi<PopWithdrawal>(Ui_Type::Ui_Pop_UnRegister);
    pop->OpenUi(Ui_Type::Ui_Pop_UnRegister);
  }

  // Goes through set_text rather than a stored value, because the change of text is also what
  // switches the withdraw button on and off.
  void Type(const std::string& text) { pop->inputPhoneNumber->set_text(text); }
  bool Withdraw() { return Click("uiParentPopup/Pop_Withdrawal/btn_withdrawl"); }
  // Waits for the two-button question and answers it.
  bool Answer(bool confirm) {
    // The question appears only after the server has answered the NFT check, so the box is waited
    // for and not expected at once. Waiting for the OK button serves both answers, since the two
    // buttons belong to the same box.
    if (!RunUntil([] { return Shown(std::string(kBox) + "/btnDoubleOk"); })) return false;
    return Click(std::string(kBox) + (confirm ? "/btnDoubleOk" : "/btnDoubleCancel"));
  }

  std::int64_t usn = 0;
  PopWithdrawal* pop = nullptr;
};

TEST_F(PopWithdrawalTest, TheButtonIsUsableOnlyWithAPasswordAndAnEmptyOneSendsNothing) {
  ASSERT_NE(pop, nullptr);
  EXPECT_FALSE(pop->btn_withdrawl->interactable()) << "an opening starts empty";
  Type("x");
  EXPECT_TRUE(pop->btn_withdrawl->interactable());
  Type("");
  EXPECT_FALSE(pop->btn_withdrawl->interactable()) << "cleared again";
  // Called directly because the button is disabled at this point. This reaches the handler's own
  // check for an empty password, which has to hold without the button's help.
  pop->OnClickUnregist();
  EXPECT_EQ(ShownBox(), "Notice: Type the password");
  // The count is read only after settling, so that a request still under way would be seen.
  Settle();
  EXPECT_EQ(server.login.Posts().size(), 1u) << "only the fixture's own";
}

TEST_F(PopWithdrawalTest, ASessionKeyThatIsNoNumberIsRefusedBeforeAnythingIsSent) {
  // Three ways to be no number: nothing at all, digits followed by letters, and twenty nines,
  // which is more than a signed 64-bit integer can hold (its maximum has 19 digits). The middle
  // one shows that reading just the leading 12 is not accepted.
  for (const char* key : {"", "12ab", "99999999999999999999"}) {
    SCOPED_TRACE(key);
    prefs::ProtectedPrefs::Set(Root::KEY_Session, key);
    EXPECT_FALSE(zarvo::vrell::Ui::Withdrawal::StoredUsn().has_value());
    Type(kPassword);
    ASSERT_TRUE(Withdraw());
    EXPECT_EQ(ShownBox(), "Notice: No account");
    // Takes the notice down, so that the next key cannot pass on the box left by the one before.
    root->UiAllClosePop();
  }
  Settle();
  EXPECT_EQ(server.login.Posts().size(), 1u) << "only the fixture's own";
}

TEST_F(PopWithdrawalTest, ANonHolderConfirmsOverThePopUpAndSendsAnEmptyPhrase) {
  Type(kPassword);
  ASSERT_TRUE(Withdraw());
  // A non-holder gets the plain question; the text that mentions NFTs is kept for holders.
  ASSERT_TRUE(RunUntil([] { return ShownBox() == "Notice: Withdraw?"; })) << ShownBox();
  EXPECT_TRUE(pop->gameObject().activeSelf()) << "stays under the question";
  ASSERT_TRUE(Answer(true));
  ASSERT_TRUE(RunUntil([&] { return !Received<Shared::UnregisterReq>("Account/Unregister").empty(); }));
  const auto sent = Received<Shared::UnregisterReq>("Account/Unregister")[0];
  EXPECT_EQ(sent.password, kPassword);
  EXPECT_EQ(sent.nft_burn, std::optional<std::string>("")) << "empty, not nil";
  EXPECT_EQ(sent.usn, usn);
  const auto checked = Received<Shared::CheckNftProssessionReq>("Nft/CheckNftProssession");
  // One check is the fixture's and one was made by this withdrawal, so the last entry is the one
  // to look at.
  ASSERT_EQ(checked.size(), 2u);
  EXPECT_EQ(checked.back().usn, usn);
  EXPECT_FALSE(pop->gameObject().activeSelf());
  // Waited for separately: the request being received does not yet mean that the account has been
  // removed.
  ASSERT_TRUE(RunUntil([&] { return !server.accounts.AccountById(kId).has_value(); }));
}

TEST_F(PopWithdrawalTest, AHolderSeesThePopUpCloseFirstAndCancellingLeadsToTheOptions) {
  server.id_cards.Grant(usn);
  // The card's NFT was requested: the account holds one.
  Shared::Nft_IDCard_MakeReq make;
  make.usn = usn;
  // No reply handler is passed, because the wait that follows watches the server's own record of
  // who holds an NFT.
  zarvo::vrell::Network::HttpClient::client->Post<Shared::Nft_IDCard_MakeReq, Shared::Nft_IDCard_MakeAck>(
      make, nullptr);
  ASSERT_TRUE(RunUntil([&] { return server.id_cards.HoldsNft(usn); }));

  Type(kPassword);
  ASSERT_TRUE(Withdraw());
  ASSERT_TRUE(RunUntil([] { return ShownBox() == "Notice: NFTs burn too. Withdraw?"; })) << ShownBox();
  EXPECT_FALSE(pop->gameObject().activeSelf()) << "the withdrawal pop-up closed before the question";
  ASSERT_TRUE(Answer(false));
  EXPECT_TRUE(root->UiIsOpen(Ui_Type::Ui_Popup_Option_New)) << root->UiOpenError();
  EXPECT_FALSE(pop->gameObject().activeSelf()) << "not back to the withdrawal";
  // An empty list proves something only once pending work has had time to run.
  Settle();
  EXPECT_TRUE(Received<Shared::UnregisterReq>("Account/Unregister").empty());
}

TEST_F(PopWithdrawalTest, AHolderSendsThePhraseAndAWrongPasswordIsTheServersToCatch) {
  server.id_cards.Grant(usn);
  Shared::Nft_IDCard_MakeReq make;
  make.usn = usn;
  zarvo::vrell::Network::HttpClient::client->Post<Shared::Nft_IDCard_MakeReq, Shared::Nft_IDCard_MakeAck>(
      make, nullptr);
  ASSERT_TRUE(RunUntil([&] { return server.id_cards.HoldsNft(usn); }));
  // A stand-alone value that matches neither the real password nor the typed one, so the last
  // check can tell whether the refusal cleared or replaced it.
  prefs::ProtectedPrefs::Set(PlayerData::KEY_PW, "remembered");

  Type("not-the-password");
  ASSERT_TRUE(Withdraw());
  ASSERT_TRUE(Answer(true));
  // Searches the box instead of comparing all of it, so the check rests on the error text alone.
  ASSERT_TRUE(RunUntil([] { return ShownBox().find("Wrong password") != std::string::npos; })) << ShownBox();
  const auto sent = Received<Shared::UnregisterReq>("Account/Unregister");
  ASSERT_EQ(sent.size(), 1u);
  // Nobody typed the phrase in this test. It is the text stored under quit_popup_input_text, which
  // the pop-up fills in for a holder.
  EXPECT_EQ(sent[0].nft_burn, "I agree");
  EXPECT_EQ(sent[0].password, "not-the-password") << "kept while the pop-up was closed";
  EXPECT_TRUE(server.accounts.AccountById(kId).has_value()) << "the account stays";
  EXPECT_EQ(prefs::ProtectedPrefs::Get(Root::KEY_Session), std::to_string(usn)) << "and so does the login";
  EXPECT_EQ(prefs::ProtectedPrefs::Get(PlayerData::KEY_PW), "remembered");
}

TEST_F(PopWithdrawalTest, TheServerAnswersOnlyForTheSessionsOwnNumber) {
  auto& network = zarvo::vrell::Network::NetworkInfo::Instance();
  const std::string access = network.session_access_token;
  // The key is what the client claims to be and asked is the number inside the request; the server
  // has to find that the two agree.
  struct Case {
    const char* name;
    std::string key;
    std::int64_t asked;
    Shared::eError error;
  };
  // The second case asks for the right number with a bad key, the third keeps the good key and
  // asks for usn + 1. Both get the same error, so the answer does not tell which half was wrong.
  const Case cases[] = {
      {"own", std::to_string(usn), usn, Shared::eError::None},
      {"not a number", "12ab", usn, Shared::eError::AccountUsn_NotFound},
      {"another player's number", std::to_string(usn), usn + 1, Shared::eError::AccountUsn_NotFound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    network.session_key = c.key;
    // Put back for every case, so that the key and the asked number are the only things that
    // differ, whatever the previous reply did to the token.
    network.session_access_token = access;
    // Optional, so that no reply yet stays distinct from a reply whose error is None.
    std::optional<Shared::eError> error;
    zarvo::vrell::Network::HttpClient::client->Post<Shared::CheckNftProssessionReq, Shared::CheckNftProssessionAck>(
        Shared::CheckNftProssessionReq(c.asked),
        [&error](const std::string&, Shared::CheckNftProssessionAck& ack, Shared::HttpActionResult&) {
          error = ack.error;
        });
    ASSERT_TRUE(RunUntil([&] { return error.has_value(); }));
    EXPECT_EQ(*error, c.error);
  }
}

TEST_F(PopWithdrawalTest, TheNftFormWantsThePhraseExactly) {
  auto* form = root->GetOpenUi<zarvo::vrell::Ui::PopNftDelete>(Ui_Type::UI_Pop_DeleteNFT);
  ASSERT_NE(form, nullptr) << root->UiOpenError();
  // Wrong case, a trailing space and an empty field: the comparison neither folds case nor trims.
  // The field is emptied after each refusal, so the player has to type the phrase again.
  for (const char* typed : {"i agree", "I agree ", ""}) {
    SCOPED_TRACE(typed);
    form->inputField->set_text(typed);
    form->OnClickDeleteNft();
    EXPECT_EQ(ShownBox(), "Notice: Wrong phrase");
    EXPECT_EQ(form->inputField->text(), "");
    root->UiAllClosePop();
  }
  // This form is given no password of its own. The request takes it from the web login data, so
  // that has to be filled before the click.
  PlayerData::Instance().webLoginData.pw = kPassword;
  form->inputField->set_text("I agree");
  form->OnClickDeleteNft();
  ASSERT_TRUE(Answer(true));
  ASSERT_TRUE(RunUntil([&] { return !Received<Shared::UnregisterReq>("Account/Unregister").empty(); }));
  const auto sent = Received<Shared::UnregisterReq>("Account/Unregister")[0];
  EXPECT_EQ(sent.nft_burn, "I agree");
  EXPECT_EQ(sent.password, kPassword);
}

}  // namespace
