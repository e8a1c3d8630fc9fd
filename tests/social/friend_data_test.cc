// The player's friend lists, red dots and friend chats, and the world's
// friend notifications and polls.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "devserver/post_server.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "src/core/singleton.h"
#include "src/data/player_data.h"
#include "src/net/http_client.h"
#include "src/net/messages/friend_messages.h"
#include "src/world/game_state_world.h"
#include "tests/peers/frame_loop.h"
#include "tests/peers/received_posts.h"

namespace zarvo::vrell::testing {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using Player::PlayerData;

constexpr std::int64_t kMe = 42;
// The engine clock is set to this time, so ages and chat times in the tests are plain minute
// offsets from it.
const DateTime kNow = DateTime(2024, 6, 1, 3, 0, 0, 0, DateTimeKind::Utc);

// The entry is registered at kNow, so a request made from it has an age of zero until the test
// changes reg_date.
Shared::Friend_Info Info(std::int64_t usn, std::string nick = "p") {
  Shared::Friend_Info info(usn);
  info.nick = std::move(nick);
  info.reg_date = kNow;
  return info;
}

// The text is built from the minute, so "m5" in a history tells both which line it is and when it
// was sent.
Shared::Friend_DbWriteChatData Chat(std::int64_t from, int minute) {
  return Shared::Friend_DbWriteChatData(from, "m" + std::to_string(minute), kNow.AddMinutes(minute));
}

// Runs PlayerData against in-memory preferences and a fixed clock. The tests feed it server
// replies or notifications, then check its lists, the stored sizes and markers, and what the two
// red dot hooks were last told.
class FriendDataTest : public ::testing::Test {
 protected:
  FriendDataTest() {
    prefs::PlayerPrefs::OpenInMemory();
    engine.clock().SetUtcNow(kNow);
    player.id = kMe;
    // Both hooks capture the fixture, so they must not be called after it is gone. The destructor
    // releases the singletons while friendDot and chatDot still exist.
    player.activationFriendReddot = [this](bool on) { friendDot = on; };
    player.setFriendChatReddot = [this](bool on) { chatDot = on; };
  }
  ~FriendDataTest() override { Util::SingletonRegistry::ReleaseAll(); }

  // Leaves request_list unset; a test that needs sent requests fills it in itself.
  static Shared::Friend_InfoAck Lists(std::vector<Shared::Friend_Info> friends,
                                      std::vector<Shared::Friend_Info> received = {}) {
    Shared::Friend_InfoAck ack;
    ack.list = std::move(friends);
    ack.receive_list = std::move(received);
    return ack;
  }

