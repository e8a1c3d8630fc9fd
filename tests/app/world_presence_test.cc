// The assembled client in the shared world of the devserver beside a second
// player on the wire: each sees the other come in, walk and speak, items are
// shared, and a reply the hub never sends frees the hub after the time-out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/vector3.h"
#include "platform/ui/input_field.h"
#include "src/data/player_data.h"
#include "src/net/messages/world_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/ui_root.h"
#include "src/world/world_actor_mgr.h"
#include "app/headless_player.h"
#include "app/headless_road.h"
#include "tests/app/client_fixture.h"
#include "tests/app/wire_player.h"

namespace zarvo::vrell::testing {
namespace {

using GameManager::WorldActorMgr;

constexpr std::uint32_t kField = 11;

class WorldPresenceTest : public ClientRoadTest {
 protected:
  WorldPresenceTest() : other(server().login.url(), "01055509876") {}

  static std::int64_t Me() { return Player::PlayerData::Instance().id; }
  static std::map<std::int64_t, std::shared_ptr<Shared::WorldPawn>>& Players() {
    return WorldActorMgr::Instance().dic_player;
  }
  static engine::Vector3 At(std::int64_t user_id) { return Players().at(user_id)->world_actor->curr_pos; }
  static bool Near(const engine::Vector3& a, const engine::Vector3& b) { return engine::Vector3::Distance(a, b) < 1e-3f; }
  // The client's frames with the second player's transfers beside them.
  bool RunBoth(const std::function<bool()>& done) {
    return peers::RunUntil(engine_, done, [this] {
      PlayPages();
      other.Poll();
    });
  }
  // The client in the field with its own pawn.
  bool ReachField() {
    return ReachLobby() && SignInOnPage() && ReachWorld() &&
           RunBoth([] { return WorldActorMgr::Instance().world_user_pawn != nullptr; }) && PutTheGreetingAway();
  }
  // The second player signed in and standing in the field beside the client.
  bool OtherInField() {
    other.Start();
    if (!RunBoth([&] { return other.SignedIn(); })) return false;
    other.EnterRoom(kField);
    return RunBoth([&] { return Players().contains(other.usn()); });
  }

  // The client's connection on the world hub: the first one made.
  std::string ClientConnection() { return server().world.Connections().front(); }

