/*
 * Runs a hub connection against a real hub server on this machine and checks opening, calls in
 * both directions, keep-alive, closing and failed starts. The server side works on its own thread
 * and writes to a locked log, while the client raises its events from Poll on the test's thread,
 * where the fixture records them with the state at that moment. Because the two sides move
 * independently, tests poll until the server's log shows what they need and do not infer it from
 * the client's state.
 */
#include "platform/hub/connection.h"

#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <algorithm>
#include <mutex>
#include <set>
#include <thread>

#include "devserver/net/http_server.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using State = hub::Connection::State;

constexpr auto kPatience = 15s;  // only a guard against a hang

// What the hub server saw; filled on the server's thread.
class ServerLog {
 public:
  void Connected(const std::string& id) {
    const std::lock_guard lock(mutex_);
    connected_.push_back(id);
  }
  void Invoked(const devserver::HubInvocation& invocation) {
    const std::lock_guard lock(mutex_);
    invocations_.push_back(invocation);
  }
  void Disconnected(const std::string& id, const std::string& reason) {
    const std::lock_guard lock(mutex_);
    // One text of id and reason, so a test can look for either; an entry begins with the id.
    disconnected_.push_back(id + ": " + reason);
  }
  // The readers return copies taken under the lock, so a test may keep and index them while the
  // server's thread adds more.
  std::vector<std::string> connected() const {
    const std::lock_guard lock(mutex_);
    return connected_;
  }
  std::vector<devserver::HubInvocation> invocations() const {
    const std::lock_guard lock(mutex_);
    return invocations_;
  }
  std::vector<std::string> disconnected() const {
    const std::lock_guard lock(mutex_);
    return disconnected_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> connected_;
  std::vector<devserver::HubInvocation> invocations_;
  std::vector<std::string> disconnected_;
};

// What the client raised, each with the state it saw and whether it came from Poll.
struct Raised {
  std::string what;
  State state;
  bool in_poll;
};

class HubConnectionTest : public ::testing::Test {
 protected:
  HubConnectionTest() {
    // These handlers run on the server's thread and use log_, which is declared before server_ and
    // so outlives it.
    hub_.OnConnected([this](const std::string& id) { log_.Connected(id); });
    hub_.OnInvocation([this](const devserver::HubInvocation& invocation) {
      log_.Invoked(invocation);
      Answer(invocation);
    });
    hub_.OnDisconnected([this](const std::string& id, const std::string& reason) {
      log_.Disconnected(id, reason);
    });
  }

  // A scripted hub: "Add" sums its arguments, "Refuse" fails, others get no answer.
  void Answer(const devserver::HubInvocation& invocation) {
    // Without an id the caller expects no answer, so there is nothing to complete.
    if (!invocation.invocation_id) return;
    if (invocation.target == "Add") {
      int sum = 0;
      for (const json& n : invocation.arguments) sum += n.get<int>();
      hub_.Complete(invocation.connection_id, *invocation.invocation_id, sum);
    } else if (invocation.target == "Refuse") {
      hub_.CompleteWithError(invocation.connection_id, *invocation.invocation_id, "not allowed");
    }
  }

  std::string HubUrl() const { return server_.url() + "/game_hub"; }

  hub::Connection& Open(std::string url, hub::Connection::Options options = {}) {
    // Replaces and destroys the connection of an earlier Open, so a reference returned before is
    // no longer valid.
    connection_ = std::make_unique<hub::Connection>(std::move(url), options);
    // The handlers are attached before Start, so no event can be missed. Record reads connection_,
    // which therefore has to be set by the time events are raised.
    connection_->opened.Add([this] { Record("opened"); });
    connection_->closed.Add([this](const std::string& reason) { Record("closed: " + reason); });
    connection_->error.Add([this](const std::string& reason) { Record("error: " + reason); });
    EXPECT_TRUE(connection_->Start());
    EXPECT_EQ(connection_->state(), State::Connecting);
    return *connection_;
  }

  // Starts the server and connects to its hub.
  hub::Connection& Connect(hub::Connection::Options options = {}) {
    server_.Start();
    hub::Connection& connection = Open(HubUrl(), options);
    // Waits for any state but Connecting, so a failed start shows at once and not after the whole
    // patience.
    EXPECT_TRUE(PollUntil([&] { return connection.state() != State::Connecting; }));
    EXPECT_EQ(connection.state(), State::Connected);
    // The client can be connected before the server's handler has run on its own thread; tests
    // that read log_ right after Connect rely on this wait.
    EXPECT_TRUE(PollUntil([&] { return !log_.connected().empty(); }));
    return connection;
  }

