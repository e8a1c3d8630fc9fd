/*
 * Exercises the registry of players, items and quest men together with the visuals their pawns
 * borrow from object pools. The manager creates a pawn, registers it under its id and attaches a
 * pooled form; commands and fixed steps then move the pawn, and the form follows. Removal and
 * reset hand the forms back, which the tests prove by comparing object addresses. Manager, player
 * data, pools and command manager are reached through shared instances, and the fixture collects
 * raised commands in a list. Whether a pawn counts as local depends on its id matching the one in
 * PlayerData.
 */
#include "src/world/world_actor_mgr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/date_time.h"
#include "src/core/command_mgr.h"
#include "src/data/data_pool_mgr.h"
#include "src/data/player_data.h"
#include "src/world/nc_actor_client.h"
#include "tests/world/actor_fixture.h"
#include "tests/world/pooled_world_fixture.h"
#include "tests/world/stat_tables.h"

namespace {

using Shared::ACTOR_STATE;
using Shared::ActorStat;
using Shared::Vector3;
using zarvo::vrell::Data::DataPoolMgr;
using zarvo::vrell::GameManager::WorldActorMgr;
using zarvo::vrell::Player::PlayerData;
using zarvo::vrell::World::ActorForm;
using zarvo::vrell::World::ActorFormUI;
using zarvo::vrell::World::EquipmentForm;
using zarvo::vrell::World::NCActorClient;
using zarvo::vrell::World::StaticForm;
using zarvo::vrell::World::WorldActorClient;
using world_test::SameVector;
namespace brenn = zarvo::brenn::system;

constexpr std::int64_t kLocalId = 42;
constexpr std::int64_t kRemoteId = 77;

class WorldActorMgrTest : public world_test::PooledWorldTest {
 protected:
  WorldActorMgrTest() {
    world_test::RegisterStatTables();
    // This id makes the pawn under kLocalId the local one; kRemoteId stands for any other player.
    PlayerData::Instance().id = kLocalId;
    // Each command is copied into the list in the order raised, so the tests can check both the
    // number and the order.
    brenn::CommandMgr::Instance().AddListener({this, nullptr, [this](brenn::CommandInfo info) {
                                                 commands.push_back(info);
                                               }});
  }

  // A player of avatar 1 at level 3 placed at `position`, with its nameplate,
  // as the enter handlers make one.
  std::shared_ptr<Shared::WorldPawn> Enter(std::int64_t user_id, const Vector3& position = {1, 0, 2}) {
    auto stat = std::make_shared<ActorStat>();
    // Well below the maximum, so that a refill would be noticed; several tests rely on this 10.
    stat->curr_energy = 10;
    stat->room_type = Shared::eRoomtype::Field;
    auto pawn = mgr.CreatePlayer(user_id, 1, 3, stat);
    // The pawn must be registered before its nameplate is made, because CreatePlayerUi does
    // nothing for an unknown id.
    pawn->world_actor->InitPosition(position);
    mgr.CreatePlayerUi(user_id, position, 1);
    return pawn;
  }
  // The casts are unchecked: they hold only for pawns whose actor is of the client type, as those
  // made by the manager are here.
  static WorldActorClient& Actor(Shared::WorldPawn& pawn) { return static_cast<WorldActorClient&>(*pawn.world_actor); }
  static NCActorClient& ItemActor(Shared::NCPawn& item) { return static_cast<NCActorClient&>(*item.nc_actor); }
  // The lookup uses at(), so an unregistered id throws. Keep the returned pointer if the form is
  // needed after its item is removed.
  StaticForm* ItemForm(std::int64_t obj_id) const { return ItemActor(*mgr.dic_item.at(obj_id)).static_form.get(); }

