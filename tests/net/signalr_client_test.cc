/*
 * Drives a hub client against the test server's world hub and checks what crosses in both
 * directions. Requests go out through Send and are read back from the hub's list of calls. Pushes
 * go in at the hub and come back through callbacks, which append to events and received. The tests
 * wait by polling the client until a condition holds, so expectations on arrivals come after a
 * wait. Connect has to succeed before Connection can name the link to push to or close.
 */
#include "src/net/signalr_client.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "src/net/error_ack.h"
#include "src/net/game_heartbeat_req.h"
#include "src/net/messages/ebike_messages.h"
#include "src/net/messages/fishing_messages.h"
#include "src/net/messages/friend_messages.h"
#include "src/net/messages/house_messages.h"
#include "src/net/messages/quest_messages.h"
#include "src/net/messages/session_messages.h"
#include "src/net/messages/social_messages.h"
#include "src/net/messages/world_messages.h"
#include "src/net/messages/world_requests.h"
#include "src/net/network_info.h"
#include "tests/net/network_test.h"
#include "tests/net/wire_test_support.h"

namespace {

using devserver::MakeReplies;
using Shared::eError;
using zarvo::vrell::Network::NetworkInfo;
using State = hub::Connection::State;

// Midnight of the given day, marked as UTC, so pushed server times and the expected clock value
// are built the same way.
engine::DateTime Utc(int year, int month, int day) {
  return engine::DateTime(year, month, day, 0, 0, 0, 0, engine::DateTimeKind::Utc);
}

// The wire helpers spell bytes as unsigned integers while the hub takes MessagePack's byte type.
// The cast is allowed because std::byte may view the storage of any object.
MessagePack::ByteString Bytes(const wire_test::Bytes& bytes) {
  const auto* first = reinterpret_cast<const std::byte*>(bytes.data());
  return {first, first + bytes.size()};
}

// One client of its own on the world hub, polled by the test.
class SignalrClientTest : public net_test::NetworkTest {
 protected:
  // What the callback keeps of a reply. The reply arrives as a reference to its base, so its
  // runtime type is noted as text and the object itself need not outlive the callback.
  struct Received {
    // The text comes from typeid and differs between compilers, so compare it with Name<T>() and
    // never with a literal.
    std::string type;
    bool failed;
  };

  // Handlers are registered before NetStart runs in Connect, so the first event or reply already
  // finds them in place.
  SignalrClientTest() {
    client.Init(server.world.url());
    client.Event_OnConnected.Add([this] { events.push_back("connected"); });
    client.Event_OnClosed.Add([this] { events.push_back("closed"); });
    client.AddCallback_ForMsgPack("common", [this](Shared::ActionResultBase& ack, bool failed) {
      received.push_back({typeid(ack).name(), failed});
    });
  }

  // Polls the client first and tests the condition second, so each check sees what that poll
  // delivered. The result is RunUntil's, and callers assert on it.
  bool Poll(const std::function<bool()>& done) {
    return RunUntil([&] {
      client.Poll();
      return done();
    });
  }

  // Waits until the hub lists the link, then requires that "connected" is the one event so far.
  // That exact match makes it a helper for a fresh fixture: a test that has already raised an
  // event cannot call it.
  void Connect() {
    client.NetStart();
    ASSERT_TRUE(Poll([&] { return !server.world.Connections().empty(); }));
    ASSERT_EQ(events, std::vector<std::string>{"connected"});
  }

  // Needs a listed connection, since front() on an empty list is undefined. It returns a copy of
  // the name, which a test can keep using after the client has been disposed.
  std::string Connection() const { return server.world.Connections().front(); }

