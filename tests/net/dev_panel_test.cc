#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "platform/device/services.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/quality_settings.h"
#include "platform/prefs/player_prefs.h"
#include "platform/prefs/protected_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "src/devpanel/dev_create.h"
#include "src/devpanel/test.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/net/http_client.h"
#include "tests/net/network_test.h"

namespace {

using devserver::PostAnswer;
using devserver::ReceivedPost;
using zarvo::vrell::Network::DevCreate;
using zarvo::vrell::Network::HttpClient;
// Inside a test, Test names the test itself.
using PanelButtons = zarvo::vrell::Network::Test;

class DevPanelTest : public net_test::NetworkTest {
 protected:
  DevPanelTest() {
    prefs::PlayerPrefs::OpenInMemory();
    engine::GameObject::Create("HttpClient").AddComponent<HttpClient>();
    HttpClient::client->Initialize({{Shared::eServer::Login, server.login.url()}});
  }

  // The panel as the scene holds it: its fields are set before it first wakes.
  DevCreate& Panel(const std::string& id, const std::string& password) {
    engine::GameObject& panel = engine::GameObject::Create("DevCreate");
    panel.SetActive(false);
    auto& create = panel.AddComponent<DevCreate>();
    create._inputID = &engine::GameObject::Create("ID", &panel.transform()).AddComponent<engine::ui::InputField>();
    create._inputPW = &engine::GameObject::Create("PW", &panel.transform()).AddComponent<engine::ui::InputField>();
    create._btnTestCreate = &engine::GameObject::Create("Create", &panel.transform()).AddComponent<engine::ui::Button>();
    create._inputID->set_text(id);
    create._inputPW->set_text(password);
    panel.SetActive(true);
    return create;
  }
};

TEST_F(DevPanelTest, QualityStepsStayWithinTheLevels) {
  auto& test = engine::GameObject::Create("Test").AddComponent<PanelButtons>();
  test.txtQuality = &engine::GameObject::Create("Quality").AddComponent<engine::ui::Text>();
  const int last = static_cast<int>(engine::QualitySettings::names().size()) - 1;
  ASSERT_GT(last, 0);

  engine::QualitySettings::SetQualityLevel(0);
  test.OnClickMinuQ();
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
  EXPECT_EQ(test.txtQuality->text(), "0");
  test.OnClickPlusQ();
  EXPECT_EQ(test.txtQuality->text(), "1");

  engine::QualitySettings::SetQualityLevel(last);
  test.OnClickPlusQ();
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), last);
  EXPECT_EQ(test.txtQuality->text(), std::to_string(last));
}

TEST_F(DevPanelTest, ACreatedAccountIsRememberedWithThePasswordOnlyInTheProtectedStore) {
  server.login.Script("Account/Login", [](const ReceivedPost&) { return PostAnswer::Of(Shared::LoginAck()); });
  DevCreate& create = Panel("dev01", "secret-pw");
  create._btnTestCreate->onClick.Invoke();
  ASSERT_TRUE(RunUntil([&] { return !create.gameObject().activeSelf(); }));

  EXPECT_EQ(prefs::PlayerPrefs::GetString("Key_ID"), "dev01");
  EXPECT_FALSE(prefs::PlayerPrefs::HasKey("Key_PW"));
  EXPECT_EQ(prefs::ProtectedPrefs::Get("Key_PW"), "secret-pw");

  const auto posts = server.login.Posts();
  ASSERT_EQ(posts.size(), 1u);
  auto login = Shared::ProtocolSerializer::Deserialize<Shared::LoginReq>(std::span(posts[0].body));
  ASSERT_TRUE(login);
  EXPECT_TRUE(login.value().create_request_account);
  EXPECT_EQ(login.value().platform, Shared::ePlatform::Test);
  EXPECT_EQ(login.value().id, "dev01");
  EXPECT_EQ(login.value().device_id, "dev01");
  EXPECT_EQ(login.value().nick, "dev01");
  EXPECT_EQ(login.value().mobile_no, "dev01");
  EXPECT_EQ(login.value().access_token, "secret-pw");
  EXPECT_EQ(login.value().nation_no, "82");
  EXPECT_EQ(login.value().recommender_code, "");
}

TEST_F(DevPanelTest, AFailedCreationChangesNothing) {
  prefs::PlayerPrefs::SetString("Key_ID", "before");
  server.login.Script("Account/Login", [](const ReceivedPost&) {
    return PostAnswer::Of(Shared::LoginAck(engine::DateTime(), Shared::eError::Duplicated_Id));
  });
  DevCreate& create = Panel("dev01", "secret-pw");
  create.CreateTest();
  ASSERT_TRUE(RunUntil([&] { return !server.login.Posts().empty(); }));
  RunFor(0.3f);
  EXPECT_TRUE(create.gameObject().activeSelf());
  EXPECT_EQ(prefs::PlayerPrefs::GetString("Key_ID"), "before");
  EXPECT_FALSE(prefs::ProtectedPrefs::Has("Key_PW"));
}

// The certification buttons announce the outside page to the world hub with
// an empty record, then open it; the bare page button only opens it.
TEST_F(DevPanelTest, CertificationButtonsAnnounceThenOpenTheOutsidePage) {
  device::Services::Reset();
  ConnectHubs();
  auto& tables = zarvo::vrell::Table::TableMgr::Instance();
  tables.listWebUrl = {"https://pass.test/?usn=", "https://brightwake.test/?usn="};
  zarvo::vrell::Player::PlayerData::Instance().id = 42;
  auto& panel = engine::GameObject::Create("Test").AddComponent<PanelButtons>();

  panel.ShowPass();
  panel.ShowBrightwake();
  panel.ShowWebview();

  EXPECT_EQ(device::Services::Headless().browser.opened(),
            (std::vector<std::string>{"https://pass.test/?usn=42", "https://brightwake.test/?usn=42",
                                      "https://pass.test/?usn=42"}));
  ASSERT_TRUE(RunUntil([&] { return server.world.Calls().size() >= 2; }));
  RunFor(0.2f);
  const auto calls = server.world.Calls();
  ASSERT_EQ(calls.size(), 2u);
  for (const auto& call : calls) {
    EXPECT_EQ(call.target, "Auth_InfoNotiReq");
    EXPECT_EQ(call.request["info"], (nlohmann::json{{"usn", 0}, {"auth_type", 0}, {"success", false}}));
  }
}

}  // namespace