  WorldActorMgr& mgr = WorldActorMgr::Instance();
  std::vector<brenn::CommandInfo> commands;
};

TEST_F(WorldActorMgrTest, CreatePlayerBuildsARegisteredPawnWithItsPooledVisualAndTheStatRules) {
  const auto pawn = Enter(kRemoteId);

  ASSERT_EQ(mgr.dic_player.size(), 1u);
  EXPECT_EQ(mgr.dic_player.at(kRemoteId), pawn);
  WorldActorClient& actor = Actor(*pawn);
  EXPECT_EQ(actor.id, kRemoteId);
  EXPECT_EQ(pawn->avatar.id, 1u);
  EXPECT_EQ(actor.sync_time, 30);
  EXPECT_EQ(pawn->fsmControl.world_actor, &actor);
  // The expected value widens the float 4.9f to double, since the double literal 104.9 differs
  // from that sum by more than the comparison allows.
  EXPECT_DOUBLE_EQ(actor.actor_stat->max_energy, 100 + double{4.9f});
  EXPECT_DOUBLE_EQ(actor.actor_stat->curr_speed, 5.5);
  // Creation works out the maximum but does not fill the energy up to it.
  EXPECT_EQ(actor.actor_stat->curr_energy, 10);

  ActorForm* form = actor.actor_form.get();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->GetId(), "Character_1");
  EXPECT_EQ(form->id(), kRemoteId);
  EXPECT_EQ(&form->gameObject(), actor.actor_object.get());
  EXPECT_EQ(form->gameObject().name(), "TestPlayer 77");
  EXPECT_EQ(form->transform().parent(), &actor_parent->transform());
  EXPECT_NE(actor.agent, nullptr);
  EXPECT_EQ(Playing(*form), "Idle");
  ASSERT_TRUE(form->equipment_form);
  EXPECT_FALSE(RenderersOn(form->equipment_form->renders)) << "the rod waits hidden";
  ASSERT_TRUE(form->actor_form_ui);
  EXPECT_EQ(form->actor_form_ui->GetId(), "WorldActorUI");

  // The position is held in three places, the actor, the form's transform and the pawn, and all of
  // them must agree.
  EXPECT_TRUE(SameVector(actor.curr_pos, {1, 0, 2}));
  EXPECT_TRUE(SameVector(form->transform().position(), {1, 0, 2}));
  EXPECT_EQ(pawn->pos_x(), 1);
  EXPECT_EQ(pawn->pos_z(), 2);
}

// The registry keeps the pawn it has; the second one is only handed back.
TEST_F(WorldActorMgrTest, ASecondPlayerUnderAKnownIdIsNotRegistered) {
  const auto first = Enter(kRemoteId);
  // Another avatar and a null stat record still give a pawn, so a caller cannot tell from the
  // result that it was not registered.
  const auto second = mgr.CreatePlayer(kRemoteId, 2, 3, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_EQ(mgr.dic_player.at(kRemoteId), first);
}

// The road of the load-test bot: a move command from the notified lists,
// stepped on the fixed step, walks the pawn and its visual.
TEST_F(WorldActorMgrTest, AMoveCommandFromCoordinateListsWalksThePawnAndItsVisual) {
  const auto pawn = Enter(kRemoteId, {0, 0, 0});
  // The lists are read in parallel, one index for each point: (0, 0, 0), then (10, 0, 0).
  const std::vector<float> xs{0, 10}, ys{0, 0}, zs{0, 0};
  ASSERT_TRUE(pawn->fsmControl.OnEvent(Shared::COMMAND_EVENT::COMMAND_MOVE, {0, 0, 0}, xs, ys, zs,
                                       engine::DateTime(), 1));

  // Ten steps make 0.2 s, which must leave the pawn between the two points; the 200 steps further
  // down add 4 s and must bring it to the end and to rest.
  for (int i = 0; i < 10; ++i) pawn->FrameUpdate(0.02f, nullptr);

  WorldActorClient& actor = Actor(*pawn);
  EXPECT_EQ(actor.actor_state, ACTOR_STATE::MOVE);
  EXPECT_GT(pawn->pos_x(), 0);
  EXPECT_LT(pawn->pos_x(), 10);
  EXPECT_TRUE(SameVector(actor.actor_form->transform().position(), actor.curr_pos));
  EXPECT_EQ(Playing(*actor.actor_form), "Walk");
  EXPECT_EQ(actor.actor_form->eState, ACTOR_STATE::MOVE);

  for (int i = 0; i < 200; ++i) pawn->FrameUpdate(0.02f, nullptr);
  EXPECT_TRUE(SameVector(actor.curr_pos, {10, 0, 0}));
  EXPECT_EQ(Playing(*actor.actor_form), "Idle");
}

TEST_F(WorldActorMgrTest, OnlyTheLocalActorChangesEnergyAndReportsEachChange) {
  const auto remote = Enter(kRemoteId);
  const auto local = Enter(kLocalId);

  // For a remote pawn the call is ignored altogether: no change and no command.
  Actor(*remote).UpdateEnergy(5);
  EXPECT_EQ(remote->world_actor->actor_stat->curr_energy, 10);
  EXPECT_TRUE(commands.empty());

  // 10 - 15 gives -5, which is reported as it is. Adding 1000 then gives 995, which is cut to the
  // maximum.
  Actor(*local).UpdateEnergy(-15);
  Actor(*local).UpdateEnergy(1000);
  const double max_energy = local->world_actor->actor_stat->max_energy;
  EXPECT_EQ(local->world_actor->actor_stat->curr_energy, max_energy);
  // The player's own record must show the same energy as the pawn.
  EXPECT_EQ(PlayerData::Instance().actor_stat.curr_energy, max_energy);
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0], (brenn::CommandInfo{brenn::CMD_ENERGY_UPDATE, 1, 0, -5, static_cast<float>(max_energy), 0, 0}));
  EXPECT_EQ(commands[1].param_3, commands[1].param_4) << "capped at the maximum";
}

