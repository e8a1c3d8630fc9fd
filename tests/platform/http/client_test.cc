/*
 * Runs the HTTP client against a real server on this machine and checks what is sent, what comes
 * back and when callbacks run. The server answers on its own thread and records requests in a
 * locked list. The client's callbacks belong inside Poll, and the fixture raises a flag for that
 * time, so a callback can check where it was called from. A test registers its routes, starts the
 * server, sends a request and polls until the completion arrives or the patience runs out.
 */
#include "platform/http/client.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <mutex>
#include <thread>

#include "devserver/net/http_server.h"
#include "tests/platform/http/form_reader.h"

namespace {

using namespace std::chrono_literals;
using tcp = boost::asio::ip::tcp;

constexpr auto kPatience = 15s;  // only a guard against a hang

// Requests that reached the server; handlers run on the server's thread.
class Seen {
 public:
  // The returned handler keeps its own copy of the reply but points back at this object, so the
  // Seen must outlive the server that holds the handler.
  devserver::RouteHandler Answer(devserver::HttpReply reply) {
    return [this, reply](const devserver::HttpRequest& request) {
      const std::lock_guard lock(mutex_);
      requests_.push_back(request);
      return reply;
    };
  }
  // Returns a copy made under the lock, so a test can look through it while the server's thread
  // goes on adding.
  std::vector<devserver::HttpRequest> requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<devserver::HttpRequest> requests_;
};

// Gives repeat * 256 bytes, with each value once per round, so zero bytes and line breaks are
// covered; a repeat of 3 makes 768 bytes.
std::vector<std::uint8_t> AllByteValues(std::size_t repeat) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t r = 0; r < repeat; ++r) {
    for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<std::uint8_t>(b));
  }
  return bytes;
}

