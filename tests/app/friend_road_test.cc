// Two players become friends and chat: a second player on the wire finds the
// assembled client by its name and asks it; the client sees the red dot,
// accepts on its friend screen, and both sides show the chat hub's echo. The
// other player's nameplate opens his small profile, and what was read stays
// read across restarts of the client on the same device.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/headless_road.h"
#include "devserver/dev_server.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/input_field.h"
#include "src/data/player_data.h"
#include "src/net/messages/friend_messages.h"
#include "src/ui/ui_root.h"
#include "src/world/world_actor_client.h"
#include "src/world/world_actor_mgr.h"
#include "tests/app/client_fixture.h"
#include "tests/app/wire_player.h"

namespace zarvo::vrell::testing {
namespace {

using Player::PlayerData;

class FriendRoadTest : public ClientRoadTest {
 protected:
  FriendRoadTest() : other(server().login.url(), "01055509876") {}

  bool RunBoth(const std::function<bool()>& done) {
    return peers::RunUntil(engine_, done, [this] {
      PlayPages();
      other.Poll();
    });
  }
  template <class TReq, class TAck>
  std::optional<TAck> Ask(TReq req) {
    std::optional<TAck> reply;
    other.Ask<TReq, TAck>(std::move(req), [&](TAck& ack) { reply = ack; });
    if (!RunBoth([&] { return reply.has_value(); })) return std::nullopt;
    return reply;
  }
  // The first active object of that name under the transform.
  static engine::Transform* Named(engine::Transform& from, std::string_view name) {
    for (engine::Transform* child : from.children()) {
      if (!child->gameObject().activeInHierarchy()) continue;
      if (child->gameObject().name() == name) return child;
      if (engine::Transform* found = Named(*child, name)) return found;
    }
    return nullptr;
  }
  static bool TapIn(engine::Transform& from, std::string_view name) {
    engine::Transform* found = Named(from, name);
    return found != nullptr && Tap(found->Path());
  }
  static engine::Transform& Screen(Common::Ui_Type type) { return Ui::UiRoot::inst->UiGet(type)->transform(); }
  static std::string TextAt(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    auto* text = object ? object->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text() : "<no text at " + path + ">";
  }
  static std::optional<engine::DateTime> Marker(std::int64_t usn) {
    return PlayerData::ParseFriendChatMarker(prefs::PlayerPrefs::GetString(PlayerData::FriendChatKey(usn)));
  }