// Only the own avatar turns contacts into commands, with the other volume's
// ids and kind and its own position.
TEST_F(WorldActorMgrTest, OnlyTheLocalVisualRaisesTargetCommandsOnContact) {
  const auto remote = Enter(kRemoteId);
  const auto local = Enter(kLocalId, {1, 0, 2});
  // The item lies at the origin while the avatar stands at (1, 0, 2), so the position in the
  // command shows whose it is.
  mgr.CreateItem(9001, 500, 0, 0, 0);
  engine::Collider& item = *ItemForm(9001)->collsion_model->col;
  using zarvo::vrell::World::EventType;

  Actor(*remote).actor_form->CollisionEvent(item, EventType::EnterTrigger);
  EXPECT_TRUE(commands.empty());

  Actor(*local).actor_form->CollisionEvent(item, EventType::EnterTrigger);
  Actor(*local).actor_form->CollisionEvent(item, EventType::ExitTrigger);
  // An event of kind None raises nothing, which is why three calls leave two commands.
  Actor(*local).actor_form->CollisionEvent(item, EventType::None);
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0], (brenn::CommandInfo{brenn::CMD_ITEM_TARGET_ON, 9001, 500, 1, 0, 2, 1}));
  EXPECT_EQ(commands[1].command_type, brenn::CMD_ITEM_TARGET_OUT);
}

TEST_F(WorldActorMgrTest, ASecondItemUnderAKnownIdChangesNothing) {
  Shared::NCPawn* item = mgr.CreateItem(9001, 500, 1, 2, 3);
  ASSERT_NE(item, nullptr);
  NCActorClient& actor = ItemActor(*item);
  StaticForm* form = actor.static_form.get();
  ASSERT_NE(form, nullptr);

  // Everything but the id differs from the first call, so any overwritten field would show. Unlike
  // CreatePlayer, a refused item gives null and not an unregistered pawn.
  EXPECT_EQ(mgr.CreateItem(9001, 501, 4, 5, 6), nullptr);
  ASSERT_EQ(mgr.dic_item.size(), 1u);
  EXPECT_EQ(mgr.dic_item.at(9001).get(), item);
  EXPECT_EQ(item->item_id, 500u);
  EXPECT_EQ(actor.id, 9001);
  EXPECT_TRUE(SameVector(form->curr_pos, {1, 2, 3}));
  EXPECT_TRUE(SameVector(form->transform().position(), {1, 2, 3}));
  EXPECT_EQ(form->transform().parent(), &item_parent->transform());
  // The collision model carries the ids that contact commands report, so they have to match the
  // registered item.
  EXPECT_EQ(form->collsion_model->obj_id, 9001);
  EXPECT_EQ(form->collsion_model->form_id, 500);
}

// A pooled item shown again for another drop reports its new ids.
TEST_F(WorldActorMgrTest, AReusedItemVisualReportsTheNewIds) {
  mgr.CreateItem(1, 500, 0, 0, 0);
  StaticForm* first = ItemForm(1);
  // The form pointer was taken above because the id can no longer be looked up once the item is
  // removed.
  mgr.RemoveItem(1);
  EXPECT_FALSE(first->collsion_model->col->enabled()) << "a returned item is inert";

  // The same item id means the same pool key, so the form just returned is handed out again; its
  // old object id must not survive.
  mgr.CreateItem(2, 500, 0, 0, 0);
  StaticForm* second = ItemForm(2);
  EXPECT_EQ(second, first);
  EXPECT_EQ(second->collsion_model->obj_id, 2);
  EXPECT_TRUE(second->collsion_model->col->enabled());
}