  // Declared before player, so the engine exists when PlayerData::Instance() is first called.
  engine::Engine engine;
  PlayerData& player = PlayerData::Instance();
  // Empty means the hook was not called, which differs from a call with false. Tests reset these
  // to find out whether a single step touches the dot.
  std::optional<bool> friendDot;
  std::optional<bool> chatDot;
};

TEST_F(FriendDataTest, TheRedDotsFollowTheListSizesOfTheLastRefresh) {
  // The first reply on a device only stores the sizes.
  player.SetFriendList(Lists({Info(1)}, {Info(5)}));
  EXPECT_FALSE(player.reddot_friend_list_tab);
  EXPECT_FALSE(player.reddot_friend_receive_tab);
  EXPECT_EQ(friendDot, false);
  EXPECT_EQ(prefs::PlayerPrefs::GetInt(PlayerData::UIFRIEND_LIST_REDDOT_KEY), 1);

  // One friend more lights the list tab and the HUD; the received list stays.
  player.SetFriendList(Lists({Info(1), Info(2)}, {Info(5)}));
  // Two friends against a stored size of 1 light the tab, while the received list stays at 1
  // against 1.
  EXPECT_TRUE(player.reddot_friend_list_tab);
  EXPECT_FALSE(player.reddot_friend_receive_tab);
  EXPECT_EQ(friendDot, true);

  // One fewer turns it off again.
  player.SetFriendList(Lists({Info(2)}, {Info(5)}));
  // The comparison is by size alone: one friend against a stored 2 is no growth. The reply also
  // replaces the list, so only friend 2 is left.
  EXPECT_FALSE(player.reddot_friend_list_tab);
  EXPECT_EQ(friendDot, false);
  ASSERT_EQ(player.friend_list->size(), 1u);
  EXPECT_EQ(player.friend_list->front().usn, 2);
}

TEST_F(FriendDataTest, AChatIsUnreadOnFirstSightAndReadOnTheSameReplyAgain) {
  Shared::Friend_ChatListAck ack;
  // The reply comes newest first, minute 5 before minute 1, and must be turned round, since the
  // history is kept oldest first.
  ack.list = std::vector{Chat(7, 5), Chat(kMe, 1)};
  player.SetFriendChatList(7, ack);
  const auto& history = player.friendchat_dic[7];
  ASSERT_EQ(history.size(), 2u);
  EXPECT_EQ(history.back().msg, "m5") << "oldest first";
  EXPECT_TRUE(player.friendchat_new_dic[7]);
  EXPECT_EQ(chatDot, true);
  // The marker is stored under the friend's number as text and holds the time of the newest line,
  // here minute 5.
  EXPECT_EQ(PlayerData::ParseFriendChatMarker(prefs::PlayerPrefs::GetString("7")), kNow.AddMinutes(5));

  chatDot.reset();
  // The newest line is still minute 5 and equals the marker, so the chat now counts as read.
  player.SetFriendChatList(7, ack);
  EXPECT_FALSE(player.friendchat_new_dic[7]);
  EXPECT_FALSE(chatDot.has_value()) << "never switched off here";

  // An absent history is read; a marker that does not read back is unread.
  player.SetFriendChatList(8, Shared::Friend_ChatListAck());
  EXPECT_FALSE(player.friendchat_new_dic[8]);
  prefs::PlayerPrefs::SetString("7", "27.12.2026 16:00 Uhr");
  player.SetFriendChatList(7, ack);
  EXPECT_TRUE(player.friendchat_new_dic[7]);
}

// The history is asked for at world entry; a line that comes live before its
// reply is not in it and must not be lost to it.
TEST_F(FriendDataTest, ALineThatCameWhileTheHistoryWasOnItsWayStays) {
  // The live lines are m1 and m6, the reply holds m5 and m1. Merging by time gives m1, m5, m6,
  // with m1 kept once.
  player.AddFriendChatMsg(7, Chat(7, 1));
  player.AddFriendChatMsg(7, Chat(7, 6));
  Shared::Friend_ChatListAck ack;
  ack.list = std::vector{Chat(7, 5), Chat(7, 1)};
  player.SetFriendChatList(7, ack);
  const auto& history = player.friendchat_dic[7];
  ASSERT_EQ(history.size(), 3u) << "the line already in the history is not doubled";
  EXPECT_EQ(history[0].msg, "m1");
  EXPECT_EQ(history[1].msg, "m5");
  EXPECT_EQ(history[2].msg, "m6");
  EXPECT_TRUE(player.friendchat_new_dic[7]);

  // With no history at all, the live lines are all there is.
  player.AddFriendChatMsg(8, Chat(8, 2));
  player.SetFriendChatList(8, Shared::Friend_ChatListAck());
  ASSERT_EQ(player.friendchat_dic[8].size(), 1u);
  EXPECT_EQ(player.friendchat_dic[8].front().msg, "m2");
}

TEST_F(FriendDataTest, TheFiftyFirstMessageEvictsTheOldestAndOwnNumberIsIgnored) {
  // Messages m0 to m50 are 51 lines for a history of 50, so only m0 drops out at the front.
  for (int i = 0; i < 51; ++i) player.AddFriendChatMsg(7, Chat(7, i));
  const auto& history = player.friendchat_dic[7];
  ASSERT_EQ(history.size(), 50u);
  EXPECT_EQ(history.front().msg, "m1");
  EXPECT_EQ(history.back().msg, "m50");
  // Works the dot out from the unread flags of the chats. Unlike SetFriendChatList it can also
  // switch the dot off, as happens below once the flag of friend 7 is cleared.
  player.UpdateFriendChatReddot();
  EXPECT_EQ(chatDot, true);

  player.AddFriendChatMsg(kMe, Chat(kMe, 0));
  // Checked with contains, because reading through operator[] would create the very entry that
  // must not exist.
  EXPECT_FALSE(player.friendchat_dic.contains(kMe));
  player.friendchat_new_dic[7] = false;
  player.UpdateFriendChatReddot();
  EXPECT_EQ(chatDot, false);
}

TEST_F(FriendDataTest, RequestsExpireAtTheirDueMinute) {
  Shared::Friend_InfoAck ack = Lists({});
  Shared::Friend_Info due = Info(3);
  // The limit is inclusive: a request exactly 1440 minutes old is dropped, while one of 1439
  // minutes stays.
  due.reg_date = kNow.AddMinutes(-1440);
  Shared::Friend_Info fresh = Info(4);
  fresh.reg_date = kNow.AddMinutes(-1439);
  ack.request_list = std::vector{due, fresh};
  player.SetFriendList(ack);
  player.RefreshFriendRequestList(1440);
  ASSERT_EQ(player.friend_request_list->size(), 1u);
  EXPECT_EQ(player.friend_request_list->front().usn, 4);
}

using GameManager::GameStateWorld;

TEST_F(FriendDataTest, FriendNotificationsChangeTheListsOnceEach) {
  player.SetFriendList(Lists({Info(1)}));
  // Request 1 is to someone who is already a friend, which sets up the acceptance that must not
  // add a second entry.
  player.friend_request_list = std::vector{Info(2), Info(1)};

  // A request repeated by the server adds one entry.
  Shared::Friend_ReceiveNoti received;
  received.req_info = Info(9);
  GameStateWorld::OnFriend_ReceiveNoti(received);
  GameStateWorld::OnFriend_ReceiveNoti(received);
  EXPECT_EQ(player.friend_receive_list->size(), 1u);
  EXPECT_TRUE(player.reddot_friend_receive_tab);
  // The stored size follows the notification at once, so a later refresh with the same single
  // request is no growth.
  EXPECT_EQ(prefs::PlayerPrefs::GetInt(PlayerData::UIFRIEND_Receive_REDDOT_KEY), 1);

  // An acceptance by someone already a friend still drops the sent request.
  friendDot.reset();
  // Friend 1 is in the list already: the list stays at one, request 1 goes and the dot hook is not
  // called. Friend 2 is new, so the list grows to two, the last request goes and the dot lights.
  Shared::Friend_AddNoti added;
  added.info = Info(1);
  GameStateWorld::OnFriend_AddNoti(added);
  EXPECT_EQ(player.friend_list->size(), 1u);
  EXPECT_EQ(player.friend_request_list->size(), 1u);
  EXPECT_FALSE(friendDot.has_value());
  added.info = Info(2);
  GameStateWorld::OnFriend_AddNoti(added);
  EXPECT_EQ(player.friend_list->size(), 2u);
  EXPECT_TRUE(player.friend_request_list->empty());
  EXPECT_EQ(friendDot, true);

  Shared::Friend_RecReqDelNoti ended;
  ended.del_usn = 9;
  // Entry 9 is in the received list, so only the type can keep it there; the same notice with type
  // 1 removes it.
  ended.type = 2;
  GameStateWorld::OnFriend_RecReqDelNoti(ended);
  EXPECT_EQ(player.friend_receive_list->size(), 1u) << "an unknown type changes nothing";
  ended.type = 1;
  GameStateWorld::OnFriend_RecReqDelNoti(ended);
  EXPECT_TRUE(player.friend_receive_list->empty());

  Shared::Friend_DelNoti removed;
  removed.del_usn = 1;
  GameStateWorld::OnFriend_DelNoti(removed);
  EXPECT_EQ(player.friend_list->size(), 1u);
  // The stored size goes down from 2 to 1 with the removal. If it stayed at 2, a later refresh
  // with a second friend would not count as growth.
  EXPECT_EQ(prefs::PlayerPrefs::GetInt(PlayerData::UIFRIEND_LIST_REDDOT_KEY), 1);
}

TEST_F(FriendDataTest, AFriendChatEchoIsFiledUnderTheOtherParty) {
  // The arguments are sender, text, receiver and time. The player's own line to 7 goes under 7
  // with the player still as sender, and the line from 8 goes under 8.
  Shared::Chat_DbWriteMsgNoti own(kMe, "to seven", 7, kNow);
  GameStateWorld::OnFriendChat_MsgNoti(own);
  Shared::Chat_DbWriteMsgNoti theirs(8, "to me", kMe, kNow);
  GameStateWorld::OnFriendChat_MsgNoti(theirs);
  ASSERT_EQ(player.friendchat_dic[7].size(), 1u);
  EXPECT_EQ(player.friendchat_dic[7][0].send_usn, kMe);
  ASSERT_EQ(player.friendchat_dic[8].size(), 1u);
  EXPECT_EQ(chatDot, true);

  // A message that names the player on both sides has no other party.
  Shared::Chat_DbWriteMsgNoti self(kMe, "me to me", kMe, kNow);
  GameStateWorld::OnFriendChat_MsgNoti(self);
  EXPECT_FALSE(player.friendchat_dic.contains(kMe));
}

// The world's two polls against a login server on loopback.
class FriendPollTest : public FriendDataTest {
 protected:
  // The server runs and its paths are scripted before HttpClient gets the address, and the client
  // exists before the world is set up. All three paths give the same plain reply, since the tests
  // look only at the requests.
  FriendPollTest() : login(Shared::eServer::Login) {
    login.Start();
    for (const char* path : {"Friend/Renewal_Info", "Friend/Connect", "Friend/ChatList"}) {
      login.Script(path, [](const devserver::ReceivedPost&) { return devserver::PostAnswer::Of(Shared::Friend_ConnectAck()); });
    }
    engine::GameObject::Create("HttpClient")
        .AddComponent<Network::HttpClient>()
        .Initialize({{Shared::eServer::Login, login.url()}});
    world = &engine::GameObject::Create("objStateWorld").AddComponent<GameStateWorld>();
    world->Init();
  }
  // Stops the server before the base destructor releases the singletons.
  ~FriendPollTest() override { login.Stop(); }