  WirePlayer other;
};

TEST_F(WorldPresenceTest, TwoPlayersSeeEachOtherComeInWalkSpeakAndGo) {
  ASSERT_TRUE(ReachField());
  ASSERT_TRUE(OtherInField());
  // The newcomer finds the client in the room's bundle.
  ASSERT_TRUE(RunBoth([&] { return !other.Heard<Shared::Sector_EnterNoti>().empty(); }));
  const auto bundles = other.Heard<Shared::Sector_EnterNoti>();
  ASSERT_EQ(bundles.size(), 1u);
  const auto& there = *bundles[0].player_enterlistnoti->player_action;
  ASSERT_EQ(there.size(), 1u);
  EXPECT_EQ(there[0].user_id, Me());
  EXPECT_TRUE(Players().at(other.usn())->world_actor->actor_stat->invincible);

  // Both walk: the client by a tap on the ground ahead, the other on the
  // wire. Each pawn moves on the client's fixed step to the corners that
  // were sent, and the other hears the client's corners as it sent them.
  const engine::Vector3 ahead = At(Me()) + engine::Vector3(3, 0, 4);
  const std::vector<engine::Vector3> theirs{{0, 0, 0}, {0, 0, -5}};
  // A tap is taken only while no world request waits for its reply, where
  // the ground shows uncovered to a view at rest.
  std::optional<engine::Vector3> camera_was;
  ASSERT_TRUE(RunBoth([&] { return app::road::GroundTappable(ahead, camera_was); }));
  app::road::TapGround(ahead);
  ASSERT_TRUE(RunBoth([&] { return !server().world.Calls("Player_MoveReq").empty(); }));
  const nlohmann::json sent = server().world.Calls("Player_MoveReq").back().request;
  const auto sent_x = sent["move_pos_x_list"].get<std::vector<float>>();
  const auto sent_y = sent["move_pos_y_list"].get<std::vector<float>>();
  const auto sent_z = sent["move_pos_z_list"].get<std::vector<float>>();
  ASSERT_GE(sent_x.size(), 2u);
  ASSERT_TRUE(sent_y.size() == sent_x.size() && sent_z.size() == sent_x.size());
  const engine::Vector3 mine(sent_x.back(), sent_y.back(), sent_z.back());
  EXPECT_LT(engine::Vector3::Distance(mine, ahead), 0.05f) << "the walk ends where the tap was";
  ASSERT_TRUE(other.Move(theirs));
  ASSERT_TRUE(RunBoth([&] { return Near(At(Me()), mine) && Near(At(other.usn()), theirs.back()); }));
  const auto walks = other.Heard<Shared::Player_MoveNoti>();
  const auto my_walk = std::find_if(walks.begin(), walks.end(), [](const auto& walk) { return walk.user_id == Me(); });
  ASSERT_NE(my_walk, walks.end()) << "the other player saw the client walk";
  EXPECT_EQ(*my_walk->move_pos_x_list, sent_x);
  EXPECT_EQ(*my_walk->move_pos_z_list, sent_z);

  // A path of unequal lists is refused and walks nobody.
  Shared::Player_MoveReq bent(theirs, other.usn());
  bent.move_pos_z_list->pop_back();
  ASSERT_TRUE(other.Move(bent));
  ASSERT_TRUE(RunBoth([&] {
    const auto acks = other.Heard<Shared::Player_MoveAck>();
    return !acks.empty() && acks.back().error == Shared::eError::Invalid_Request_Param1;
  }));

  // An emote goes to everyone near, the player itself included, under the
  // session's player whatever the request claims; one that is no emote goes
  // nowhere.
  ASSERT_TRUE(other.Ani(99));
  ASSERT_TRUE(other.Ani(10, Me()));
  ASSERT_TRUE(RunBoth([&] { return !other.Heard<Shared::Player_AniNoti>().empty(); }));
  ASSERT_EQ(other.Heard<Shared::Player_AniNoti>().size(), 1u);
  EXPECT_EQ(other.Heard<Shared::Player_AniNoti>()[0].user_id, other.usn());
  EXPECT_EQ(other.Heard<Shared::Player_AniNoti>()[0].ani_id, 10);
  EXPECT_EQ(other.Heard<Shared::Player_MoveNoti>().size(), walks.size()) << "the bent path moved nobody";

  // A line claiming another sender is refused; one under its own sender goes
  // out with the session's name, whatever name it claims.
  ASSERT_TRUE(other.Say("<b>spoofed</b>", theirs.back(), Me(), "impostor"));
  ASSERT_TRUE(other.Say("<b>hello</b>", theirs.back(), other.usn(), "impostor"));
  const auto& kept = Player::PlayerData::Instance().chat_list;
  ASSERT_TRUE(RunBoth([&] { return !kept.empty(); }));
  EXPECT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept.back().user_id, other.usn());
  EXPECT_EQ(kept.back().name, "01055509876");
  EXPECT_EQ(kept.back().msg, "<b>hello</b>");
  ASSERT_TRUE(RunBoth([&] { return !other.Heard<Shared::Chat_MsgNoti>().empty(); }));

