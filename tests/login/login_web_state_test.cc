/*
 * Runs the sign-in that the web page asks for against the devserver and checks its four traces:
 * the request sent, the calls made to the page, the player's login record and the stored session.
 * The fixture waits in the lobby; a test stores a session or scripts an answer first, then calls
 * SignInWeb, which returns after the lobby state is back. Without a script the devserver answers
 * from its own accounts.
 */
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/application.h"
#include "tests/login/lobby_fixture.h"

namespace zarvo::vrell::testing {
namespace {

using devserver::PostAnswer;
using devserver::ReceivedPost;
using Root = GameManager::GameManager;
using Shared::LoginAck;

constexpr const char* kLoginPath = "Account/Login";

// One sign-in in LOBBYWEB, started the way the lobby starts it, up to the
// return to LOBBY.
class LoginWebTest : public LobbyTest {
 protected:
  LoginWebTest() {
    EnterLobby();
    Settle();  // no stored session: the lobby waits for the page
  }

  // LOBBYWEB has to be entered before the request, because the wait ends as soon as the state is
  // STATE_LOBBY. The ASSERT leaves just this helper, so the calling test goes on after a failure
  // here.
  void SignInWeb(bool isAuto) {
    states().SetGameState(GameManager::STATE_LOBBYWEB);
    loginWeb->OnConnectLogin("01077778888", "typed-pw", "onLogin", isAuto);
    ASSERT_TRUE(RunUntil([&] { return states().game_state == GameManager::STATE_LOBBY; }));
  }
  // The login server answers every sign-in with `ack`.
  void Answer(const PostAnswer& answer) {
    // The handler keeps its own copy of the answer, since it runs later, when the request arrives
    // and the parameter is gone.
    server.login.Script(kLoginPath, [answer](const ReceivedPost&) { return answer; });
  }
};

TEST_F(LoginWebTest, AnIntegrationStepHandsThePageOnlyTheStateAndTheCode) {
  LoginAck ack(engine::DateTime(), Shared::eError::Login_Fail_Intergration_LoginState);
  ack.my_recommender_code = "MY-CODE";
  ack.login_state = Shared::eLoginState::Intergration_Login_SMS_NewPass_Have;
  // Filled in so that the comparison below can show that the nickname is held back from the page.
  ack.nick = "nick";
  Answer(PostAnswer::Of(ack));
  // The stored session is there to be dropped: this answer counts as a refusal of the session
  // although the page gets no pop-up.
  StoreSession("1001", "access", "refresh");
  SignInWeb(false);

  const auto told = PageCall<Data::callAppLogIn>("callBackAppLogIn");
  ASSERT_TRUE(told);
  Data::callAppLogIn expected;
  expected.propose_no = "MY-CODE";
  expected.loginState = 101;
  // Comparing the JSON texts covers the whole record at once, so a field that should have stayed
  // at its default shows up. The login state reaches the page as its number, here 101.
  EXPECT_EQ(Data::ToJson(*told), Data::ToJson(expected)) << "everything else stays empty";
  EXPECT_FALSE(player().IsLoginOn);
  EXPECT_FALSE(Stored(Root::KEY_Session));
  EXPECT_TRUE(PagePops().empty());
}

// One way for a sign-in to fail, with the end of the pop-up text it leads to and whether the
// stored session survives it.
struct FailureCase {
  const char* name;
  PostAnswer answer;
  std::string pop;  // how the page pop-up ends
  bool keepsSession;  // a transfer failure is no verdict on the stored session
};

class LoginFailureTest : public LoginWebTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(LoginFailureTest, AFailedSignInForgetsTheLoginAndOnlyARefusalTheSession) {
  StoreSession("1001", "access", "refresh");
  Data::callAppLogIn earlier;
  earlier.id = "01077778888";
  // An earlier record is planted so that the empty id below proves a reset, not merely a record
  // that was never filled.
  player().SetWebLoginData(earlier);
  Answer(GetParam().answer);
  SignInWeb(true);