// Built from iterators, so zero bytes inside the data are kept and do not end the text.
std::string AsText(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

class HttpClientTest : public ::testing::Test {
 protected:
  void Poll() {
    polling_ = true;
    client_.Poll();
    polling_ = false;
  }

  // Checks done before the first poll, so a condition that already holds returns true without
  // polling. Gives false once the patience runs out, which turns a hang into a failed expectation.
  template <typename Done>
  bool PollUntil(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Poll();
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

  // Runs one request to its end; its completion must come from inside Poll.
  http::Response Finish(
      const std::function<http::Client::RequestId(http::Client::Completion)>& start) {
    std::optional<http::Response> result;
    start([&](http::Response response) {
      EXPECT_TRUE(polling_);
      result = std::move(response);
    });
    EXPECT_TRUE(PollUntil([&] { return result.has_value(); }));
    // After a time-out there is no result; the default response lets the later expectations fail
    // instead of reading an empty optional.
    return result.value_or(http::Response{});
  }

  http::Response Get(const std::string& url) {
    return Finish([&](auto done) { return client_.Get(url, std::move(done)); });
  }

  std::string Url(std::string_view path) const { return server_.url() + std::string(path); }

  // Members are destroyed in reverse order: the client first, then the server, then seen_, which
  // the server's handlers still point at.
  Seen seen_;
  devserver::HttpServer server_;
  http::Client client_;
  bool polling_ = false;
};

TEST_F(HttpClientTest, PostSendsBodyAndContentTypeByteExact) {
  const std::vector<std::uint8_t> body = AllByteValues(3);
  std::string answer = AsText(body);
  // The reversed body differs from what was sent, so a client that handed back its own data would
  // fail.
  std::reverse(answer.begin(), answer.end());
  server_.Route("POST", "/Account/Login", seen_.Answer({200, "application/x-test", answer}));
  server_.Start();

  const http::Response response = Finish([&](auto done) {
    return client_.Post(Url("/Account/Login"), body, "application/octet-stream", std::move(done));
  });

  const std::vector<devserver::HttpRequest> requests = seen_.requests();
  ASSERT_EQ(requests.size(), 1u);
  const devserver::HttpRequest& request = requests[0];
  EXPECT_EQ(request.body, AsText(body));
  EXPECT_EQ(request.Header("Content-Type"), "application/octet-stream");
  // No Expect value means the client does not ask for a 100 Continue before it sends the body.
  EXPECT_EQ(request.Header("Expect"), "");
  EXPECT_EQ(response.status, http::Status::Success);
  EXPECT_EQ(response.code, 200);
  EXPECT_EQ(response.error, "");
  EXPECT_EQ(response.Text(), answer);
  EXPECT_EQ(response.Header("content-type"), "application/x-test");
}

TEST_F(HttpClientTest, GetReportsProgressInsidePollUpToTheWholeBody) {
  // 3 << 20 is 3,145,728 bytes. How many reports come is left open: the test wants at least one,
  // no falling count, and a last one equal to the full size.
  const std::string big(3 << 20, 'x');
  server_.Route("GET", "/asset_list.xml", seen_.Answer({200, "text/xml", big}));
  server_.Start();

  struct Report {
    std::uint64_t received;
    std::uint64_t total;
    bool in_poll;
  };
  std::vector<Report> reports;
  std::optional<http::Response> result;
  client_.Get(
      Url("/asset_list.xml"), [&](http::Response r) { result = std::move(r); },
      [&](std::uint64_t received, std::uint64_t total) {
        EXPECT_FALSE(result.has_value()) << "progress after the completion";
        reports.push_back({received, total, polling_});
      });
  ASSERT_TRUE(PollUntil([&] { return result.has_value(); }));

  EXPECT_EQ(result->status, http::Status::Success);
  EXPECT_EQ(result->body.size(), big.size());
  ASSERT_FALSE(reports.empty());
  for (std::size_t i = 0; i < reports.size(); ++i) {
    EXPECT_TRUE(reports[i].in_poll);
    if (i > 0) {
      EXPECT_GE(reports[i].received, reports[i - 1].received);
    }
  }
  EXPECT_EQ(reports.back().received, big.size());
  EXPECT_EQ(reports.back().total, big.size());
}

TEST_F(HttpClientTest, ABodyOverTheLimitEndsTheRequestWithoutIt) {
  server_.Route("GET", "/big", seen_.Answer({200, "application/octet-stream", std::string(4096, 'x')}));
  server_.Route("GET", "/fits", seen_.Answer({200, "application/octet-stream", std::string(1024, 'y')}));
  server_.Start();
  // The limit itself is allowed: 1024 bytes pass, 4096 do not. The same client is used for both,
  // so a refused body must not spoil the next request.
  client_.SetMaxBodyBytes(1024);

  const http::Response big = Get(Url("/big"));
  EXPECT_EQ(big.status, http::Status::DataProcessingError);
  EXPECT_NE(big.error.find("larger than the limit of 1024 bytes"), std::string::npos) << big.error;
  EXPECT_TRUE(big.body.empty());

  const http::Response fits = Get(Url("/fits"));
  EXPECT_EQ(fits.status, http::Status::Success);
  EXPECT_EQ(fits.body.size(), 1024u);
}

TEST_F(HttpClientTest, MultipartPostDeliversFieldsAndHeadersInOrder) {
  server_.Route("POST", "/upload",
                seen_.Answer({200, "application/json", R"({"resultCode":"0"})"}));
  server_.Start();
  const std::vector<std::uint8_t> clip = AllByteValues(2);
  const http::Headers headers = {{"x-vrell-apikey", "key1"},
                                 {"x-vrell-nonce", "1.234567E+12"},
                                 {"x-vrell-hmac", "c2lnbmF0dXJl"},
                                 {"x-vrell-date", "2024-05-01T10:00:00Z"}};

  const http::Response response = Finish([&](auto done) {
    return client_.PostForm(Url("/upload"),
                            {http::FormPart::File("vrellfile", "12345_clip.mp4", clip),
                             http::FormPart::Text("usn", "12345")},
                            headers, std::move(done));
  });

  EXPECT_EQ(response.status, http::Status::Success);
  EXPECT_EQ(response.Text(), R"({"resultCode":"0"})");
  const std::vector<devserver::HttpRequest> requests = seen_.requests();
  ASSERT_EQ(requests.size(), 1u);
  const devserver::HttpRequest& request = requests[0];
  // The body is taken apart by a reader of the tests' own, so the client's form writer is not
  // checked against itself.
  const auto fields = http_test::ReadForm(request.Header("Content-Type"), request.body);
  ASSERT_TRUE(fields.has_value()) << request.Header("Content-Type");
  ASSERT_EQ(fields->size(), 2u);
  EXPECT_EQ((*fields)[0].name, "vrellfile");
  EXPECT_EQ((*fields)[0].file_name, "12345_clip.mp4");
  EXPECT_EQ((*fields)[0].data, AsText(clip));
  EXPECT_EQ((*fields)[1].name, "usn");
  EXPECT_EQ((*fields)[1].file_name, std::nullopt);
  EXPECT_EQ((*fields)[1].data, "12345");

  std::vector<std::size_t> positions;
  for (const auto& [name, value] : headers) {
    const auto it = std::find_if(request.headers.begin(), request.headers.end(),
                                 [&](const auto& h) { return h.first == name; });
    ASSERT_NE(it, request.headers.end()) << name;
    EXPECT_EQ(it->second, value);
    // Only the relative order counts; other headers may stand between these.
    positions.push_back(static_cast<std::size_t>(it - request.headers.begin()));
  }
  EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
}

TEST_F(HttpClientTest, ErrorStatusesEndAsHttpErrorsWithTheirBody) {
  server_.Route("POST", "/broken", seen_.Answer({500, "text/plain", "boom"}));
  server_.Start();
  struct Case {
    std::string path;
    long code;
    std::string body;
  };
  // No route exists for /nowhere, so that answer is the server's own 404; the other comes from a
  // handler. Both carry a body that must reach the caller although the status is an error.
  for (const Case& c : {Case{"/nowhere", 404, "Not Found"}, Case{"/broken", 500, "boom"}}) {
    SCOPED_TRACE(c.path);
    const http::Response response = Finish([&](auto done) {
      return client_.Post(Url(c.path), {1, 2, 3}, "application/octet-stream", std::move(done));
    });
    EXPECT_EQ(response.status, http::Status::HttpError);
    EXPECT_FALSE(response.Ok());
    EXPECT_EQ(response.code, c.code);
    EXPECT_EQ(response.Text(), c.body);
    EXPECT_NE(response.error.find(std::to_string(c.code)), std::string::npos) << response.error;
  }
}

TEST_F(HttpClientTest, PortWithoutServerEndsAsConnectionError) {
  std::uint16_t port = 0;
  {
    boost::asio::io_context io;
    // Port 0 lets the system choose a free port, which local_endpoint then names.
    tcp::acceptor probe(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
    port = probe.local_endpoint().port();
  }  // closed again: nothing listens there

  const http::Response response = Get("http://127.0.0.1:" + std::to_string(port) + "/x");

  EXPECT_EQ(response.status, http::Status::ConnectionError);
  EXPECT_EQ(response.code, 0);
  EXPECT_FALSE(response.error.empty());
}

TEST_F(HttpClientTest, ServerThatNeverAnswersEndsByTheStallLimit) {
  // The kernel completes the TCP handshake for a listening socket; nothing ever reads.
  boost::asio::io_context io;
  tcp::acceptor silent(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
  // Far below the 15 seconds of patience, so it is the client's own limit that ends the request.
  client_.SetStallLimit(1s);

  const http::Response response =
      Get("http://127.0.0.1:" + std::to_string(silent.local_endpoint().port()) + "/x");

  EXPECT_EQ(response.status, http::Status::ConnectionError);
  EXPECT_EQ(response.code, 0);
  EXPECT_FALSE(response.error.empty());
}

TEST_F(HttpClientTest, CompletionRunsOnlyInsidePollOnTheCallersThread) {
  server_.Route("GET", "/ping", seen_.Answer({200, "text/plain", "pong"}));
  server_.Start();
  bool done = false;
  const auto caller = std::this_thread::get_id();
  client_.Get(Url("/ping"), [&](http::Response response) {
    EXPECT_TRUE(polling_);
    EXPECT_EQ(std::this_thread::get_id(), caller);
    EXPECT_EQ(response.Text(), "pong");
    done = true;
  });
  ASSERT_TRUE(PollUntil([&] { return !seen_.requests().empty(); }));

  // The answer is on its way or already here; without Poll nothing may move.
  const bool done_before = done;
  // Time enough for the answer to arrive; a client that called back from a thread of its own would
  // change done here.
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(done, done_before);

  EXPECT_TRUE(PollUntil([&] { return done; }));
  EXPECT_EQ(client_.Pending(), 0u);
}

TEST_F(HttpClientTest, CancelledRequestsNeverCallBack) {
  server_.Route("GET", "/a", seen_.Answer({200, "text/plain", "a"}));
  server_.Start();
  int cancelled_calls = 0;
  const auto count = [&](http::Response) { ++cancelled_calls; };

  const auto first = client_.Get(Url("/a"), count);
  // No poll has run since Get, so the request is still pending. The first Cancel uses up the id
  // and the second one returns false.
  EXPECT_TRUE(client_.Cancel(first));
  EXPECT_FALSE(client_.Cancel(first));
  client_.Get(Url("/a"), count);
  client_.Get(Url("/a"), count);
  client_.CancelAll();
  EXPECT_EQ(client_.Pending(), 0u);

  // A later request runs to its end, so the cancelled ones had every chance to call back.
  EXPECT_EQ(Get(Url("/a")).Text(), "a");
  EXPECT_EQ(cancelled_calls, 0);
}

TEST_F(HttpClientTest, HeaderWithLineBreakIsRefusedUnsent) {
  server_.Route("POST", "/upload", seen_.Answer({200, "text/plain", ""}));
  server_.Start();

  // The CR LF would end the header line and make the rest a second header. The refusal still
  // arrives through the completion inside Poll, as Finish checks, and nothing reaches the server.
  const http::Response response = Finish([&](auto done) {
    return client_.PostForm(Url("/upload"), {http::FormPart::Text("usn", "1")},
                            {{"x-vrell-date", "today\r\nx-injected: 1"}}, std::move(done));
  });

  EXPECT_EQ(response.status, http::Status::ConnectionError);
  EXPECT_FALSE(response.error.empty());
  EXPECT_TRUE(seen_.requests().empty());
}

TEST(EscapeTest, EscapesFormStyle) {
  struct Case {
    std::string_view text;
    std::string_view escaped;
  };
  // A space becomes + and a real + becomes %2B, so the two stay apart. Letters, digits and - . _ ~
  // pass through, and bytes above 127 are escaped one by one.
  for (const Case& c : {
           Case{"AZaz09-._~", "AZaz09-._~"},
           Case{"ui bundle.unity3d", "ui+bundle.unity3d"},
           Case{"a/b?c=d&e+f%", "a%2Fb%3Fc%3Dd%26e%2Bf%25"},
           Case{"\xED\x95\x9C", "%ED%95%9C"},
           Case{"", ""},
       }) {
    EXPECT_EQ(http::Escape(c.text), c.escaped) << c.text;
  }
}

}  // namespace