  WirePlayer other;
};

TEST_F(FriendRoadTest, ARequestIsAcceptedOnTheFriendScreenAndBothSidesShowTheChat) {
  ASSERT_TRUE(ReachLobby() && SignInOnPage() && ReachWorld());
  ASSERT_TRUE(RunBoth([&] { return Posts("Friend/Info") == 1; })) << "the world load asks for the friends";
  ASSERT_TRUE(PutTheGreetingAway());
  other.Start();
  ASSERT_TRUE(RunBoth([&] { return other.SignedIn(); }));
  PlayerData& me = PlayerData::Instance();

  // The other player finds the client by its name and asks it.
  const auto found = Ask<Shared::Friend_NickSearchReq, Shared::Friend_NickSearchAck>(
      Shared::Friend_NickSearchReq(other.usn(), "01055501234"));
  ASSERT_TRUE(found && found->error == Shared::eError::None);
  ASSERT_EQ(found->list->size(), 1u);
  EXPECT_EQ(found->list->front().usn, me.id);
  // A request for someone else than the session's player is refused.
  const auto spoofed =
      Ask<Shared::Friend_RequestReq, Shared::Friend_RequestAck>(Shared::Friend_RequestReq(me.id, other.usn()));
  ASSERT_TRUE(spoofed);
  EXPECT_EQ(spoofed->error, Shared::eError::Invalid_SessionToken);
  const auto asked =
      Ask<Shared::Friend_RequestReq, Shared::Friend_RequestAck>(Shared::Friend_RequestReq(other.usn(), me.id));
  ASSERT_TRUE(asked && asked->error == Shared::eError::None);

  // The client hears of it: the received list and the HUD's red dot.
  ASSERT_TRUE(RunBoth([&] { return PlayerData::FindFriend(me.friend_receive_list, other.usn()) != nullptr; }));
  engine::Transform& hud = Screen(Common::Ui_Type::Ui_MainHud);
  EXPECT_NE(Named(hud, "_obj_Friend_Reddot"), nullptr);
  EXPECT_TRUE(me.reddot_friend_receive_tab);

  // The client accepts on the friend screen's received tab.
  ASSERT_TRUE(TapIn(hud, "btn_Friend"));
  // The screen renews the friends behind the loading cover; a player waits for it to go.
  ASSERT_TRUE(RunBoth([&] {
    return Posts("Friend/Renewal_Info") >= 1 && Named(Screen(Common::Ui_Type::UI_Friend), "scroll_List") &&
           !app::road::LoadingCoverUp();
  }));
  EXPECT_EQ(Named(hud, "_obj_Friend_Reddot"), nullptr) << "opening the screen hides the HUD dot";
  engine::Transform& friends = Screen(Common::Ui_Type::UI_Friend);
  ASSERT_TRUE(TapIn(friends, "toggle_Friend_Received"));
  ASSERT_TRUE(TapIn(friends, "btn_Accept"));
  // The other side's notice and the client's own reply come in either order.
  ASSERT_TRUE(RunBoth([&] {
    return !other.Heard<Shared::Friend_AddNoti>().empty() && PlayerData::FindFriend(me.friend_list, other.usn());
  }));
  EXPECT_EQ(other.Heard<Shared::Friend_AddNoti>().front().info->usn, me.id);
  EXPECT_TRUE(me.friend_receive_list->empty());
  ASSERT_TRUE(TapIn(friends, "btn_Close"));
  EXPECT_FALSE(me.reddot_friend_receive_tab);

  // The friend writes: the client files it unread and lights the chat dot.
  ASSERT_TRUE(other.Write("hi there", me.id));
  ASSERT_TRUE(RunBoth([&] { return !me.friendchat_dic[other.usn()].empty(); }));
  EXPECT_TRUE(me.friendchat_new_dic[other.usn()]);
  EXPECT_NE(Named(hud, "_obj_FriendChat_Reddot"), nullptr);

  // The HUD opens the chat on the friend with the latest message: read, and
  // the last-read marker stored.
  ASSERT_TRUE(TapIn(hud, "btn_FriendChat"));
  engine::Transform& chat = Screen(Common::Ui_Type::UI_Friend_Chat);
  EXPECT_FALSE(me.friendchat_new_dic[other.usn()]);
  EXPECT_EQ(Named(hud, "_obj_FriendChat_Reddot"), nullptr);
  const std::string key = PlayerData::FriendChatKey(other.usn());
  EXPECT_EQ(PlayerData::ParseFriendChatMarker(prefs::PlayerPrefs::GetString(key)),
            me.friendchat_dic[other.usn()].back().reg_date);
  ASSERT_NE(Named(chat, "text_MsgLeft"), nullptr) << "the friend's line on the left";

  // The client answers in the field; the line shows from the hub's echo on both sides.
  auto* field = Named(chat, "inputMessage")->gameObject().GetComponent<engine::ui::InputField>();
  field->ActivateInputField();
  field->TypeText("hello back");
  field->DeactivateInputField();
  EXPECT_TRUE(field->text().empty());
  ASSERT_TRUE(RunBoth([&] { return me.friendchat_dic[other.usn()].size() == 2; }));
  EXPECT_EQ(me.friendchat_dic[other.usn()].back().send_usn, me.id);
  ASSERT_NE(Named(chat, "text_MsgRight"), nullptr) << "the own line on the right";
  ASSERT_TRUE(RunBoth([&] { return other.Heard<Shared::Chat_DbWriteMsgNoti>().size() == 2; }));
  EXPECT_EQ(other.Heard<Shared::Chat_DbWriteMsgNoti>().back().msg, "hello back");
  EXPECT_EQ(PlayerData::ParseFriendChatMarker(prefs::PlayerPrefs::GetString(key)),
            me.friendchat_dic[other.usn()].back().reg_date);

  // A message claiming the client as its sender is refused to its sender alone.
  ASSERT_TRUE(other.Write("spoofed", other.usn(), me.id));
  ASSERT_TRUE(RunBoth([&] { return other.Heard<Shared::Chat_DbWriteMsgNoti>().size() == 3; }));
  EXPECT_EQ(other.Heard<Shared::Chat_DbWriteMsgNoti>().back().error, Shared::eError::Invalid_SessionToken);
  RunFor(20);
  EXPECT_EQ(me.friendchat_dic[other.usn()].size(), 2u);
}

TEST_F(FriendRoadTest, AStrangersNameplateOpensHisProfileWhichLeadsToTheRequestTabWithHisName) {
  ASSERT_TRUE(ReachLobby() && SignInOnPage() && ReachWorld());
  ASSERT_TRUE(RunBoth([&] { return Posts("Friend/Info") == 1; }));
  ASSERT_TRUE(PutTheGreetingAway());
  other.Start();
  ASSERT_TRUE(RunBoth([&] { return other.SignedIn(); }));
  other.EnterRoom(11);
  auto& players = GameManager::WorldActorMgr::Instance().dic_player;
  ASSERT_TRUE(RunBoth([&] { return players.contains(other.usn()); }));
  // An avatar, so that he has a body and a nameplate in the client's world.
  ASSERT_TRUE(other.SelectAvatar(2));
  const auto actor_of = [&]() -> const World::WorldActorClient* {
    const auto found = players.find(other.usn());
    if (found == players.end()) return nullptr;
    const auto* actor = static_cast<const World::WorldActorClient*>(found->second->world_actor.get());
    return actor->actor_form && actor->actor_form->actor_form_ui ? actor : nullptr;
  };
  ASSERT_TRUE(RunBoth([&] { return actor_of() != nullptr; }));

  // Beside the client, a player in none of its lists shows the request button.
  const World::WorldActorClient& actor = *actor_of();
  const std::string plate = actor.actor_form->actor_form_ui->transform().Path();
  ASSERT_TRUE(RunBoth([&] { return Shown(plate + "/FriendParent/btnFriendRequest"); }));
  EXPECT_FALSE(Shown(plate + "/FriendParent/btnFriend"));
  ASSERT_TRUE(Tap(plate + "/FriendParent/btnFriendRequest"));

  // His profile: nickname and level from his actor, his plot from the login server.
  const std::string pop = Screen(Common::Ui_Type::UI_Friend_Pop).Path();
  ASSERT_TRUE(Shown(pop));
  EXPECT_EQ(TextAt(pop + "/txt_Nick"), "01055509876");
  EXPECT_EQ(TextAt(pop + "/txt_Level"), "Lv. " + std::to_string(actor.actor_stat->level));
  EXPECT_TRUE(Shown(pop + "/btn_Request"));
  EXPECT_FALSE(Shown(pop + "/btn_Friend"));
  ASSERT_TRUE(RunBoth([&] { return Posts("Friend/Town") == 1 && !TextAt(pop + "/txt_Town").empty(); }));
  EXPECT_EQ(server().login.Posts().back().path, "Friend/Town");

  // Its request button opens the friend screen on the request tab, his name typed in.
  ASSERT_TRUE(Tap(pop + "/btn_Request"));
  ASSERT_TRUE(RunBoth([&] { return Posts("Friend/Renewal_Info") == 1; }));
  engine::Transform& friends = Screen(Common::Ui_Type::UI_Friend);
  ASSERT_TRUE(RunBoth([&] { return Named(friends, "input_ReqSearch") != nullptr; }));
  auto* search = Named(friends, "input_ReqSearch")->gameObject().GetComponent<engine::ui::InputField>();
  EXPECT_EQ(search->text(), "01055509876");
}

TEST_F(FriendRoadTest, TheUnreadMarkAndTheLastReadMarkerSurviveRestartsOfTheClient) {
  ASSERT_TRUE(KeepStoresOnDevice());
  ASSERT_TRUE(ReachLobby() && SignInOnPage());
  other.Start();
  ASSERT_TRUE(RunBoth([&] { return other.SignedIn(); }));
  const std::int64_t friend_usn = other.usn();
  server().friends.MakeFriends(server().accounts.AccountById(kId)->usn, friend_usn);
  ASSERT_TRUE(ReachWorld());
  ASSERT_TRUE(RunBoth([&] { return PlayerData::FindFriend(PlayerData::Instance().friend_list, friend_usn); }));
  ASSERT_TRUE(PutTheGreetingAway());

  // The first message is read on the chat screen; the second comes while it is closed.
  ASSERT_TRUE(other.Write("first", PlayerData::Instance().id));
  ASSERT_TRUE(RunBoth([&] { return PlayerData::Instance().friendchat_dic[friend_usn].size() == 1; }));
  ASSERT_TRUE(TapIn(Screen(Common::Ui_Type::Ui_MainHud), "btn_FriendChat"));
  const engine::DateTime read = PlayerData::Instance().friendchat_dic[friend_usn].back().reg_date;
  EXPECT_EQ(Marker(friend_usn), read);
  ASSERT_TRUE(TapIn(Screen(Common::Ui_Type::UI_Friend_Chat), "btn_Close"));
  ASSERT_TRUE(other.Write("second", PlayerData::Instance().id));
  ASSERT_TRUE(RunBoth([&] { return PlayerData::Instance().friendchat_dic[friend_usn].size() == 2; }));
  EXPECT_TRUE(PlayerData::Instance().friendchat_new_dic[friend_usn]);

  // A new client on the device: the history comes from the server again, and
  // the stored marker leaves the second message unread.
  ASSERT_TRUE(RestartClient());
  ASSERT_TRUE(ReachLobbyAgain() && ReachWorld());
  ASSERT_TRUE(RunUntil([&] { return PlayerData::Instance().friendchat_dic[friend_usn].size() == 2; }));
  ASSERT_TRUE(PutTheGreetingAway());
  EXPECT_EQ(Posts("Friend/ChatList"), 2u) << "each client's world load asks for the history";
  EXPECT_TRUE(PlayerData::Instance().friendchat_new_dic[friend_usn]);
  EXPECT_EQ(Marker(friend_usn), read);
  EXPECT_NE(Named(Screen(Common::Ui_Type::Ui_MainHud), "_obj_FriendChat_Reddot"), nullptr);

  // Read on this client; the next one finds nothing unread.
  ASSERT_TRUE(TapIn(Screen(Common::Ui_Type::Ui_MainHud), "btn_FriendChat"));
  const engine::DateTime latest = PlayerData::Instance().friendchat_dic[friend_usn].back().reg_date;
  ASSERT_LT(read, latest);
  EXPECT_EQ(Marker(friend_usn), latest);
  ASSERT_TRUE(RestartClient());
  ASSERT_TRUE(ReachLobbyAgain() && ReachWorld());
  ASSERT_TRUE(RunUntil([&] { return PlayerData::Instance().friendchat_dic[friend_usn].size() == 2; }));
  EXPECT_FALSE(PlayerData::Instance().friendchat_new_dic[friend_usn]);
  EXPECT_EQ(Marker(friend_usn), latest);
  EXPECT_EQ(Named(Screen(Common::Ui_Type::Ui_MainHud), "_obj_FriendChat_Reddot"), nullptr);
}

// The run's friend steps: the headless player lists the friends and closes
// the list, then finds the neighbour the devserver starts with by its
// nickname on the request tab, asks it and sees the request on the sent tab;
// the devserver holds it, from the player to the neighbour. The neighbour's
// sign-up left no session open, and its id finds no one.
TEST_F(FriendRoadTest, TheHeadlessPlayerAsksTheNeighbourItFindsByNickname) {
  ASSERT_TRUE(ReachLobby() && SignInOnPage() && ReachWorld() && WorldLoadEnded() && PutTheGreetingAway());
  const auto neighbour = server().accounts.AccountById(devserver::kNeighbourId);
  ASSERT_TRUE(neighbour);
  std::string printed;
  // The run lists the friends first; the list is closed before the request.
  ASSERT_TRUE(PlaySteps(app::HeadlessPlayer::FriendSteps(), printed)) << printed;
  EXPECT_FALSE(Shown("uiParentTop/UI_Friend"));
  ASSERT_TRUE(PlaySteps(app::HeadlessPlayer::FriendRequestSteps(), printed)) << printed;

  const std::vector<std::pair<std::int64_t, std::int64_t>> held{{PlayerData::Instance().id, neighbour->usn}};
  EXPECT_EQ(server().friends.Requests(), held);
  EXPECT_EQ(Posts("Friend/NickSearch"), 1u);
  EXPECT_EQ(Posts("Friend/RequestFriend"), 1u);
  // The sent tab lists the request as the reply gave it.
  const Shared::Friend_Info* pending = PlayerData::FindFriend(PlayerData::Instance().friend_request_list, neighbour->usn);
  ASSERT_NE(pending, nullptr);
  EXPECT_EQ(pending->nick, devserver::kNeighbourNick);
  EXPECT_NE(printed.find("player: list the sent requests: "), std::string::npos) << printed;
  EXPECT_FALSE(Shown("uiParentTop/UI_Friend")) << "the screen is closed for the steps after";

  // The sign-up's session has ended, and its id is no name to search by.
  const std::string key = std::to_string(neighbour->usn);
  EXPECT_EQ(server().accounts.CheckSession(key, "access-1", "refresh-1"), devserver::DevAccounts::Check::Ended);
  other.Start();
  ASSERT_TRUE(RunBoth([&] { return other.SignedIn(); }));
  const auto by_id = Ask<Shared::Friend_NickSearchReq, Shared::Friend_NickSearchAck>(
      Shared::Friend_NickSearchReq(other.usn(), devserver::kNeighbourId));
  ASSERT_TRUE(by_id);
  EXPECT_EQ(by_id->error, Shared::eError::Friend_NickSearch_NotFound);
}

}  // namespace
}  // namespace zarvo::vrell::testing
