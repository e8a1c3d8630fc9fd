// The friend screen on the UI root: its replies on bad or missing data, the
// nickname search's locks against a login server on loopback, and what its
// rows say of a friend's last logout and a request's time left.
#include "src/social/ui_friend.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devserver/dev_server.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/input_field.h"
#include "platform/ui/touch_screen.h"
#include "src/data/config_data.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/net/http_client.h"
#include "src/net/messages/friend_messages.h"
#include "src/net/network_info.h"
#include "src/social/friend_assembly.h"
#include "src/social/friend_scroll_item.h"
#include "tests/peers/frame_loop.h"
#include "tests/ui/ui_fixture.h"

namespace zarvo::vrell::testing {
namespace {

using Player::PlayerData;

class FriendScreenTest : public UiTest {
 protected:
  FriendScreenTest() : UiTest({"UI_Friend"}) {
    prefs::PlayerPrefs::OpenInMemory();
    Ui::FriendAssembly::Assemble();
  }
};

// A deleted received request may come back after the list went: the red dot
// then counts none, not whatever the list held before.
TEST_F(FriendScreenTest, ADeletedReceivedRequestWithoutAListCountsNone) {
  auto* screen = root->GetOpenUi<Ui::Common::UIFriend>(zarvo::vrell::Common::Ui_Type::UI_Friend);
  ASSERT_NE(screen, nullptr);
  PlayerData& player = PlayerData::Instance();
  player.friend_receive_list = std::vector<Shared::Friend_Info>{Shared::Friend_Info(7), Shared::Friend_Info(8),
                                                                Shared::Friend_Info(9)};
  player.friend_receive_list.reset();
  prefs::PlayerPrefs::SetInt(PlayerData::UIFRIEND_Receive_REDDOT_KEY, 5);
  Shared::Friend_RecReqDelAck ack;
  ack.request_usn = 7;
  ack.type = 1;
  screen->OnResponsesFriend_RecReqDelReq(ack);
  EXPECT_EQ(prefs::PlayerPrefs::GetInt(PlayerData::UIFRIEND_Receive_REDDOT_KEY), 0);
  EXPECT_FALSE(player.friend_receive_list.has_value());
}

// The screen open on the Request tab, the login server answering every
// nickname search with no one, five searches before the long lock, and the
// lock texts told apart.
class FriendSearchTest : public FriendScreenTest {
 protected:
  static constexpr std::uint32_t kShortLockSeconds = 10;
  static constexpr std::uint32_t kLongLockMinutes = 30;
  static constexpr const char* kScreen = "uiParentTop/UI_Friend";
  static constexpr const char* kSearch = "uiParentTop/UI_Friend/obj_Friend_Request/btn_ReqSearch";

  FriendSearchTest() {
    SetText("Toastmessage_friends_time_max", "Wait a moment");
    SetText("Toastmessage_friends_5time_max", "Wait longer");
    SetText("Popup_Iayerback_Common_Title", "Notice");
    SetText("Popup_Common_Title", "Wait");
    SetText("UI_Friends_popup_badwords_text", "Not in a nickname");
    Network::NetworkInfo::Instance();  // the message codecs, before anything is encoded
    server.Start();
    server.login.Script("Friend/NickSearch", [](const devserver::ReceivedPost&) {
      return devserver::PostAnswer::Of(Shared::Friend_NickSearchAck());
    });
    engine::GameObject::Create("HttpClient")
        .AddComponent<Network::HttpClient>()
        .Initialize({{Shared::eServer::Login, server.login.url()}});
    auto config = std::make_shared<Data::ConfigData>();
    config->Friend_Search_Cnt = 5;
    Table::TableMgr::Instance().configData = config;
    PlayerData::Instance().id = 9001;
    screen = root->GetOpenUi<Ui::Common::UIFriend>(zarvo::vrell::Common::Ui_Type::UI_Friend);
    screen->_uint_Add_Seconds = kShortLockSeconds;
    screen->_uint_Add_Minutes = kLongLockMinutes;
  }
  ~FriendSearchTest() override { server.Stop(); }