  void Record(std::string what) {
    // The state is read while the event is being raised, which lets tests tell whether a change of
    // state came before or after it.
    raised_.push_back({std::move(what), connection_->state(), polling_});
  }

  void Poll() {
    polling_ = true;
    connection_->Poll();
    polling_ = false;
  }

  template <typename Done>
  bool PollUntil(Done done, std::chrono::milliseconds patience = kPatience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Poll();
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

  // Polls for a while; for checks that something does not happen.
  void PollFor(std::chrono::milliseconds time) {
    // The condition never holds, so the whole time is used and the false result means nothing.
    PollUntil([] { return false; }, time);
  }

  bool Closed() const { return !raised_.empty() && raised_.back().what.starts_with("closed"); }

  std::vector<std::string> RaisedNames() const {
    std::vector<std::string> names;
    for (const Raised& r : raised_) names.push_back(r.what);
    return names;
  }

  ServerLog log_;
  devserver::HttpServer server_;
  devserver::HubEndpoint& hub_ = server_.AddHub("/game_hub");
  std::unique_ptr<hub::Connection> connection_;
  std::vector<Raised> raised_;
  bool polling_ = false;
};

TEST_F(HubConnectionTest, NegotiatesHandshakesAndOpens) {
  hub::Connection& connection = Connect();

  ASSERT_EQ(raised_.size(), 1u);
  EXPECT_EQ(raised_[0].what, "opened");
  EXPECT_EQ(raised_[0].state, State::Connected);
  EXPECT_TRUE(raised_[0].in_poll);
  EXPECT_FALSE(connection.connection_id().empty());
  EXPECT_EQ(log_.connected(), std::vector<std::string>{connection.connection_id()});
}

TEST_F(HubConnectionTest, SkippingNegotiationConnectsStraightToTheWebSocket) {
  hub::Connection::Options options;
  options.skip_negotiation = true;
  hub::Connection& connection = Connect(options);

  EXPECT_EQ(RaisedNames(), std::vector<std::string>{"opened"});
  // The client learns its id from the negotiation; without one it stays empty, though the server
  // still counts the connection.
  EXPECT_TRUE(connection.connection_id().empty());
  EXPECT_EQ(log_.connected().size(), 1u);
}

TEST_F(HubConnectionTest, InvokeCompletesWithTheResultOrTheError) {
  hub::Connection& connection = Connect();
  std::vector<hub::Connection::InvokeResult> results;
  auto keep = [&](const hub::Connection::InvokeResult& r) {
    EXPECT_TRUE(polling_);
    results.push_back(r);
  };
  // The braces make a JSON array, so the arguments are [2, 3, 4] and the scripted hub answers 2 +
  // 3 + 4 = 9. Refuse is answered with an error and no result; an outcome fills only one of the
  // two fields.
  ASSERT_TRUE(connection.Invoke("Add", {2, 3, 4}, keep));
  ASSERT_TRUE(connection.Invoke("Refuse", json::array(), keep));
  ASSERT_TRUE(PollUntil([&] { return results.size() == 2; }));

  EXPECT_EQ(results[0].result, json(9));
  EXPECT_EQ(results[0].error, std::nullopt);
  EXPECT_EQ(results[1].result, std::nullopt);
  EXPECT_EQ(results[1].error, "not allowed");
  const auto invocations = log_.invocations();
  ASSERT_EQ(invocations.size(), 2u);
  EXPECT_EQ(invocations[0].target, "Add");
  EXPECT_EQ(invocations[0].arguments, json({2, 3, 4}));
  // Checked before the ids are read below. They must differ, since an id is what ties an answer to
  // its call.
  ASSERT_TRUE(invocations[0].invocation_id && invocations[1].invocation_id);
  EXPECT_NE(*invocations[0].invocation_id, *invocations[1].invocation_id);
}

TEST_F(HubConnectionTest, SendCarriesNoInvocationId) {
  hub::Connection& connection = Connect();
  const json request = {{"seq", 0},
                        {"server_now", "2024-05-01T10:00:00.0000000Z"},
                        {"protocol_type", "Player_MoveReq"}};

  ASSERT_TRUE(connection.Send("Player_MoveReq", json::array({request})));
  ASSERT_TRUE(PollUntil([&] { return !log_.invocations().empty(); }));

  const devserver::HubInvocation seen = log_.invocations()[0];
  EXPECT_EQ(seen.target, "Player_MoveReq");
  EXPECT_EQ(seen.arguments, json::array({request}));
  EXPECT_EQ(seen.invocation_id, std::nullopt);
}

TEST_F(HubConnectionTest, SendAndInvokeAreRefusedUnlessConnected) {
  hub::Connection connection(HubUrl());
  EXPECT_EQ(connection.state(), State::Disconnected);
  EXPECT_FALSE(connection.Send("Game_HeartbeatReq", json::array()));
  // A refused Invoke must not use its callback: the lambda fails the test if it is called.
  EXPECT_FALSE(connection.Invoke("Add", {1}, [](const auto&) { ADD_FAILURE(); }));
  EXPECT_FALSE(connection.Send("Game_HeartbeatReq", json::object())) << "arguments are an array";
}

TEST_F(HubConnectionTest, ServerInvocationReachesTheHandlersWithItsArgumentsInOrder) {
  hub::Connection& connection = Connect();
  std::vector<std::string> calls;
  connection.On("common", [&](const json& arguments) {
    EXPECT_TRUE(polling_);
    calls.push_back("first " + arguments.dump());
  });
  // A second On with the same name adds a handler and does not replace the first; both run in the
  // order they were added.
  connection.On("common",
                [&](const json& arguments) { calls.push_back("second " + arguments.dump()); });
  const std::string id = connection.connection_id();

  // A call that no handler is registered for is dropped and must not disturb the connection or the
  // calls after it.
  hub_.Invoke(id, "unhandled", {1});
  // The inner braces pair a string with a value, which the JSON library reads as an object, so the
  // arguments are [1, "two", {"three": 3}].
  hub_.Invoke(id, "common", {1, "two", {{"three", 3}}});
  hub_.Invoke(id, "common", json::array({json::array()}));
  ASSERT_TRUE(PollUntil([&] { return calls.size() == 4; }));

  EXPECT_EQ(calls, (std::vector<std::string>{R"(first [1,"two",{"three":3}])",
                                             R"(second [1,"two",{"three":3}])", "first [[]]",
                                             "second [[]]"}));
  EXPECT_EQ(connection.state(), State::Connected);
}

TEST_F(HubConnectionTest, PingsKeepAQuietConnectionAlive) {
  struct Case {
    const char* pinging;
    std::chrono::milliseconds client_keep_alive, client_timeout, server_keep_alive, server_timeout;
  };
  // In each case one side pings every 50 ms and the other gives up after 400 ms of silence. 0
  // switches off the rest, so only the named side's pings keep the connection open.
  const Case cases[] = {
      {"client", 50ms, 0ms, 0ms, 400ms},
      {"server", 0ms, 400ms, 50ms, 0ms},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pinging);
    ServerLog log;
    devserver::HttpServer server;
    devserver::HubEndpoint& hub = server.AddHub("/game_hub");
    hub.SetKeepAliveInterval(c.server_keep_alive);
    hub.SetClientTimeout(c.server_timeout);
    hub.OnDisconnected(
        [&log](const std::string& id, const std::string& reason) { log.Disconnected(id, reason); });
    server.Start();
    hub::Connection::Options options;
    options.keep_alive_interval = c.client_keep_alive;
    options.server_timeout = c.client_timeout;
    raised_.clear();
    hub::Connection& connection = Open(server.url() + "/game_hub", options);
    ASSERT_TRUE(PollUntil([&] { return connection.state() == State::Connected; }));

    PollFor(1500ms);  // several time-outs long

    EXPECT_EQ(connection.state(), State::Connected);
    EXPECT_EQ(RaisedNames(), std::vector<std::string>{"opened"});
    EXPECT_TRUE(log.disconnected().empty());
    // The connection is a member and would outlive this case's server, so it is dropped here.
    connection_.reset();
  }
}

TEST_F(HubConnectionTest, ServerCloseWithErrorRaisesClosedWithItsText) {
  hub::Connection& connection = Connect();
  std::optional<hub::Connection::InvokeResult> open;
  ASSERT_TRUE(connection.Invoke("Unanswered", json::array(), [&](const auto& r) { open = r; }));
  // The call has to reach the hub before the hub closes, so that an unanswered invocation is
  // really open.
  ASSERT_TRUE(PollUntil([&] { return !log_.invocations().empty(); }));

  hub_.Close(connection.connection_id(), "Kicked by an operator");
  ASSERT_TRUE(PollUntil([&] { return Closed(); }));

  const std::string reason = "Server returned an error on close: Kicked by an operator";
  EXPECT_EQ(RaisedNames(),
            (std::vector<std::string>{"opened", "error: " + reason, "closed: " + reason}));
  // The error comes while the connection still counts as connected, and closed only after the
  // state has changed.
  EXPECT_EQ(raised_[1].state, State::Connected);
  EXPECT_EQ(raised_[2].state, State::Disconnected);
  EXPECT_EQ(connection.state(), State::Disconnected);
  ASSERT_TRUE(open);
  EXPECT_TRUE(open->error.has_value());
  EXPECT_TRUE(PollUntil([&] { return !log_.disconnected().empty(); }));
}

TEST_F(HubConnectionTest, SilentServerTripsTheServerTimeout) {
  hub_.SetKeepAliveInterval(0ms);
  hub::Connection::Options options;
  options.server_timeout = 300ms;
  hub::Connection& connection = Connect(options);

  ASSERT_TRUE(PollUntil([&] { return Closed(); }));

  const std::string reason = "Server timeout elapsed without receiving a message from the server.";
  EXPECT_EQ(RaisedNames(),
            (std::vector<std::string>{"opened", "error: " + reason, "closed: " + reason}));
  EXPECT_EQ(raised_[1].state, State::Connected);
  EXPECT_EQ(connection.state(), State::Disconnected);
}

TEST_F(HubConnectionTest, StopClosesCleanlyToDisconnected) {
  hub::Connection& connection = Connect();

  connection.Stop();
  // Stop only begins the closing: the state changes at once, sends are refused, and closed follows
  // in a later Poll.
  EXPECT_EQ(connection.state(), State::Disconnecting);
  EXPECT_FALSE(connection.Send("Game_HeartbeatReq", json::array()));
  EXPECT_EQ(RaisedNames(), std::vector<std::string>{"opened"}) << "nothing is raised outside Poll";
  ASSERT_TRUE(PollUntil([&] { return Closed(); }));

  // A requested stop raises no error, and closed carries an empty reason.
  EXPECT_EQ(RaisedNames(), (std::vector<std::string>{"opened", "closed: "}));
  EXPECT_TRUE(raised_.back().in_poll);
  EXPECT_EQ(connection.state(), State::Disconnected);
  EXPECT_TRUE(PollUntil([&] { return !log_.disconnected().empty(); }));
  EXPECT_NE(log_.disconnected()[0].find("closed by the client"), std::string::npos);
}

TEST_F(HubConnectionTest, StopWhileConnectingClosesWithoutOpening) {
  server_.Start();
  hub::Connection& connection = Open(HubUrl());

  connection.Stop();
  ASSERT_TRUE(PollUntil([&] { return Closed(); }));
  // Keeps polling after closed, so a start that was not really given up would still show itself as
  // an event.
  PollFor(200ms);

  EXPECT_EQ(RaisedNames(), std::vector<std::string>{"closed: "});
  EXPECT_EQ(connection.state(), State::Disconnected);
}

TEST_F(HubConnectionTest, FailedStartsRaiseErrorThenClosed) {
  std::uint16_t unused = 0;
  {
    boost::asio::io_context io;
    boost::asio::ip::tcp::acceptor probe(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
    unused = probe.local_endpoint().port();
  }
  server_.Start();
  struct Case {
    std::string url;
    std::string reason_part;
  };
  // The cases fail at different steps: no listener, no such hub, a secure address on the server's
  // port, and a scheme that is not accepted. Even the last one lets Start return true, as Open
  // checks, and reports through the events.
  const Case cases[] = {
      {"http://127.0.0.1:" + std::to_string(unused) + "/game_hub", "Negotiation failed"},
      {server_.url() + "/other_hub", "status code 404"},
      {"wss://127.0.0.1:" + std::to_string(server_.port()) + "/game_hub", "Negotiation failed"},
      {"ftp://127.0.0.1/game_hub", "Invalid hub address"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    raised_.clear();
    hub::Connection& connection = Open(c.url);
    ASSERT_TRUE(PollUntil([&] { return Closed(); }));

    ASSERT_EQ(raised_.size(), 2u);
    EXPECT_TRUE(raised_[0].what.starts_with("error: ")) << raised_[0].what;
    EXPECT_NE(raised_[0].what.find(c.reason_part), std::string::npos) << raised_[0].what;
    EXPECT_EQ(raised_[0].state, State::Connecting);
    // 7 is the length of "error: ", so closed must give the same reason as the error before it.
    EXPECT_EQ(raised_[1].what, "closed: " + raised_[0].what.substr(7));
    EXPECT_EQ(connection.state(), State::Disconnected);
  }
  EXPECT_TRUE(log_.connected().empty());
}

TEST_F(HubConnectionTest, UnknownConnectionTokenIsRefusedAtTheUpgrade) {
  hub::Connection::Options options;
  // Negotiation is skipped, so the made-up id goes straight into the WebSocket upgrade and is
  // refused there.
  options.skip_negotiation = true;
  server_.Start();
  hub::Connection& connection = Open(HubUrl() + "?id=forged", options);
  ASSERT_TRUE(PollUntil([&] { return Closed(); }));

  EXPECT_NE(raised_[0].what.find("WebSocket upgrade failed with status code 404"),
            std::string::npos)
      << raised_[0].what;
  EXPECT_EQ(connection.state(), State::Disconnected);
  EXPECT_TRUE(log_.connected().empty());
}


// Many connections, one poll: a load test's bots poll their loop once a frame.
// A connection destroyed while the loop runs on closes its socket at once, and
// what was pending for it does nothing.
TEST_F(HubConnectionTest, ConnectionsOnOneLoopRunInOnePollAndOneMayGoWhileItRunsOn) {
  server_.Start();
  const auto loop = std::make_shared<hub::Loop>();
  auto first = std::make_unique<hub::Connection>(HubUrl(), hub::Connection::Options(), loop);
  hub::Connection second(HubUrl(), hub::Connection::Options(), loop);
  ASSERT_TRUE(first->Start());
  ASSERT_TRUE(second.Start());
  // The fixture's PollUntil polls connection_, which is not set here; this one polls the loop,
  // which drives both connections.
  auto poll_until = [&](auto done) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      loop->Poll();
      std::this_thread::sleep_for(1ms);
    }
    return done();
  };
  ASSERT_TRUE(poll_until([&] { return first->state() == State::Connected && second.state() == State::Connected; }));

  std::vector<json> sums;
  ASSERT_TRUE(first->Invoke("Add", {1, 2}, [&](const auto& r) { sums.push_back(*r.result); }));
  ASSERT_TRUE(second.Invoke("Add", {3, 4}, [&](const auto& r) { sums.push_back(*r.result); }));
  ASSERT_TRUE(poll_until([&] { return sums.size() == 2; }));
  // The two answers may come in either order, so they are compared without one: 1 + 2 = 3 and 3 +
  // 4 = 7.
  EXPECT_EQ(std::multiset<int>({sums[0].get<int>(), sums[1].get<int>()}), std::multiset<int>({3, 7}));

  // The first goes with a read and an invocation pending on the loop.
  const std::string gone = first->connection_id();
  bool completed = false;
  ASSERT_TRUE(first->Invoke("Unanswered", json::array(), [&](const auto&) { completed = true; }));
  // The id was copied to gone before this, because the server's log is searched for it afterwards.
  first.reset();
  std::vector<json> pushed;
  second.On("common", [&](const json& arguments) { pushed.push_back(arguments); });
  hub_.Invoke(second.connection_id(), "common", {5});
  // Waits for both the push that shows second still works and the log entry that shows the server
  // saw first leave.
  ASSERT_TRUE(poll_until([&] {
    const std::vector<std::string> disconnected = log_.disconnected();
    return !pushed.empty() && std::any_of(disconnected.begin(), disconnected.end(),
                                          [&](const std::string& d) { return d.starts_with(gone); });
  }));
  EXPECT_EQ(pushed, std::vector<json>{json({5})});
  // A destroyed connection drops its open calls without a callback, unlike one closed by the
  // server, which completes them with an error.
  EXPECT_FALSE(completed);
  EXPECT_EQ(second.state(), State::Connected);
}

}  // namespace
