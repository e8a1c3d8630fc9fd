/*
 * Drives the HTTP client against scripted dev servers and checks what goes out, what the callback
 * gets and what the player sees. A test scripts an answer for a path, posts a request, runs frames
 * until the callback has fired, then inspects the Outcome, the posts the server received, the
 * server clock and the recorded screen calls. The clock, session and reachability are shared state
 * outside the client, so tests set what they depend on. The last part covers the connect-info
 * request that the game states share, with and without a network.
 */
#include "src/net/http_client.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/game_object.h"
#include "src/core/game_state_base.h"
#include "src/net/error_ack.h"
#include "src/net/messages/session_messages.h"
#include "src/net/network_info.h"
#include "tests/net/network_test.h"
#include "tests/net/wire_test_support.h"

namespace {

using devserver::PostAnswer;
using devserver::ReceivedPost;
using Shared::eError;
using Shared::eServer;
using zarvo::vrell::Network::HttpClient;
using zarvo::vrell::Network::NetworkInfo;

// What a request's callback received.
template <class TAck>
struct Outcome {
  // Counted and not just flagged, so that a second call for the same request shows.
  int calls = 0;
  std::string error;
  // Empty until the callback has run. It is a copy, because the callback is only lent a reference
  // to the reply.
  std::optional<TAck> ack;
  std::vector<std::string> rest;  // type names of the other replies
};

engine::DateTime Utc(int year, int month, int day) {
  return engine::DateTime(year, month, day, 0, 0, 0, 0, engine::DateTimeKind::Utc);
}

class HttpClientTest : public net_test::NetworkTest {
 protected:
  // The client is a component, so it is created on a game object and the fixture keeps just a
  // reference to it.
  HttpClientTest() : http(engine::GameObject::Create("HttpClient").AddComponent<HttpClient>()) {
    // Maps server roles to addresses. Which role a request goes to is not given in the tests:
    // connect-info arrives at the manager server and login at the login server.
    http.Initialize({{eServer::Manager, server.manager.url()}, {eServer::Login, server.login.url()}});
  }

  // The callback shares ownership of the outcome, so an answer that comes after the test has
  // dropped its pointer still writes to live memory.
  template <class TReq, class TAck>
  std::shared_ptr<Outcome<TAck>> Post(TReq req) {
    auto outcome = std::make_shared<Outcome<TAck>>();
    http.Post<TReq, TAck>(std::move(req),
                          [outcome](const std::string& error, TAck& ack, Shared::HttpActionResult& rest) {
                            ++outcome->calls;
                            outcome->error = error;
                            outcome->ack = ack;
                            // The list of further replies can be absent and not merely empty.
                            if (!rest.results) return;
                            for (const auto& reply : *rest.results) {
                              // typeid on a reference to a polymorphic base names the actual class
                              // of the reply. The entry must not be null here.
                              const Shared::ActionResultBase& held = *reply;
                              outcome->rest.push_back(typeid(held).name());
                            }
                          });
    return outcome;
  }
  // The same for Send, whose callback gets no further replies, so rest stays empty.
  template <class TReq, class TAck>
  std::shared_ptr<Outcome<TAck>> Send(TReq req) {
    auto outcome = std::make_shared<Outcome<TAck>>();
    http.Send<TReq, TAck>(std::move(req), [outcome](const std::string& error, TAck& ack) {
      ++outcome->calls;
      outcome->error = error;
      outcome->ack = ack;
    });
    return outcome;
  }
  // Returns false when the wait ends without an answer, so callers wrap it in ASSERT_TRUE before
  // reading the ack.
  template <class T>
  bool Wait(const std::shared_ptr<Outcome<T>>& outcome) {
    return RunUntil([&] { return outcome->calls > 0; });
  }