  static bool Touch(const std::string& path) {
    engine::GameObject* control = engine::GameObject::Find(path);
    if (control == nullptr) return false;
    const engine::ui::TouchProbe probe = engine::ui::TouchScreen::Tap(*control);
    EXPECT_TRUE(probe.reaches()) << path << ": " << probe.miss;
    return probe.reaches();
  }
  std::size_t Searches() const {
    std::size_t count = 0;
    for (const auto& post : server.login.Posts()) count += post.path == "Friend/NickSearch" ? 1 : 0;
    return count;
  }
  // The nickname typed and the search touched; true once the search reached
  // the server and its answer had time to come.
  bool Search(const std::string& nick) {
    const std::size_t before = Searches();
    return Try(nick) && peers::RunUntil(engine, [&] { return Searches() > before; }) && Settled();
  }
  // The same touch where nothing is to be sent: true once it had time to be.
  bool Try(const std::string& nick) {
    Input().set_text(nick);
    return Touch(kSearch) && Settled();
  }
  bool Settled() {
    peers::RunFrames(engine, 10);
    return true;
  }
  static engine::ui::InputField& Input() {
    return *engine::GameObject::Find(std::string(kScreen) + "/obj_Friend_Request/input_ReqSearch")
                ->GetComponent<engine::ui::InputField>();
  }
  // The lock pop-up's text while it is shown, else empty.
  static std::string LockText() {
    return Shown("uiParentPopup/UI_Time_Popup") ? TextAt("uiParentPopup/UI_Time_Popup/txt_Comment") : "";
  }
  // "title: message" of the open message box, else empty.
  static std::string ShownBox() {
    const auto* box = root_popup()->GetOpenPop();
    if (box == nullptr) return {};
    const std::string path = box->transform().Path();
    return TextAt(path + "/objTitle/txtTitle") + ": " + TextAt(path + "/txtMessage");
  }
  static bool CloseBox() {
    const auto* box = root_popup()->GetOpenPop();
    return box != nullptr && Touch(box->transform().Path() + "/btnSingle");
  }
  static Ui::UiRootPopup* root_popup() { return Ui::UiRoot::inst->uiRootPopup(); }
  engine::DateTime Now() { return engine.clock().UtcNow(); }

  devserver::DevServer server;
  Ui::Common::UIFriend* screen = nullptr;
};

// Four searches each lock the search briefly, the fifth for long and starts
// the count again; a try during either lock shows its own text and sends
// nothing. A nickname with a refused character uses up no search.
TEST_F(FriendSearchTest, TheFifthSearchLocksForLongAndStartsTheCountAgain) {
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(Touch(std::string(kScreen) + "/Tabs/toggle_Friend_Request"));
  PlayerData& player = PlayerData::Instance();
  ASSERT_EQ(player.friend_search_cnt, 5);
  ASSERT_LE(player.friend_search_time, Now()) << "the first search goes at once";

  for (int search = 1; search <= 4; ++search) {
    SCOPED_TRACE(search);
    const engine::DateTime sent = Now();
    ASSERT_TRUE(Search("Neighbour"));
    EXPECT_EQ(Searches(), static_cast<std::size_t>(search));
    EXPECT_EQ(player.friend_search_cnt, 5 - search);
    EXPECT_EQ(player.friend_search_time, sent.AddSeconds(kShortLockSeconds));
    // Touched again during the short lock: its pop-up, no search.
    ASSERT_TRUE(Try("Neighbour"));
    EXPECT_EQ(LockText(), "Wait a moment");
    EXPECT_EQ(Searches(), static_cast<std::size_t>(search));
    // The pop-up closes itself when the lock ends.
    ASSERT_TRUE(peers::RunUntil(engine, [&] { return LockText().empty(); }));
    ASSERT_GE(Now(), player.friend_search_time);
  }

  // Refused characters: the input is emptied, nothing is sent or counted.
  const engine::DateTime lock = player.friend_search_time;
  ASSERT_TRUE(Try("Nei%ghbour"));
  EXPECT_EQ(ShownBox(), "Notice: Not in a nickname");
  EXPECT_EQ(Input().text(), "");
  EXPECT_EQ(Searches(), 4u);
  EXPECT_EQ(player.friend_search_cnt, 1);
  EXPECT_EQ(player.friend_search_time, lock);
  ASSERT_TRUE(CloseBox());

  const engine::DateTime sent = Now();
  ASSERT_TRUE(Search("Neighbour"));
  EXPECT_EQ(Searches(), 5u);
  EXPECT_EQ(player.friend_search_cnt, 5) << "the count starts again";
  EXPECT_EQ(player.friend_search_time, sent.AddMinutes(kLongLockMinutes));
  engine.clock().Advance(kShortLockSeconds + 1);
  ASSERT_TRUE(Try("Neighbour"));
  EXPECT_EQ(LockText(), "Wait longer");
  EXPECT_EQ(Searches(), 5u);
  // During a lock the lock is told first, whatever was typed.
  ASSERT_TRUE(Touch("uiParentPopup/UI_Time_Popup/btn_Close"));
  ASSERT_TRUE(Try("Nei%ghbour"));
  EXPECT_EQ(LockText(), "Wait longer");
  EXPECT_EQ(Input().text(), "Nei%ghbour");
  EXPECT_EQ(player.friend_search_cnt, 5);
}

// What a friend row says of a friend's last logout and of the time left on a
// request, drawn by the screen's tabs from the player's lists.
class FriendRowTest : public FriendScreenTest {
 protected:
  FriendRowTest() {
    SetText("UI_Friends_popup_connect", "online");
    SetText("UI_Friends_popup_minute_text", " min");
    SetText("UI_Friends_popup_hour_text", " h");
    SetText("UI_Friends_popup_day_text", " days");
    SetText("UI_Friends_popup_time_text", "{0}d {1}h {2}m left");
    engine.clock().SetUtcNow(engine::DateTime(2026, 3, 14, 12, 0, 0, 0, engine::DateTimeKind::Utc));
    screen = root->GetOpenUi<Ui::Common::UIFriend>(zarvo::vrell::Common::Ui_Type::UI_Friend);
  }
  // The rows a list of the screen shows, in order.
  static std::vector<engine::Transform*> Rows(const std::string& list) {
    std::vector<engine::Transform*> rows;
    Collect(engine::GameObject::Find(std::string("uiParentTop/UI_Friend/") + list)->transform(), rows);
    return rows;
  }
  static void Collect(engine::Transform& from, std::vector<engine::Transform*>& rows) {
    for (engine::Transform* child : from.children()) {
      if (!child->gameObject().activeSelf()) continue;
      if (child->gameObject().GetComponent<Ui::Common::FriendScrollItem>()) {
        rows.push_back(child);
      } else {
        Collect(*child, rows);
      }
    }
  }
  static std::string TextOf(engine::Transform* row, const char* name) {
    return row->Find(name)->gameObject().GetComponent<engine::ui::Text>()->text();
  }
  static bool ShownIn(engine::Transform* row, const char* name) { return row->Find(name)->gameObject().activeSelf(); }
  engine::DateTime Now() { return engine.clock().UtcNow(); }

