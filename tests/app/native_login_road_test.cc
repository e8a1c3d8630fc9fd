// The assembled client on the native account roads, against the local
// servers and their default script: the development title's start control
// into LOGIN, the sign-in with phone and password, the sign-up, the password
// reset of both kinds of account and the integration account's first login.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "devserver/dev_server.h"
#include "platform/engine/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "platform/prefs/protected_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "src/core/game_manager.h"
#include "src/core/game_state_mgr.h"
#include "src/data/game_datas.h"
#include "src/data/game_set_mgr.h"
#include "src/data/player_data.h"
#include "src/login/game_state_login.h"
#include "src/login/title_ui.h"
#include "src/login/title_you_tube_controller.h"
#include "src/login/ui_login_certify_base.h"
#include "src/login/ui_login_mgr.h"
#include "src/login/ui_login_pw_reset_phone_certify.h"
#include "src/login/ui_login_zub_pw_setting.h"
#include "src/net/http_client.h"
#include "src/net/messages/session_messages.h"
#include "src/net/network_info.h"
#include "src/net/protocol_serializer.h"
#include "src/ui/widget_builder.h"
#include "tests/app/client_fixture.h"

namespace zarvo::vrell {
namespace {

using GameManager::UiLoginType;
using Shared::eLoginState;

constexpr const char* kScreens = "objStateLogin/UiLoginMgr/";
constexpr const char* kPhone = "01099990001";
constexpr const char* kPassword = "abc12345";
constexpr const char* kNewPassword = "new4pass!";

class NativeLoginRoadTest : public testing::ClientRoadTest {
 protected:
  static GameManager::GameStateLogin* login() {
    return dynamic_cast<GameManager::GameStateLogin*>(states().GetState(GameManager::STATE_LOGIN));
  }
  static GameManager::UiLoginMgr& mgr() { return *login()->_uiLoginMgr; }
  static UiLoginType ShownScreen() { return mgr().ShownType(); }
  static std::string Path(const std::string& screen, const std::string& control) {
    return std::string(kScreens) + screen + "/" + control;
  }
  static void Type(const std::string& screen, const std::string& input, const std::string& text) {
    engine::GameObject* object = engine::GameObject::Find(Path(screen, input));
    ASSERT_NE(object, nullptr) << screen << "/" << input;
    object->GetComponent<engine::ui::InputField>()->set_text(text);
  }
  static std::string Typed(const std::string& screen, const std::string& input) {
    return engine::GameObject::Find(Path(screen, input))->GetComponent<engine::ui::InputField>()->text();
  }
  static bool Press(const std::string& screen, const std::string& button) { return Tap(Path(screen, button)); }
  bool RunUntilShown(UiLoginType type) { return RunUntil([&] { return ShownScreen() == type; }); }

  // A development build, as a developer runs it: the title re-entered shows
  // the server panel and the start control, whose road (connect info, the
  // bundles already on the device) ends in LOGIN on the sign-in title screen.
  bool ReachNativeLogin() {
    if (!ReachLobby() || !PressDevelopmentStart()) return false;
    return RunUntil([&] {
      return states().game_state == GameManager::STATE_LOGIN && ShownScreen() == UiLoginType::UiLoginType_Title;
    });
  }
  // From the sign-in title screen to the login screen with these credentials typed.
  bool TypeCredentials(const std::string& id, const std::string& pw) {
    // The player waits for the loading cover of the last request to go.
    if (!RunUntil([] { return !app::road::LoadingCoverUp(); })) return false;
    if (!Press("UiLoginTitle", "btnTouch") || ShownScreen() != UiLoginType::UiLoginType_Base) return false;
    Type("UiLoginBase", "_inputID", id);
    Type("UiLoginBase", "_inputPW", pw);
    return true;
  }
  // A code is asked for on the phone screen and confirmed on the code
  // screen, once wrongly first when `wrongFirst`.
  bool Certify(const std::string& phoneScreen, const std::string& codeScreen, UiLoginType codeType, bool wrongFirst) {
    Type(phoneScreen, "_inputPhoneNumber", kPhone);
    if (!Press(phoneScreen, "_btnConfirmPhoneNumber") || !RunUntilShown(codeType)) return false;
    if (!CloseBoxes()) return false;  // the notices of the code sent
    if (wrongFirst) {
      const std::size_t before = Posts("PlatformOAuth/AuthSMSNumber");
      Type(codeScreen, "_inputCertifyNum", "000000");
      if (!Press(codeScreen, "btnConfirm")) return false;
      if (!RunUntil([&] { return Posts("PlatformOAuth/AuthSMSNumber") == before + 1 && OpenBoxText() == Text("Popup_WrongNumber"); })) {
        return false;
      }
      if (ShownScreen() != codeType || !CloseBoxes()) return false;
    }
    Type(codeScreen, "_inputCertifyNum", devserver::kDevAuthCode);
    return Press(codeScreen, "btnConfirm");
  }
  // The player reads each open message box and closes it by its button.
  static bool CloseBoxes() {
    for (int open = 0; open < 8 && !OpenBoxText().empty(); ++open) {
      if (!TapInBox("btnSingle")) return false;
    }
    return OpenBoxText().empty();
  }
  static std::string StoredPw() { return prefs::ProtectedPrefs::Get(Player::PlayerData::KEY_PW).value_or(""); }

