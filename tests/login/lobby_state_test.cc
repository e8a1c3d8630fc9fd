/*
 * Runs the lobby's login chart against the devserver and a headless page. A test first scripts
 * server answers and stores session keys where it needs them, because entering the lobby starts
 * the connect info request and then the session check. Frames then tick until an awaited condition
 * holds. Results are read from the requests the servers received, the functions called on the
 * page, and the lobby's savedState and pendingState. RunUntil waits for something that has to
 * happen; Settle lets everything fall quiet before a test claims that something did not happen.
 */
#include <optional>
#include <string>
#include <vector>

#include "tests/login/lobby_fixture.h"

namespace zarvo::vrell::testing {
namespace {

using devserver::PostAnswer;
using devserver::ReceivedPost;
using State = GameManager::GameStateLobbyState;
using Root = GameManager::GameManager;
using Shared::Session_CheckAck;
using Shared::Session_CheckReq;

constexpr const char* kSessionPath = "Session/Session_Check";

// Gives nullopt for a body that does not decode, so that a scripted server can still choose an
// answer instead of failing inside its handler.
std::optional<Session_CheckReq> CheckOf(const ReceivedPost& post) {
  auto decoded = Shared::ProtocolSerializer::Deserialize<Session_CheckReq>(std::span<const std::uint8_t>(post.body));
  if (!decoded) return std::nullopt;
  return std::move(decoded.value());
}

// The answer of a session check without new tokens; a test that wants tokens adds them. In the
// tests below token_state 0 accepts the session, 1 demands a re-issue, and 2 and 3 end in a
// logout. The id and password are those of the fixture's default account.
Session_CheckAck Check(std::int32_t token_state) {
  Session_CheckAck ack;
  ack.token_state = token_state;
  ack.id = "01012345678";
  ack.pw = "pw-secret";
  return ack;
}

TEST_F(LobbyTest, WithoutAStoredSessionTheChartWaitsForThePage) {
  EnterLobby();
  Settle();
  EXPECT_EQ(Sent<Shared::Connect_InfoReq>(server.manager, "Connect/ConnectInfo").size(), 1u);
  EXPECT_TRUE(server.login.Posts().empty()) << "no session check without all three stored keys";
  // The chart got through the connect info and entered the session check, but queued nothing after
  // it. It rests there until the page sends a message.
  EXPECT_EQ(lobby->savedState(), State::GameStateLobbyState_EnterSessionCheck);
  EXPECT_EQ(lobby->pendingState(), State::none);
}

TEST_F(LobbyTest, ValuesWithoutAStepAreTakenByTheNextTickAndDoNothing) {
  EnterLobby();
  Settle();
  // Taken after Settle, so the start-up's own page calls are already counted and any later growth
  // comes from the values tried below.
  const auto scripts = PageView().scripts().size();
  for (int value : {6, 8, 10, 12, 15, 16, 19, 23, 28}) {
    const auto state = static_cast<State>(value);
    // SetChangeState leaves the value pending until a frame runs. The Tick then moves it from
    // pendingState to savedState, even for a value that has no step behind it.
    lobby->SetChangeState(state);
    Tick();
    EXPECT_EQ(lobby->pendingState(), State::none) << value;
    EXPECT_EQ(lobby->savedState(), state) << value;
  }
  Settle();
  // The one request is the connect info of the start-up.
  EXPECT_EQ(server.manager.Posts().size(), 1u);
  EXPECT_TRUE(server.login.Posts().empty());
  EXPECT_EQ(PageView().scripts().size(), scripts);
  EXPECT_EQ(states().game_state, GameManager::STATE_LOBBY);
}

TEST_F(LobbyTest, AWithdrawnAccountWithoutASessionLogsThePageOut) {
  EnterLobby();  // the first activation clears the mark; the withdrawal comes later
  // No step is requested here: the mark alone has to move the chart. A later frame picks it up,
  // tells the page and clears it, so the logout is not repeated for the same withdrawal.
  Root::Instance().isDeleteUser = true;
  ASSERT_TRUE(RunUntil([&] { return PageCall<Data::callAppLogOut>("callbackAppLogOut").has_value(); }));
  EXPECT_FALSE(Root::Instance().isDeleteUser);
  EXPECT_EQ(lobby->savedState(), State::GameStateLobbyState_Logout);
}

// What the start-up check does with each answer of the login server.
struct SessionCase {
  const char* name;
  std::int32_t token_state;
  // Whether the answer brings new access and refresh tokens.
  bool with_tokens;
  // Whether a page login record is already set when the lobby is entered. For an accepted session
  // this chooses between signing in and just telling the page.
  bool logged_in;
  // The value savedState has to reach. RunUntil looks at it after each frame, so it may be a step
  // that the chart soon leaves again.
  State next;
};

class SessionReplyTest : public LobbyTest, public ::testing::WithParamInterface<SessionCase> {};

TEST_P(SessionReplyTest, TakesTheTokensItCarriesAndPicksTheNextStep) {
  const SessionCase& c = GetParam();
  // The case is captured by value because the handler runs later, when the request arrives. The
  // script has to be in place before EnterLobby, which sets off the check.
  server.login.Script(kSessionPath, [c](const ReceivedPost&) {
    Session_CheckAck ack = Check(c.token_state);
    if (c.with_tokens) {
      ack.session_access_token = "access-new";
      ack.session_refresh_token = "refresh-new";
    }
    return PostAnswer::Of(ack);
  });
  StoreSession("1001", "access-old", "refresh-old");
  // With this record, token_state 0 leads to WebviewCallBackLogin instead of SessionDataGoLogin.
  if (c.logged_in) {
    Data::callAppLogIn record;
    record.id = "01012345678";
    record.webFunName = "onLogin";
    player().SetWebLoginData(record);
  }
  EnterLobby();
  ASSERT_TRUE(RunUntil([&] { return lobby->savedState() == c.next; }));

  const auto sent = Sent<Session_CheckReq>(server.login, kSessionPath);
  ASSERT_EQ(sent.size(), 1u);
  // Type 0 is the plain check. It carries the stored refresh token, and one request has to be
  // enough for each of these answers.
  EXPECT_EQ(sent[0].token_req_type, 0);
  EXPECT_EQ(sent[0].session_refresh_token, "refresh-old");
  // Reaching the logout step is not yet the end of it, so the page call is awaited before the keys
  // are read. All three keys must be gone, since the start-up check needs them all and a next
  // start then asks for no check.
  if (c.next == State::GameStateLobbyState_Logout) {
    ASSERT_TRUE(RunUntil([&] { return PageCall<Data::callAppLogOut>("callbackAppLogOut").has_value(); }));
    EXPECT_FALSE(Stored(Root::KEY_Session));
    EXPECT_FALSE(Stored(Root::KEY_Session_access_token));
    EXPECT_FALSE(Stored(Root::KEY_Session_refresh_access_token));
    EXPECT_FALSE(player().IsLoginOn);
    return;
  }
  // An answer without tokens must leave the old ones alone. ValidNoTokensSignsIn therefore still
  // finds access-old and refresh-old, while ValidWithTokens finds access-new and refresh-new. The
  // copy in NetworkInfo has to agree with the stored one.
  const std::string access = c.with_tokens ? "access-new" : "access-old";
  const std::string refresh = c.with_tokens ? "refresh-new" : "refresh-old";
  EXPECT_EQ(Stored(Root::KEY_Session_access_token), access);
  EXPECT_EQ(Stored(Root::KEY_Session_refresh_access_token), refresh);
  EXPECT_EQ(network().session_access_token, access);
  EXPECT_EQ(network().session_refresh_token, refresh);
}

// The last function turns each case's name into the test's name, so names must be unique and made
// of letters, digits or underscores. The Unknown case is logged in, which shows that a refused
// session ends in a logout even then.
INSTANTIATE_TEST_SUITE_P(
    Lobby, SessionReplyTest,
    ::testing::Values(
        SessionCase{"ValidNoTokensSignsIn", 0, false, false, State::GameStateLobbyState_SessionDataGoLogin},
        SessionCase{"ValidNoTokensTellsThePage", 0, false, true, State::GameStateLobbyState_WebviewCallBackLogin},
        SessionCase{"ValidWithTokens", 0, true, false, State::GameStateLobbyState_SessionDataGoLogin},
        SessionCase{"Ended", 2, false, false, State::GameStateLobbyState_Logout},
        SessionCase{"Unknown", 3, false, true, State::GameStateLobbyState_Logout}),
    [](const auto& info) { return std::string(info.param.name); });

// The parameter is the token_state of the second answer: 0 accepts the re-issue, 1 demands yet
// another.
class ReissueTest : public LobbyTest, public ::testing::WithParamInterface<std::int32_t> {};

// The first answer asks for a re-issue; the re-issue is answered with the parameter.
TEST_P(ReissueTest, AReissueIsAskedOnceAndAnsweredLikeACheck) {
  const std::int32_t second = GetParam();
  server.login.Script(kSessionPath, [second](const ReceivedPost& post) {
    const auto req = CheckOf(post);
    // Type 0, and a body that does not decode, get the demand for a re-issue. A request of another
    // type falls through to the second answer with its new tokens.
    if (!req || req->token_req_type == 0) return PostAnswer::Of(Check(1));
    Session_CheckAck ack = Check(second);
    ack.session_access_token = "access-new";
    ack.session_refresh_token = "refresh-new";
    return PostAnswer::Of(ack);
  });
  StoreSession("1001", "access-old", "refresh-old");
  EnterLobby();
  // A second answer of 0 goes on to the sign-in. A second answer of 1 has to end in the logout, as
  // otherwise client and server could go on asking each other without end.
  const State next =
      second == 0 ? State::GameStateLobbyState_SessionDataGoLogin : State::GameStateLobbyState_Logout;
  ASSERT_TRUE(RunUntil([&] { return lobby->savedState() == next; }));
  Settle();

  const auto sent = Sent<Session_CheckReq>(server.login, kSessionPath);
  // At least two, because a chart that goes on to sign in may check again later. The exact count
  // is held just for the refused case.
  ASSERT_GE(sent.size(), 2u);
  if (second != 0) {
    EXPECT_EQ(sent.size(), 2u) << "a second re-issue demand is not asked again";
  }
  EXPECT_EQ(sent[1].token_req_type, 1);
  // The re-issue still shows the old refresh token, the last one the device holds at that point.
  EXPECT_EQ(sent[1].session_refresh_token, "refresh-old");
  if (second == 0) {
    EXPECT_EQ(Stored(Root::KEY_Session_access_token), "access-new");
    EXPECT_EQ(Stored(Root::KEY_Session_refresh_access_token), "refresh-new");
  }
}

INSTANTIATE_TEST_SUITE_P(Lobby, ReissueTest, ::testing::Values(0, 1));

// A failed start-up check inside the maintenance window (parameter true)
// shows the window's notice; outside it the error reaches the page as a pop-up.
class MaintenanceCheckTest : public LobbyTest, public ::testing::WithParamInterface<bool> {};

TEST_P(MaintenanceCheckTest, ASessionErrorInsideTheWindowShowsTheMaintenanceNotice) {
  const bool blocked = GetParam();
  server.manager.Script("Connect/ConnectInfo", [blocked](const ReceivedPost&) {
    const engine::DateTime now = engine::DateTime::FromUnixTimeMilliseconds(1'700'000'000'000);
    Shared::Connect_InfoAck ack;
    ack.kr_time = now;
    // The window is placed around the kr_time of the same answer. For the blocked case it runs
    // from one hour before to two hours after, so now lies inside. Otherwise it runs from one to
    // two hours after, so now lies before it.
    ack.server_block_begin = now + engine::TimeSpan::FromHours(blocked ? -1 : 1);
    ack.server_block_end = now + engine::TimeSpan::FromHours(2);
    ack.server_block_msg = "Server_Maintenace";
    return PostAnswer::Of(ack);
  });
  server.login.Script(kSessionPath, [](const ReceivedPost&) {
    // The request itself succeeds and the answer carries an error code, unlike a status failure of
    // the transfer.
    return PostAnswer::Of(Session_CheckAck(engine::DateTime(), Shared::eError::Invalid_SessionToken));
  });
  StoreSession("1001", "access", "refresh");
  EnterLobby();
  // The arrival of the check at the server is the event both cases share. Settle then gives its
  // answer time to reach the page.
  ASSERT_TRUE(RunUntil([&] { return !server.login.Posts().empty(); }));
  Settle();

  EXPECT_EQ(lobby->isServerBlockTime(), blocked);
  if (blocked) {
    EXPECT_EQ(lobby->savedState(), State::GameStateLobbyState_ServerBlockTime);
    EXPECT_EQ(PagePops(), std::vector<std::string>{"Server_Maintenace"});
  } else {
    const int code = static_cast<int>(Shared::eError::Invalid_SessionToken);
    const auto pops = PagePops();
    ASSERT_EQ(pops.size(), 1u);
    // Just the ending is compared: a line break and the error's number in brackets. The text
    // before it is left open.
    EXPECT_TRUE(pops[0].ends_with("\n[" + std::to_string(code) + "]")) << pops[0];
  }
  EXPECT_EQ(Stored(Root::KEY_Session), "1001") << "a failed check keeps the session";
}

INSTANTIATE_TEST_SUITE_P(Lobby, MaintenanceCheckTest, ::testing::Bool());

// A transfer failure (parameter false) or an update demand (true) stops the
// chart before the session check, with a page pop-up.
class ConnectInfoStopTest : public LobbyTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ConnectInfoStopTest, StopsTheChartWithAPagePopUp) {
  const bool update = GetParam();
  server.manager.Script("Connect/ConnectInfo", [update](const ReceivedPost&) {
    // The status shows up again in the pop-up's text as Net_500.
    if (!update) return PostAnswer::Status(500);
    Shared::Connect_InfoAck ack;
    ack.recommended_update = 1;
    return PostAnswer::Of(ack);
  });
  // With all three keys stored, a session check would be sent if the chart went on. Without them
  // the empty login server below would prove nothing.
  StoreSession("1001", "access", "refresh");
  EnterLobby();
  ASSERT_TRUE(RunUntil([&] { return PageCall<Data::setErrorPup>("setErrorPup").has_value(); }));
  Settle();