  SignalrClient client;
  std::vector<std::string> events;
  // Holds replies in delivery order, and only those that came under "common"; callbacks for other
  // method names need their own record.
  std::vector<Received> received;
};

// Yields the same text that Received::type holds for a reply whose runtime type is T.
template <class T>
std::string Name() {
  return typeid(T).name();
}

TEST_F(SignalrClientTest, ARequestIsAnInvocationNamedAfterItsTypeWithOneJsonObject) {
  Connect();
  Shared::Player_MoveReq move(std::vector<engine::Vector3>{{1.5f, 0.0f, 2.0f}}, 7);
  // The check on server_now further down is for equality, so nothing that changes the server time
  // may come between this reading and the Send.
  const engine::DateTime stamped = NetworkInfo::Instance().server_time();
  ASSERT_TRUE(client.Send(move));
  Shared::Player_LoginReq login;
  // Naming the ack type as a second template argument turns the call into one with completion; the
  // one-argument form above goes without.
  ASSERT_TRUE((client.Send<Shared::Player_LoginReq, Shared::Player_LoginAck>(login)));
  ASSERT_TRUE(Poll([&] { return server.world.Calls().size() == 2; }));

  const auto calls = server.world.Calls();
  EXPECT_EQ(calls[0].target, "Player_MoveReq");
  EXPECT_FALSE(calls[0].with_completion);
  const nlohmann::json& request = calls[0].request;
  EXPECT_EQ(request["user_id"], 7);
  // 1.5 has an exact binary form, so widening the float for JSON leaves it equal to the literal.
  EXPECT_EQ(request["move_pos_x_list"], nlohmann::json::array({1.5}));
  EXPECT_EQ(request["seq"], 0);
  EXPECT_EQ(request["protocol_type"], "Player_MoveReq");
  // Asserted, not just expected, because the conversion to std::string on the next line throws
  // when the value has another type.
  ASSERT_TRUE(request["server_now"].is_string());
  const std::string now = request["server_now"];
  EXPECT_TRUE(now.ends_with("Z")) << now;
  EXPECT_EQ(engine::DateTime::ParseIso8601(now), stamped);

  EXPECT_EQ(calls[1].target, "Player_LoginReq");
  EXPECT_TRUE(calls[1].with_completion);
  EXPECT_EQ(calls[1].request["protocol_type"], "Player_LoginReq");
}

// The invocation is named after the request's type; its protocol_type text is the
// name of the number it reports, which for these requests is another name.
TEST_F(SignalrClientTest, RequestsWhoseNumberHasAnotherNameKeepTheirOwnAsTheTarget) {
  Connect();
  struct Expected {
    const char* target;
    const char* text;
    std::vector<std::string> members;  // sorted
  };
  // Rows are matched to calls by index, so their order must be that of the type list sent below.
  // In the EBike_EnterReq row the two names agree.
  const std::vector<Expected> expected = {
      {"Bless_GiftMsgReq", "Bless_GiftMsgNoti", {"id", "item_id", "nick"}},
      {"Bless_TempleMsgReq", "Bless_TempleMsgNoti", {"id", "msg", "nick"}},
      {"EBike_EnterReq", "EBike_EnterReq", {"building_id", "obj_id"}},
      {"Fish_SyntheticReq", "Synthetic_FishReq", {"fish", "ticket", "tools"}},
      {"Fish_Synthetic_NftReq", "Synthetic_Fish_NftReq", {"fish_id", "reg_date", "upload_file_seq"}},
      {"Fish_Synthetic_SellReq", "Synthetic_Fish_SellReq", {"fish_id", "reg_date"}},
      {"Friend_AddNotiReq", "Freidn_Add_NotiReq", {"info", "usn"}},
      {"Friend_DelNotiReq", "Friend_Del_NotiReq", {"del_usn", "usn"}},
      {"Friend_RecReqDelNotiReq", "Friend_RecReqDel_NotiReq", {"del_usn", "type", "usn"}},
      {"Friend_ReceiveNotiReq", "Freidn_Receive_NotiReq", {"req_info", "usn"}},
      {"HouseBlock_NotiReq", "House_Block_NotiReq", {"usn"}},
      {"HouseInvite_NotiReq", "House_Invite_NotiReq",
       {"invite_date", "invitee_usn", "inviter_name", "inviter_usn", "location"}},
      {"HouseMake_NotiReq", "House_Make_NotiReq", {"home_default_skin_itemid", "home_skin_itemid", "yard_skin_itemid"}},
      {"MailNew_NotiReq", "Mail_NewNotiReq", {"info"}},
      {"VqHalwynBank_DailyQuestNotiReq", "VqHalwynBank_DailyQuest_NotiReq", {"continue_num", "groupid", "state"}},
      {"QuestMan_QuizSelectReq", "Quiz_SelectReq", {"qman_no", "select"}},
  };
  // The fold sends a default-made request of each type from left to right and stops at the first
  // refusal, so true means that all of them were accepted. Each temporary request lives until the
  // whole fold is done.
  const auto send = [this]<class... T>() { return (client.Send(*std::make_unique<T>()) && ...); };
  ASSERT_TRUE((send.operator()<Shared::Bless_GiftMsgReq, Shared::Bless_TempleMsgReq, Shared::EBike_EnterReq,
                               Shared::Fish_SyntheticReq, Shared::Fish_Synthetic_NftReq, Shared::Fish_Synthetic_SellReq,
                               Shared::Friend_AddNotiReq, Shared::Friend_DelNotiReq, Shared::Friend_RecReqDelNotiReq,
                               Shared::Friend_ReceiveNotiReq, Shared::HouseBlock_NotiReq, Shared::HouseInvite_NotiReq,
                               Shared::HouseMake_NotiReq, Shared::MailNew_NotiReq,
                               Shared::VqHalwynBank_DailyQuestNotiReq, Shared::QuestMan_QuizSelectReq>()));
  ASSERT_TRUE(Poll([&] { return server.world.Calls().size() == expected.size(); }));

  const auto calls = server.world.Calls();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(expected[i].target);
    EXPECT_EQ(calls[i].target, expected[i].target);
    EXPECT_EQ(calls[i].request["protocol_type"], expected[i].text);
    std::vector<std::string> members = expected[i].members;
    // These three are in every request here besides its own members. Appending them breaks the
    // sorted order, hence the sort that follows. The later comparison is exact, so an extra member
    // fails as surely as a lacking one.
    members.insert(members.end(), {"protocol_type", "seq", "server_now"});
    std::ranges::sort(members);
    std::vector<std::string> sent;
    for (const auto& [name, value] : calls[i].request.items()) sent.push_back(name);
    std::ranges::sort(sent);
    EXPECT_EQ(sent, members);
  }
}

