// The identity card in the assembled client against the devserver: a
// resident asks for the card's NFT, sees the keyword and hears of the issue;
// an account, holder of an NFT or not, is withdrawn and the client is back
// in the lobby with nothing of the account kept.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "devserver/id_card_answers.h"
#include "platform/prefs/player_prefs.h"
#include "platform/prefs/protected_prefs.h"
#include "src/account/pop_withdrawal.h"
#include "src/core/game_manager.h"
#include "src/data/player_data.h"
#include "src/economy/ui_nft_publish_complete.h"
#include "src/ui/toast_layer.h"
#include "tests/app/client_fixture.h"

namespace zarvo::vrell {
namespace {

using Common::Ui_Type;
using Player::PlayerData;
using Root = GameManager::GameManager;

constexpr const char* kHud = "uiParentTop/UI_Main_Hud_New";
constexpr const char* kSetting = "uiParentPopup/Pop_Option";
constexpr const char* kRequest = "uiParentTop/UI_NFT_Publish_Request/_btn_Request";
constexpr const char* kBox = "uiParentPopup/Ui_PopupLayerBack";

// The toast's line.
std::string TextOfChild(const engine::Component& toast) {
  const engine::Transform* line = toast.transform().Find("objBack/txtMessage");
  return line ? line->gameObject().GetComponent<engine::ui::Text>()->text() : std::string("?");
}

class IdCardRoadTest : public testing::ClientRoadTest {
 protected:
  // Signed in on the page; `card`: a resident, whose card the world login brings.
  bool ReachWorldAs(bool card) {
    if (!ReachLobby() || !SignInOnPage()) return false;
    const auto account = server().accounts.AccountById(kId);
    if (!account) return false;
    usn = account->usn;
    if (card) server().id_cards.Grant(usn);
    return ReachWorld() && WorldLoadEnded() && PutTheGreetingAway();
  }
  static std::string ToastText() {
    auto* toast = Ui::UiRoot::inst->UiGet(Ui_Type::Ui_Toast);
    return toast && toast->gameObject().activeInHierarchy() ? TextOfChild(*toast) : std::string();
  }
  // A part of the profile pop-up, which the HUD's portrait opens.
  static std::string ProfileAt(const std::string& part) {
    const auto* pop = Ui::UiRoot::inst->UiGet(Ui_Type::Ui_Pop_MyInfo);
    return (pop ? pop->transform().Path() : std::string("UI_MyInfo")) + "/" + part;
  }
  // Asks for the card's NFT on the request screen the profile's NFT button opens.
  bool RequestNft() {
    if (!Tap(std::string(kHud) + "/Game_Hud_Profile/Img_Thumb") || !Tap(ProfileAt("btnNFTGet")) || !Tap(kRequest)) {
      return false;
    }
    return RunUntil([] { return Ui::UiRoot::inst->UiIsOpen(Ui_Type::Ui_NFTPublishComplete); });
  }

  void WithdrawAndCheck(bool holder);

