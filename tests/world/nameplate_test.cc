// The actor forms and nameplates of the assembled world's templates: when a
// nameplate shows, where, which friend button it offers and which badge.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "platform/engine/screen.h"
#include "platform/ui/event_system.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "src/core/game_state_mgr.h"
#include "src/data/config_data.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/world/actor_form.h"
#include "src/world/actor_form_ui.h"
#include "src/world/friend_screens.h"
#include "src/world/world_actor_mgr.h"
#include "src/world/world_templates.h"
#include "tests/world/stat_tables.h"
#include "tests/world/world_fixture.h"

namespace zarvo::vrell::World {
namespace {

using Common::E_Friend_Show_State;
using GameManager::WorldActorMgr;
using Player::PlayerData;

// The own player's user id and the other player's; they must differ, because the own plate follows
// rules of its own.
constexpr std::int64_t kLocalId = 42;
constexpr std::int64_t kRemoteId = 77;

// Fills in only the nickname, which is what the plate looks for in the friend lists.
Shared::Friend_Info Friend(const std::string& nick) {
  Shared::Friend_Info info;
  info.nick = nick;
  return info;
}

// A world with two players, the own avatar and a remote one, who both enter at the origin with a
// body and a plate. Tests move the remote player and then read the flags on its form and the
// objects on its plate.
class NameplateTest : public testing::WorldTest {
 protected:
  // Templates, bundle, stat tables and configuration are in place before the first player enters,
  // since bodies and plates are built from them. The own avatar is made known to the manager
  // before the remote one comes in.
  NameplateTest() {
    WorldTemplates::Register();
    LoadBundleNamed("world_pool", {"Character_1", "fishing_equipment_1", "WorldActorUI"});
    engine::GameObject& list = engine::GameObject::Create("WorldOjList", &world->transform());
    engine::GameObject::Create("Actor", &list.transform());
    world_test::RegisterStatTables();
    // The member initializer has already created config when this body runs. The manager gets the
    // same object, so tests can change settings later through config.
    Table::TableMgr::Instance().configData = config;
    config->Profile_Bg01_String = "Profile_Bg01";
    config->Profile_Bg02_String = "Profile_Bg02";
    config->Profile_Bg03_String = "Profile_Bg03";
    config->Profile_Bg11_String = "Profile_Bg11";
    config->Profile_Bg12_String = "Profile_Bg12";
    config->Profile_Bg13_String = "Profile_Bg13";
    PlayerData::Instance().id = kLocalId;
    PlayerData::Instance().nick = "me";
    local = Enter(kLocalId, "me");
    mgr.world_user_pawn = local;
    mgr.world_user_actor = &Actor(*local);
    remote = Enter(kRemoteId, "other");
  }

  // Brings in a player with avatar 1 at level 3, the values the profile test expects back. The
  // body is created and placed first, then its plate.
  std::shared_ptr<Shared::WorldPawn> Enter(std::int64_t user_id, const std::string& nick) {
    auto stat = std::make_shared<Shared::ActorStat>();
    stat->nick = nick;
    stat->level = 3;
    auto pawn = mgr.CreatePlayer(user_id, 1, 3, stat);
    pawn->world_actor->InitPosition({0, 0, 0});
    mgr.CreatePlayerUi(user_id, {0, 0, 0}, 1);
    return pawn;
  }
  // A static_cast checks nothing at run time, so this relies on the manager creating its players
  // as WorldActorClient.
  static WorldActorClient& Actor(Shared::WorldPawn& pawn) { return static_cast<WorldActorClient&>(*pawn.world_actor); }
  static ActorForm& Form(Shared::WorldPawn& pawn) { return *Actor(pawn).actor_form; }
  static ActorFormUI& Plate(Shared::WorldPawn& pawn) { return *Form(pawn).actor_form_ui; }
  // The remote player's bubble label, found by its path in the template.
  std::string BubbleText() const {
    engine::Transform* label = Plate(*remote).transform().Find("Bubble/txtTalk");
    auto* text = label ? label->gameObject().GetComponent<engine::ui::Text>() : nullptr;
    // A missing label gives a text that no message uses, so a comparison fails readably instead of
    // reading through null.
    return text ? text->text() : "<no label>";
  }
  // Looks at the parents too: a button that is active itself but sits under a hidden plate does
  // not count as shown. An empty handle counts as hidden.
  static bool Shown(const engine::Handle<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
  }
  // The remote player at (x, y, z) from the own avatar at the origin, after
  // the world's per-step nameplate work.
  void PlaceRemote(float x, float y, float z) {
    // The order matters: UpdateDistance works out the flags from the new position, and UpdateUi
    // then brings the plate in line with them.
    Form(*remote).SetPosition(x, y, z);
    Form(*remote).UpdateDistance();
    Form(*remote).UpdateUi();
  }