  // Two taps of the button, as an impatient finger makes them. The loading
  // cover of the request the first sent is shared: the reply of any other
  // request out at the time takes it down, so here it is down before the
  // second tap, which reaches the button again. Only the screen's own
  // refusal keeps its request from going twice. True when both taps reached
  // the button.
  static bool PressTwice(const std::string& screen, const std::string& button) {
    return Press(screen, button) && PressAgain(screen, button);
  }
  // The button tapped again with the loading cover down.
  static bool PressAgain(const std::string& screen, const std::string& button) {
    Ui::UiRoot::inst->CloseLoading();
    return Press(screen, button);
  }
  // The code asked for on the phone screen, resent once the code screen's
  // first 30 s have passed, then confirmed: each button tapped twice, the
  // resend's question confirmed.
  bool CertifyTappingTwice(const std::string& phoneScreen, const std::string& requestButton,
                           const std::string& codeScreen, UiLoginType codeType) {
    if (!PressTwice(phoneScreen, requestButton) || !RunUntilShown(codeType)) return false;
    if (!CloseBoxes()) return false;  // the notice of the first code
    engine_.Tick(static_cast<float>(GameManager::UiLoginCertifyBase::CheckTime) + 1.0f);
    RunFor(1);
    if (!Press(codeScreen, "_btnReissueCertifyNumber") || !TapInBox("btnDoubleOk")) return false;
    if (!PressAgain(codeScreen, "_btnReissueCertifyNumber")) return false;
    if (!RunUntil([&] { return OpenBoxText() == Text("Floating_Sucess_Send_Number"); })) return false;
    if (!CloseBoxes()) return false;
    Type(codeScreen, "_inputCertifyNum", devserver::kDevAuthCode);
    return PressTwice(codeScreen, "btnConfirm");
  }
};

TEST_F(NativeLoginRoadTest, ASignInWithPhoneAndPasswordReachesTheLobbyWithTheSessionStored) {
  ASSERT_TRUE(ReachNativeLogin());
  ASSERT_TRUE(TypeCredentials(kPhone, kPassword));
  ASSERT_TRUE(Press("UiLoginBase", "btnLogin"));
  ASSERT_TRUE(RunUntil([&] { return states().game_state == GameManager::STATE_LOBBY; }));

  const auto account = server().accounts.AccountOf(Stored(GameManager::GameManager::KEY_Session));
  ASSERT_TRUE(account) << "the session of the native sign-in is stored for the lobby";
  EXPECT_EQ(account->id, kPhone);
  EXPECT_FALSE(Stored(GameManager::GameManager::KEY_Session_access_token).empty());
  // The credentials for the next start: the password only in the protected store.
  EXPECT_EQ(prefs::PlayerPrefs::GetString(Player::PlayerData::KEY_ID), kPhone);
  EXPECT_EQ(StoredPw(), kPassword);
  EXPECT_FALSE(prefs::PlayerPrefs::HasKey(Player::PlayerData::KEY_PW));
  // The lobby finds the session and signs in with it by itself.
  ASSERT_TRUE(RunUntil([&] { return Player::PlayerData::Instance().IsLoginOn; }));
  EXPECT_EQ(Player::PlayerData::Instance().webLoginData.id, kPhone);
}

// A sign-in tapped twice goes to the server once.
TEST_F(NativeLoginRoadTest, ASignInTappedTwiceGoesOnce) {
  ASSERT_TRUE(ReachNativeLogin());
  ASSERT_TRUE(TypeCredentials(kPhone, kPassword));
  ASSERT_TRUE(PressTwice("UiLoginBase", "btnLogin"));
  ASSERT_TRUE(RunUntil([&] { return states().game_state == GameManager::STATE_LOBBY; }));
  RunFor(10);
  // The lobby's own sign-in with the stored session is not the screen's.
  std::size_t typed = 0;
  for (const auto& post : server().login.Posts()) {
    if (post.path != "Account/Login") continue;
    const auto req = Shared::ProtocolSerializer::Deserialize<Shared::LoginReq>(std::span(post.body));
    ASSERT_TRUE(req);
    typed += req.value().auto_login ? 0 : 1;
  }
  EXPECT_EQ(typed, 1u);
  EXPECT_EQ(OpenBoxText(), "");
}

// The start control's connect info names the login server; an address of
// another scheme is not taken, even in a development build.
TEST_F(NativeLoginRoadTest, TheStartControlTakesNoLoginServerOfAnotherScheme) {
  ASSERT_TRUE(ReachLobby());
  const auto login = [] {
    const auto& hosts = Network::HttpClient::client->remote_hosts();
    const auto found = hosts.find(Shared::eServer::Login);
    return found == hosts.end() ? std::string() : found->second;
  };
  for (const char* address : {"file:///data/login", "javascript:alert(1)", "login.example.com"}) {
    SCOPED_TRACE(address);
    ASSERT_TRUE(CloseBoxes());
    ScriptConnectInfo([address](Shared::Connect_InfoAck& ack) { ack.server_address = address; });
    ASSERT_TRUE(PressDevelopmentStart());
    ASSERT_TRUE(RunUntil([&] { return OpenBoxText() == Text("Version_Check"); }));
    RunFor(10);
    EXPECT_NE(login(), address) << "the refused address is not taken";
    EXPECT_EQ(states().game_state, GameManager::STATE_TITLE);
  }
}

// A live build sends the session only to hubs it may use: a reply naming a
// plain hub elsewhere ends the sign-in as a failed transfer, nothing kept.
TEST_F(NativeLoginRoadTest, ALiveBuildTakesNoPlainHubTheReplyNames) {
  ASSERT_TRUE(ReachNativeLogin());
  server().login.Script("Account/Login", [&](const devserver::ReceivedPost&) {
    const auto session = server().accounts.Login(kPhone, kPassword);
    Shared::LoginAck ack;
    ack.session_key = std::to_string(session->usn);
    ack.session_access_token = session->access_token;
    ack.world_addr = Shared::ServerAddress{.ip = "http://world.example/game_hub", .port = 0};
    ack.chat_addr = Shared::ServerAddress{.ip = "wss://chat.example/game_hub", .port = 0};
    return devserver::PostAnswer::Of(std::move(ack));
  });
  ASSERT_TRUE(TypeCredentials(kPhone, kPassword));
  Data::GameSetMgr::Instance()->SetServerType(Data::GameSetMgr::ServerType::ServerType_Release);
  ASSERT_TRUE(Data::GameSetMgr::Instance()->IsGameLive());
  const std::size_t logins = Posts("Account/Login");
  ASSERT_TRUE(Press("UiLoginBase", "btnLogin"));
  ASSERT_TRUE(RunUntil([&] { return Posts("Account/Login") == logins + 1; })) << "the reply came from the server";
  ASSERT_TRUE(RunUntil([&] { return OpenBoxText() == Text("Version_Check"); }));
  RunFor(10);
  EXPECT_EQ(states().game_state, GameManager::STATE_LOGIN);
  EXPECT_EQ(ShownScreen(), UiLoginType::UiLoginType_Title);
  EXPECT_NE(Network::NetworkInfo::Instance().GetGameURL(), "http://world.example/game_hub");
  EXPECT_TRUE(Stored(GameManager::GameManager::KEY_Session).empty()) << "no session is kept";
}

TEST_F(NativeLoginRoadTest, ARefusedSignInShowsTheErrorAndTheTitleScreenAgain) {
  server().accounts.Login(kPhone, kPassword);
  ASSERT_TRUE(ReachNativeLogin());
  ASSERT_TRUE(TypeCredentials(kPhone, "wrong-pw-1"));
  ASSERT_TRUE(Press("UiLoginBase", "btnLogin"));
  ASSERT_TRUE(RunUntilShown(UiLoginType::UiLoginType_Title));
  EXPECT_EQ(states().game_state, GameManager::STATE_LOGIN);
  EXPECT_NE(OpenBoxText().find(std::to_string(static_cast<int>(Shared::eError::Login_Invalid_Pw))), std::string::npos)
      << OpenBoxText();
  EXPECT_TRUE(prefs::PlayerPrefs::GetString(Player::PlayerData::KEY_ID).empty());
  EXPECT_TRUE(StoredPw().empty());
}

// Where a successful sign-in leads by the reply's login state.
TEST_F(NativeLoginRoadTest, TheLoginStateOfTheReplyChoosesTheNextScreen) {
  struct Case {
    eLoginState state;
    UiLoginType screen;  // none: the lobby
    eLoginState kept;    // the player's login state afterwards
  };
  const std::vector<Case> cases = {
      {eLoginState::None, UiLoginType::none, eLoginState::None},
      {eLoginState::Intergration_Login_Email_Complete, UiLoginType::none, eLoginState::Intergration_Login_Email_Complete},
      {eLoginState::Intergration_Login_Email_ReCerti, UiLoginType::none, eLoginState::Intergration_Login_Email_ReCerti},
      {eLoginState::Intergration_Login_SMS_NewPass_First, UiLoginType::UILoginType_Zub_Phone, eLoginState::None},
      {eLoginState::Intergration_Login_SMS_NewPass_Have, UiLoginType::UILoginType_Zub_Phone, eLoginState::None},
      {eLoginState::Intergration_Login_MakeNick, UiLoginType::UILoginType_Zub_Setting_Nick, eLoginState::None},
      {eLoginState::Intergration_Account_First, UiLoginType::none, eLoginState::None},
      {eLoginState::Intergration_Login_EmailSyncComplete, UiLoginType::none, eLoginState::None},
  };
  ASSERT_TRUE(ReachNativeLogin());
  for (const Case& c : cases) {
    const std::string name = "login_state " + std::to_string(static_cast<int>(c.state));
    server().login.Script("Account/Login", [&](const devserver::ReceivedPost&) {
      const auto session = server().accounts.Login(kPhone, kPassword);
      Shared::LoginAck ack;
      ack.session_key = std::to_string(session->usn);
      ack.session_access_token = session->access_token;
      ack.session_refresh_token = session->refresh_token;
      ack.login_state = c.state;
      return devserver::PostAnswer::Of(std::move(ack));
    });
    // What the last answer showed is read and closed.
    ASSERT_TRUE(CloseBoxes()) << name;
    if (states().game_state != GameManager::STATE_LOGIN) states().SetGameState(GameManager::STATE_LOGIN);
    mgr().OpenUi(UiLoginType::UiLoginType_Title);
    ASSERT_TRUE(TypeCredentials(kPhone, kPassword)) << name;
    const std::size_t before = Posts("Account/Login");
    ASSERT_TRUE(Press("UiLoginBase", "btnLogin")) << name;
    ASSERT_TRUE(RunUntil([&] {
      return Posts("Account/Login") > before &&
             (states().game_state != GameManager::STATE_LOGIN || ShownScreen() != UiLoginType::UiLoginType_Base);
    })) << name;
    // Read before the lobby's own sign-in takes the state again.
    EXPECT_EQ(Player::PlayerData::Instance().loginState, c.kept) << name;
    if (c.screen == UiLoginType::none) {
      EXPECT_EQ(states().game_state, GameManager::STATE_LOBBY) << name;
      // The lobby's road settles before the next case leaves it.
      ASSERT_TRUE(RunUntil([&] {
        return states().game_state == GameManager::STATE_LOBBY && Player::PlayerData::Instance().IsLoginOn &&
               lobby()->pendingState() == GameManager::GameStateLobbyState::none;
      })) << name;
      RunFor(5);
    } else {
      EXPECT_EQ(states().game_state, GameManager::STATE_LOGIN) << name;
      EXPECT_EQ(ShownScreen(), c.screen) << name;
    }
  }
  // The integration screens get the typed id.
  EXPECT_EQ(mgr().strUsn, std::to_string(server().accounts.AccountById(kPhone)->usn));
}

TEST_F(NativeLoginRoadTest, ASignUpThroughCodePasswordAndNicknameEndsOnTheLevelScreen) {
  ASSERT_TRUE(ReachNativeLogin());
  ASSERT_TRUE(Press("UiLoginTitle", "btnTouch"));
  ASSERT_TRUE(Press("UiLoginBase", "btnCreate"));
  ASSERT_EQ(ShownScreen(), UiLoginType::UiLoginType_Create_Phone);
  // The request button waits for the ninth character.
  const auto* request =
      engine::GameObject::Find(Path("UiLoginCreatePhone", "_btnConfirmPhoneNumber"))->GetComponent<engine::ui::Button>();
  Type("UiLoginCreatePhone", "_inputPhoneNumber", "01099990");
  EXPECT_FALSE(request->interactable());
  Type("UiLoginCreatePhone", "_inputPhoneNumber", "010999900");
  EXPECT_TRUE(request->interactable());
  ASSERT_TRUE(Certify("UiLoginCreatePhone", "UiLoginCreatePhoneCertify", UiLoginType::UiLoginType_Create_Phone_Certify,
                      true));
  ASSERT_TRUE(RunUntilShown(UiLoginType::UiLoginType_Create_PW));

  // A password that breaks the rule clears both inputs; two different ones keep them.
  ASSERT_TRUE(CloseBoxes());
  Type("UiLoginCreatePw", "_inputPw", "short1");
  Type("UiLoginCreatePw", "_inputRePw", "short1");
  ASSERT_TRUE(Press("UiLoginCreatePw", "btnConfirm"));
  EXPECT_EQ(OpenBoxText(), Text("Error_password_3"));
  EXPECT_EQ(Typed("UiLoginCreatePw", "_inputPw"), "");
  ASSERT_TRUE(CloseBoxes());
  Type("UiLoginCreatePw", "_inputPw", kPassword);
  Type("UiLoginCreatePw", "_inputRePw", "abc12346");
  ASSERT_TRUE(Press("UiLoginCreatePw", "btnConfirm"));
  EXPECT_EQ(Typed("UiLoginCreatePw", "_inputPw"), kPassword);
  EXPECT_EQ(ShownScreen(), UiLoginType::UiLoginType_Create_PW);
  ASSERT_TRUE(CloseBoxes());
  Type("UiLoginCreatePw", "_inputRePw", kPassword);
  ASSERT_TRUE(Press("UiLoginCreatePw", "btnConfirm"));
  ASSERT_EQ(ShownScreen(), UiLoginType::UiLoginType_Create_Nick);

  ASSERT_TRUE(CloseBoxes());
  Type("UiLoginCreateNick", "_inputNick", "bad!");
  ASSERT_TRUE(Press("UiLoginCreateNick", "btnCreate"));
  EXPECT_EQ(OpenBoxText(), Text("Error_InputNick_3"));
  ASSERT_TRUE(CloseBoxes());
  Type("UiLoginCreateNick", "_inputNick", "Newbie7");
  ASSERT_TRUE(Press("UiLoginCreateNick", "btnCreate"));
  ASSERT_TRUE(RunUntilShown(UiLoginType::UiLoginType_Id_Lv));

  EXPECT_EQ(states().game_state, GameManager::STATE_LOGIN);
  const auto account = server().accounts.AccountById(kPhone);
  ASSERT_TRUE(account);
  EXPECT_EQ(account->pw, kPassword);
  EXPECT_EQ(account->nick, "Newbie7");
  const auto sent = server().login.Posts();
  const auto signup = Shared::ProtocolSerializer::Deserialize<Shared::LoginReq>(std::span(sent.back().body));
  ASSERT_TRUE(signup);
  EXPECT_TRUE(signup.value().create_request_account);
  EXPECT_EQ(signup.value().mobile_no, kPhone);
  EXPECT_EQ(signup.value().recommender_code, "") << "no link and no typed code";
  EXPECT_EQ(engine::GameObject::Find(Path("UiLoginIDLv", "_txtNick"))->GetComponent<engine::ui::Text>()->text(), "Newbie7");
  EXPECT_EQ(prefs::PlayerPrefs::GetString(Player::PlayerData::KEY_ID), kPhone);
  EXPECT_EQ(StoredPw(), kPassword);
  EXPECT_EQ(Stored(GameManager::GameManager::KEY_Session), std::to_string(account->usn));

  // The level screen's touch hands the account to the lobby.
  ASSERT_TRUE(Press("UiLoginIDLv", "btnTouch"));
  EXPECT_EQ(states().game_state, GameManager::STATE_LOBBY);
}

// Every request of the sign-up goes once, however quickly its button is
// tapped again: the code, its resend, the code's check and the sign-up.
TEST_F(NativeLoginRoadTest, EachSignUpRequestGoesOnceWhileItIsOut) {
  ASSERT_TRUE(ReachNativeLogin());
  ASSERT_TRUE(Press("UiLoginTitle", "btnTouch"));
  ASSERT_TRUE(Press("UiLoginBase", "btnCreate"));
  Type("UiLoginCreatePhone", "_inputPhoneNumber", kPhone);
  ASSERT_TRUE(CertifyTappingTwice("UiLoginCreatePhone", "_btnConfirmPhoneNumber", "UiLoginCreatePhoneCertify",
                                  UiLoginType::UiLoginType_Create_Phone_Certify));
  ASSERT_TRUE(RunUntilShown(UiLoginType::UiLoginType_Create_PW));
  RunFor(10);
  EXPECT_EQ(Posts("PlatformOAuth/AuthSMS"), 2u) << "the code and one resend";
  EXPECT_EQ(Posts("PlatformOAuth/AuthSMSNumber"), 1u);

  ASSERT_TRUE(CloseBoxes());
  Type("UiLoginCreatePw", "_inputPw", kPassword);
  Type("UiLoginCreatePw", "_inputRePw", kPassword);
  ASSERT_TRUE(Press("UiLoginCreatePw", "btnConfirm"));
  ASSERT_TRUE(CloseBoxes());
  Type("UiLoginCreateNick", "_inputNick", "Newbie7");
  const std::size_t logins = Posts("Account/Login");
  ASSERT_TRUE(PressTwice("UiLoginCreateNick", "btnCreate"));
  ASSERT_TRUE(RunUntilShown(UiLoginType::UiLoginType_Id_Lv));
  RunFor(10);
  EXPECT_EQ(Posts("Account/Login"), logins + 1);
  EXPECT_EQ(ShownScreen(), UiLoginType::UiLoginType_Id_Lv);
  EXPECT_EQ(OpenBoxText(), "") << "no refusal of a second sign-up";
  EXPECT_EQ(server().accounts.AccountById(kPhone)->nick, "Newbie7");
}

TEST_F(NativeLoginRoadTest, TheWorldHubClosingHidesTheTalkBubblesAndWarnsUnlessALogoutClosedIt) {
  ASSERT_TRUE(ReachNativeLogin());
  ASSERT_TRUE(CloseBoxes());
  engine::GameObject& pool = *Ui::UiRoot::inst->uiTalkBokPool();
  engine::GameObject& first = Ui::WidgetBuilder::Panel(pool, "WorldActorUI");
  engine::GameObject& second = Ui::WidgetBuilder::Panel(pool, "WorldActorUI");
  Data::GameDatas::Instance()._isLogOutEvent = true;
  login()->OnClosedGameServer();
  EXPECT_FALSE(first.activeSelf());
  EXPECT_FALSE(second.activeSelf());
  EXPECT_EQ(OpenBoxText(), "");
  Data::GameDatas::Instance()._isLogOutEvent = false;
  login()->_isAuthServerCheck = true;
  login()->OnClosedGameServer();
  EXPECT_EQ(OpenBoxText(), Text("Popup_Network_Error_1"));
  EXPECT_FALSE(login()->_isAuthServerCheck);
}

TEST_F(NativeLoginRoadTest, TheTitleVideoPlaysPausesAndResumesWithEachTouch) {
  ASSERT_TRUE(ReachNativeLogin());
  ASSERT_TRUE(Press("UiLoginTitle", "btnVideo1"));
  GameManager::TitleYouTubeController& video = *login()->titleYouTubeCtr;
  ASSERT_TRUE(video.gameObject().activeInHierarchy());
  EXPECT_EQ(video.youTubeState, GameManager::YouTubeState::YouTubeState_Play);
  // Headless, the picture lists name no video: a given address plays.
  video.strYouTubeURL = "https://videos.example/title1.mp4";
  video.YouTubePlayerCloseOn();
  ASSERT_TRUE(Tap("objStateLogin/TitleYouTubeController/btnTouch"));
  ASSERT_TRUE(RunUntil([&] { return video.youtubePlayer->isPlaying(); }));
  EXPECT_FALSE(video.objPause->activeSelf());
  ASSERT_TRUE(Tap("objStateLogin/TitleYouTubeController/btnTouch"));
  EXPECT_TRUE(video.youtubePlayer->isPaused());
  EXPECT_TRUE(video.objPause->activeSelf());
  ASSERT_TRUE(Tap("objStateLogin/TitleYouTubeController/btnTouch"));
  EXPECT_FALSE(video.youtubePlayer->isPaused());
  EXPECT_FALSE(video.objPause->activeSelf());
  EXPECT_EQ(video.youTubeState, GameManager::YouTubeState::YouTubeState_Play);
  ASSERT_TRUE(Tap("objStateLogin/TitleYouTubeController/objBtnClose"));
  EXPECT_FALSE(video.gameObject().activeSelf());
  EXPECT_FALSE(video.youtubePlayer->isPlaying());
}

// A reset ends on the password screen of the account's kind, also after one
// rejected code; the new password is then the account's and the login
// screen shows it.
class NativeResetTest : public NativeLoginRoadTest, public ::testing::WithParamInterface<bool> {};

TEST_P(NativeResetTest, AResetEndsOnThePasswordScreenOfTheAccountsKind) {
  const bool integration = GetParam();
  if (integration) {
    server().accounts.AddIntegrationAccount(kPhone, kPassword, eLoginState::None, "Zubby");
  } else {
    server().accounts.Login(kPhone, kPassword);
  }
  ASSERT_TRUE(ReachNativeLogin());
  ASSERT_TRUE(Press("UiLoginTitle", "btnTouch"));
  ASSERT_TRUE(Press("UiLoginBase", "btnFindPW"));
  ASSERT_TRUE(Certify("UiLoginPwResetPhone", "UiLoginPwResetPhoneCertify",
                      UiLoginType::UiLoginType_PwReset_Phone_Certify, true));
  const UiLoginType expected =
      integration ? UiLoginType::UILoginType_Zub_PW_Setting : UiLoginType::UiLoginType_PwReset_Pw;
  ASSERT_TRUE(RunUntilShown(expected));
  const std::string screen = integration ? "UiLoginZubPwSetting" : "UiLoginPwResetPw";
  if (integration) {
    EXPECT_TRUE(dynamic_cast<GameManager::UiLoginZubPwSetting*>(mgr().GetLoginUi(expected))->isChangePW);
  }
  Type(screen, "_inputPw", kNewPassword);
  Type(screen, "_inputRePw", kNewPassword);
  ASSERT_TRUE(Press(screen, "btnConfirm"));
  ASSERT_TRUE(RunUntilShown(UiLoginType::UiLoginType_Base));

  EXPECT_EQ(server().accounts.AccountById(kPhone)->pw, kNewPassword);
  EXPECT_EQ(Typed("UiLoginBase", "_inputID"), kPhone);
  EXPECT_EQ(Typed("UiLoginBase", "_inputPW"), kNewPassword);
  EXPECT_EQ(Posts("Account/IntergrationNewPassword"), 0u);
}

// The reset's code, its resend, its check and the new password go once each, for both
// kinds of account (the integration one changes it on its own screen).
TEST_P(NativeResetTest, EachResetRequestGoesOnceWhileItIsOut) {
  const bool integration = GetParam();
  if (integration) {
    server().accounts.AddIntegrationAccount(kPhone, kPassword, eLoginState::None, "Zubby");
  } else {
    server().accounts.Login(kPhone, kPassword);
  }
  ASSERT_TRUE(ReachNativeLogin());
  ASSERT_TRUE(Press("UiLoginTitle", "btnTouch"));
  ASSERT_TRUE(Press("UiLoginBase", "btnFindPW"));
  Type("UiLoginPwResetPhone", "_inputPhoneNumber", kPhone);
  ASSERT_TRUE(CertifyTappingTwice("UiLoginPwResetPhone", "_btnConfirmPhoneNumber", "UiLoginPwResetPhoneCertify",
                                  UiLoginType::UiLoginType_PwReset_Phone_Certify));
  const UiLoginType expected =
      integration ? UiLoginType::UILoginType_Zub_PW_Setting : UiLoginType::UiLoginType_PwReset_Pw;
  ASSERT_TRUE(RunUntilShown(expected));
  const std::string screen = integration ? "UiLoginZubPwSetting" : "UiLoginPwResetPw";
  ASSERT_TRUE(CloseBoxes());
  Type(screen, "_inputPw", kNewPassword);
  Type(screen, "_inputRePw", kNewPassword);
  ASSERT_TRUE(PressTwice(screen, "btnConfirm"));
  ASSERT_TRUE(RunUntilShown(UiLoginType::UiLoginType_Base));
  RunFor(10);

  EXPECT_EQ(Posts("PlatformOAuth/AuthSMS"), 2u) << "the code and one resend";
  EXPECT_EQ(Posts("PlatformOAuth/AuthSMSNumber"), 1u);
  EXPECT_EQ(Posts("Account/PasswordChange"), 1u);
  EXPECT_EQ(OpenBoxText(), Text("Popup_Change_Password_Complete")) << "no refusal of a second change";
  EXPECT_EQ(server().accounts.AccountById(kPhone)->pw, kNewPassword);
}

INSTANTIATE_TEST_SUITE_P(NativeLogin, NativeResetTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Integration" : "Ordinary"; });

// The kind of account the reset's code reply names picks the password screen
// after the correct code: 0 the ordinary one, 1 the integration one in change
// mode; another kind opens neither and the code screen stays; a reply
// without the kind reads as 0. The account is an integration one, so only
// the reply decides.
struct ResetKind {
  const char* name;
  std::optional<int> user_type;  // none: the reply lacks the field
  UiLoginType screen;
};

class ResetKindTest : public NativeLoginRoadTest, public ::testing::WithParamInterface<ResetKind> {
 protected:
  // The code reply of the reset with this kind, or without one.
  static devserver::PostAnswer CodeReply(std::optional<int> user_type) {
    Shared::AuthSMSAck ack;
    ack.user_type = static_cast<Shared::eUserTyep>(user_type.value_or(1));
    devserver::PostAnswer answer = devserver::PostAnswer::Of(std::move(ack));
    if (!user_type) {
      // The same reply under a key the client does not know: the kind is missing.
      const std::size_t at = answer.body.find("user_type");
      EXPECT_NE(at, std::string::npos);
      if (at != std::string::npos) answer.body.replace(at, 9, "user_kind");
      EXPECT_EQ(answer.body.find("user_type"), std::string::npos);
    }
    return answer;
  }
};

TEST_P(ResetKindTest, TheKindInTheCodeReplyPicksThePasswordScreen) {
  const ResetKind& kind = GetParam();
  server().accounts.AddIntegrationAccount(kPhone, kPassword, eLoginState::None, "Zubby");
  const devserver::PostAnswer reply = CodeReply(kind.user_type);
  server().login.Script("PlatformOAuth/AuthSMS", [reply](const devserver::ReceivedPost&) { return reply; });
  ASSERT_TRUE(ReachNativeLogin());
  ASSERT_TRUE(Press("UiLoginTitle", "btnTouch"));
  ASSERT_TRUE(Press("UiLoginBase", "btnFindPW"));
  ASSERT_TRUE(Certify("UiLoginPwResetPhone", "UiLoginPwResetPhoneCertify",
                      UiLoginType::UiLoginType_PwReset_Phone_Certify, false));
  ASSERT_TRUE(RunUntil([&] { return Posts("PlatformOAuth/AuthSMSNumber") == 1 && !app::road::LoadingCoverUp(); }));
  RunFor(10);
  EXPECT_EQ(ShownScreen(), kind.screen);
  if (kind.screen == UiLoginType::UILoginType_Zub_PW_Setting) {
    EXPECT_TRUE(dynamic_cast<GameManager::UiLoginZubPwSetting*>(mgr().GetLoginUi(kind.screen))->isChangePW);
  }
  EXPECT_EQ(OpenBoxText(), "");
}

INSTANTIATE_TEST_SUITE_P(
    NativeLogin, ResetKindTest,
    ::testing::Values(ResetKind{"Ordinary", 0, UiLoginType::UiLoginType_PwReset_Pw},
                      ResetKind{"Integration", 1, UiLoginType::UILoginType_Zub_PW_Setting},
                      ResetKind{"Unknown", 2, UiLoginType::UiLoginType_PwReset_Phone_Certify},
                      ResetKind{"Missing", std::nullopt, UiLoginType::UiLoginType_PwReset_Pw}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NativeLoginRoadTest, TheDevserverRefusesAPasswordChangeWithoutACertifiedNumber) {
  server().accounts.Login(kPhone, kPassword);
  ASSERT_TRUE(ReachNativeLogin());
  // A code confirmed for another number proves nothing for this one.
  Shared::eError answer = Shared::eError::None;
  bool answered = false;
  const auto post = [&](auto req, auto ack) {
    answered = false;
    Network::HttpClient::client->Post<decltype(req), decltype(ack)>(
        std::move(req), [&](const std::string&, decltype(ack)& reply, Shared::HttpActionResult&) {
          answer = reply.error;
          answered = true;
        });
    return RunUntil([&] { return answered; });
  };
  ASSERT_TRUE(post(Shared::AuthSMSNumberReq("82", "01011112222", devserver::kDevAuthCode), Shared::AuthSMSNumberAck()));
  EXPECT_EQ(answer, Shared::eError::None);
  ASSERT_TRUE(post(Shared::Password_ChangeReq("82", kPhone, kNewPassword), Shared::Password_ChangeAck()));
  EXPECT_EQ(answer, Shared::eError::Auth_No);
  EXPECT_EQ(server().accounts.AccountById(kPhone)->pw, kPassword);
  // Certified, it goes through once.
  ASSERT_TRUE(post(Shared::AuthSMSNumberReq("82", kPhone, devserver::kDevAuthCode), Shared::AuthSMSNumberAck()));
  ASSERT_TRUE(post(Shared::Password_ChangeReq("82", kPhone, kNewPassword), Shared::Password_ChangeAck()));
  EXPECT_EQ(answer, Shared::eError::None);
  EXPECT_EQ(server().accounts.AccountById(kPhone)->pw, kNewPassword);
  ASSERT_TRUE(post(Shared::Password_ChangeReq("82", kPhone, kPassword), Shared::Password_ChangeAck()));
  EXPECT_EQ(answer, Shared::eError::Auth_No) << "a proof serves one change";
}

// An integration account's first login: its own number certified, a new
// password, then a nickname when the server asks for one (parameter true),
// else the world hub at once; the lobby takes the road on from the world login.
class IntegrationFirstLoginTest : public NativeLoginRoadTest, public ::testing::WithParamInterface<bool> {
 protected:
  // From the login screen through the certification and the new password,
  // up to the world hub's start.
  bool CompleteSetUp(bool needsNick) {
    server().accounts.AddIntegrationAccount(kPhone, kPassword, eLoginState::Intergration_Login_SMS_NewPass_First,
                                            needsNick ? "" : "Zubby");
    if (!ReachNativeLogin() || !TypeCredentials(kPhone, kPassword) || !Press("UiLoginBase", "btnLogin")) return false;
    if (!RunUntilShown(UiLoginType::UILoginType_Zub_Phone) || !Press("UiLoginZubPhone", "btnReqNumber")) return false;
    if (!RunUntilShown(UiLoginType::UILoginType_Zub_Phone_Certify)) return false;
    Type("UiLoginZubPhoneCertify", "_inputCertifyNum", devserver::kDevAuthCode);
    if (!Press("UiLoginZubPhoneCertify", "btnConfirm") || !RunUntilShown(UiLoginType::UILoginType_Zub_PW_Setting)) {
      return false;
    }
    Type("UiLoginZubPwSetting", "_inputPw", kNewPassword);
    Type("UiLoginZubPwSetting", "_inputRePw", kNewPassword);
    if (!Press("UiLoginZubPwSetting", "btnConfirm")) return false;
    if (needsNick) {
      if (!RunUntilShown(UiLoginType::UILoginType_Zub_Setting_Nick)) return false;
      Type("UiLoginZubNickSetting", "_inputNick", "Zubster");
      if (!Press("UiLoginZubNickSetting", "btnCreate")) return false;
    }
    return RunUntil([&] { return !server().world.Connections().empty(); });
  }
};

TEST_P(IntegrationFirstLoginTest, ANewPasswordLeadsToTheNicknameOrTheWorldHub) {
  const bool needsNick = GetParam();
  server().accounts.AddIntegrationAccount(kPhone, kPassword, eLoginState::Intergration_Login_SMS_NewPass_First,
                                          needsNick ? "" : "Zubby");
  ASSERT_TRUE(ReachNativeLogin());
  ASSERT_TRUE(TypeCredentials(kPhone, kPassword));
  ASSERT_TRUE(Press("UiLoginBase", "btnLogin"));
  ASSERT_TRUE(RunUntilShown(UiLoginType::UILoginType_Zub_Phone));
  EXPECT_EQ(engine::GameObject::Find(Path("UiLoginZubPhone", "_txtID"))->GetComponent<engine::ui::Text>()->text(), kPhone);
  ASSERT_TRUE(Press("UiLoginZubPhone", "btnReqNumber"));
  ASSERT_TRUE(RunUntilShown(UiLoginType::UILoginType_Zub_Phone_Certify));
  // Any non-empty code goes to the server, whose own refusal is shown.
  Type("UiLoginZubPhoneCertify", "_inputCertifyNum", "1");
  ASSERT_TRUE(Press("UiLoginZubPhoneCertify", "btnConfirm"));
  const std::string refused = std::to_string(static_cast<int>(Shared::eError::Auth_Number_Different));
  ASSERT_TRUE(RunUntil([&] { return OpenBoxText().find(refused) != std::string::npos; })) << OpenBoxText();
  // The refusal stands over the code screen until the player closes it.
  ASSERT_TRUE(CloseBoxes());
  Type("UiLoginZubPhoneCertify", "_inputCertifyNum", devserver::kDevAuthCode);
  ASSERT_TRUE(Press("UiLoginZubPhoneCertify", "btnConfirm"));
  ASSERT_TRUE(RunUntilShown(UiLoginType::UILoginType_Zub_PW_Setting));
  Type("UiLoginZubPwSetting", "_inputPw", kNewPassword);
  Type("UiLoginZubPwSetting", "_inputRePw", kNewPassword);
  ASSERT_TRUE(Press("UiLoginZubPwSetting", "btnConfirm"));

  if (needsNick) {
    ASSERT_TRUE(RunUntilShown(UiLoginType::UILoginType_Zub_Setting_Nick));
    EXPECT_TRUE(server().world.Connections().empty());
    Type("UiLoginZubNickSetting", "_inputNick", "Zubster");
    ASSERT_TRUE(Press("UiLoginZubNickSetting", "btnCreate"));
    ASSERT_TRUE(RunUntilShown(UiLoginType::UiLoginType_Base));
    EXPECT_EQ(server().accounts.AccountById(kPhone)->nick, "Zubster");
    EXPECT_EQ(Player::PlayerData::Instance().nick, "Zubster");
    EXPECT_EQ(Typed("UiLoginBase", "_inputPW"), kNewPassword);
  }
  ASSERT_TRUE(RunUntil([&] { return !server().world.Connections().empty(); })) << "the world hub starts";
  if (!needsNick) {
    EXPECT_EQ(ShownScreen(), UiLoginType::UILoginType_Zub_PW_Setting);
  }
  const auto account = server().accounts.AccountById(kPhone);
  EXPECT_EQ(account->pw, kNewPassword);
  EXPECT_EQ(account->login_state, eLoginState::None);

  // The lobby takes the road over without its page: the world login under
  // the session of the sign-in, then, for an account without an avatar, the
  // selection, whose pick enters the world.
  ASSERT_TRUE(RunUntil([&] { return Selection() != nullptr || states().game_state == GameManager::STATE_WORLD; }));
  EXPECT_EQ(states().game_state, GameManager::STATE_LOBBY);
  ASSERT_NE(Selection(), nullptr) << "the account has no avatar yet";
  EXPECT_FALSE(Ui::UiRoot::inst->objLoading()->activeSelf());
  const auto world_logins = server().world.Calls("Player_LoginReq");
  ASSERT_EQ(world_logins.size(), 1u);
  EXPECT_EQ(world_logins[0].request["id"], kPhone);
  EXPECT_EQ(world_logins[0].request["session_key"], std::to_string(account->usn));
  EXPECT_EQ(Player::PlayerData::Instance().id, account->usn);
  EXPECT_EQ(Player::PlayerData::Instance().saveBuildId, 11);
  ASSERT_TRUE(PickAvatar(kFirstAvatar));
  ASSERT_TRUE(RunUntil([&] { return states().game_state == GameManager::STATE_WORLD; }));
  EXPECT_EQ(server().accounts.AccountById(kPhone)->avatar_id, kFirstAvatar);
  ASSERT_TRUE(RunUntil([&] { return !server().chat.Calls("Chat_LoginReq").empty(); }));
  EXPECT_EQ(server().chat.Calls("Chat_LoginReq")[0].request["user_id"], account->usn);
}

// A refused world login after the set-up leaves the player in the lobby with
// its page set up and usable, not on a cover with nothing behind it.
TEST_P(IntegrationFirstLoginTest, ARefusedWorldLoginLeavesTheLobbyPageUsable) {
  server().world.Script("Player_LoginReq", [](const devserver::HubCall&) {
    return devserver::MakeReplies(Shared::Player_LoginAck(engine::DateTime(), Shared::eError::Invalid_SessionToken));
  });
  ASSERT_TRUE(CompleteSetUp(GetParam()));
  const int told = PageCalls("callBackAppLogIn");
  // The page is set up and its road goes on with the stored session, up to
  // telling the page the sign-in.
  ASSERT_TRUE(RunUntil([&] {
    return states().game_state == GameManager::STATE_LOBBY && Player::PlayerData::Instance().IsLoginOn &&
           PageCalls("callBackAppLogIn") > told && lobby()->pendingState() == GameManager::GameStateLobbyState::none;
  }));
  EXPECT_EQ(server().world.Calls("Player_LoginReq").size(), 1u);
  EXPECT_EQ(lobby()->lobbyState(), GameManager::LobbyState::LobbyState_WEB) << "the page may ask for the world again";
  EXPECT_FALSE(Ui::UiRoot::inst->objLoading()->activeSelf());
  EXPECT_TRUE(Page().IsVisible()) << "the page is shown again";
  EXPECT_EQ(Selection(), nullptr);
}

// The integration set-up's code, its resend, its check, the new password and
// the nickname go once each, however quickly their buttons are tapped again.
TEST_F(NativeLoginRoadTest, EachIntegrationRequestGoesOnceWhileItIsOut) {
  server().accounts.AddIntegrationAccount(kPhone, kPassword, eLoginState::Intergration_Login_SMS_NewPass_First, "");
  ASSERT_TRUE(ReachNativeLogin());
  ASSERT_TRUE(TypeCredentials(kPhone, kPassword));
  ASSERT_TRUE(Press("UiLoginBase", "btnLogin"));
  ASSERT_TRUE(RunUntilShown(UiLoginType::UILoginType_Zub_Phone));
  ASSERT_TRUE(CertifyTappingTwice("UiLoginZubPhone", "btnReqNumber", "UiLoginZubPhoneCertify",
                                  UiLoginType::UILoginType_Zub_Phone_Certify));
  ASSERT_TRUE(RunUntilShown(UiLoginType::UILoginType_Zub_PW_Setting));
  Type("UiLoginZubPwSetting", "_inputPw", kNewPassword);
  Type("UiLoginZubPwSetting", "_inputRePw", kNewPassword);
  ASSERT_TRUE(PressTwice("UiLoginZubPwSetting", "btnConfirm"));
  ASSERT_TRUE(RunUntilShown(UiLoginType::UILoginType_Zub_Setting_Nick));
  ASSERT_TRUE(CloseBoxes());
  Type("UiLoginZubNickSetting", "_inputNick", "Zubster");
  ASSERT_TRUE(PressTwice("UiLoginZubNickSetting", "btnCreate"));
  ASSERT_TRUE(RunUntil([&] { return !server().world.Connections().empty(); }));
  RunFor(10);

  EXPECT_EQ(Posts("PlatformOAuth/AuthSMS"), 2u) << "the code and one resend";
  EXPECT_EQ(Posts("PlatformOAuth/AuthSMSNumber"), 1u);
  EXPECT_EQ(Posts("Account/IntergrationNewPassword"), 1u);
  EXPECT_EQ(Posts("Account/IntergrationNickSetting"), 1u);
  EXPECT_EQ(OpenBoxText(), "") << "no refusal of a second step";
  EXPECT_EQ(server().accounts.AccountById(kPhone)->nick, "Zubster");
}

INSTANTIATE_TEST_SUITE_P(NativeLogin, IntegrationFirstLoginTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "NicknameAsked" : "NicknameKnown"; });

}  // namespace
}  // namespace zarvo::vrell