  const auto pop = PageCall<Data::setErrorPup>("setErrorPup");
  EXPECT_EQ(pop->msg, update ? "Page_Version_Up_Download" : "Version_Check\n[Net_500]");
  EXPECT_EQ(pop->isUpdate, update);
  // No step was taken at all, so the chart stopped ahead of EnterSessionCheck.
  EXPECT_EQ(lobby->savedState(), State::none);
  EXPECT_TRUE(server.login.Posts().empty());
}

INSTANTIATE_TEST_SUITE_P(Lobby, ConnectInfoStopTest, ::testing::Bool());

TEST_F(LobbyTest, AnAutomaticSignInTellsThePageOnceWithoutThePassword) {
  // This login calls the devserver's accounts directly and leaves no post, so the single
  // Account/Login counted below is the client's own.
  const auto session = StoredAccount("01012345678", "pw-secret");
  EnterLobby();
  ASSERT_TRUE(RunUntil([&] {
    return states().game_state == GameManager::STATE_LOBBY && PageCalls("callBackAppLogIn") == 1;
  }));
  EXPECT_TRUE(player().IsLoginOn);

  const auto logins = Sent<Shared::LoginReq>(server.login, "Account/Login");
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_TRUE(logins[0].auto_login);
  EXPECT_EQ(logins[0].id, "01012345678");
  // The password travels in the access_token field. The device stores nothing but the three
  // session keys, so the id and password have to come from the answer to the session check.
  EXPECT_EQ(logins[0].access_token, "pw-secret");
  const auto told = PageCall<Data::callAppLogIn>("callBackAppLogIn");
  EXPECT_TRUE(told->isSuccess);
  EXPECT_EQ(told->id, "01012345678");
  EXPECT_EQ(told->pw, "");
  EXPECT_EQ(player().webLoginData.pw, "");
  // Searches every script sent to the page, not just the login call, since the password could leak
  // through another one.
  for (const std::string& script : PageView().scripts()) EXPECT_EQ(script.find("pw-secret"), std::string::npos) << script;
  EXPECT_FALSE(Stored(Player::PlayerData::KEY_LOGIN)) << "the login record is not stored";
  EXPECT_EQ(Stored(Root::KEY_Session_access_token), session.access_token);

  // Re-entering tells the page again, once.
  PageView().CompleteScripts();
  states().SetGameState(GameManager::STATE_LOBBY);
  ASSERT_TRUE(RunUntil([&] { return PageCalls("callBackAppLogIn") == 2; }));
  Settle();
  // Read after Settle, which would bring out a third call that came late. Re-entry repeats the
  // report but not the sign-in, so Account/Login stays at one request.
  EXPECT_EQ(PageCalls("callBackAppLogIn"), 2);
  EXPECT_EQ(Sent<Shared::LoginReq>(server.login, "Account/Login").size(), 1u);
}

TEST_F(LobbyTest, AManualSignInFromThePageGoesThroughTheConnectInfo) {
  EnterLobby();
  Settle();
  // The page names the function that takes the result, so the answer is awaited at onLogin and not
  // at callBackAppLogIn.
  PostFromPage("callAppLogIn", R"({"id":"01099998888","pw":"typed-pw","webFunName":"onLogin"})");
  ASSERT_TRUE(RunUntil([&] {
    return states().game_state == GameManager::STATE_LOBBY && PageCall<Data::callAppLogIn>("onLogin").has_value();
  }));

  EXPECT_EQ(server.manager.Posts().size(), 3u) << "start-up, before the sign-in, and after it";
  const auto logins = Sent<Shared::LoginReq>(server.login, "Account/Login");
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_FALSE(logins[0].auto_login);
  const auto told = PageCall<Data::callAppLogIn>("onLogin");
  EXPECT_EQ(told->pw, "") << "the password went to the server only, never back to the page";
  for (const std::string& script : PageView().scripts()) EXPECT_EQ(script.find("typed-pw"), std::string::npos) << script;
  EXPECT_EQ(told->webFunName, "onLogin");
  const auto key = Stored(Root::KEY_Session);
  const auto access = Stored(Root::KEY_Session_access_token);
  // Both values are dereferenced next, so the test stops here if either is absent. The stored pair
  // must then be one that the server itself accepts.
  ASSERT_TRUE(key && access);
  EXPECT_TRUE(server.accounts.IsValid(*key, *access));
}

TEST_F(LobbyTest, ThePushTokenIsRegisteredOncePerRunAndPendingPushPagesFollow) {
  // A token known before the entry means that the device need not be asked for one.
  player().SetToken("push-token");
  const auto session = StoredAccount();
  EnterLobby();
  ASSERT_TRUE(RunUntil([&] { return PageCalls("callBackAppLogIn") == 1; }));
  PageView().CompleteScripts();
  ASSERT_TRUE(RunUntil([&] { return lobby->IsTokenSend; }));
  Settle();
  const auto tokens = Sent<Shared::FirebaseTokenReq>(server.login, "Account/FirebaseToken");
  ASSERT_EQ(tokens.size(), 1u);
  EXPECT_EQ(tokens[0].token, "push-token");
  EXPECT_EQ(tokens[0].usn, session.usn);
  // The page is called even though no push is waiting yet.
  EXPECT_TRUE(PageCall<Data::webPushReadPage>("webPushReadPage").has_value());

  // A push that came in meanwhile reaches the page after the next call-back login.
  Data::webPushReadPage push;
  push.url = "ref-link";
  push.param = "ref-menu";
  player().SetSavePushData(push);
  states().SetGameState(GameManager::STATE_LOBBY);
  ASSERT_TRUE(RunUntil([&] { return PageCalls("callBackAppLogIn") == 2; }));
  PageView().CompleteScripts();
  // isPushSend falls back to false once the waiting push has been handed to the page. The url is
  // emptied as well, so a later entry does not open the same push again.
  ASSERT_TRUE(RunUntil([&] { return !player().isPushSend; }));
  Settle();
  const auto page = PageCall<Data::webPushReadPage>("webPushReadPage");
  EXPECT_EQ(page->url, "ref-link");
  EXPECT_EQ(page->param, "ref-menu");
  EXPECT_EQ(player().webPushData.url, "");
  // Still one after the second entry: IsTokenSend holds across entries and keeps the token from
  // being registered again.
  EXPECT_EQ(Sent<Shared::FirebaseTokenReq>(server.login, "Account/FirebaseToken").size(), 1u);
}

TEST_F(LobbyTest, WithoutAKnownTokenThePushClientIsAskedAndWaitedFor) {
  SignIn();
  PageView().CompleteScripts();
  auto& push = device::Services::Headless().push;
  ASSERT_TRUE(RunUntil([&] { return push.token_requests() == 1; }));
  // Gives the chart time to send something too early. It must wait in place until IssueToken
  // answers the single request.
  Settle();
  EXPECT_TRUE(Sent<Shared::FirebaseTokenReq>(server.login, "Account/FirebaseToken").empty())
      << "nothing is registered before the device answers";
  push.IssueToken("device-token");
  ASSERT_TRUE(RunUntil([&] { return lobby->IsTokenSend; }));
  EXPECT_EQ(Sent<Shared::FirebaseTokenReq>(server.login, "Account/FirebaseToken").at(0).token, "device-token");
  EXPECT_EQ(player().GetToken(), "device-token");
}

TEST_F(LobbyTest, AnUnreadableSessionKeyRegistersNoToken) {
  player().SetToken("push-token");
  SignIn();
  // The key is spoiled after the sign-in, which needs a good one, and before the page scripts
  // complete and the chart goes on to the token step. The registration carries a numeric usn,
  // which this text cannot give.
  network().session_key = "not-a-number";
  PageView().CompleteScripts();
  // Shows that the step was really entered, so the absent request means it gave up and not that it
  // was never reached.
  ASSERT_TRUE(RunUntil([&] { return lobby->savedState() == State::GameStateLobbyState_SendPushToken; }));
  Settle();
  EXPECT_TRUE(Sent<Shared::FirebaseTokenReq>(server.login, "Account/FirebaseToken").empty());
  EXPECT_FALSE(lobby->IsTokenSend);
}

// ---- SMS certification for the page

TEST_F(LobbyTest, SmsCodesGoBackToThePageFunctions) {
  // The code of the deep link comes back to the page as propose_no once the check succeeds:
  // "?code=INV42" gives "INV42".
  player().strDeepLinkValue = "?code=INV42";
  server.accounts.Login("01055556666", "pw-secret");  // a reset names an account
  EnterLobby();
  Settle();
  PostFromPage("callAuthNumber", R"({"phoneNum":"01055556666","webFunName":"onSms","reqType":1})");
  ASSERT_TRUE(RunUntil([&] { return PageCall<Data::callAuthNumber>("onSms").has_value(); }));
  const auto sms = Sent<Shared::AuthSMSReq>(server.login, "PlatformOAuth/AuthSMS");
  ASSERT_EQ(sms.size(), 1u);
  // The page's message has no country; the client adds "82" itself. The message's reqType 1
  // becomes Password_Forget.
  EXPECT_EQ(sms[0].nation_no, "82");
  EXPECT_EQ(sms[0].mobile_no, "01055556666");
  EXPECT_EQ(sms[0].sms_req_type, Shared::eSMSReqType::Password_Forget);
  EXPECT_TRUE(PageCall<Data::callAuthNumber>("onSms")->isSuccess);

  // A wrong code brings a pop-up and no call to onCheck. The second pop-up is awaited because the
  // first one reported that the code was sent.
  PostFromPage("callAuthNumberCheck", R"({"authNum":"000000","webFunName":"onCheck","reqType":1})");
  ASSERT_TRUE(RunUntil([&] { return PagePops().size() == 2; }));
  EXPECT_EQ(PagePops(), (std::vector<std::string>{"Popup_Phone_Number_Permission_send", "Popup_WrongNumber"}));

  PostFromPage("callAuthNumberCheck", std::string(R"({"authNum":")") + devserver::kDevAuthCode +
                                          R"(","webFunName":"onCheck","reqType":1})");
  ASSERT_TRUE(RunUntil([&] { return PageCall<Data::callAuthNumberCheck>("onCheck").has_value(); }));
  const auto checked = PageCall<Data::callAuthNumberCheck>("onCheck");
  EXPECT_TRUE(checked->isSuccess);
  EXPECT_EQ(checked->propose_no, "INV42");
  EXPECT_EQ(PagePops().back(), "UILoginType_Zub_Phone_Permission_Ok");
  const auto checks = Sent<Shared::AuthSMSNumberReq>(server.login, "PlatformOAuth/AuthSMSNumber");
  // The wrong code and the right one each made a request, and the second is examined. The check
  // message carries no phone number, so the client must have kept it from callAuthNumber.
  ASSERT_EQ(checks.size(), 2u);
  EXPECT_EQ(checks[1].mobile_no, "01055556666");
  EXPECT_EQ(checks[1].nation_no, "82");
}