TEST_F(WorldActorMgrTest, UnregisteredIdsDoNothing) {
  const auto pawn = Enter(kRemoteId);
  mgr.CreateItem(5, 500, 0, 0, 0);
  // The first quest man gets key 0, the player has 77 and the item 5, so the id 1 used below is
  // unknown to all three maps.
  mgr.CreateQuestMan("QuestMan_A");
  // A copy and not a reference, so that it keeps the values from before the calls.
  const ActorStat before = *pawn->world_actor->actor_stat;
  ActorForm* form = Actor(*pawn).actor_form.get();

  const std::vector<std::function<void()>> calls = {
      [&] { mgr.RemovePlayer(1); },
      [&] { mgr.RemoveItem(1); },
      [&] { mgr.RemoveQuestman(1); },
      [&] { mgr.CreatePlayerUi(1, {}, 1); },
      [&] { mgr.ChangePlayerInWorld(1, 2); },
      [&] { mgr.RefreshActorData(1, 2, 9); },
      [&] { mgr.RefreshActorLv(1, 9); },
  };
  for (const auto& call : calls) call();

  EXPECT_EQ(mgr.dic_player.size(), 1u);
  EXPECT_EQ(mgr.dic_item.size(), 1u);
  EXPECT_EQ(mgr.dic_questman.size(), 1u);
  EXPECT_EQ(Actor(*pawn).actor_form.get(), form);
  EXPECT_EQ(pawn->world_actor->actor_stat->level, before.level);
  EXPECT_EQ(pawn->world_actor->actor_stat->curr_energy, before.curr_energy);
}

// Every visual goes back to its pool: taking again under each key hands out
// the very objects the pawns had.
TEST_F(WorldActorMgrTest, ResetObjectEmptiesEveryMapAndReturnsEveryVisual) {
  const auto pawn = Enter(kRemoteId);
  // The raw pointers are gathered before the reset, since it takes the forms from their pawns and
  // empties the maps that hold the item and the quest man.
  ActorForm* form = Actor(*pawn).actor_form.get();
  EquipmentForm* rod = form->equipment_form.get();
  ActorFormUI* ui = form->actor_form_ui.get();
  mgr.CreateItem(5, 500, 0, 0, 0);
  StaticForm* item = ItemForm(5);
  Shared::WorldPawn* questman = mgr.CreateQuestMan("QuestMan_A");
  ActorForm* questman_form = Actor(*questman).actor_form.get();

  mgr.ResetObject();

  EXPECT_TRUE(mgr.dic_player.empty());
  EXPECT_TRUE(mgr.dic_item.empty());
  EXPECT_TRUE(mgr.dic_questman.empty());
  // The pawn itself can still be inspected, because the test shares ownership of it.
  EXPECT_FALSE(Actor(*pawn).actor_form);
  EXPECT_FALSE(Actor(*pawn).actor_object);
  EXPECT_FALSE(RenderersOn(form->renders));
  EXPECT_FALSE(ui->gameObject().activeSelf());
  EXPECT_FALSE(form->equipment_form) << "the rod left with the form";

  DataPoolMgr& pools = DataPoolMgr::Instance();
  // A key is a prefix with the avatar or item id, such as Character_1 or Item_500. Getting the
  // same address back shows that the object was returned and not replaced by a new one.
  EXPECT_EQ(pools.GetObject<ActorForm>("Character_1"), form);
  EXPECT_EQ(pools.GetObject<EquipmentForm>("fishing_equipment_1"), rod);
  EXPECT_EQ(pools.GetObject<ActorFormUI>("WorldActorUI"), ui);
  EXPECT_EQ(pools.GetObject<StaticForm>("Item_500"), item);
  EXPECT_EQ(pools.GetObject<ActorForm>("QuestMan_A"), questman_form);
  EXPECT_TRUE(RenderersOn(form->renders)) << "taken again, shown again";
}

TEST_F(WorldActorMgrTest, QuestMenAreKeyedByTheirCountAndShareTheLocalRecord) {
  // The level set on this avatar record must reach the shared stat record when a quest man is
  // created.
  PlayerData::Instance().avatars[1].level = 3;
  Shared::WorldPawn* first = mgr.CreateQuestMan("QuestMan_A");
  Shared::WorldPawn* second = mgr.CreateQuestMan("QuestMan_A");

  // The key is the number of quest men already there, 0 and then 1, whereas the actor id of the
  // first is already 1.
  EXPECT_EQ(first->user_id, 0);
  EXPECT_EQ(second->user_id, 1);
  EXPECT_EQ(first->world_actor->id, 1);
  // The addresses are equal, so quest men have no stats of their own: a change made through one
  // changes the local player's record.
  EXPECT_EQ(first->world_actor->actor_stat.get(), &PlayerData::Instance().actor_stat);
  EXPECT_EQ(PlayerData::Instance().actor_stat.level, 3);
  ActorForm* form = Actor(*second).actor_form.get();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->gameObject().name(), "QuestMan 1");
  // Quest men go without the rod and the nameplate that players get.
  EXPECT_FALSE(form->equipment_form);
  EXPECT_FALSE(form->actor_form_ui);
}

