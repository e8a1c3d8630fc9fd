// The page messages that go to the login server, against a scripted server on loopback.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "devserver/post_server.h"
#include "src/net/http_client.h"
#include "src/net/messages/session_messages.h"
#include "src/net/network_info.h"
#include "src/net/network_ui.h"
#include "src/net/protocol_serializer.h"
#include "tests/webview/webview_fixture.h"
#include "tests/peers/frame_loop.h"

namespace zarvo::vrell::Common {
namespace {

using devserver::PostAnswer;
using Strings = std::vector<std::string>;

class PageRequestTest : public testing::WebViewTest {
 protected:
  PageRequestTest() {
    login.Start();
    Network::NetworkInfo::Instance();
    auto& http = engine::GameObject::Create("HttpClient").AddComponent<Network::HttpClient>();
    http.Initialize({{Shared::eServer::Login, login.url()}});
    Network::NetworkUi::Current().showNetErrorPopup = [this](Shared::eError error) {
      errors.push_back(static_cast<int>(error));
    };
    OpenLobby();
  }
  ~PageRequestTest() override { login.Stop(); }

  // Ticks frames until `done`, giving the server real time to answer.
  bool RunUntil(const std::function<bool()>& done) { return peers::RunUntil(engine, done); }

  devserver::PostServer login{Shared::eServer::Login};
  std::vector<int> errors;
};

TEST_F(PageRequestTest, TheSignatureGoesToThePageFunctionAsTheServerMadeIt) {
  Shared::HMac_InfoAck ack;
  ack.hmac = "h+/=";
  ack.nonce = "n0";
  ack.date_str = "2024-05-01 10:00:00";
  login.Script("Portal/HMacInfo", [ack](const devserver::ReceivedPost&) { return PostAnswer::Of(ack); });
  const std::size_t before = Scripts().size();
  Post(R"(callHmac://?{"webFunName":"onSign"})");
  ASSERT_TRUE(RunUntil([&] { return Scripts().size() > before; }));
  EXPECT_EQ(Scripts().back(),
            R"(onSign( {"webFunName":"onSign","hmac":"h+/=","nonce":"n0","date":"2024-05-01 10:00:00"}))");
  EXPECT_TRUE(errors.empty());
}

TEST_F(PageRequestTest, AFailedSignatureRequestShowsTheNetworkErrorAndAnswersNothing) {
  Shared::HMac_InfoAck refused;
  refused.error = Shared::eError::Net_500;
  login.Script("Portal/HMacInfo", [refused](const devserver::ReceivedPost&) { return PostAnswer::Of(refused); });
  const std::size_t before = Scripts().size();
  Post(R"(callHmac://?{"webFunName":"onSign"})");
  ASSERT_TRUE(RunUntil([&] { return !errors.empty(); }));
  EXPECT_EQ(errors, std::vector<int>{static_cast<int>(Shared::eError::Net_500)});
  EXPECT_EQ(Scripts().size(), before);
}

TEST_F(PageRequestTest, APasswordChangeIsPostedWithTheNationCode) {
  login.Script("Account/PasswordChange",
               [](const devserver::ReceivedPost&) { return PostAnswer::Of(Shared::Password_ChangeAck()); });
  Post(R"(callPasswordChange://?{"id":"01012345678","pw":"n3w"})");
  ASSERT_TRUE(RunUntil([&] { return !login.Posts().empty(); }));
  const auto posts = login.Posts();
  auto request = Shared::ProtocolSerializer::Deserialize<Shared::Password_ChangeReq>(std::span(posts.front().body));
  ASSERT_TRUE(request);
  EXPECT_EQ(request.value().nation_no, "82");
  EXPECT_EQ(request.value().mobile_no, "01012345678");
  EXPECT_EQ(request.value().password, "n3w");
}

}  // namespace
}  // namespace zarvo::vrell::Common