  std::int64_t usn = 0;
};

TEST_F(IdCardRoadTest, AResidentRequestsTheCardsNftSeesTheKeywordAndHearsOfTheIssue) {
  ASSERT_TRUE(ReachWorldAs(true));
  PlayerData& player = PlayerData::Instance();
  ASSERT_TRUE(player._myIDCard.has_value()) << "the world login brought the card";
  EXPECT_EQ(player.IsMyGroundOwnSelect(), !player._tonw_Data.has_value());
  ASSERT_TRUE(RequestNft());
  EXPECT_FALSE(Ui::UiRoot::inst->UiIsOpen(Ui_Type::Ui_NFTPublishRequest));
  auto* complete = Ui::UiRoot::inst->UiGet<Ui::Common::UINFTPublishComplete>(Ui_Type::Ui_NFTPublishComplete);
  ASSERT_NE(complete, nullptr);
  EXPECT_EQ(complete->_txt_Keyword->text(), devserver::IdCardAnswers::KeywordOf(usn));
  EXPECT_EQ(complete->_txt_Nick->text(), player.nick);
  EXPECT_EQ(player.IDCardKeyWorld, devserver::IdCardAnswers::KeywordOf(usn));
  EXPECT_EQ(player._myIDCard->nft_state, "01");

  // The profile behind keeps the button it opened with: a second request
  // from it is the server's to refuse, and nothing changes.
  ASSERT_TRUE(Tap(complete->transform().Path() + "/btn_Close"));
  ASSERT_TRUE(Tap(ProfileAt("btnNFTGet")));
  ASSERT_TRUE(Tap(kRequest));
  ASSERT_TRUE(RunUntil([] { return !OpenBoxText().empty(); }));
  EXPECT_NE(OpenBoxText().find("10128"), std::string::npos) << OpenBoxText();
  EXPECT_EQ(player._myIDCard->nft_state, "01");
  ASSERT_TRUE(Tap(std::string(kBox) + "/btnSingle"));

  // The mint ends: the world hub tells the player.
  ASSERT_TRUE(server().id_cards.Issue(usn));
  ASSERT_TRUE(RunUntil([&] { return player._myIDCard->nft_state == "03"; }));
  EXPECT_EQ(ToastText(), Text("Toastmessage_NFT_complete"));
}

// Withdraws the account through the pop-up, as the settings open it, and
// checks the client ends in the lobby with nothing of the account kept.
void IdCardRoadTest::WithdrawAndCheck(bool holder) {
  ASSERT_TRUE(ReachWorldAs(holder));
  if (holder) {
    ASSERT_TRUE(RequestNft());
    ASSERT_TRUE(Tap(Ui::UiRoot::inst->UiGet(Ui_Type::Ui_NFTPublishComplete)->transform().Path() + "/btn_Close"));
    ASSERT_TRUE(Tap(ProfileAt("btn_Close")));
  }
  prefs::PlayerPrefs::SetString(PlayerData::KEY_ID, kId);
  prefs::ProtectedPrefs::Set(PlayerData::KEY_PW, kPw);
  ASSERT_FALSE(Stored(Root::KEY_Session).empty());

  // The settings' withdrawal, the password typed into its field.
  ASSERT_TRUE(Tap(std::string(kHud) + "/btn_Setting"));
  ASSERT_TRUE(Tap(std::string(kSetting) + "/obj_Option/btn_Withdrawal"));
  auto* pop = Ui::UiRoot::inst->UiGet<PopWithdrawal>(Ui_Type::Ui_Pop_UnRegister);
  ASSERT_TRUE(pop != nullptr && pop->gameObject().activeInHierarchy());
  ASSERT_TRUE(Tap(pop->transform().Path() + "/" + pop->inputPhoneNumber->gameObject().name()));
  pop->inputPhoneNumber->TypeText(kPw);
  ASSERT_TRUE(Tap("uiParentPopup/Pop_Withdrawal/btn_withdrawl"));
  ASSERT_TRUE(RunUntil([] { return Shown(std::string(kBox) + "/btnDoubleOk"); }));
  EXPECT_EQ(OpenBoxText(), Text(holder ? "Popup_Delete_Account_Confirm" : "quit_popup_text_1"));
  ASSERT_TRUE(Tap(std::string(kBox) + "/btnDoubleOk"));

  ASSERT_TRUE(RunUntil([] { return states().game_state == GameManager::STATE_LOBBY; }));
  ASSERT_TRUE(RunUntil([] { return OpenBoxText() == Text("Popup_Delete_Account_Sucess"); })) << OpenBoxText();
  EXPECT_FALSE(server().accounts.AccountById(kId).has_value()) << "the account is gone";
  EXPECT_FALSE(server().id_cards.CardOf(usn).has_value());
  for (const char* key : {Root::KEY_Session, Root::KEY_Session_access_token, Root::KEY_Session_refresh_access_token,
                          PlayerData::KEY_PW, PlayerData::KEY_LOGIN}) {
    EXPECT_FALSE(prefs::ProtectedPrefs::Has(key)) << key;
  }
  for (const char* key : {PlayerData::KEY_ID, PlayerData::KEY_PW, PlayerData::VQHalwyn_KEY}) {
    EXPECT_FALSE(prefs::PlayerPrefs::HasKey(key)) << key;
  }
  EXPECT_FALSE(PlayerData::Instance().IsLoginOn);
  EXPECT_TRUE(RunUntil([&] { return server().world.Connections().empty(); })) << "the hubs were closed";
}

TEST_F(IdCardRoadTest, AWithdrawalWithoutAnNftEndsInTheLobbyWithNothingOfTheAccountKept) { WithdrawAndCheck(false); }

TEST_F(IdCardRoadTest, AWithdrawalOfAnNftHolderEndsInTheLobbyWithNothingOfTheAccountKept) { WithdrawAndCheck(true); }

}  // namespace
}  // namespace zarvo::vrell