TEST_F(WorldActorMgrTest, ChangePlayerInWorldKeepsPlaceDirectionAndAnimationOnTheNewVisual) {
  const auto pawn = Enter(kRemoteId, {0, 0, 0});
  const std::vector<float> xs{0, 10}, ys{0, 0}, zs{0, 0};
  ASSERT_TRUE(pawn->fsmControl.OnEvent(Shared::COMMAND_EVENT::COMMAND_MOVE, {0, 0, 0}, xs, ys, zs,
                                       engine::DateTime(), 1));
  // Walking for 0.2 s first gives the pawn a place, a direction and a state that differ from those
  // of a fresh form.
  for (int i = 0; i < 10; ++i) pawn->FrameUpdate(0.02f, nullptr);
  WorldActorClient& actor = Actor(*pawn);
  ActorForm* old_form = actor.actor_form.get();
  ActorFormUI* old_ui = old_form->actor_form_ui.get();
  // Place and direction are copied now, because the swap returns the old form to its pool.
  const Vector3 place = actor.curr_pos;
  const engine::Quaternion facing = old_form->transform().rotation();
  ASSERT_GT(engine::Quaternion::Angle(facing, engine::Quaternion::identity()), 45) << "walking along x turns it";
  pawn->world_actor->actor_stat->curr_energy = 10;

  mgr.ChangePlayerInWorld(kRemoteId, 2);

  EXPECT_EQ(mgr.dic_player.at(kRemoteId), pawn);
  // Only the visual changes: the form is Character_2 while the record still says 1, so the record
  // does not tell which form is on show.
  EXPECT_EQ(pawn->avatar.id, 1u) << "the avatar record keeps its id";
  ActorForm* form = actor.actor_form.get();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->GetId(), "Character_2");
  EXPECT_FALSE(RenderersOn(old_form->renders));
  EXPECT_FALSE(old_ui->gameObject().activeSelf());
  EXPECT_TRUE(SameVector(form->transform().position(), place));
  EXPECT_TRUE(SameVector(actor.curr_pos, place));
  // Rotations are compared by the angle between them, with a small tolerance for float rounding.
  EXPECT_NEAR(engine::Quaternion::Angle(form->transform().rotation(), facing), 0, 1e-3);
  EXPECT_EQ(form->eState, ACTOR_STATE::MOVE);
  EXPECT_EQ(Playing(*form), "Walk");
  ASSERT_TRUE(form->actor_form_ui);
  EXPECT_FALSE(form->actor_form_ui->gameObject().activeSelf()) << "the new nameplate starts hidden";
  EXPECT_FALSE(form->equipment_form);
  EXPECT_EQ(pawn->world_actor->actor_stat->curr_energy, 10) << "the stat rules keep the energy";
  EXPECT_EQ(pawn->world_actor->actor_stat->level, 3);
}

TEST_F(WorldActorMgrTest, AProvinceBuffKeepsEnergyWhileALevelUpRefillsIt) {
  const auto pawn = Enter(kRemoteId);
  // A reference to the pawn's own record, so each refresh below is seen through it without another
  // lookup.
  ActorStat& stat = *pawn->world_actor->actor_stat;

  mgr.RefreshActorData(kRemoteId, static_cast<std::int32_t>(Shared::eBuffType::Province), 0);
  EXPECT_TRUE(stat.province_ticket);
  EXPECT_EQ(stat.curr_energy, 10);
  // The buff adds 10 to the 100 + 4.9 of level 3.
  EXPECT_DOUBLE_EQ(stat.max_energy, 110 + double{4.9f});

  mgr.RefreshActorData(kRemoteId, static_cast<std::int32_t>(Shared::eBuffType::Level_Up), 1);
  EXPECT_EQ(stat.level, 1);
  // Level 1 adds nothing and the buff still counts: 100 + 10 = 110.
  EXPECT_DOUBLE_EQ(stat.max_energy, 110);
  EXPECT_EQ(stat.curr_energy, stat.max_energy);

  // Drained first, so that the refill by RefreshActorLv is visible.
  stat.curr_energy = 5;
  mgr.RefreshActorLv(kRemoteId, 3);
  EXPECT_EQ(stat.level, 3);
  EXPECT_EQ(stat.curr_energy, stat.max_energy);
}

}  // namespace