TEST_F(SignalrClientTest, APushReachesTheCallbackElementByElementAndTheLastSetsTheClock) {
  Connect();
  // The middle reply has the latest date. A clock that kept the maximum would end at 1 March and
  // one set by the first reply at 1 January; only taking the last element gives 1 February.
  server.world.Push(Connection(), MakeReplies(Shared::ErrorAck(Utc(2024, 1, 1), eError::None),
                                              Shared::Player_MoveNoti(Utc(2024, 3, 1), eError::Actor_Donot_Move),
                                              Shared::Player_LoginNoti(Utc(2024, 2, 1), eError::None)));
  ASSERT_TRUE(Poll([&] { return received.size() == 3; }));
  EXPECT_EQ(received[0].type, Name<Shared::ErrorAck>());
  EXPECT_FALSE(received[0].failed);
  EXPECT_EQ(received[1].type, Name<Shared::Player_MoveNoti>());
  EXPECT_TRUE(received[1].failed);
  EXPECT_EQ(received[2].type, Name<Shared::Player_LoginNoti>());
  EXPECT_EQ(NetworkInfo::Instance().clock.server_time_base, Utc(2024, 2, 1));
}

TEST_F(SignalrClientTest, ElementsThatAreNoReplySkipAndTheRestStillArrive) {
  Connect();
  std::vector<MessagePack::ByteString> elements;
  elements.push_back(devserver::EncodeReply(std::make_unique<Shared::ErrorAck>()));
  // A well-formed pair of key 5000 and an empty map, so nothing but the key itself stands in the
  // way of reading it.
  elements.push_back(Bytes(wire_test::Hex("92 CD 13 88 80")));  // a key nobody knows
  elements.push_back(Bytes(wire_test::Hex("93 00 80 C0")));     // not a union value
  elements.push_back(devserver::EncodeReply(std::make_unique<Shared::Player_LoginNoti>()));
  // Summed now because the vector is moved into the push below.
  std::uint64_t bytes = 0;
  for (const auto& element : elements) bytes += element.size();
  // The hub's counters are running totals, so the checks use the difference from this reading.
  const auto before = server.world.pushed();
  server.world.PushElements(Connection(), std::move(elements));
  server.world.PushElements(Connection(), {});  // an empty push delivers nothing
  server.world.Push(Connection(), MakeReplies(Shared::ErrorAck()));
  ASSERT_TRUE(Poll([&] { return received.size() == 3; }));
  // The hub counts what it pushed, element by element, whatever it holds.
  EXPECT_EQ(server.world.pushed().elements - before.elements, 5u);
  // Five elements were pushed, four in the first batch and one in the last, while three replies
  // arrive. The byte total covers the two skipped elements too.
  EXPECT_EQ(server.world.pushed().bytes - before.bytes,
            bytes + devserver::EncodeReply(std::make_unique<Shared::ErrorAck>()).size());
  EXPECT_EQ(received[0].type, Name<Shared::ErrorAck>());
  EXPECT_EQ(received[1].type, Name<Shared::Player_LoginNoti>());
  EXPECT_EQ(received[2].type, Name<Shared::ErrorAck>());
}