TEST_F(LobbyTest, ThePageChangesThePasswordOnlyOfTheNumberItJustCertified) {
  const auto session = StoredAccount("01055556666", "old-pass-0");
  EnterLobby();
  Settle();
  // Sent before any code was asked for. The two SMS round trips that follow give a request time to
  // reach the server, so its absence there is meaningful.
  PostFromPage("callPasswordChange", R"({"id":"01055556666","pw":"too-early-1"})");
  PostFromPage("callAuthNumber", R"({"phoneNum":"01055556666","webFunName":"onSms","reqType":1})");
  ASSERT_TRUE(RunUntil([&] { return PageCall<Data::callAuthNumber>("onSms").has_value(); }));
  PostFromPage("callAuthNumberCheck", std::string(R"({"authNum":")") + devserver::kDevAuthCode +
                                          R"(","webFunName":"onCheck","reqType":1})");
  ASSERT_TRUE(RunUntil([&] { return PageCall<Data::callAuthNumberCheck>("onCheck").has_value(); }));
  EXPECT_TRUE(Sent<Shared::Password_ChangeReq>(server.login, "Account/PasswordChange").empty())
      << "nothing goes out before the number is certified";

  // This one must be dropped without using up the certification, or the matching request right
  // after it would fail as well.
  PostFromPage("callPasswordChange", R"({"id":"01077777777","pw":"new-pass-1"})");  // another number
  PostFromPage("callPasswordChange", R"({"id":"01055556666","pw":"new-pass-1"})");
  ASSERT_TRUE(RunUntil([&] { return !PagePops().empty() && PagePops().back() == "Popup_Password_Change_Ok"; }));
  const auto changes = Sent<Shared::Password_ChangeReq>(server.login, "Account/PasswordChange");
  // One request for the two messages, and it names the certified number, so the other number's
  // message was not sent.
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].mobile_no, "01055556666");
  EXPECT_EQ(server.accounts.AccountOf(std::to_string(session.usn))->pw, "new-pass-1");

  // The check served one change: a second one needs a new check.
  PostFromPage("callPasswordChange", R"({"id":"01055556666","pw":"newer-pass-2"})");
  // There is no event to wait for when a message is ignored, so the count is taken once everything
  // is quiet.
  Settle();
  EXPECT_EQ(Sent<Shared::Password_ChangeReq>(server.login, "Account/PasswordChange").size(), 1u);
}