  EXPECT_FALSE(player().IsLoginOn);
  EXPECT_EQ(player().webLoginData.id, "");
  if (GetParam().keepsSession) {
    EXPECT_EQ(Stored(Root::KEY_Session), "1001");
    EXPECT_EQ(Stored(Root::KEY_Session_access_token), "access");
    EXPECT_EQ(Stored(Root::KEY_Session_refresh_access_token), "refresh");
  } else {
    // A refusal removes the three stored keys together and also clears the key held by the network
    // layer.
    EXPECT_FALSE(Stored(Root::KEY_Session));
    EXPECT_FALSE(Stored(Root::KEY_Session_access_token));
    EXPECT_FALSE(Stored(Root::KEY_Session_refresh_access_token));
    EXPECT_EQ(network().session_key, "");
  }
  EXPECT_FALSE(root->objLoading()->activeSelf());
  // At least one call is required; a repeated close of the loading screen is accepted.
  EXPECT_GE(PageCalls("callcloseloadingUi"), 1);
  const auto pops = PagePops();
  ASSERT_EQ(pops.size(), 1u);
  EXPECT_TRUE(pops[0].ends_with(GetParam().pop)) << pops[0];
}

// A reply that signs in but names a hub the live build may not send the session to.
PostAnswer PlainHubs() {
  LoginAck ack;
  ack.session_key = "1001";
  // The new token must not reach the storage. The test still expects "access" afterwards, because
  // this reply is handled like a transfer failure.
  ack.session_access_token = "access-new";
  // Just the world address uses plain http while the chat address uses wss, so one unsuitable hub
  // is enough to stop the sign-in.
  ack.world_addr = Shared::ServerAddress{.ip = "http://world.example/game_hub", .port = 0};
  ack.chat_addr = Shared::ServerAddress{.ip = "wss://chat.example/game_hub", .port = 0};
  return PostAnswer::Of(ack);
}

// A refusal ends its pop-up with the error code in brackets, while the two cases that keep the
// session end with Version_Check. The code is taken from the enum, so the expected text follows
// its value.
INSTANTIATE_TEST_SUITE_P(
    LoginWeb, LoginFailureTest,
    ::testing::Values(FailureCase{"Transfer", PostAnswer::Status(500), "Version_Check", true},
                      FailureCase{"PlainHub", PlainHubs(), "Version_Check", true},
                      FailureCase{"WrongPassword",
                                  PostAnswer::Of(LoginAck(engine::DateTime(), Shared::eError::Login_Invalid_Pw)),
                                  "[" + std::to_string(static_cast<int>(Shared::eError::Login_Invalid_Pw)) + "]", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Automatic (true) or typed (false): the stored session, the request and the record.
class SignInKindTest : public LoginWebTest, public ::testing::WithParamInterface<bool> {};

// Both kinds send the same request apart from auto_login. After a success the automatic one leaves
// the old key and tokens in place, and the typed one stores those of the new session.
TEST_P(SignInKindTest, OnlyATypedSignInReplacesTheStoredSession) {
  const bool isAuto = GetParam();
  // A session key that no account of the devserver has.
  StoreSession("999", "access-old", "refresh-old");
  SignInWeb(isAuto);

  const auto sent = Sent<Shared::LoginReq>(server.login, kLoginPath);
  ASSERT_EQ(sent.size(), 1u);
  const Shared::LoginReq& req = sent[0];
  EXPECT_FALSE(req.create_request_account);
  EXPECT_EQ(req.platform, Shared::ePlatform::ID_Pass);
  // The phone number goes out both as the device id and as the login id; the typed password
  // travels in access_token.
  EXPECT_EQ(req.device_id, "01077778888");
  EXPECT_EQ(req.id, "01077778888");
  EXPECT_EQ(req.access_token, "typed-pw");
  EXPECT_EQ(req.nick, "");
  EXPECT_EQ(req.provider, Shared::eProvider::Aos) << "the headless device is an Android phone";
  EXPECT_EQ(req.nation_no, "82");
  EXPECT_EQ(req.mobile_no, "");
  EXPECT_EQ(req.recommender_code, "");
  EXPECT_EQ(req.version, std::nullopt);
  EXPECT_EQ(req.auto_login, isAuto);

  const Data::callAppLogIn& record = player().webLoginData;
  EXPECT_TRUE(player().IsLoginOn);
  EXPECT_TRUE(record.isSuccess);
  EXPECT_TRUE(record.isMove);
  EXPECT_EQ(record.webFunName, "onLogin");
  EXPECT_EQ(record.id, "01077778888");
  EXPECT_EQ(record.nick, "01077778888");
  EXPECT_EQ(record.pw, "") << "the password is never handed back to the page";
  EXPECT_EQ(player().platform, Shared::ePlatform::ID_Pass);
  EXPECT_EQ(network().GetGameURL(), server.world.url());
  EXPECT_EQ(network().GetChatURL(), server.chat.url());
  if (isAuto) {
    EXPECT_EQ(Stored(Root::KEY_Session), "999");
    EXPECT_EQ(Stored(Root::KEY_Session_access_token), "access-old");
    EXPECT_EQ(Stored(Root::KEY_Session_refresh_access_token), "refresh-old");
  } else {
    const auto key = Stored(Root::KEY_Session);
    const auto access = Stored(Root::KEY_Session_access_token);
    // Both values are optional and are dereferenced below, so the test stops here if either was
    // not stored.
    ASSERT_TRUE(key && access);
    EXPECT_NE(*key, "999");
    // Key and token are checked as a pair against the devserver's accounts, and the network layer
    // must use the same key that was stored.
    EXPECT_TRUE(server.accounts.IsValid(*key, *access));
    EXPECT_EQ(network().session_key, *key);
  }
}

INSTANTIATE_TEST_SUITE_P(LoginWeb, SignInKindTest, ::testing::Bool());

TEST_F(LoginWebTest, TheProviderNamesTheDevicePlatform) {
  // The platform is a process-wide setting, so it is put back to Android after the loop;
  // SignInKindTest expects the Android provider. A failed ASSERT inside SignInWeb returns to this
  // loop, so the reset below still runs.
  for (const auto platform : {engine::RuntimePlatform::IPhonePlayer, engine::RuntimePlatform::LinuxPlayer}) {
    engine::Application::set_platform(platform);
    SignInWeb(true);
  }
  engine::Application::set_platform(engine::RuntimePlatform::Android);
  const auto sent = Sent<Shared::LoginReq>(server.login, kLoginPath);
  // The requests arrive in loop order: the iPhone gives Ios, and Linux, being neither phone
  // platform, gives Etc.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].provider, Shared::eProvider::Ios);
  EXPECT_EQ(sent[1].provider, Shared::eProvider::Etc);
}

// A login state in the server's answer, with the first-login flag and the e-mail step it must
// produce.
struct LoginStateCase {
  Shared::eLoginState state;
  bool first;
  Player::E_Email_State email;
};

class LoginStateTest : public LoginWebTest, public ::testing::WithParamInterface<LoginStateCase> {};

// The state itself reaches the record as a number in each case, while the flag and the e-mail step
// depend on its value. The language code is copied twice, to the page record and to the player's
// local data.
TEST_P(LoginStateTest, MarksAFirstLoginAndAnEmailRecertification) {
  const LoginStateCase& c = GetParam();
  LoginAck ack;
  ack.login_state = c.state;
  ack.nation_cd = "JP";
  ack.language_cd = "ja";
  Answer(PostAnswer::Of(ack));
  SignInWeb(false);

  EXPECT_EQ(player().webLoginData.is_First, c.first);
  EXPECT_EQ(player().webLoginData.loginState, static_cast<int>(c.state));
  EXPECT_EQ(player().emaile_State, c.email);
  EXPECT_EQ(player().webLoginData.nation_no, "JP");
  EXPECT_EQ(player().webLoginData.language_cd, "ja");
  EXPECT_EQ(player().local_info_data.str_server_Local_Language, "ja");
}

// One plain state and one for each special effect, so a first login is seen to leave the e-mail
// step alone, and a re-certification the first-login flag.
INSTANTIATE_TEST_SUITE_P(
    LoginWeb, LoginStateTest,
    ::testing::Values(LoginStateCase{Shared::eLoginState::None, false, Player::E_Email_State::none},
                      LoginStateCase{Shared::eLoginState::Intergration_Login_SMS_NewPass_First, true,
                                     Player::E_Email_State::none},
                      LoginStateCase{Shared::eLoginState::Intergration_Login_Email_ReCerti, false,
                                     Player::E_Email_State::Email_LoginState_ReCerti}));

}  // namespace
}  // namespace zarvo::vrell::testing