TEST_F(SignalrClientTest, SendsAreRefusedUnlessTheConnectionIsOpen) {
  Shared::Game_HeartbeatReq heartbeat;
  EXPECT_FALSE(client.Send(heartbeat));
  Shared::Player_LoginReq login;
  EXPECT_FALSE((client.Send<Shared::Player_LoginReq, Shared::Player_LoginAck>(login)));
  // Leaves time for a call that went out despite the refusal to show up at the hub.
  RunFor(0.2f);
  EXPECT_TRUE(server.world.Calls().empty());
}

TEST_F(SignalrClientTest, ALostConnectionRaisesClosedOnce) {
  Connect();
  server.world.Close(Connection());
  ASSERT_TRUE(Poll([&] { return events.size() == 2; }));
  RunFor(0.2f);
  EXPECT_EQ(events, (std::vector<std::string>{"connected", "closed"}));
  EXPECT_TRUE(client.IsClosed());
}

TEST_F(SignalrClientTest, AConnectionThatCannotOpenRaisesClosed) {
  SignalrClient dead;
  dead.Init("http://127.0.0.1:1/game_hub");
  int closed = 0;
  dead.Event_OnClosed.Add([&] { ++closed; });
  dead.NetStart();
  // Calls RunUntil directly because the fixture's Poll would poll its own client, not this one.
  ASSERT_TRUE(RunUntil([&] {
    dead.Poll();
    return closed == 1;
  }));
}

TEST_F(SignalrClientTest, ADisposedClientDeliversNothingMore) {
  Connect();
  // Taken while the hub still lists the link, so the push after Dispose can be aimed at it.
  const std::string connection = Connection();
  client.Dispose();
  server.world.Push(connection, MakeReplies(Shared::ErrorAck()));
  ASSERT_TRUE(Poll([&] { return client.IsClosed(); }));
  RunFor(0.2f);
  EXPECT_TRUE(received.empty());
  // Disposing ends in IsClosed but raises no "closed" event, unlike a link closed by the hub.
  EXPECT_EQ(events, std::vector<std::string>{"connected"});
}

// The world hub answers a request once, on "common"; only the replies the
// load-test bots wait for under their own type's name go out under it too.
TEST_F(SignalrClientTest, TheWorldHubPushesEachAnswerOnceOnCommon) {
  devserver::DefaultScript(server);
  // An entry appears only once its callback runs, so comparing the whole map also proves that the
  // other two names were never pushed.
  std::map<std::string, int> named;
  for (const char* method : {"Quest_InfoAck", "Mail_OpenAck", "Room_EnterRoomAck"}) {
    client.AddCallback_ForMsgPack(method, [&named, method](Shared::ActionResultBase&, bool) { ++named[method]; });
  }
  Connect();
  // Read after Connect, so anything pushed while connecting stays out of the count.
  const auto before = server.world.pushed();
  Shared::Quest_InfoReq quests;
  Shared::Mail_OpenReq mail;
  Shared::Room_EnterRoomReq room(11, std::nullopt);
  ASSERT_TRUE((client.Send<Shared::Quest_InfoReq, Shared::Quest_InfoAck>(quests)));
  ASSERT_TRUE((client.Send<Shared::Mail_OpenReq, Shared::Mail_OpenAck>(mail)));
  ASSERT_TRUE((client.Send<Shared::Room_EnterRoomReq, Shared::Room_EnterRoomAck>(room)));
  // The hub answers in order: once the last answer is in, whatever it
  // pushed for the first three is in too.
  ASSERT_TRUE((client.Send<Shared::Quest_InfoReq, Shared::Quest_InfoAck>(quests)));
  // Waiting for at least four lets the exact list comparison below report a surplus reply, where
  // waiting for exactly four could time out.
  ASSERT_TRUE(Poll([&] { return received.size() >= 4; }));

  std::vector<std::string> types;
  for (const Received& reply : received) types.push_back(reply.type);
  EXPECT_EQ(types, (std::vector<std::string>{Name<Shared::Quest_InfoAck>(), Name<Shared::Mail_OpenAck>(),
                                             Name<Shared::Room_EnterRoomAck>(), Name<Shared::Quest_InfoAck>()}));
  EXPECT_EQ(named, (std::map<std::string, int>{{"Room_EnterRoomAck", 1}}));
  // Four answers on "common" plus the Room_EnterRoomAck repeated under its own name.
  EXPECT_EQ(server.world.pushed().elements - before.elements, 5u);
}

}  // namespace