  std::shared_ptr<Data::ConfigData> config = std::make_shared<Data::ConfigData>();
  WorldActorMgr& mgr = WorldActorMgr::Instance();
  std::shared_ptr<Shared::WorldPawn> local;
  std::shared_ptr<Shared::WorldPawn> remote;
};

TEST_F(NameplateTest, DistanceLimitsIncludeTheirValueAndTheFriendButtonFollowsItsOwn) {
  struct Case {
    float x, y, z;
    bool shown, friendButton;
  };
  // Distance is measured flat and height on its own. (9, -3, 12) is exactly 15 away on the ground
  // and still shows, though the straight line is about 15.3. The limits are 15 flat, 3 up or down,
  // and 7 flat for the friend button, so (0, 2, -7) still offers it and 7.01 does not.
  const std::vector<Case> cases = {
      {15, 3, 0, true, false},  {9, -3, 12, true, false},  {15.01f, 0, 0, false, false},
      {0, 3.01f, 0, false, false}, {7, 0, 0, true, true},     {0, 2, -7, true, true},
      {7.01f, 0, 0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x << ", " << c.y << ", " << c.z);
    PlaceRemote(c.x, c.y, c.z);
    EXPECT_EQ(Form(*remote)._isDistanceOn, c.shown);
    EXPECT_EQ(Form(*remote)._visibleAddFriend, c.friendButton);
    EXPECT_EQ(Plate(*remote).gameObject().activeSelf(), c.shown);
    EXPECT_EQ(Shown(Plate(*remote)._objProfile), c.shown);
  }
}

TEST_F(NameplateTest, TheOwnAvatarAlwaysShowsItsPlateAndKeepsItsFriendFlag) {
  // Set by hand: at this distance a remote player would lose the flag, so finding it still true
  // shows that UpdateDistance leaves the own avatar's flag alone.
  Form(*local)._visibleAddFriend = true;
  Form(*local).SetPosition(500, 80, -500);
  Form(*local).UpdateDistance();
  EXPECT_TRUE(Form(*local)._isDistanceOn);
  EXPECT_TRUE(Form(*local)._visibleAddFriend);
}

TEST_F(NameplateTest, WalkingOutOfRangeHidesThePlateAndDropsThePendingBubbleClose) {
  PlaceRemote(2, 0, 0);
  // A message opens the bubble and schedules its closing, which is the call IsInvoking reports.
  Form(*remote).UpdateUiString("hello");
  EXPECT_TRUE(Shown(Plate(*remote)._objBubble));
  EXPECT_TRUE(Form(*remote).IsInvoking());
  PlaceRemote(20, 0, 0);
  EXPECT_FALSE(Plate(*remote).gameObject().activeSelf());
  EXPECT_FALSE(Form(*remote).IsInvoking());
}

TEST_F(NameplateTest, ABubbleStaysFiveSecondsAfterTheLastMessage) {
  PlaceRemote(2, 0, 0);
  Form(*remote).UpdateUiString("one");
  Run(3.0f);
  // The first message would close the bubble at 5 s. The second, at 3 s, moves that to 8 s, so it
  // still shows at 7.9 s and is gone at 8.1 s.
  Form(*remote).UpdateUiString("two");
  Run(4.9f);
  EXPECT_TRUE(Shown(Plate(*remote)._objBubble)) << "7.9 s after the first, 4.9 s after the second";
  EXPECT_EQ(BubbleText(), "two") << "the template's label shows the last line";
  Run(0.2f);
  EXPECT_FALSE(Shown(Plate(*remote)._objBubble));
}

TEST_F(NameplateTest, APooledFormForgetsTheBubbleCloseOfItsLastPlayer) {
  PlaceRemote(2, 0, 0);
  Form(*remote).UpdateUiString("bye");
  // The address is kept before the player is removed, to tell later whether the next player got
  // the same body.
  ActorForm* form = &Form(*remote);
  Run(1.0f);
  mgr.RemovePlayer(kRemoteId);
  EXPECT_FALSE(form->IsInvoking());

  // The next player takes the same body and says something 3 s later.
  auto next = Enter(88, "next");
  // With a different body the rest of the test would pass without proving anything.
  ASSERT_EQ(&Form(*next), form) << "the pool hands the body out again";
  Form(*next).SetPosition(2, 0, 0);
  Form(*next).UpdateDistance();
  Form(*next).UpdateUi();
  Run(3.0f);
  Form(*next).UpdateUiString("hi");
  // Counted from "bye", whose close was due at 5 s: the player left at 1 s, "hi" came at 4 s, and
  // this is 5.5 s. A close left over from the last player would have hidden the bubble by now; the
  // new one is due at 9 s.
  Run(1.5f);
  EXPECT_TRUE(Shown(Plate(*next)._objBubble)) << "5.5 s after the last player's line";
}

TEST_F(NameplateTest, TheFriendButtonFollowsTheListsAndTheVisibilitySetting) {
  PlayerData& player = PlayerData::Instance();
  player.friend_list = std::vector{Friend("buddy"), Friend("both")};
  player.friend_request_list = std::vector{Friend("asked"), Friend("both")};
  player.friend_receive_list = std::vector{Friend("asking")};
  struct Case {
    E_Friend_Show_State state;
    std::string nick;
    const char* shown;  // the button, or "" for none
  };
  // Being a friend wins over an open request, as "both" shows, and a request in either direction
  // leads to the same button. The setting then filters: Show_Not_Friend leaves out "asked" as
  // well, so a pending request does not count as a stranger.
  const std::vector<Case> cases = {
      {E_Friend_Show_State::Show_All, "buddy", "btnFriend"},
      {E_Friend_Show_State::Show_All, "both", "btnFriend"},
      {E_Friend_Show_State::Show_All, "asked", "btnFriendIng"},
      {E_Friend_Show_State::Show_All, "asking", "btnFriendIng"},
      {E_Friend_Show_State::Show_All, "stranger", "btnFriendRequest"},
      {E_Friend_Show_State::Show_Friend, "buddy", "btnFriend"},
      {E_Friend_Show_State::Show_Friend, "stranger", ""},
      {E_Friend_Show_State::Show_Not_Friend, "asked", ""},
      {E_Friend_Show_State::Show_Not_Friend, "stranger", "btnFriendRequest"},
      {E_Friend_Show_State::Show_None, "stranger", ""},
  };
  ActorFormUI& plate = Plate(*remote);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nick);
    player.friend_Show_State = c.state;
    // Hiding first makes the plate choose afresh, so a button left from the case before cannot
    // pass for this one's.
    plate.SetVisibleFriendButton(false);
    plate._actor_nick = c.nick;
    plate.SetVisibleFriendButton(true);
    const std::string shown = Shown(plate._obj_Friend)          ? "btnFriend"
                              : Shown(plate._obj_FriendIng)     ? "btnFriendIng"
                              : Shown(plate._obj_FriendRequest) ? "btnFriendRequest"
                                                                : "";
    EXPECT_EQ(shown, c.shown);
  }