  HttpClient& http;
};

// Gives the same implementation-defined text that Post stores in rest, so the two can be compared
// directly.
template <class T>
std::string TypeName() {
  return typeid(T).name();
}

TEST_F(HttpClientTest, FirstRequestGoesOutUnstampedAndEveryLaterOneCarriesTheSession) {
  server.manager.Script("Connect/ConnectInfo", [](const ReceivedPost&) { return PostAnswer::Of(Shared::Connect_InfoAck()); });
  server.login.Script("Account/Login", [](const ReceivedPost&) { return PostAnswer::Of(Shared::LoginAck()); });
  NetworkInfo& info = NetworkInfo::Instance();
  // Set before the first request on purpose: the nil session fields in its body then show that it
  // goes out without them although they were known.
  info.session_key = "1001";
  info.session_access_token = "access";

  ASSERT_TRUE(Wait(Post<Shared::Connect_InfoReq, Shared::Connect_InfoAck>(Shared::Connect_InfoReq("1.0"))));
  RunFor(1.5f);  // the estimate moves on with the stopwatch
  // Read right before sending with no frame in between, so it must equal the first login's
  // server_now. The second login goes out later, so for that one just the presence of the time is
  // checked.
  const engine::DateTime stamped = info.server_time();
  auto sent = Send<Shared::LoginReq, Shared::LoginAck>(Shared::LoginReq());
  ASSERT_TRUE(Wait(sent));
  ASSERT_TRUE(Wait(Post<Shared::LoginReq, Shared::LoginAck>(Shared::LoginReq())));

  const auto connect = server.manager.Posts();
  ASSERT_EQ(connect.size(), 1u);
  EXPECT_EQ(connect[0].path, "Connect/ConnectInfo");
  EXPECT_EQ(connect[0].content_type, "application/octet-stream");
  // Compared as hex text so that a mismatch is readable. These are the same 65 bytes as in the
  // golden test for the first request.
  EXPECT_EQ(wire_test::ToHex(connect[0].body),
            wire_test::ToHex(wire_test::Hex(
                "85 A7 76 65 72 73 69 6F 6E A3 31 2E 30 A3 73 65 71 00 AB 73 65 73 73 69 6F 6E 5F 6B 65 79 C0 "
                "B4 73 65 73 73 69 6F 6E 5F 61 63 63 65 73 73 5F 74 6F 6B 65 6E C0 AA 73 65 72 76 65 72 5F 6E "
                "6F 77 C0")));

  // Post and Send count on one counter.
  const auto logins = server.login.Posts();
  // Stops here if a post is missing, before the loop reads the bodies.
  ASSERT_EQ(logins.size(), 2u);
  for (std::size_t i = 0; i < logins.size(); ++i) {
    EXPECT_EQ(logins[i].path, "Account/Login");
    auto login = Shared::ProtocolSerializer::Deserialize<Shared::LoginReq>(std::span(logins[i].body));
    ASSERT_TRUE(login) << login.error().message;
    // The connect request carried 0, so the login made with Send gets 1 and the one made with Post
    // gets 2.
    EXPECT_EQ(login.value().seq, static_cast<int>(i) + 1);
    EXPECT_EQ(login.value().session_key, "1001");
    EXPECT_EQ(login.value().session_access_token, "access");
    ASSERT_TRUE(login.value().server_now);
    if (i == 0) {
      EXPECT_EQ(*login.value().server_now, stamped);
    }
  }
}

TEST_F(HttpClientTest, RepliesSplitIntoTheAnswerAndTheRestAndSetTheClock) {
  // The two replies carry different years, so the clock base further down shows which one set it:
  // 2024, from the first.
  Shared::Connect_InfoAck answer(Utc(2024, 1, 1), eError::None);
  answer.server_address = "http://login/";
  server.manager.Script("Connect/ConnectInfo", [answer](const ReceivedPost&) {
    return PostAnswer::Of(answer, Shared::Player_LoginNoti(Utc(2025, 1, 1), eError::None));
  });

  auto outcome = Post<Shared::Connect_InfoReq, Shared::Connect_InfoAck>(Shared::Connect_InfoReq("1.0"));
  ASSERT_TRUE(Wait(outcome));
  EXPECT_EQ(outcome->calls, 1);
  EXPECT_EQ(outcome->error, "");
  EXPECT_EQ(outcome->ack->server_address, "http://login/");
  // The answer itself is not repeated in the rest.
  EXPECT_EQ(outcome->rest, std::vector<std::string>{TypeName<Shared::Player_LoginNoti>()});
  EXPECT_EQ(NetworkInfo::Instance().clock.server_time_base, Utc(2024, 1, 1));
  // Post covers the screen while it waits and uncovers it once, without a pop-up in between.
  EXPECT_EQ(screen, (std::vector<std::string>{"loading", "closeLoading"}));
}

TEST_F(HttpClientTest, AServerErrorReachesTheCallerAndSetsTheClockWithoutAPopup) {
  server.login.Script("Account/Login", [](const ReceivedPost&) {
    return PostAnswer::Of(Shared::LoginAck(Utc(2024, 1, 1), eError::Login_No_User));
  });
  auto outcome = Send<Shared::LoginReq, Shared::LoginAck>(Shared::LoginReq());
  ASSERT_TRUE(Wait(outcome));
  // The server's own error comes through in the ack, while the error text stays empty because the
  // transfer itself worked.
  EXPECT_EQ(outcome->ack->error, eError::Login_No_User);
  EXPECT_EQ(outcome->error, "");
  EXPECT_EQ(NetworkInfo::Instance().clock.server_time_base, Utc(2024, 1, 1));
  // Send shows no loading cover, in contrast to Post.
  EXPECT_TRUE(screen.empty());
}

// A first reply of another type still gives the caller its own type, with
// that reply's error, or the transfer failure when it carries none.
TEST_F(HttpClientTest, AFirstReplyOfAnotherTypeBecomesTheExpectedTypeWithItsError) {
  // The second reply has the very type the caller expects, yet it is not promoted to the answer:
  // it ends up in rest, and the ack is built from the error of the first.
  server.login.Script("Account/Login", [](const ReceivedPost&) {
    return PostAnswer::Of(Shared::ErrorAck(Utc(2024, 1, 1), eError::Expired_Session), Shared::LoginAck());
  });
  auto outcome = Post<Shared::LoginReq, Shared::LoginAck>(Shared::LoginReq());
  ASSERT_TRUE(Wait(outcome));
  ASSERT_EQ(outcome->calls, 1);
  EXPECT_EQ(outcome->ack->error, eError::Expired_Session);
  EXPECT_EQ(outcome->rest, std::vector<std::string>{TypeName<Shared::LoginAck>()});
  EXPECT_EQ(NetworkInfo::Instance().clock.server_time_base, Utc(2024, 1, 1));
}

// One way for a request to go wrong, with the name that appears in the test's title.
struct FailureCase {
  const char* name;
  std::optional<PostAnswer> answer;  // none: nothing listens at the address
};

// GoogleTest finds this by argument-dependent lookup and prints the case by its name instead of
// dumping its raw bytes.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class HttpFailureTest : public HttpClientTest, public ::testing::WithParamInterface<FailureCase> {};

// Whatever went wrong, the caller gets one empty reply with -110 and the
// transfer's error text, the clock stays, and the loading cover is closed.
TEST_P(HttpFailureTest, EndsAsTheTransferFailure) {
  const FailureCase& c = GetParam();
  if (c.answer) {
    server.manager.Script("Connect/ConnectInfo", [answer = *c.answer](const ReceivedPost&) { return answer; });
  } else {
    // Overrides the manager's address that the fixture's constructor has set, so the connection
    // itself fails.
    http.SetAddress({eServer::Manager, "http://127.0.0.1:1/"});
  }
  NetworkInfo& info = NetworkInfo::Instance();
  // Both clock values are kept, since a failed request must neither move the base nor mark the
  // clock as updated.
  const engine::DateTime base = info.clock.server_time_base;
  const engine::TimeSpan updated = info.clock.updated_client_time;

  auto outcome = Post<Shared::Connect_InfoReq, Shared::Connect_InfoAck>(Shared::Connect_InfoReq("1.0"));
  ASSERT_TRUE(Wait(outcome));
  // A few more frames after the first call, so that a second callback would be counted below.
  RunFor(0.1f);
  EXPECT_EQ(outcome->calls, 1);
  EXPECT_EQ(outcome->ack->error, eError::Net_500);
  EXPECT_FALSE(outcome->ack->server_address);
  EXPECT_NE(outcome->error, "");
  // Nothing is passed on as a further reply, not even the LoginAck that arrives in the case with
  // another type.
  EXPECT_TRUE(outcome->rest.empty());
  EXPECT_EQ(info.clock.server_time_base, base);
  EXPECT_EQ(info.clock.updated_client_time, updated);
  // Guards front() and back() on the next lines, which need a list that is not empty.
  ASSERT_FALSE(screen.empty());
  EXPECT_EQ(screen.front(), "loading");
  EXPECT_EQ(screen.back(), "closeLoading");
}

// Two HTTP error statuses, a refused connection, and three answers with status 200 that still
// fail: 0xC1, a byte that MessagePack never uses; a result with an empty list; and a reply of
// another type whose error is not set, leaving no server error to pass on.
INSTANTIATE_TEST_SUITE_P(
    Http, HttpFailureTest,
    ::testing::Values(FailureCase{"NotFound", PostAnswer::Status(404)},
                      FailureCase{"ServerError", PostAnswer::Status(500)},
                      FailureCase{"NoServer", std::nullopt},
                      FailureCase{"BodyThatDoesNotDecode", PostAnswer{200, "\xC1"}},
                      FailureCase{"EmptyReplyList", PostAnswer{200, devserver::EncodeHttpResult({})}},
                      FailureCase{"OtherTypeWithoutError", PostAnswer::Of(Shared::LoginAck())}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, ARoleWithoutAddressEndsAsTheTransferFailureWithoutSending) {
  // A second Initialize with the manager alone leaves the login role without an address.
  http.Initialize({{eServer::Manager, server.manager.url()}});
  auto outcome = Send<Shared::LoginReq, Shared::LoginAck>(Shared::LoginReq());
  // The callback still fires, so a caller waiting for an answer is not left hanging by a missing
  // address.
  ASSERT_TRUE(Wait(outcome));
  EXPECT_EQ(outcome->ack->error, eError::Net_500);
  EXPECT_TRUE(server.login.Posts().empty());
}

}  // namespace

namespace zarvo::vrell::Network {
namespace {

// The states' shared connect-info request.
class ConnectInfoTest : public HttpClientTest {
 protected:
  // The callback only counts and captures the fixture, since these tests ask whether an answer
  // comes and not what it holds.
  void Request() {
    GameManager::GameStateBase::OnConnectInfo(
        [this](const std::string&, Shared::Connect_InfoAck&, Shared::HttpActionResult&) { ++answers; });
  }
  int answers = 0;
};

TEST_F(ConnectInfoTest, WithANetworkOneRequestGoesToTheManagerServer) {
  // Reachability is static and the other test sets it to NotReachable, so each of the two sets its
  // own value and their order does not matter.
  engine::Application::set_internetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
  Request();
  // No answer is scripted for the path here; the test needs just one callback and the post that
  // reached the server.
  ASSERT_TRUE(RunUntil([&] { return answers > 0; }));
  EXPECT_EQ(answers, 1);
  ASSERT_EQ(server.manager.Posts().size(), 1u);
  EXPECT_EQ(server.manager.Posts()[0].path, "Connect/ConnectInfo");
}

TEST_F(ConnectInfoTest, WithoutANetworkOnlyTheWarningShowsAndItsButtonQuits) {
  engine::Application::set_internetReachability(engine::NetworkReachability::NotReachable);
  // Holds the pop-up's action instead of running it at once, so the test can check the screen
  // first and press the button later.
  std::function<void()> button;
  NetworkUi::Current().showSingleWarringPopWithAction = [&](const std::string& title, const std::string& text,
                                                            std::function<void()> action) {
    screen.push_back("warning " + title + ": " + text);
    button = std::move(action);
  };
  Request();
  // Long enough for a request to show up if one had been sent; without this the two checks below
  // would prove nothing.
  RunFor(0.2f);
  EXPECT_EQ(answers, 0);
  EXPECT_TRUE(server.manager.Posts().empty());
  ASSERT_EQ(screen.size(), 1u);
  // rfind with position 0 looks at the start alone, so this is a prefix test that leaves the title
  // and text open.
  EXPECT_EQ(screen[0].rfind("warning ", 0), 0u);
  ASSERT_TRUE(button);
  // Pressing the button is what asks the application to quit.
  button();
  EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
}  // namespace zarvo::vrell::Network