TEST_F(LobbyTest, EmptySmsInputIsRefusedBeforeAnythingIsSent) {
  EnterLobby();
  Settle();
  PostFromPage("callAuthNumber", R"({"phoneNum":"","webFunName":"onSms"})");
  // Looked at without a Tick, so the refusal happens while the message is being handled. It uses
  // the client's own pop-up, whereas the empty code below is refused through the page. That is why
  // PagePops holds one entry and not two.
  EXPECT_TRUE(Shown("uiParentPopup/Ui_PopupLayerBack"));
  EXPECT_EQ(TextAt("uiParentPopup/Ui_PopupLayerBack/txtMessage"), "Popup_Option_Permission_Error");
  PostFromPage("callAuthNumberCheck", R"({"authNum":"","webFunName":"onCheck"})");
  Settle();
  EXPECT_EQ(PagePops(), std::vector<std::string>{"Popup_Option_Permission_Error"});
  EXPECT_TRUE(server.login.Posts().empty());
}

TEST_F(LobbyTest, ACodeCheckAfterAFailedRequestIsRefusedWithoutARequest) {
  server.login.Script("PlatformOAuth/AuthSMS", [](const ReceivedPost&) {
    // The server answers properly but with an error, so no code is on its way.
    return PostAnswer::Of(Shared::AuthSMSAck(engine::DateTime(), Shared::eError::Auth_SMS_Response_Error));
  });
  EnterLobby();
  Settle();
  PostFromPage("callAuthNumber", R"({"phoneNum":"01055556666","webFunName":"onSms"})");
  ASSERT_TRUE(RunUntil([&] { return PagePops().size() == 1; }));
  PostFromPage("callAuthNumberCheck", R"({"authNum":"123456","webFunName":"onCheck"})");
  // The first pop-up belongs to the failed request, the second to the refused check. Waiting for
  // them one at a time fixes their order, so index 1 is the refusal.
  ASSERT_TRUE(RunUntil([&] { return PagePops().size() == 2; }));
  EXPECT_EQ(PagePops()[1], "Popup_Option_Permission_Error");
  Settle();
  EXPECT_TRUE(Sent<Shared::AuthSMSNumberReq>(server.login, "PlatformOAuth/AuthSMSNumber").empty());
  EXPECT_FALSE(PageCall<Data::callAuthNumber>("onSms").has_value());
  EXPECT_FALSE(PageCall<Data::callAuthNumberCheck>("onCheck").has_value());
}