  // The own nickname, or friend data not read yet, changes nothing.
  player.friend_Show_State = E_Friend_Show_State::Show_All;
  plate.SetVisibleFriendButton(false);
  plate._actor_nick = "me";
  plate.SetVisibleFriendButton(true);
  EXPECT_FALSE(Shown(plate._obj_FriendParent));
  // The list is now absent, which is not the same as empty. With Show_All and all the lists
  // present, "stranger" would get the request button.
  player.friend_receive_list.reset();
  plate._actor_nick = "stranger";
  plate.SetVisibleFriendButton(true);
  EXPECT_FALSE(Shown(plate._obj_FriendParent));
}

TEST_F(NameplateTest, EachFriendButtonOpensTheProfileWithThePlayersDataAndItsRelation) {
  struct Opened {
    std::int64_t usn;
    std::uint32_t avatar_id;
    std::string nick;
    std::uint16_t level;
    std::int32_t relation;
  };
  std::vector<Opened> opened;
  FriendScreens::openFriendPop = [&](std::int64_t usn, std::uint32_t avatar_id, const std::string& nick,
                                     std::uint16_t level, std::int32_t relation) {
    opened.push_back({usn, avatar_id, nick, level, relation});
  };
  ActorFormUI& plate = Plate(*remote);
  // The order of the buttons is the order of the relation numbers checked below: 0 for the request
  // button, 1 for a pending request and 2 for a friend. The click handlers are invoked directly,
  // so the buttons need not be visible.
  for (const auto& button : {plate._obj_FriendRequest, plate._obj_FriendIng, plate._obj_Friend}) {
    button->GetComponent<engine::ui::Button>()->onClick.Invoke();
  }
  // The hook refers to the local list, so it is cleared before the test can return.
  FriendScreens::openFriendPop = nullptr;
  ASSERT_EQ(opened.size(), 3u);
  for (std::int32_t relation = 0; relation < 3; ++relation) {
    const Opened& pop = opened[static_cast<std::size_t>(relation)];
    EXPECT_EQ(pop.relation, relation);
    EXPECT_EQ(pop.usn, kRemoteId);
    EXPECT_EQ(pop.avatar_id, 1u);
    EXPECT_EQ(pop.nick, "other");
    EXPECT_EQ(pop.level, 3);
  }
}

