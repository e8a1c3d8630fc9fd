/*
 * Feeds network notifications into the protocol manager and checks what they leave behind in the
 * actor manager, the player data and the recorded commands. Small builders make a message, World
 * or Chat delivers it, and Step advances the pawns where a walk has to play out. The managers are
 * singletons shared with the handlers, so within a test each message acts on the state the earlier
 * ones left, and a player has to enter before its actor can be looked up. The player whose id
 * equals PlayerData's id is the local one; the other ids stand for remote or unknown players.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/animator.h"
#include "platform/engine/camera.h"
#include "platform/engine/animator_controller.h"
#include "platform/engine/collider.h"
#include "platform/engine/nav_mesh_agent.h"
#include "platform/engine/object_template.h"
#include "platform/engine/renderer.h"
#include "platform/ui/rect_transform.h"
#include "src/core/command_mgr.h"
#include "src/core/game_state_mgr.h"
#include "src/data/player_data.h"
#include "src/data/client_table.h"
#include "src/data/table_mgr.h"
#include "src/net/messages/ebike_messages.h"
#include "src/net/messages/fishing_messages.h"
#include "src/net/messages/session_messages.h"
#include "src/net/messages/social_messages.h"
#include "src/net/messages/world_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "src/world/game_state_world.h"
#include "src/world/world_actor_mgr.h"
#include "tests/world/actor_fixture.h"
#include "tests/world/pooled_world_fixture.h"
#include "tests/world/stat_tables.h"

namespace {

using Shared::Vector3;
using zarvo::vrell::GameManager::GameStateWorld;
using zarvo::vrell::GameManager::WorldActorMgr;
using zarvo::vrell::Player::PlayerData;
using zarvo::vrell::World::ActorAni;
using zarvo::vrell::World::WorldActorClient;
using world_test::SameVector;
namespace brenn = zarvo::brenn::system;
namespace World = zarvo::vrell::World;

// The constructor writes kLocalId into PlayerData, which is what makes an entrant with this id the
// local pawn. The literal ids used further down, such as 99, 200 or 555, have to stay clear of it.
constexpr std::int64_t kLocalId = 42;
constexpr std::int64_t kRemoteId = 77;
constexpr std::int64_t kOtherId = 78;

// The handlers as the protocol manager calls them, on the pooled world with
// an avatar "Character_3" that also plays the wave and the pick-up.
class WorldNotiTest : public world_test::PooledWorldTest {
 protected:
  // Tables, avatar template, bundle, local id and command listener are all in place before
  // world->Init() runs, so neither it nor a later notification looks for something not yet set up.
  WorldNotiTest() {
    world_test::RegisterStatTables();
    // The template and the bundle entry must carry the same name, and Entrant asks for the
    // matching avatar_id 3.
    engine::TemplateRegistry::Instance().Register(engine::ObjectTemplate("Character_3", &BuildAvatar));
    LoadBundleNamed("world_noti_test", {"Character_3"});
    PlayerData::Instance().id = kLocalId;
    // The listener writes to commands, which is declared further down but is already constructed,
    // since members are initialised before the constructor body runs.
    brenn::CommandMgr::Instance().AddListener({this, nullptr, [this](brenn::CommandInfo info) {
                                                 commands.push_back(info);
                                               }});
    world->Init();
  }

  // Builds an idle entrant at the given place. Level 2 leaves room for the level-up test to show a
  // change to 3.
  static Shared::Player_EnterNoti Entrant(std::int64_t user_id, const Vector3& at = {0, 0, 0}) {
    Shared::Player_EnterNoti noti;
    noti.user_id = user_id;
    noti.avatar_id = 3;
    noti.pos_x = at.x;
    noti.pos_y = at.y;
    noti.pos_z = at.z;
    noti.action_type = Shared::eActionType::Idle;
    noti.actor_stat.emplace().level = 2;
    return noti;
  }
  // The three lists may differ in length, which the path test relies on, but none may be empty
  // because the start position is read from their first elements.
  static Shared::Player_EnterNoti Walking(std::int64_t user_id, std::vector<float> xs, std::vector<float> ys,
                                          std::vector<float> zs, std::int32_t progress) {
    // The first points are copied out before the lists are moved from below; after the moves
    // front() could no longer be used.
    Shared::Player_EnterNoti noti = Entrant(user_id, {xs.front(), ys.front(), zs.front()});
    noti.action_type = Shared::eActionType::Move;
    noti.move_pos_x_list = std::move(xs);
    noti.move_pos_y_list = std::move(ys);
    noti.move_pos_z_list = std::move(zs);
    noti.move_progress = progress;
    return noti;
  }
  // Through the protocol manager, as the hubs deliver them.
  static void World(Shared::ActionResultBase&& noti) { zarvo::vrell::net::NetProtocolMgr::Instance().OnNotiRoot(noti, false); }
  static void Chat(Shared::ActionResultBase&& noti) {
    zarvo::vrell::net::NetProtocolMgr::Instance().OnChatNotiRoot(noti, false);
  }
  // One step is 0.02 seconds, so Step(5) covers 0.1 seconds and Step(500) covers 10. Only the
  // players' pawns are advanced.
  void Step(int steps) {
    for (int i = 0; i < steps; ++i) {
      for (auto& [id, pawn] : mgr.dic_player) pawn->FrameUpdate(0.02f, nullptr);
    }
  }
  // at() throws for an id that is not in the world, so a missing player fails the test here
  // instead of giving a bad reference. The cast is unchecked and relies on the pawn holding a
  // WorldActorClient.
  WorldActorClient& Actor(std::int64_t user_id) { return static_cast<WorldActorClient&>(*mgr.dic_player.at(user_id)->world_actor); }
  // This overload hides the base class's Playing, so the call has to name PooledWorldTest to reach
  // the one that takes a form.
  std::string Playing(std::int64_t user_id) { return PooledWorldTest::Playing(*Actor(user_id).actor_form); }
  // World in front of :: still means the namespace alias, although the class also has a function
  // of that name: lookup before :: skips functions.
  const World::ActorFormUI& Nameplate(std::int64_t user_id) { return *Actor(user_id).actor_form->actor_form_ui; }

  WorldActorMgr& mgr = WorldActorMgr::Instance();
  std::vector<brenn::CommandInfo> commands;

 private:
  // Gives the avatar what the tests read back. A state needs an entry both in the controller and
  // in list_ani under the same name, because the tests compare the name of the playing state; a
  // new animation has to be added to both.
  static void BuildAvatar(engine::GameObject& root) {
    auto controller = std::make_shared<engine::AnimatorController>();
    for (const char* state : {"Idle", "Walk", "Fishing", "Hi", "Pickup"}) controller->states.push_back({state});
    root.AddComponent<engine::Animator>().set_runtimeAnimatorController(controller);
    root.AddComponent<World::CharAniProcess>().list_ani = {{ActorAni::IDLE, World::TranType::NONE, "Idle"},
                                                           {ActorAni::WALK, World::TranType::NONE, "Walk"},
                                                           {ActorAni::FISHING, World::TranType::NONE, "Fishing"},
                                                           {ActorAni::HI, World::TranType::NONE, "Hi"},
                                                           {ActorAni::PICKUP, World::TranType::NONE, "Pickup"}};
    root.AddComponent<engine::NavMeshAgent>();
    root.AddComponent<engine::CapsuleCollider>().set_isTrigger(true);
    // The volume is added before the form because the form keeps its address.
    auto& volume = root.AddComponent<World::CollisionModel>();
    volume.coll_form_type = World::CollFormType::Player;
    root.AddComponent<World::ActorForm>().collsion_model = &volume;
  }
};

TEST_F(WorldNotiTest, EntrantsGetAPawnOnceAndOnlyTheOwnOneBecomesTheLocalPawnUntilItIsRemoved) {
  World(Entrant(kRemoteId, {1, 0, 2}));
  // The second entry uses another position on purpose: had it been handled as a new one, the actor
  // would stand at (9, 0, 9) instead of (1, 0, 2).
  Shared::Player_EnterNoti again = Entrant(kRemoteId, {9, 0, 9});
  World(std::move(again));
  ASSERT_EQ(mgr.dic_player.size(), 1u);
  EXPECT_TRUE(SameVector(Actor(kRemoteId).curr_pos, {1, 0, 2})) << "a known player is not placed again";
  EXPECT_TRUE(Actor(kRemoteId).actor_stat->invincible) << "others' energy never changes here";
  EXPECT_TRUE(Actor(kRemoteId).actor_form->actor_form_ui) << "with its nameplate";
  EXPECT_EQ(mgr.world_user_pawn, nullptr);

  World(Entrant(kLocalId));
  ASSERT_NE(mgr.world_user_pawn, nullptr);
  EXPECT_EQ(mgr.world_user_pawn->user_id, kLocalId);
  EXPECT_EQ(mgr.world_user_actor, &Actor(kLocalId));
  EXPECT_FALSE(Actor(kLocalId).actor_stat->invincible);

  // The remote player stays, so the count drops from two to one while both local pointers are
  // cleared.
  Shared::Player_RemoveNoti gone;
  gone.user_id = kLocalId;
  World(std::move(gone));
  EXPECT_EQ(mgr.dic_player.size(), 1u);
  EXPECT_EQ(mgr.world_user_pawn, nullptr) << "nothing may reach the removed actor";
  EXPECT_EQ(mgr.world_user_actor, nullptr);

  // Entering again sets the local pointers once more, so the null checked after ResetPlayer comes
  // from the reset and not from the removal above.
  World(Entrant(kLocalId));
  mgr.ResetPlayer();
  EXPECT_EQ(mgr.world_user_actor, nullptr);
}

// The plate stands over the entrant's body before any step of the world has
// run, so it never shows a frame where the last player left it.
TEST_F(WorldNotiTest, AnEntrantsNameplateStandsOverItsBodyAtOnce) {
  // Camera and game state are set up before the entrant arrives, because no step follows that
  // could still put the plate in its place.
  engine::GameObject& eye = engine::GameObject::Create("Main Camera");
  eye.set_tag("MainCamera");
  auto& camera = eye.AddComponent<engine::Camera>();
  eye.transform().set_position({0, 2, -10});
  zarvo::vrell::GameManager::GameStateMgr::Instance().game_state = zarvo::vrell::GameManager::STATE_WORLD;

  World(Entrant(kRemoteId, {3, 0, 1}));
  const World::ActorFormUI& plate = Nameplate(kRemoteId);
  const auto& rect = dynamic_cast<const engine::ui::RectTransform&>(plate.transform());
  // The plate's anchor point lies 2 above the body's position, so an entrant at (3, 0, 1) is
  // projected from (3, 2, 1).
  const engine::Vector3 viewport = camera.WorldToViewportPoint({3, 2, 1});
  const engine::Vector2 size = plate._canvasRectTransform->rect().size();
  // Viewport coordinates run from 0 to 1 across the screen, while the anchored position counts
  // from the canvas centre, hence the half size taken off. On a canvas 1000 wide, a viewport x of
  // 0.75 would give 750 - 500 = 250.
  EXPECT_NEAR(rect.anchoredPosition().x, viewport.x * size.x - size.x / 2, 1e-3);
  EXPECT_NEAR(rect.anchoredPosition().y, viewport.y * size.y - size.y / 2, 1e-3);
  EXPECT_GT(std::abs(rect.anchoredPosition().x), 1.0f) << "off the centre, where a fresh plate starts";
}

// The path comes from the hub: a progress off the path or lists of unequal
// length leave the facing alone instead of reading past a list.
TEST_F(WorldNotiTest, AWalkingEntrantFacesAlongItsSegmentWhenThePathHoldsOne) {
  // Progress p stands for the segment from point p - 1 to point p, so it must lie between 1 and
  // the last index of all three lists. In the second case, progress 2 goes from z 3 to z -3, which
  // gives (0, 0, -1). Progress 0 has no earlier point, and progress 2 on two points has no end
  // point. A segment of zero length is still on the path and gives the forward direction (0, 0, 1)
  // instead of leaving the facing alone.
  struct Case {
    const char* what;
    std::vector<float> xs, ys, zs;
    std::int32_t progress;
    std::optional<Vector3> facing;  // none: left as it was
  } const cases[] = {
      {"a segment along x", {0, 4}, {0, 0}, {0, 0}, 1, Vector3(1, 0, 0)},
      {"the second segment", {0, 0, 0}, {0, 0, 0}, {0, 3, -3}, 2, Vector3(0, 0, -1)},
      {"a zero-length segment", {2, 2}, {0, 0}, {5, 5}, 1, Vector3(0, 0, 1)},
      {"progress 0", {0, 4}, {0, 0}, {0, 0}, 0, std::nullopt},
      {"progress at the end", {0, 4}, {0, 0}, {0, 0}, 2, std::nullopt},
      {"a short z list", {0, 4}, {0, 0}, {0}, 1, std::nullopt},
  };
  // This idle entrant supplies the untouched facing, so the cases without a segment need no fixed
  // default written here.
  World(Entrant(99));
  const Vector3 standing = Actor(99).dir;  // the facing of an entrant that does not walk
  std::int64_t user_id = 100;
  for (const Case& c : cases) {
    // Each case enters under a fresh id, because an entrant already known is not placed again and
    // would keep the first case's facing.
    World(Walking(user_id, c.xs, c.ys, c.zs, c.progress));
    ASSERT_TRUE(mgr.dic_player.contains(user_id)) << c.what;
    const Vector3 dir = Actor(user_id).dir;
    if (c.facing) {
      EXPECT_TRUE(SameVector(dir, *c.facing)) << c.what;
    } else {
      EXPECT_TRUE(SameVector(dir, standing)) << c.what;
    }
    ++user_id;
  }
}

// Only the hub's move notification walks an avatar, the own one included.
TEST_F(WorldNotiTest, MoveNotificationsWalkKnownPlayersToTheCornersOnTheFixedStep) {
  World(Entrant(kLocalId));
  World(Entrant(kRemoteId, {0, 0, 5}));
  // The path leads from (0, 0, 5) over (3, 0, 5) to (3, 0, 8), 6 units with one corner. Ending at
  // the last point shows that the walk went on past the corner.
  Shared::Player_MoveNoti walk;
  walk.user_id = kRemoteId;
  walk.pos_z = 5;
  walk.move_pos_x_list = std::vector<float>{0, 3, 3};
  walk.move_pos_y_list = std::vector<float>{0, 0, 0};
  walk.move_pos_z_list = std::vector<float>{5, 5, 8};
  walk.move_progress = 1;
  // Copied before walk is moved away. The same path for an id that never entered must neither
  // create a player nor move one.
  Shared::Player_MoveNoti stranger = walk;
  stranger.user_id = kOtherId;
  World(std::move(stranger));
  World(std::move(walk));

  // After 0.1 seconds the avatar is still on its way; the 10 seconds that follow are ample for
  // arriving and falling back to Idle.
  Step(5);
  EXPECT_EQ(Playing(kRemoteId), "Walk");
  Step(500);
  EXPECT_TRUE(SameVector(Actor(kRemoteId).curr_pos, {3, 0, 8}));
  EXPECT_EQ(Playing(kRemoteId), "Idle");
  EXPECT_TRUE(SameVector(Actor(kLocalId).curr_pos, {0, 0, 0})) << "nobody else moved";
  EXPECT_FALSE(mgr.dic_player.contains(kOtherId));
}

TEST_F(WorldNotiTest, ASectorBundleCreatesItsItemsAndPlayersOnceAndItsLeavingRemovesThem) {
  Shared::Player_EnterListNoti players;
  players.player_action->push_back(Entrant(kRemoteId, {1, 0, 1}));
  players.player_action->push_back(Entrant(kLocalId, {2, 0, 2}));
  Shared::Player_EnterNoti fisher = Entrant(kOtherId, {3, 0, 3});
  fisher.action_type = Shared::eActionType::Fishing;
  fisher.obj_id = 999;  // a spot the table does not hold
  players.player_action->push_back(fisher);
  Shared::Item_EnterListNoti items;
  items.regen_itemlist->emplace_back(7001, 4.f, 0.f, 4.f, 500);
  items.regen_itemlist->emplace_back(7002, 5.f, 0.f, 5.f, 501);
  // World takes an rvalue, so the bundle is kept const and a fresh copy is delivered each time;
  // both deliveries then carry the same content.
  const Shared::Sector_EnterNoti bundle(players, items);

  World(Shared::Sector_EnterNoti(bundle));
  // Moved away from the bundle's (1, 0, 1) between the two deliveries, so that a second placement
  // would show.
  mgr.dic_player.at(kRemoteId)->world_actor->InitPosition({9, 0, 9});
  World(Shared::Sector_EnterNoti(bundle));
  EXPECT_EQ(mgr.dic_player.size(), 3u);
  EXPECT_EQ(mgr.dic_item.size(), 2u);
  EXPECT_TRUE(SameVector(Actor(kRemoteId).curr_pos, {9, 0, 9})) << "a sector never moves a shown actor";
  EXPECT_TRUE(SameVector(Actor(kOtherId).curr_pos, {3, 0, 3})) << "no spot row: it stands where it was told";
  ASSERT_NE(mgr.world_user_pawn, nullptr);
  EXPECT_EQ(mgr.world_user_pawn->user_id, kLocalId);

  Shared::Player_RemoveListNoti leaving;
  leaving.player_action->emplace_back().user_id = kRemoteId;
  leaving.player_action->emplace_back().user_id = kOtherId;
  Shared::Item_LeaveListNoti gone;
  // The position is zero although the item was created at (4, 0, 4), so the removal has to find it
  // by id and not by place.
  gone.remove_itemlist->emplace_back(7001, 0.f, 0.f, 0.f, 500);
  World(Shared::Sector_LeaveNoti(leaving, gone));
  EXPECT_EQ(mgr.dic_player.size(), 1u);
  EXPECT_TRUE(mgr.dic_item.contains(7002));
  EXPECT_FALSE(mgr.dic_item.contains(7001));
}

// The object id (7001, 7002) names the thing lying in the world, while the item id (500, 501) is
// the key in the bag. The remote pick-up comes first, while the bag is still empty, so anything
// wrongly added by it would show.
TEST_F(WorldNotiTest, APickUpRemovesTheItemAndOnlyTheOwnOneFillsTheBag) {
  World(Entrant(kLocalId));
  World(Entrant(kRemoteId));
  World(Shared::Item_RegenNoti(7001, 1, 0, 1, 500));
  World(Shared::Item_RegenNoti(7002, 1, 0, 2, 501));
  World(Shared::Item_RegenNoti(7001, 8, 0, 8, 501));  // known: changes nothing
  ASSERT_EQ(mgr.dic_item.size(), 2u);

  Shared::Item_PickupNoti theirs(kRemoteId, 500, 1);
  theirs.obj_id = 7001;
  World(std::move(theirs));
  EXPECT_FALSE(mgr.dic_item.contains(7001));
  EXPECT_TRUE(PlayerData::Instance().items.empty());
  EXPECT_EQ(Playing(kRemoteId), "Pickup");

  // Item 501 with a count of 2 has to arrive in the bag as exactly that entry.
  Shared::Item_PickupNoti mine(kLocalId, 501, 2);
  mine.obj_id = 7002;
  World(std::move(mine));
  EXPECT_TRUE(mgr.dic_item.empty());
  ASSERT_TRUE(PlayerData::Instance().items.contains(501));
  EXPECT_EQ(PlayerData::Instance().items.at(501).count, 2);
  EXPECT_EQ(Playing(kLocalId), "Pickup");
}

// Without town data the destination is building 9; with it, the plot's area is used, here 2. The
// building id in the player data and param_2 of the command must agree, as both tell where the
// player goes.
TEST_F(WorldNotiTest, ReturnHomeEmptiesTheEnergyAndSendsThePlayerToItsPlotAreaOrBuildingNine) {
  PlayerData& player = PlayerData::Instance();
  player.actor_stat.curr_energy = 40;
  World(Shared::Player_ReturnHomeNoti());
  EXPECT_EQ(player.actor_stat.curr_energy, 0);
  EXPECT_EQ(player.building_id, 9u);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].command_type, brenn::CMD_RETURN_HOME);
  EXPECT_EQ(commands[0].param_2, 9);

  Shared::Town_Data plot;
  plot.area = 2;
  player._tonw_Data = plot;
  World(Shared::Player_ReturnHomeNoti());
  EXPECT_EQ(player.building_id, 2u);
  EXPECT_EQ(commands.back().param_2, 2);
}

TEST_F(WorldNotiTest, AnEmotePlaysOnItsPlayerOnly) {
  World(Entrant(kRemoteId));
  World(Entrant(kOtherId));
  World(Shared::Player_AniNoti(kRemoteId, static_cast<std::uint16_t>(ActorAni::HI)));
  // Nobody with id 555 has entered, so this emote must be dropped without reaching the two players
  // who are here.
  World(Shared::Player_AniNoti(555, static_cast<std::uint16_t>(ActorAni::HI)));
  EXPECT_EQ(Playing(kRemoteId), "Hi");
  EXPECT_EQ(Playing(kOtherId), "Idle");
}

// The bubble shows within 15 across and 3 up or down of the local avatar;
// the line reaches the kept chat whatever the distance.
TEST_F(WorldNotiTest, AChatLineShowsABubbleOnlyNearTheLocalAvatarWithItsTagsDisarmed) {
  // Both avatars stand at the origin throughout, so the distances below come from the position
  // carried in the chat message and not from the speaker's avatar.
  World(Entrant(kLocalId, {0, 0, 0}));
  World(Entrant(kRemoteId, {0, 0, 0}));
  const auto line = [](float x, float y, const std::string& msg) {
    return Shared::Chat_MsgNoti(kRemoteId, std::string("<b>Mo</b>"), msg, x, y, 0);
  };
  Chat(line(15.01f, 0, "far"));
  EXPECT_EQ(BubbleText(Nameplate(kRemoteId)), "");
  // In a straight line this is only about 9.6 away, so it is the height alone that keeps the
  // bubble from showing.
  Chat(line(9, 3.5f, "too high"));
  EXPECT_EQ(BubbleText(Nameplate(kRemoteId)), "");
  Chat(line(9, 0, "<color=red>hi</color>"));
  EXPECT_EQ(BubbleText(Nameplate(kRemoteId)), "<\u200Bcolor=red>hi<\u200B/color>");
  // Both limits are inclusive and are tested apart: 15 across and 3 up is about 15.3 in a straight
  // line, yet the bubble shows.
  Chat(line(15, 3, "edge"));
  EXPECT_EQ(BubbleText(Nameplate(kRemoteId)), "edge");

  const auto& kept = PlayerData::Instance().chat_list;
  ASSERT_EQ(kept.size(), 4u) << "the HUD is closed: the lines are kept for it";
  EXPECT_EQ(kept.front().msg, "far");
  EXPECT_EQ(kept.front().name, "<b>Mo</b>") << "kept as sent; the drawn line disarms it";
}

TEST_F(WorldNotiTest, ALevelUpBuffRefillsItsPlayerAndAFailedOneChangesNothing) {
  World(Entrant(kRemoteId));
  // The reference is taken before the notices and read after them, so the buff has to change this
  // stat object in place.
  Shared::ActorStat& stat = *Actor(kRemoteId).actor_stat;
  stat.curr_energy = 1;
  Shared::Player_BuffNoti buff;
  buff.user_id = kRemoteId;
  buff.buff_type = Shared::eBuffType::Level_Up;
  buff.value_1 = 3;
  // The failed notice differs from the good one only in its error and goes first, while the energy
  // is still 1; a refill by it could not be missed.
  Shared::Player_BuffNoti failed = buff;
  failed.error = Shared::eError::Not_In_World;
  World(std::move(failed));
  EXPECT_EQ(stat.curr_energy, 1);
  World(std::move(buff));
  EXPECT_EQ(stat.level, 3);
  EXPECT_EQ(stat.curr_energy, stat.max_energy);
}

TEST_F(WorldNotiTest, AnAvatarChangeSwapsTheVisualWhereThePlayerStands) {
  World(Entrant(kRemoteId, {2, 0, 4}));
  // Kept for comparing addresses only. The swap may have released the old form, so this pointer
  // must not be dereferenced afterwards.
  const World::ActorForm* before = Actor(kRemoteId).actor_form.get();
  Shared::Avatar_SelectNoti change(1);
  change.user_id = kRemoteId;
  World(std::move(change));
  const World::ActorForm* after = Actor(kRemoteId).actor_form.get();
  ASSERT_NE(after, nullptr);
  EXPECT_NE(after, before);
  EXPECT_TRUE(SameVector(after->transform().position(), {2, 0, 4}));
}

// The same payload is sent twice with only the user number changed, so that number alone decides
// whether the mail state becomes Complete.
TEST_F(WorldNotiTest, ACertificationResultForAnotherUserNumberIsIgnored) {
  PlayerData& player = PlayerData::Instance();
  Shared::Auth_InfoNoti noti;
  noti.info->usn = kRemoteId;
  noti.info->auth_type = Shared::eAuthType::Mail;
  noti.info->success = true;
  const auto before = player.auth_mailState;
  World(Shared::Auth_InfoNoti(noti));
  EXPECT_EQ(player.auth_mailState, before);
  noti.info->usn = kLocalId;
  World(Shared::Auth_InfoNoti(noti));
  EXPECT_EQ(player.auth_mailState, Shared::eAuthState::Complete);
}

// An e-bike rider sits at the spot's bike position facing (sin θ, 0, cos θ)
// and gets off at its exit; a spot the table lacks moves nobody.
TEST_F(WorldNotiTest, ARiderMountsFacingTheSpotsHeadingAndGetsOffAtItsExit) {
  Shared::EBikeSpotTableInfo spots;
  Shared::ebike_spot_spec spot;
  spot.id = 701;
  spot.ebike_x = 12;
  spot.ebike_z = 6;
  spot.exit_x = 10;
  spot.exit_z = 4;
  spots.rows = std::vector<Shared::ebike_spot_spec>{spot};
  auto& registry = *zarvo::vrell::Table::TableMgr::Instance().game_table_mgr;
  struct Heading {
    float degrees;
    Vector3 facing;
  };
  std::int64_t user_id = 200;
  // With the sine on x and the cosine on z, 90 degrees gives (1, 0, 0) and -90 gives (-1, 0, 0).
  // The negative angle makes sure that the sign of the sine is kept.
  for (const Heading h : {Heading{0, {0, 0, 1}}, Heading{90, {1, 0, 0}}, Heading{180, {0, 0, -1}},
                          Heading{-90, {-1, 0, 0}}}) {
    spots.rows->front().ebike_dir_y = h.degrees;
    spots.rows->front().ebike_dir_x = 33;  // plays no part
    // The table is registered again for each heading, before the rider mounts, so that the mount
    // finds the row with the current angle.
    registry.AddTable_ForClient(std::make_shared<zarvo::vrell::Table::EBike_SpotTable>(Shared::EBikeSpotTableInfo(spots)));
    // Each rider enters away from the bike at (1, 0, 1), so standing at (12, 0, 6) afterwards can
    // only come from mounting.
    World(Entrant(user_id, {1, 0, 1}));
    World(Shared::EBike_EnterNoti(user_id, 701, 41));
    EXPECT_TRUE(SameVector(Actor(user_id).curr_pos, Vector3(12, 0, 6)));
    EXPECT_TRUE(SameVector(Actor(user_id).dir, h.facing)) << h.degrees;
    ++user_id;
  }
  // Rider 200 is the first of the loop and gets off; rider 201 is still on its bike and serves for
  // the unknown spot below.
  World(Shared::EBike_ExitNoti(200, 701, 41));
  EXPECT_TRUE(SameVector(Actor(200).curr_pos, Vector3(10, 0, 4)));
  World(Shared::EBike_EnterNoti(201, 999, 41));
  EXPECT_TRUE(SameVector(Actor(201).curr_pos, Vector3(12, 0, 6))) << "an unknown spot is ignored";
}

// A fishing end carries the angler's achievement: only the own one is ours.
TEST_F(WorldNotiTest, AnotherPlayersFishingEndLeavesTheOwnAchievementAsItIs) {
  PlayerData& player = PlayerData::Instance();
  const Shared::AchievementData earned{1, engine::DateTime(2024, 6, 1, 3, 0, 0, 0, engine::DateTimeKind::Utc)};
  struct Case {
    std::int64_t angler;
    std::optional<Shared::AchievementData> before;
    std::uint8_t after;  // fishing_god once the notice is in; 9: none held
  };
  // An own result of 1 replaces having none. For another angler, no data stays no data (9), and
  // default data keeps its 0 instead of taking the 1.
  for (const Case& c : {Case{kLocalId + 1, std::nullopt, 9}, Case{kLocalId + 1, Shared::AchievementData{}, 0},
                        Case{kLocalId, std::nullopt, 1}}) {
    // PlayerData outlives the loop's turns, so the starting value is set anew for each case.
    player.achievementData = c.before;
    Shared::Fishing_EndNoti ended;
    ended.user_id = c.angler;
    ended.achievement = earned;
    World(std::move(ended));
    EXPECT_EQ(player.achievementData ? player.achievementData->fishing_god : 9, c.after) << c.angler;
  }
}

// Notices that read the tables can arrive before any table set came in.
TEST_F(WorldNotiTest, FishingNoticesAndTheRoomVisualsWithoutTablesChangeNothing) {
  // The player enters while the tables are still there; they are dropped afterwards, so only the
  // notices and the room change run without them.
  World(Entrant(200, {1, 0, 1}));
  zarvo::vrell::Table::TableMgr::Instance().game_table_mgr.reset();
  World(Shared::Fishing_EnterNoti(200, 5, 41));
  World(Shared::Fishing_ExitNoti(200, 5, 41));
  world->SetRoom(std::uint32_t{1});
  EXPECT_TRUE(SameVector(Actor(200).curr_pos, Vector3(1, 0, 1)));
}

// The end raises the shared score whoever rode, known here or not, and
// never lowers it.
TEST_F(WorldNotiTest, AnEndNoticeRaisesTheSharedScoreEvenForAnUnknownRider) {
  PlayerData& player = PlayerData::Instance();
  player.bikeGameTotalScore = 100;
  // Rider 555 never entered. The score works as a maximum: 250 replaces 100, then 120 leaves 250
  // standing.
  Shared::EBike_EndNoti ended(555, 701, 41);
  ended.score = 250;
  World(Shared::EBike_EndNoti(ended));
  EXPECT_EQ(player.bikeGameTotalScore, 250);
  ended.score = 120;
  World(Shared::EBike_EndNoti(ended));
  EXPECT_EQ(player.bikeGameTotalScore, 250);
}

}  // namespace