// ---- Back key

TEST_F(LobbyTest, TheBackKeyAsksBeforeLeavingOnlyWhileThePageIsInCharge) {
  EnterLobby();
  Settle();
  engine::GameObject& panel = lobby->_gameStateExit->gameObject();
  ASSERT_FALSE(panel.activeSelf());

  // Opening the exit panel hides the page's view, and each way back to the page has to show it
  // again.
  lobby->OnBackKey();
  EXPECT_TRUE(panel.activeInHierarchy());
  EXPECT_FALSE(PageView().IsVisible());
  ASSERT_TRUE(Tap("objStateLobby/GameStateLobbyExit/btnCancel"));
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_FALSE(lobby->isExit);
  EXPECT_TRUE(PageView().IsVisible());

  lobby->OnBackKey();
  lobby->OnBackKey();  // a second press returns to the page
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_TRUE(PageView().IsVisible());

  // From here on the page is no longer in charge, so the key must not open the panel until LOBBY
  // is entered again.
  lobby->GoWorld("");  // the road to the world runs
  lobby->OnBackKey();
  EXPECT_FALSE(panel.activeSelf());

  states().SetGameState(GameManager::STATE_LOBBY);  // a new entry gives the page back
  lobby->OnBackKey();
  ASSERT_TRUE(Tap("objStateLobby/GameStateLobbyExit/btnConfirm"));
  EXPECT_TRUE(engine.quitRequested());
}

TEST_F(LobbyTest, TheBackKeyDoesNothingOutsideTheLobby) {
  EnterLobby();
  Settle();
  // The key handler is called directly on the lobby, which must notice by itself that another
  // state is current.
  states().SetGameState(GameManager::STATE_TITLE);
  lobby->OnBackKey();
  EXPECT_FALSE(lobby->isExit);
  EXPECT_FALSE(lobby->_gameStateExit->gameObject().activeSelf());
}

}  // namespace
}  // namespace zarvo::vrell::testing