// A plate over the ground takes a touch only on its friend button: where its
// badge shows, the touch walks the avatar there.
TEST_F(NameplateTest, APlateTakesATouchOnlyOnItsFriendButton) {
  engine::Screen::SetResolution(1920, 1080, true);
  auto& touch = engine::ui::EventSystem::current();
  ActorFormUI& own = Plate(*local);
  ASSERT_FALSE(Shown(own._obj_FriendParent));
  for (const char* part : {"Profile/LvUi/NorLvBack", "Profile/LvUi/SpcLvBack"}) {
    SCOPED_TRACE(part);
    engine::GameObject& badge = own.transform().Find(part)->gameObject();
    // Normally one of the two backgrounds shows at a time, so each is switched on by hand to be
    // probed.
    badge.SetActive(true);
    const engine::ui::TouchProbe probe = touch.Probe(badge);
    // Without a real point on the screen, the empty raycast below would prove nothing.
    ASSERT_GT(probe.point.x, 0) << "the badge shows on the screen";
    EXPECT_EQ(touch.Raycast(probe.point), nullptr) << "nothing of the plate takes the touch";
  }

  ActorFormUI& other = Plate(*remote);
  // The button and its parent are both switched on, since a child of an inactive parent does not
  // show. This skips the friend lists, which have no part in this test.
  other._obj_FriendParent->SetActive(true);
  other._obj_Friend->SetActive(true);
  const engine::ui::TouchProbe probe = touch.Probe(*other._obj_Friend);
  EXPECT_TRUE(probe.reaches()) << probe.miss;
}

TEST_F(NameplateTest, TheBadgeTakesTheBandAndTheCardFromTheConfiguration) {
  struct Case {
    std::uint16_t level;
    bool card;
    const char* sprite;
  };
  // The first band ends at 79, the second runs from 80 to 89 and the third starts at 90. The card
  // changes the set of names but not the bands, so level 80 gives Profile_Bg02 without it and
  // Profile_Bg12 with it.
  for (const Case& c : std::vector<Case>{{79, false, "Profile_Bg01"}, {80, false, "Profile_Bg02"},
                                         {89, false, "Profile_Bg02"}, {90, false, "Profile_Bg03"},
                                         {79, true, "Profile_Bg11"},  {80, true, "Profile_Bg12"},
                                         {90, true, "Profile_Bg13"}}) {
    EXPECT_EQ(ActorFormUi_LvUi::BadgeSpriteName(c.level, c.card), c.sprite) << c.level << " " << c.card;
  }
  auto* badge = Plate(*remote).gameObject().GetComponentInChildren<ActorFormUi_LvUi>(true);
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->_txtLv->text(), "3");
  EXPECT_TRUE(Shown(badge->_objNorLvBack));
  // Level 12 with the card: the text follows the level, and the card swaps the normal background
  // for the special one.
  Plate(*remote).RefreshBuffe(12, true);
  EXPECT_EQ(badge->_txtLv->text(), "12");
  EXPECT_FALSE(Shown(badge->_objNorLvBack));
  EXPECT_TRUE(Shown(badge->_objSpcLvBack));
  EXPECT_EQ(dynamic_cast<engine::ui::RectTransform&>(badge->transform()).sizeDelta(), engine::Vector2(56, 56))
      << "the badge takes the size of the background shown";
}

