/*
 * Presses the handlers of two developer panels, DevCreate and PanelButtons, and checks what
 * reaches the login and world test servers, the preference stores, the player data, the tables and
 * the headless device services. The fixture prepares preferences and the HTTP client, while tests
 * that use the world hub call ConnectHubs themselves. Server replies are scripted before the
 * press, and RunUntil or RunFor then lets the program work until the effect can be seen. Player
 * data, tables and town data are reached through shared instances, so tests set the starting
 * values they depend on.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/device/services.h"
#include "platform/device/user_reporting_client.h"
#include "platform/engine/engine.h"
#include "platform/engine/screen_capture.h"
#include "platform/engine/game_object.h"
#include "platform/engine/quality_settings.h"
#include "platform/prefs/player_prefs.h"
#include "platform/prefs/protected_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "src/devpanel/dev_create.h"
#include "src/devpanel/test.h"
#include "src/core/built_in_resources.h"
#include "src/data/avatar_level_table_base.h"
#include "src/data/client_table.h"
#include "src/data/game_datas.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/net/messages/avatar_level_table_info.h"
#include "src/net/http_client.h"
#include "src/net/messages/economy_messages.h"
#include "src/net/messages/fishing_messages.h"
#include "src/net/messages/quest_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "src/net/protocol_serializer.h"
#include "tests/net/network_test.h"
#include "tests/net/wire_test_support.h"

namespace {

using devserver::MakeReplies;
using devserver::PostAnswer;
using devserver::ReceivedPost;
using zarvo::vrell::Network::DevCreate;
using zarvo::vrell::Network::HttpClient;
using zarvo::vrell::Player::PlayerData;
using zarvo::vrell::net::NetProtocolMgr;
// Inside a test, Test names the test itself.
using PanelButtons = zarvo::vrell::Network::Test;

class DevPanelTest : public net_test::NetworkTest {
 protected:
  DevPanelTest() {
    prefs::PlayerPrefs::OpenInMemory();
    // The next line goes through the static client pointer, so the component has to be added
    // before it.
    engine::GameObject::Create("HttpClient").AddComponent<HttpClient>();
    // Only the login server gets an address here. The world server is reached through the hubs.
    HttpClient::client->Initialize({{Shared::eServer::Login, server.login.url()}});
  }

  // The panel as the scene holds it: its fields are set before it first wakes.
  DevCreate& Panel(const std::string& id, const std::string& password) {
    engine::GameObject& panel = engine::GameObject::Create("DevCreate");
    // Switched off before the component is added, so that adding it does not wake it while its
    // fields are still unset.
    panel.SetActive(false);
    auto& create = panel.AddComponent<DevCreate>();
    create._inputID = &engine::GameObject::Create("ID", &panel.transform()).AddComponent<engine::ui::InputField>();
    create._inputPW = &engine::GameObject::Create("PW", &panel.transform()).AddComponent<engine::ui::InputField>();
    create._btnTestCreate = &engine::GameObject::Create("Create", &panel.transform()).AddComponent<engine::ui::Button>();
    create._inputID->set_text(id);
    create._inputPW->set_text(password);
    // The first activation, with fields and texts in place. No handler is attached to the button
    // here, so the test that presses it through onClick relies on the panel to do that itself.
    panel.SetActive(true);
    return create;
  }
};

TEST_F(DevPanelTest, QualityStepsStayWithinTheLevels) {
  auto& test = engine::GameObject::Create("Test").AddComponent<PanelButtons>();
  test.txtQuality = &engine::GameObject::Create("Quality").AddComponent<engine::ui::Text>();
  // Converted to int before subtracting, so an empty list would give -1 and fail the next check
  // instead of wrapping to a huge number.
  const int last = static_cast<int>(engine::QualitySettings::names().size()) - 1;
  // At least two levels are needed, because the test expects a step from 0 to 1.
  ASSERT_GT(last, 0);

  engine::QualitySettings::SetQualityLevel(0);
  test.OnClickMinuQ();
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);
  // The label was not written before this press, so a press that cannot lower the level must still
  // show it.
  EXPECT_EQ(test.txtQuality->text(), "0");
  test.OnClickPlusQ();
  EXPECT_EQ(test.txtQuality->text(), "1");

  // Set directly, so the label still shows 1 from the step before. With more than two levels, the
  // last check therefore also proves that a press at the top rewrites the label.
  engine::QualitySettings::SetQualityLevel(last);
  test.OnClickPlusQ();
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), last);
  EXPECT_EQ(test.txtQuality->text(), std::to_string(last));
}

TEST_F(DevPanelTest, ACreatedAccountIsRememberedWithThePasswordOnlyInTheProtectedStore) {
  server.login.Script("Account/Login", [](const ReceivedPost&) { return PostAnswer::Of(Shared::LoginAck()); });
  DevCreate& create = Panel("dev01", "secret-pw");
  create._btnTestCreate->onClick.Invoke();
  // The panel hides itself once the account is created, which makes this the sign that the reply
  // has been handled. The stores are read only after it.
  ASSERT_TRUE(RunUntil([&] { return !create.gameObject().activeSelf(); }));

  EXPECT_EQ(prefs::PlayerPrefs::GetString("Key_ID"), "dev01");
  EXPECT_FALSE(prefs::PlayerPrefs::HasKey("Key_PW"));
  EXPECT_EQ(prefs::ProtectedPrefs::Get("Key_PW"), "secret-pw");

  const auto posts = server.login.Posts();
  // Exactly one post: a press must not send twice, and posts[0] below needs an entry.
  ASSERT_EQ(posts.size(), 1u);
  auto login = Shared::ProtocolSerializer::Deserialize<Shared::LoginReq>(std::span(posts[0].body));
  ASSERT_TRUE(login);
  EXPECT_TRUE(login.value().create_request_account);
  EXPECT_EQ(login.value().platform, Shared::ePlatform::Test);
  EXPECT_EQ(login.value().id, "dev01");
  // The ID typed into the panel serves as id, device_id, nick and mobile_no alike, and the
  // password travels as access_token.
  EXPECT_EQ(login.value().device_id, "dev01");
  EXPECT_EQ(login.value().nick, "dev01");
  EXPECT_EQ(login.value().mobile_no, "dev01");
  EXPECT_EQ(login.value().access_token, "secret-pw");
  EXPECT_EQ(login.value().nation_no, "82");
  EXPECT_EQ(login.value().recommender_code, "");
}

TEST_F(DevPanelTest, AFailedCreationChangesNothing) {
  // An earlier value makes an unwanted write visible, which an absent key would show less clearly.
  prefs::PlayerPrefs::SetString("Key_ID", "before");
  server.login.Script("Account/Login", [](const ReceivedPost&) {
    return PostAnswer::Of(Shared::LoginAck(engine::DateTime(), Shared::eError::Duplicated_Id));
  });
  DevCreate& create = Panel("dev01", "secret-pw");
  // Calls the handler directly; the press through the button is covered by the test above.
  create.CreateTest();
  ASSERT_TRUE(RunUntil([&] { return !server.login.Posts().empty(); }));
  // The post is recorded before its reply has been handled. Without this extra time the checks
  // below could pass simply because nothing had happened yet.
  RunFor(0.3f);
  EXPECT_TRUE(create.gameObject().activeSelf());
  EXPECT_EQ(prefs::PlayerPrefs::GetString("Key_ID"), "before");
  EXPECT_FALSE(prefs::ProtectedPrefs::Has("Key_PW"));
}

// The certification buttons announce the outside page to the world hub with
// an empty record, then open it; the bare page button only opens it.
TEST_F(DevPanelTest, CertificationButtonsAnnounceThenOpenTheOutsidePage) {
  // The opened pages are compared below as a complete list, so none from an earlier test may
  // remain.
  device::Services::Reset();
  ConnectHubs();
  auto& tables = zarvo::vrell::Table::TableMgr::Instance();
  // The order matters: the pass and bare page buttons use the first address, the other button the
  // second. The player's number, 42, is appended to the end.
  tables.listWebUrl = {"https://pass.test/?usn=", "https://brightwake.test/?usn="};
  zarvo::vrell::Player::PlayerData::Instance().id = 42;
  auto& panel = engine::GameObject::Create("Test").AddComponent<PanelButtons>();

  panel.ShowPass();
  panel.ShowBrightwake();
  panel.ShowWebview();

  EXPECT_EQ(device::Services::Headless().browser.opened(),
            (std::vector<std::string>{"https://pass.test/?usn=42", "https://brightwake.test/?usn=42",
                                      "https://pass.test/?usn=42"}));
  // The pages are checked right after the presses, but the calls reach the hub only as the program
  // runs on.
  ASSERT_TRUE(RunUntil([&] { return server.world.Calls().size() >= 2; }));
  // Three buttons were pressed and two may announce. The extra time gives a wrong third call the
  // chance to arrive before the count is checked.
  RunFor(0.2f);
  const auto calls = server.world.Calls();
  ASSERT_EQ(calls.size(), 2u);
  for (const auto& call : calls) {
    EXPECT_EQ(call.target, "Auth_InfoNotiReq");
    // usn stays 0 although the player is 42, since the record is sent without being filled in.
    EXPECT_EQ(call.request["info"], (nlohmann::json{{"usn", 0}, {"auth_type", 0}, {"success", false}}));
  }
}

// Each request button sends a waiting request under its own name, and the
// reply of the matching type ends the wait, so the next button can send.
TEST_F(DevPanelTest, RequestButtonsSendTheirRequestAndTheirReplyEndsTheWait) {
  struct Button {
    std::string target;
    std::function<void(PanelButtons&)> press;
    std::function<devserver::Replies()> reply;
    // Leaves out seq, server_now and protocol_type, which the requests have in common and the loop
    // below deals with.
    nlohmann::json own;  // the request's own members
  };
  const std::vector<Button> buttons = {
      {"Event_RewardReq", [](PanelButtons& p) { p.OnClickTest(); },
       [] { return MakeReplies(Shared::Event_RewardAck()); }, {{"event_gift_id", 0}, {"event_info_id", 0}}},
      {"Quest_InfoReq", [](PanelButtons& p) { p.ConnectQuest(); }, [] { return MakeReplies(Shared::Quest_InfoAck()); },
       nlohmann::json::object()},
      {"QuestMan_AcceptReq", [](PanelButtons& p) { p.TestQuestManAccepptReq(-7); },
       [] { return MakeReplies(Shared::QuestMan_AcceptAck()); }, {{"qman_no", -7}}},
  };
  ConnectHubs();
  for (const Button& button : buttons) {
    // The reply function is copied into the handler, so the handler does not depend on the loop's
    // variable when the call comes in later.
    server.world.Script(button.target, [reply = button.reply](const devserver::HubCall&) { return reply(); });
  }
  auto& panel = engine::GameObject::Create("Test").AddComponent<PanelButtons>();
  NetProtocolMgr& mgr = NetProtocolMgr::Instance();

  for (std::size_t i = 0; i < buttons.size(); ++i) {
    SCOPED_TRACE(buttons[i].target);
    buttons[i].press(panel);
    // The press itself sets Mute, before the program has run any further.
    EXPECT_TRUE(mgr.Mute);  // waiting for its reply
    // Both conditions are needed. The count shows that the call arrived, and Mute going off shows
    // that its reply was handled; without the second, the next button would be pressed during the
    // wait.
    ASSERT_TRUE(RunUntil([&] { return server.world.Calls().size() == i + 1 && !mgr.Mute; }));
    const devserver::HubCall call = server.world.Calls()[i];
    EXPECT_EQ(call.target, buttons[i].target);
    EXPECT_TRUE(call.with_completion);
    nlohmann::json request = call.request;
    // The time differs from run to run, so only its kind is checked before it is removed. On a
    // missing key the index operator adds a null, which fails this check.
    EXPECT_TRUE(request["server_now"].is_string()) << request.dump();
    request.erase("server_now");
    nlohmann::json expected = buttons[i].own;
    // With the common members added, Quest_InfoReq is expected to hold just seq and protocol_type.
    expected["seq"] = 0;
    expected["protocol_type"] = buttons[i].target;
    EXPECT_EQ(request, expected);
  }
}

// The same requests in MessagePack: own fields first, then the hub request's.
TEST_F(DevPanelTest, RequestsKeepTheirWireOrder) {
  using wire_test::Hex;
  using wire_test::ToHex;
  const auto bytes = [](const auto& req) {
    // The message type has to be named, and decltype of the parameter is a const reference, so
    // decay_t strips it down to the plain type.
    auto encoded = Shared::ProtocolSerializer::Serialize<std::decay_t<decltype(req)>>(req);
    // A failed encoding returns its message, which then appears in the comparison in place of the
    // bytes.
    return encoded ? ToHex(encoded.value()) : encoded.error().message;
  };
  // The keys seq, with 0, and server_now, with nil because these requests never had a time set.
  const std::string seq_and_no_time = "A3 736571 00 AA 7365727665725F6E6F77 C0";
  Shared::Event_RewardReq reward;
  reward.event_gift_id = 3;
  reward.event_info_id = 7;
  // 84 counts four members, two of the request's own and the two common ones. Passing the expected
  // text through Hex and ToHex evens out its spacing.
  EXPECT_EQ(bytes(reward),
            ToHex(Hex("84 AD 6576656E745F676966745F6964 03 AD 6576656E745F696E666F5F6964 07 " + seq_and_no_time)));
  EXPECT_EQ(bytes(Shared::Quest_InfoReq()), ToHex(Hex("82 " + seq_and_no_time)));
  Shared::QuestMan_AcceptReq accept;
  accept.qman_no = 300;
  // 300 is 0x012C, too large for one byte, so it takes the 16-bit form CD 01 2C.
  EXPECT_EQ(bytes(accept), ToHex(Hex("83 A7 716D616E5F6E6F CD012C " + seq_and_no_time)));
}

// The NFT reply's state shows and its keyword is kept, whatever its error.
TEST_F(DevPanelTest, NftButtonShowsTheStateAndKeepsTheKeywordWhateverTheError) {
  auto& panel = engine::GameObject::Create("Test").AddComponent<PanelButtons>();
  for (const Shared::eError error : {Shared::eError::None, Shared::eError::Not_Logined}) {
    SCOPED_TRACE(static_cast<int>(error));
    // Each pass has its own keyword, so the wait below cannot be met by the reply of the pass
    // before.
    const std::string keyword = "key-" + std::to_string(static_cast<int>(error));
    // The handler refers to this pass's keyword and error, so it must have answered before the
    // pass ends. The wait for the keyword sees to that.
    server.login.Script("NftIDCard/Make", [&](const ReceivedPost&) {
      Shared::Nft_IDCard_MakeAck ack(engine::DateTime(), error);
      ack.state = "02";
      ack.keyword = keyword;
      return PostAnswer::Of(std::move(ack));
    });
    PlayerData::Instance().IDCardKeyWorld = "before";
    // Removes the line of the first pass, which has the same text and would otherwise satisfy the
    // second.
    screen.clear();

    panel.TestConnectNFT();
    ASSERT_TRUE(RunUntil([&] { return PlayerData::Instance().IDCardKeyWorld == keyword; }));
    EXPECT_NE(std::find(screen.begin(), screen.end(), "warning NFT: 02"), screen.end());
  }

  const auto posts = server.login.Posts();
  // One post for each of the two passes; an error in the reply does not cause another attempt.
  ASSERT_EQ(posts.size(), 2u);
  for (const ReceivedPost& post : posts) {
    EXPECT_EQ(post.path, "NftIDCard/Make");
    auto req = Shared::ProtocolSerializer::Deserialize<Shared::Nft_IDCard_MakeReq>(std::span(post.body));
    ASSERT_TRUE(req);
    EXPECT_EQ(req.value().usn, 0);  // the panel sends it empty
  }
}

TEST_F(DevPanelTest, ExperienceStepsCountOnThePanelAndLevelUpPastTheNextLevelsNeed) {
  using zarvo::vrell::Table::TableMgr;
  Shared::AvatarLevelTableInfo info;
  info.rows.emplace();
  // Pairs of level and the experience needed to reach it: 25 for level 2, 40 for level 3. Level 3
  // has no successor, which the end of the test uses.
  for (auto [level, need] : {std::pair{1, 0}, {2, 25}, {3, 40}}) {
    Shared::avatar_level_spec row;
    row.level = static_cast<std::uint16_t>(level);
    row.exp = need;
    info.rows->push_back(row);
  }
  TableMgr::Instance().game_table_mgr->AddTable_ForClient(
      std::make_shared<zarvo::vrell::Table::AvatarLevelTable>(std::move(info)));
  auto& player = PlayerData::Instance();
  player.avatars.emplace(7, Shared::AvatarData(0, 7, 500, 1, 0, 0, 0, 0, 0));
  auto& test = engine::GameObject::Create("Test").AddComponent<PanelButtons>();

  // The avatar's experience becomes the panel's counter, not its own plus ten.
  test.OnClickExpUpDate();
  EXPECT_EQ(player.GetMyAvatar()->exp, 10);
  EXPECT_EQ(player.GetMyAvatar()->level, 1);
  test.OnClickExpUpDate();
  test.OnClickExpUpDate();  // 30 passes the 25 of level 2
  // The counter went 10, 20, 30. Reaching level 2 uses up 25, and the remaining 5 is kept.
  EXPECT_EQ(player.GetMyAvatar()->exp, 5);
  EXPECT_EQ(player.GetMyAvatar()->level, 2);

  // At the last level there is no next row, and nothing changes.
  player.GetMyAvatar()->level = 3;
  test.OnClickExpUpDate();
  // The counter was also reduced to 5 by the level-up. A press that still counted at the last
  // level would leave 15 here.
  EXPECT_EQ(test.exp, 5);
  EXPECT_EQ(player.GetMyAvatar()->exp, 5);
  EXPECT_EQ(player.GetMyAvatar()->level, 3);
}

TEST_F(DevPanelTest, DataButtonsReloadTheAddressListAddToTheScoreAndSellATestLot) {
  using zarvo::vrell::Data::GameDatas;
  using zarvo::vrell::Table::TableMgr;
  zarvo::vrell::Util::BuiltInResources::Register();
  auto& test = engine::GameObject::Create("Test").AddComponent<PanelButtons>();

  test.GetLog();
  EXPECT_GE(TableMgr::Instance().listBundleData.size(), 6u);

  PlayerData::Instance().bikeGameTotalScore = 5;
  test.TEstTotalSc();
  // One press adds 30000 to the score that is there, here 5, and does not replace it.
  EXPECT_EQ(PlayerData::Instance().bikeGameTotalScore, 30005);

  auto& datas = GameDatas::Instance();
  // The selected town decides where the test lots are filed, and they carry its number as their
  // area.
  datas.SelectTown(3);
  test.TestTownNoti();
  test.TestTownNoti();
  // Checked before the index operator is used, because that would add an empty entry for a missing
  // town.
  ASSERT_TRUE(datas._dicTileSoldDatas.contains(3));
  // Only asks for some lot, not for two: lots are keyed by position, and two presses on one
  // position would leave a single entry.
  ASSERT_FALSE(datas._dicTileSoldDatas[3].empty());
  for (const auto& [position, lot] : datas._dicTileSoldDatas[3]) {
    EXPECT_GE(lot.x, 30);
    EXPECT_LE(lot.x, 59);
    EXPECT_GE(lot.y, 10);
    EXPECT_LE(lot.y, 29);
    EXPECT_EQ(lot.area, 3);
    EXPECT_EQ(lot.grade, 1);
    EXPECT_EQ(lot.nick, "Test");
  }
}

TEST_F(DevPanelTest, UserReportingSavesTheShotOnlyWhenTheScreenshotArrives) {
  auto& test = engine::GameObject::Create("Test").AddComponent<PanelButtons>();
  auto& reports = device::Services::Headless().user_reporting;
  test.OnClickUserReporting();
  ASSERT_EQ(reports.requests().size(), 1u);
  EXPECT_EQ(reports.requests()[0], (device::HeadlessUserReportingClient::Request{1280, 720}));
  // The press alone only requests the screenshot, so the shot must not be there yet. Without this
  // check, saving too early would go unnoticed.
  const auto before = engine::ScreenCapture::captured();
  EXPECT_TRUE(std::ranges::find(before, "shot") == before.end());

  // Delivers the pending screenshot, and the count confirms that exactly one was waiting.
  EXPECT_EQ(reports.CompleteScreenshots(), 1u);
  const auto shots = engine::ScreenCapture::captured();
  EXPECT_TRUE(std::ranges::find(shots, "shot") != shots.end());
}

}  // namespace