  Ui::Common::UIFriend* screen = nullptr;
};

TEST_F(FriendRowTest, TheLastLogoutShowsInWholeMinutesHoursOrDays) {
  struct Case {
    engine::TimeSpan ago;
    std::uint8_t state;
    const char* shown;
  };
  using engine::TimeSpan;
  const std::vector<Case> cases = {
      {TimeSpan::FromSeconds(30), 0, "0 min"},
      {TimeSpan::FromMinutes(59) + TimeSpan::FromSeconds(59), 0, "59 min"},
      {TimeSpan::FromMinutes(60), 0, "1 h"},
      {TimeSpan::FromHours(23) + TimeSpan::FromMinutes(59), 0, "23 h"},
      {TimeSpan::FromHours(24), 0, "1 days"},
      {TimeSpan::FromDays(400), 0, "400 days"},
      {TimeSpan::FromDays(3), 1, "online"},  // online, whatever the logout says
  };
  ASSERT_NE(screen, nullptr);
  std::vector<Shared::Friend_Info> friends;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    Shared::Friend_Info info(100 + static_cast<std::int64_t>(i));
    info.nick = "F" + std::to_string(i);
    info.state = cases[i].state;
    info.date_logout = Now() - cases[i].ago;
    friends.push_back(info);
  }
  PlayerData::Instance().friend_list = friends;
  screen->SetFriendList();
  const auto rows = Rows("obj_Friend_List/scroll_List");
  ASSERT_EQ(rows.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(TextOf(rows[i], "txt_ConnectTime"), cases[i].shown) << *friends[i].nick;
  }
}

// A request's time left is told in days, hours and minutes when its tab is
// drawn, and stays so until the tab is drawn again.
TEST_F(FriendRowTest, ARequestsTimeLeftIsItsDaysHoursAndMinutesWhenDrawn) {
  ASSERT_NE(screen, nullptr);
  screen->friend_delete_time = 7 * 24 * 60;  // a week
  using engine::TimeSpan;
  const TimeSpan left = TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(3) + TimeSpan::FromSeconds(30);
  Shared::Friend_Info sent(200);
  sent.nick = "Asked";
  sent.reg_date = Now() + left - TimeSpan::FromMinutes(screen->friend_delete_time);
  Shared::Friend_Info received(201);
  received.nick = "Asking";
  received.reg_date = sent.reg_date - TimeSpan::FromDays(1);
  PlayerData::Instance().friend_request_list = std::vector{sent};
  PlayerData::Instance().friend_receive_list = std::vector{received};

  const char* sentList = "obj_Friend_Request_Done/scroll_Request_Done";
  screen->SetFriendRequestDone();
  auto rows = Rows(sentList);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(TextOf(rows[0], "txt_RemainTime_Requested"), "1d 2h 3m left");
  EXPECT_FALSE(ShownIn(rows[0], "txt_ConnectTime"));
  Run(120);
  EXPECT_EQ(TextOf(rows[0], "txt_RemainTime_Requested"), "1d 2h 3m left") << "made once, when drawn";
  screen->SetFriendRequestDone();
  rows = Rows(sentList);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(TextOf(rows[0], "txt_RemainTime_Requested"), "1d 2h 1m left");

  screen->SetFriendReceived();
  rows = Rows("obj_Friend_Received/scroll_Received");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(TextOf(rows[0], "txt_RemainTime_Received"), "0d 2h 1m left");
}

}  // namespace
}  // namespace zarvo::vrell::testing