TEST_F(NameplateTest, TheEventWindowChoosesThePartsWhenTheDataIsSet) {
  const engine::DateTime now = engine.clock().Now();
  // The window opens one second ahead, so the first SetData still falls before it and picks the
  // normal parts.
  config->timeProfileEventStart = now + engine::TimeSpan::FromSeconds(1);
  config->timeProfileEventEnd = now + engine::TimeSpan::FromHours(1);
  ActorFormUI& plate = Plate(*remote);
  auto stat = std::make_shared<Shared::ActorStat>();
  stat->nick = "other";
  stat->level = 5;
  plate.SetData(stat, kRemoteId, 1);
  EXPECT_TRUE(plate._listNorUi.front()->gameObject().activeSelf());
  EXPECT_FALSE(plate._listEventUi.front()->gameObject().activeSelf());

  Run(1.0f);
  // The window is open now, but the plate still shows the parts chosen by the last SetData. The
  // refresh goes to the event parts, so the normal badge keeps its 5, and the switch waits for the
  // next SetData.
  plate.RefreshBuffe(6, false);
  auto* badge = plate.gameObject().GetComponentInChildren<ActorFormUi_LvUi>(true);
  EXPECT_EQ(badge->_txtLv->text(), "5") << "the refresh reaches the event parts only";
  plate.SetData(stat, kRemoteId, 1);
  EXPECT_FALSE(plate._listNorUi.front()->gameObject().activeSelf());
  EXPECT_TRUE(plate._listEventUi.front()->gameObject().activeSelf());
}

TEST_F(NameplateTest, ThePlateSitsAboveTheBodyOnlyInTheWorldWithTheCameraOn) {
  engine::GameObject& eye = engine::GameObject::Create("Main Camera");
  // The tag is what makes this camera the main one.
  eye.set_tag("MainCamera");
  auto& camera = eye.AddComponent<engine::Camera>();
  // Two units up and looking along z, so a plate held 2 units above a body at the origin lies
  // straight ahead.
  eye.transform().set_position({0, 2, -10});
  ActorFormUI& plate = Plate(*remote);
  auto& rect = dynamic_cast<engine::ui::RectTransform&>(plate.transform());

  GameManager::GameStateMgr::Instance().game_state = GameManager::STATE_LOBBY;
  // A position that placing the plate at the origin would not give, so an unwanted move shows.
  rect.set_anchoredPosition({5, 5});
  plate.SetUiPos({0, 0, 0});
  EXPECT_EQ(rect.anchoredPosition(), engine::Vector2(5, 5)) << "outside the world it does not move";

  GameManager::GameStateMgr::Instance().game_state = GameManager::STATE_WORLD;
  plate.SetUiPos({0, 0, 0});
  EXPECT_NEAR(rect.anchoredPosition().x, 0, 1e-3) << "straight ahead, 2 units up: the centre";
  EXPECT_NEAR(rect.anchoredPosition().y, 0, 1e-3);
  plate.SetUiPos({3, 0, 0});
  // The viewport runs from 0 to 1 across the screen, while the plate's position counts from the
  // canvas centre. Half the width is therefore taken off: 0.5 becomes 0, and 1 becomes half the
  // width.
  const engine::Vector3 viewport = camera.WorldToViewportPoint({3, 2, 0});
  const engine::Vector2 size = plate._canvasRectTransform->rect().size();
  EXPECT_NEAR(rect.anchoredPosition().x, viewport.x * size.x - size.x / 2, 1e-3);

  // The plate was just placed to the side for the same body position, so a return to the centre
  // can only come from the camera being off.
  eye.SetActive(false);
  plate.SetUiPos({3, 0, 0});
  EXPECT_EQ(rect.anchoredPosition(), engine::Vector2(0, 0)) << "the camera off: the canvas centre";
}

}  // namespace
}  // namespace zarvo::vrell::World