  // The other leaves: its pawn goes.
  other.Leave();
  ASSERT_TRUE(RunBoth([&] { return !Players().contains(other.usn()); }));
  EXPECT_TRUE(Players().contains(Me()));
}

TEST_F(WorldPresenceTest, ASectorBundleCreatesOnceAndARemotePickUpTakesTheItemAway) {
  ASSERT_TRUE(ReachField());
  ASSERT_TRUE(OtherInField());
  const std::int64_t item = server().world_hub.SpawnItem(kField, 1, 500, 2, 0, 2);
  auto& items = WorldActorMgr::Instance().dic_item;
  ASSERT_TRUE(RunBoth([&] { return items.contains(item); }));
  const std::size_t lying = items.size();  // with the trash the devserver lays on the field

  // The same bundle twice: what is shown stays as it is.
  Shared::Player_EnterListNoti players;
  Shared::Player_EnterNoti stranger;
  stranger.user_id = 9'000'001;
  stranger.avatar_id = 1;
  players.player_action->push_back(stranger);
  Shared::Item_EnterListNoti ground;
  ground.regen_itemlist->emplace_back(item, 2.f, 0.f, 2.f, 500);
  ground.regen_itemlist->emplace_back(9'100, 3.f, 0.f, 3.f, 501);
  const Shared::Sector_EnterNoti bundle(players, ground);
  server().world.Push(ClientConnection(), devserver::MakeReplies(bundle, bundle));
  ASSERT_TRUE(RunBoth([&] { return Players().contains(9'000'001) && items.contains(9'100); }));
  EXPECT_EQ(Players().size(), 3u);
  EXPECT_EQ(items.size(), lying + 1);

  // The other picks the item up first; a second ask finds nothing.
  ASSERT_TRUE(other.Pickup(item));
  ASSERT_TRUE(RunBoth([&] { return !items.contains(item); }));
  EXPECT_FALSE(Player::PlayerData::Instance().items.contains(500)) << "the bag of the one who picked it up only";
  ASSERT_TRUE(RunBoth([&] { return !other.Heard<Shared::Item_PickupAck>().empty(); }));
  ASSERT_TRUE(other.Pickup(item));
  ASSERT_TRUE(RunBoth([&] { return other.Heard<Shared::Item_PickupAck>().size() == 2; }));
  EXPECT_EQ(other.Heard<Shared::Item_PickupAck>()[0].error, Shared::eError::None);
  EXPECT_EQ(other.Heard<Shared::Item_PickupAck>()[1].error, Shared::eError::Item_NotFound);

  // A building the tables do not hold (the town screens' -1) is refused and
  // the player stays where it was.
  ASSERT_TRUE(other.EnterRoom(static_cast<std::uint32_t>(-1)));
  ASSERT_TRUE(RunBoth([&] { return other.Heard<Shared::Room_EnterRoomAck>().size() == 2; }));
  EXPECT_EQ(other.Heard<Shared::Room_EnterRoomAck>()[1].error, Shared::eError::Invalid_Request_Param1);
  EXPECT_EQ(server().world_hub.PlayersIn(kField, 1).size(), 2u);
  EXPECT_TRUE(Players().contains(other.usn()));
}

// The bag is the server's to count: a full one takes nothing, whatever the
// client let through, and the item stays for when there is room again.
TEST_F(WorldPresenceTest, APickUpIntoAFullBagIsRefusedAndTheItemStaysOnTheGround) {
  ASSERT_TRUE(ReachField());
  ASSERT_TRUE(OtherInField());
  const std::int64_t item = server().world_hub.SpawnItem(kField, 1, 500, 2, 0, 2);
  auto& items = WorldActorMgr::Instance().dic_item;
  ASSERT_TRUE(RunBoth([&] { return items.contains(item); }));
  auto& bag = server().fishing_hub;
  const std::int64_t trash = bag.Holding(other.usn(), devserver::EconomyAnswers::kTrash);
  bag.Grant(other.usn(), devserver::EconomyAnswers::kTrash, devserver::EconomyAnswers::kFirstSize);

  ASSERT_TRUE(other.Pickup(item));
  ASSERT_TRUE(RunBoth([&] { return other.Heard<Shared::Item_PickupAck>().size() == 1; }));
  EXPECT_EQ(other.Heard<Shared::Item_PickupAck>()[0].error, Shared::eError::GoodsGiver_Inven_IsFull);
  RunFor(5);
  EXPECT_TRUE(items.contains(item)) << "no one was told it went";
  EXPECT_EQ(bag.Holding(other.usn(), 500), 0);

  ASSERT_TRUE(bag.Take(other.usn(), devserver::EconomyAnswers::kTrash, devserver::EconomyAnswers::kFirstSize));
  ASSERT_EQ(bag.Holding(other.usn(), devserver::EconomyAnswers::kTrash), trash);
  ASSERT_TRUE(other.Pickup(item));
  ASSERT_TRUE(RunBoth([&] { return other.Heard<Shared::Item_PickupAck>().size() == 2; }));
  EXPECT_EQ(other.Heard<Shared::Item_PickupAck>()[1].error, Shared::eError::None);
  ASSERT_TRUE(RunBoth([&] { return !items.contains(item); }));
  EXPECT_EQ(bag.Holding(other.usn(), 500), 1);
}

// Sectors of 16 units: a player who walks two sectors away drops out of
// sight, and one who walks back comes into sight walking.
TEST_F(WorldPresenceTest, WalkingOutOfSightRemovesThePlayerAndWalkingBackBringsItBackWalking) {
  ASSERT_TRUE(ReachField());
  ASSERT_TRUE(OtherInField());
  const std::int64_t near_item = server().world_hub.SpawnItem(kField, 1, 500, 1, 0, 1);
  const std::int64_t far_item = server().world_hub.SpawnItem(kField, 1, 501, 0, 0, -60);
  auto& items = WorldActorMgr::Instance().dic_item;
  ASSERT_TRUE(RunBoth([&] { return items.contains(near_item); }));
  EXPECT_FALSE(items.contains(far_item)) << "out of the client's sight";

  ASSERT_TRUE(other.Move({{0, 0, 0}, {0, 0, -60}}));
  ASSERT_TRUE(RunBoth([&] { return !Players().contains(other.usn()); }));
  ASSERT_TRUE(RunBoth([&] { return !other.Heard<Shared::Sector_LeaveNoti>().empty(); }));
  const auto left = other.Heard<Shared::Sector_LeaveNoti>().back();
  ASSERT_EQ(left.player_removelistnoti->player_action->size(), 1u);
  EXPECT_EQ((*left.player_removelistnoti->player_action)[0].user_id, Me());
  // The near item and the trash the devserver lays on the field go out of its sight.
  const auto& gone = *left.Item_removelistnoti->remove_itemlist;
  ASSERT_EQ(gone.size(), 2u);
  EXPECT_TRUE(std::ranges::any_of(gone, [&](const auto& lost) { return lost.id == near_item; }));
  const auto found = other.Heard<Shared::Sector_EnterNoti>().back();
  ASSERT_EQ(found.Item_enterlistnoti->regen_itemlist->size(), 1u) << "the far item comes into its sight";
  EXPECT_EQ((*found.Item_enterlistnoti->regen_itemlist)[0].id, far_item);

  ASSERT_TRUE(other.Move({{0, 0, -60}, {0, 0, -2}}));
  ASSERT_TRUE(RunBoth([&] { return Players().contains(other.usn()); }));
  EXPECT_TRUE(RunBoth([&] { return Players().at(other.usn())->world_actor->actor_state == Shared::ACTOR_STATE::MOVE; }))
      << "it comes in walking";
  ASSERT_TRUE(RunBoth([&] { return Near(At(other.usn()), {0, 0, -2}); }));
}

// A third player hears of the second one's new avatar; the chooser's own
// reply is its answer.
TEST_F(WorldPresenceTest, AnAvatarChangeIsToldToThoseWhoSeeThePlayer) {
  ASSERT_TRUE(ReachField());
  ASSERT_TRUE(OtherInField());
  WirePlayer third(server().login.url(), "01055504321");
  third.Start();
  ASSERT_TRUE(RunUntil([&] {
    other.Poll();
    third.Poll();
    return third.SignedIn();
  }));
  third.EnterRoom(kField);
  ASSERT_TRUE(RunUntil([&] {
    other.Poll();
    third.Poll();
    return Players().contains(third.usn());
  }));
  ASSERT_TRUE(other.SelectAvatar(2));
  ASSERT_TRUE(RunUntil([&] {
    other.Poll();
    third.Poll();
    return !third.Heard<Shared::Avatar_SelectNoti>().empty();
  }));
  const auto told = third.Heard<Shared::Avatar_SelectNoti>();
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].user_id, other.usn());
  EXPECT_EQ(told[0].avatar_id, 2u);
  EXPECT_EQ(server().world_hub.Player(other.usn())->avatar_id, 2u);
}

// The steps scripts/run takes once in the world, each printed with what
// came back: the walk ends where it was sent and the line comes back.
TEST_F(WorldPresenceTest, TheHeadlessPlayerWalksWavesAndChatsInTheWorld) {
  ASSERT_TRUE(ReachField());
  app::HeadlessPlayer player(app::HeadlessPlayer::WorldSteps());
  ::testing::internal::CaptureStdout();
  const bool done = RunUntil([&] {
    player.Tick();
    return player.done();
  });
  const std::string printed = ::testing::internal::GetCapturedStdout();
  ASSERT_TRUE(done) << printed;
  EXPECT_FALSE(player.failed()) << printed;
  EXPECT_NE(printed.find("player: walk a few steps: tapped the ground at ("), std::string::npos) << printed;
  EXPECT_NE(printed.find("player: arrive: reached (3, 0, 3)"), std::string::npos) << printed;
  EXPECT_NE(printed.find("player: wave: tapped"), std::string::npos) << printed;
  EXPECT_NE(printed.find("player: hear the line back: the chat shows \"" + std::string(kId) +
                         ":hello from the headless player\""),
            std::string::npos)
      << printed;
}

// Typing needs a finger on the field first: where the touch cannot reach
// the field, or the field takes no editing from it, nothing is typed and the
// typing fails there, naming the field, the point and what took the touch,
// so that no later step fails with it.
TEST_F(WorldPresenceTest, TypingIntoAFieldNoTouchOpensTypesNothingAndFailsThere) {
  ASSERT_TRUE(ReachField());
  const std::string hud = app::road::kHud;
  ASSERT_TRUE(Tap(hud + "/btn_ChattingOn"));
  engine::GameObject* object = engine::GameObject::Find(hud + "/Game_Hud_ChatLayer/_inputMessage");
  ASSERT_NE(object, nullptr);
  auto& field = *object->GetComponent<engine::ui::InputField>();
  const std::string path = field.transform().Path();
  ASSERT_FALSE(app::road::TakeMiss());

  // Under the loading cover of a request under way.
  Ui::UiRoot::inst->ShowLoading();
  EXPECT_FALSE(app::road::TypeInto(field, "covered"));
  const std::string covered = app::road::TakeMiss().value_or("no miss");
  EXPECT_TRUE(covered.starts_with("cannot tap " + path + " at (")) << covered;
  EXPECT_NE(covered.find(Ui::UiRoot::inst->objLoading()->transform().Path() + " takes the touch"), std::string::npos)
      << covered;
  Ui::UiRoot::inst->CloseLoading();

  // Reached, but shut to input.
  field.set_interactable(false);
  EXPECT_FALSE(app::road::TypeInto(field, "shut"));
  const std::string shut = app::road::TakeMiss().value_or("no miss");
  EXPECT_EQ(shut, "cannot type into " + path + ": the tap on it started no editing");
  field.set_interactable(true);
  EXPECT_EQ(field.text(), "") << "nothing was typed";

  // Uncovered and open, the same finger types.
  EXPECT_TRUE(TypeInto(field, "open"));
  EXPECT_EQ(field.text(), "open");
  EXPECT_FALSE(app::road::TakeMiss());
}

// While the loading cover is up the headless player touches nothing, as a
// player waits for it to go; then it takes its steps.
TEST_F(WorldPresenceTest, TheHeadlessPlayerWaitsForTheLoadingCoverToGo) {
  ASSERT_TRUE(ReachField());
  app::HeadlessPlayer player(app::HeadlessPlayer::WorldSteps());
  ::testing::internal::CaptureStdout();
  int frames = 0;
  RunUntil([&] {
    // Kept up, as a long request under way keeps it.
    Ui::UiRoot::inst->objLoading()->SetActive(true);
    player.Tick();
    return ++frames == 60 || player.done();
  });
  const std::string waited = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(waited.find("player: "), std::string::npos) << waited;
  EXPECT_FALSE(player.failed()) << waited;

  Ui::UiRoot::inst->CloseLoading();
  ::testing::internal::CaptureStdout();
  const bool done = RunUntil([&] {
    player.Tick();
    return player.done();
  });
  const std::string printed = ::testing::internal::GetCapturedStdout();
  ASSERT_TRUE(done) << printed;
  EXPECT_FALSE(player.failed()) << printed;
  EXPECT_NE(printed.find("player: wave: tapped"), std::string::npos) << printed;
}

// The room entry of the world is never answered: after the time-out the hub
// takes sends again, the loading cover is gone and the error shows.
TEST_F(WorldPresenceTest, ALostReplyFreesTheWorldHubAfterTheTimeOut) {
  server().world.Script("Room_EnterRoomReq", [](const devserver::HubCall&) { return devserver::Replies(); });
  ASSERT_TRUE(ReachLobby());
  ASSERT_TRUE(SignInOnPage());
  ASSERT_TRUE(ReachWorld());
  auto& net = net::NetProtocolMgr::Instance();
  ASSERT_TRUE(RunUntil([&] { return server().world.Calls("Room_EnterRoomReq").size() == 1; }));
  EXPECT_TRUE(net.Mute);
  engine_.clock().Advance(net.replyTimeoutSeconds);
  RunFor(2);
  EXPECT_FALSE(net.Mute);
  EXPECT_FALSE(Ui::UiRoot::inst->objLoading()->activeSelf());
  EXPECT_NE(OpenBoxText().find("-110"), std::string::npos) << OpenBoxText();
}

}  // namespace
}  // namespace zarvo::vrell::testing