  std::size_t PostsTo(const std::string& path) const {
    std::size_t n = 0;
    for (const auto& post : login.Posts()) n += post.path == path;
    return n;
  }
  // Runs engine frames until at least n posts have arrived on the path. More than n also passes,
  // so a test that needs an exact count must check it separately.
  bool WaitFor(const std::string& path, std::size_t n) {
    return peers::RunUntil(engine, [&] { return PostsTo(path) >= n; });
  }

  devserver::PostServer login;
  GameStateWorld* world = nullptr;
};

TEST_F(FriendPollTest, TheFirstPollComesAtSixtySecondsAndOpeningTheFriendScreenPostponesIt) {
  // 2999 steps of 0.02 s make 59.98 s, one step short of the poll. The 3000th step sends it and
  // sets the timer back to 60.
  for (int step = 0; step < 2999; ++step) {
    world->CalcFriendRenewalInfo(0.02f);
    world->CalcFriendConnect(0.02f);
  }
  EXPECT_GT(world->_friendrenew_net_time, 0.0f) << "no poll before 60 s";
  EXPECT_EQ(PostsTo("Friend/Renewal_Info"), 0u);
  world->CalcFriendRenewalInfo(0.02f);
  world->CalcFriendConnect(0.02f);
  EXPECT_FLOAT_EQ(world->_friendrenew_net_time, 60.0f);
  ASSERT_TRUE(WaitFor("Friend/Renewal_Info", 1));
  ASSERT_TRUE(WaitFor("Friend/Connect", 1));

  // Half way to the next poll the friend screen opens: the poll waits a full period.
  for (int step = 0; step < 1500; ++step) world->CalcFriendRenewalInfo(0.02f);
  // 1500 steps are 30 s, so about half the period is left; the call restores the full 60 instead
  // of letting the rest run out.
  world->RefreshFriendRenew();
  EXPECT_FLOAT_EQ(world->_friendrenew_net_time, 60.0f);
}

TEST_F(FriendPollTest, EveryFriendsChatIsAskedForInListOrder) {
  player.friend_list = std::vector{Info(1), Info(2), Info(3)};
  world->UpdateFriendChatList();
  ASSERT_TRUE(WaitFor("Friend/ChatList", 1));
  // Each round runs a frame and waits for one more request. The size check afterwards makes sure
  // that exactly three have arrived.
  for (std::size_t frame = 1; frame < 3; ++frame) {
    peers::RunFrames(engine, 1);
    ASSERT_TRUE(WaitFor("Friend/ChatList", frame + 1));
  }
  const auto asked = peers::ReceivedOn<Shared::Friend_ChatListReq>(login, "Friend/ChatList");
  ASSERT_EQ(asked.size(), 3u);
  for (std::size_t i = 0; i < asked.size(); ++i) {
    EXPECT_EQ(asked[i].usn, kMe);
    // The server keeps posts in order of arrival, so index 0 must ask for friend 1, index 1 for
    // friend 2 and index 2 for friend 3.
    EXPECT_EQ(asked[i].friend_usn, static_cast<std::int64_t>(i + 1));
  }
}

}  // namespace
}  // namespace zarvo::vrell::testing
