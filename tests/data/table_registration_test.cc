/*
 * Checks how a decoded table set becomes the client's registered tables, and what survives when a
 * set is incomplete or cannot be registered. FullSet builds a set with every envelope present, and
 * each test alters a few rows or envelopes before passing it to SetGameTableAllUpdate. The results
 * are read back through the registry, the quest groups and, in the last two tests, the player data
 * that draws on the registered rows. Several tests register two sets in a row, because the state
 * kept from the first is what they examine. The manager is a singleton, so the fixture releases it
 * after each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/engine/engine.h"
#include "src/core/singleton.h"
#include "src/data/client_table.h"
#include "src/data/game_table_base.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/net/messages/game_table_all.h"

namespace zarvo::vrell::Table {
namespace {

using Shared::GameTableAll;
using Shared::quest_spec;

// An envelope as the servers fill it: no rows yet, or a fresh single row, in
// the servers' version and group.
template <class TInfo>
void Fill(std::optional<TInfo>& info) {
  // The version 7 and group Server differ from the 0 and Common expected of registered tables, so
  // values passed on from the envelope would show up.
  info.emplace();
  info->table_version = 7;
  info->group = Shared::eStaticTableGroup::Server;
  // Envelopes come in two shapes, and the one without a rows member holds a single spec. The check
  // is made at compile time, so the branch that does not fit the type is never instantiated.
  if constexpr (requires { info->rows; }) {
    info->rows.emplace();
  } else {
    info->spec.emplace();
  }
}
// Lets the fold in FullSet also pass over the set's plain numbers, which keep their initial value.
void Fill(std::int32_t&) {}

// Every member of the set present.
GameTableAll FullSet() {
  GameTableAll set;
  // Visits the members through the field list of the set itself, so a member added to that list is
  // filled without a change here, provided that one of the Fill overloads accepts it.
  GameTableAll::Fields().Apply([&](const auto&... field) { (Fill(set.*field.member), ...); });
  return set;
}

quest_spec Quest(std::int32_t id, std::int32_t group, std::int16_t continue_num) {
  quest_spec row;
  row.quest_id = id;
  row.quest_group = group;
  row.quest_continue_num = continue_num;
  return row;
}

Shared::goods_spec GoodsRow(std::uint32_t id) {
  Shared::goods_spec row;
  row.id = id;
  return row;
}

Shared::item_spec ItemRow(std::uint32_t id, Shared::eItemType type) {
  Shared::item_spec row;
  row.id = id;
  row.type = type;
  return row;
}

// Works on a full set because a set lacking its configuration table would not be registered at
// all.
GameTableAll SetWithQuests(std::vector<quest_spec> quests) {
  GameTableAll set = FullSet();
  set.quest_table->rows = std::move(quests);
  return set;
}

class TableRegistrationTest : public ::testing::Test {
 protected:
  ~TableRegistrationTest() override {
    Util::SingletonRegistry::ReleaseAll();
    Shared::GameTableBase<>::Clear();
  }

  // Fetched when the fixture is constructed, which GoogleTest does anew for each test.
  TableMgr& mgr = TableMgr::Instance();
};

template <class... T>
struct Tables {};
using ClientTables =
    Tables<ItemTable, ConfigTownTable, Item_PriceTable, GoodsTable, AvatarSkillTable, AvatarLevelTable, AvatarTable,
           CommonLandTable, TownValidInfoTable, BuildingInfoTable, RoomInfoTable, QuestTable, QuizTable,
           PictureAddressTable, QuestManTable, BuffTable, TrailSpotTable, QuestEventTable, ConfigTable,
           ConfigQuestTable, Inventory_LevelTable, AvatarPriceTable, Fishing_SpotTable, RankingTypeToFishTable,
           EBike_SpotTable, Event_InfoTable, ConfigFishSyntheticTable, FishSynthetic_Table, House_ObjectTable,
           House_StoreTable>;

template <class... T>
void ExpectRegisteredInTheClientsVersionAndGroup(const GameTableManager& registry, Tables<T...>) {
  (
      [&] {
        // The assertion returns from this lambda only, so one absent table is reported by its type
        // name and the remaining types are still checked.
        const auto table = registry.Get<T>();
        ASSERT_NE(table, nullptr) << typeid(T).name();
        // Each table answers to its own type and to its parent type with the same object, while
        // the registry counts it once: thirty types give thirty entries.
        EXPECT_EQ(registry.Get<typename T::TableParent>(), table);
        EXPECT_EQ(table->_table_version, 0);
        EXPECT_EQ(table->_static_table_group, Shared::eStaticTableGroup::Common);
      }(),
      ...);
}

TEST_F(TableRegistrationTest, RegistersTheThirtyClientTablesOfASetAndNoOther) {
  GameTableAll set = FullSet();
  ASSERT_TRUE(mgr.SetGameTableAllUpdate(set));
  ExpectRegisteredInTheClientsVersionAndGroup(*mgr.game_table_mgr, ClientTables{});
  EXPECT_EQ(mgr.game_table_mgr->_tables.size(), 30u);
  // The e-bike result table travels in the set but the client builds none.
  EXPECT_EQ(mgr.game_table_mgr->Get<EBike_ResultTable>(), nullptr);
}

TEST_F(TableRegistrationTest, ASetWithoutItsConfigurationTableLeavesTheRegistryAsItIs) {
  GameTableAll first = SetWithQuests({Quest(1, 5, 1)});
  ASSERT_TRUE(mgr.SetGameTableAllUpdate(first));
  const auto quests = mgr.game_table_mgr->Get<QuestTable>();

  GameTableAll second = SetWithQuests({Quest(9, 6, 1)});
  // The call still reports success, but nothing of this set is taken: quest 9 of group 6 must not
  // appear, and the quest table stays the very same object.
  second.config_table.reset();
  EXPECT_TRUE(mgr.SetGameTableAllUpdate(second));
  EXPECT_EQ(mgr.game_table_mgr->Get<QuestTable>(), quests);
  ASSERT_EQ(mgr.dicQuestSpecDatas.size(), 1u);
  EXPECT_EQ(mgr.dicQuestSpecDatas.at(5).size(), 1u);
}

TEST_F(TableRegistrationTest, GroupsTheQuestRowsInTableOrderAndFindsAStep) {
  GameTableAll set = SetWithQuests({Quest(1, 5, 1), Quest(2, 6, 1), Quest(3, 5, 2), Quest(4, 5, 3)});
  ASSERT_TRUE(mgr.SetGameTableAllUpdate(set));

  // Group 5 receives the rows with ids 1, 3 and 4 in that order, the row of group 6 between them
  // being left out, so index 1 is step 2 with id 3.
  const auto& group = mgr.dicQuestSpecDatas.at(5);
  ASSERT_EQ(group.size(), 3u);
  EXPECT_EQ(group[1]->quest_continue_num, 2);
  EXPECT_EQ(group[1]->quest_id, 3);
  EXPECT_EQ(mgr.dicQuestSpecDatas.at(6).size(), 1u);

  const quest_spec* step = mgr.GetQuestData(5, 3);
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->quest_id, 4);
  // The row is the quest table's own.
  EXPECT_EQ(step, mgr.game_table_mgr->Get<QuestTable>()->TryGet(4));
  // Group 5 ends at step 3, and no row belongs to group 7; both lookups give null.
  EXPECT_EQ(mgr.GetQuestData(5, 4), nullptr);
  EXPECT_EQ(mgr.GetQuestData(7, 1), nullptr);
}

// A later login's quest table replaces the groups, instead of appending its
// rows behind those of the first.
TEST_F(TableRegistrationTest, ASecondLoginRegroupsTheQuestsOfItsOwnTable) {
  GameTableAll first = SetWithQuests({Quest(1, 5, 1), Quest(2, 5, 2)});
  ASSERT_TRUE(mgr.SetGameTableAllUpdate(first));
  GameTableAll second = SetWithQuests({Quest(11, 5, 1)});
  ASSERT_TRUE(mgr.SetGameTableAllUpdate(second));

  ASSERT_EQ(mgr.dicQuestSpecDatas.at(5).size(), 1u);
  EXPECT_EQ(mgr.dicQuestSpecDatas.at(5)[0]->quest_id, 11);
  EXPECT_EQ(mgr.GetQuestData(5, 2), nullptr);
}

// A set that fails to register, at the making of a table or at a join,
// leaves the tables of the last complete one, every one of them.
TEST_F(TableRegistrationTest, AFailedRegistrationKeepsEveryTableOfTheLastCompleteOne) {
  const auto breakRooms = [](GameTableAll& set) { set.room_info_table->rows->resize(2); };  // two rows under key 0
  // The quest ids differ, so the table itself can be made; the clash is that both rows claim step
  // 1 of group 5, which surfaces only at the join.
  const auto breakJoin = [](GameTableAll& set) { set.quest_table->rows = {Quest(1, 5, 1), Quest(2, 5, 1)}; };
  // The unary plus turns each lambda into a plain function pointer, giving the list one common
  // element type.
  for (const auto& spoil : {+breakRooms, +breakJoin}) {
    // Each round needs an empty registry, so the manager is released and fetched again; the
    // fixture's reference is not used in this test.
    Util::SingletonRegistry::ReleaseAll();
    TableMgr& tables = TableMgr::Instance();
    // None yet: nothing of the failed set is registered.
    GameTableAll broken = FullSet();
    spoil(broken);
    EXPECT_FALSE(tables.SetGameTableAllUpdate(broken));
    EXPECT_TRUE(tables.game_table_mgr->_tables.empty());
    EXPECT_TRUE(tables.dicQuestSpecDatas.empty());

    GameTableAll first = SetWithQuests({Quest(1, 5, 1)});
    ASSERT_TRUE(tables.SetGameTableAllUpdate(first));
    // A copy of the whole registry, so the comparison after the failure covers every entry and not
    // just the quest table.
    const auto before = tables.game_table_mgr->_tables;
    GameTableAll second = SetWithQuests({Quest(3, 6, 1)});
    spoil(second);
    EXPECT_FALSE(tables.SetGameTableAllUpdate(second));
    EXPECT_EQ(tables.game_table_mgr->_tables, before);
    const quest_spec* quest = tables.GetQuestData(5, 1);
    ASSERT_NE(quest, nullptr) << "the quest groups are the earlier set's";
    EXPECT_EQ(quest->quest_id, 1);
    EXPECT_FALSE(tables.dicQuestSpecDatas.contains(6));
  }
}

TEST_F(TableRegistrationTest, AnAbsentEnvelopeKeepsTheTableOfAnEarlierLogin) {
  GameTableAll first = FullSet();
  ASSERT_TRUE(mgr.SetGameTableAllUpdate(first));
  const auto items = mgr.game_table_mgr->Get<ItemTable>();
  GameTableAll second = FullSet();
  // Only the item envelope is missing, which, unlike a missing configuration table, does not stop
  // the rest of the set from being registered.
  second.item_table.reset();
  ASSERT_TRUE(mgr.SetGameTableAllUpdate(second));
  EXPECT_EQ(mgr.game_table_mgr->Get<ItemTable>(), items);
}

// The world login keeps one balance per registered goods row, and only
// registered fish enter the fish book.
TEST_F(TableRegistrationTest, ThePlayerDataTakesTheGoodsAndItemRowsOfTheRegisteredTables) {
  engine::Engine engine;
  GameTableAll set = FullSet();
  set.goods_table->rows = {GoodsRow(4001), GoodsRow(4000)};
  set.item_table->rows = {ItemRow(5001, Shared::eItemType::Fish), ItemRow(12, Shared::eItemType::Dump)};
  ASSERT_TRUE(mgr.SetGameTableAllUpdate(set));

  Player::PlayerData& player = Player::PlayerData::Instance();
  const engine::DateTime stamp = engine.clock().UtcNow();
  Shared::Player_LoginAck ack;
  // Goods 4005 has a balance but no registered row and is dropped; 4001 has a row but no balance
  // and is still listed.
  ack.goods = {{4000, Shared::GoodsData(4000, 77, stamp)}, {4005, Shared::GoodsData(4005, 3, stamp)}};
  player.SetPlayerData(ack);
  EXPECT_THAT(player.goods, ::testing::ElementsAre(::testing::Key(4000u), ::testing::Key(4001u)));
  EXPECT_EQ(player.GetQelCnt(), 77);
  EXPECT_EQ(player.GetRocksCnt(), 0);

  // 5001 is a registered fish, 12 is registered with another type, and 5002 has no row, so only
  // 5001 enters the book.
  for (const std::uint32_t item : {5001u, 12u, 5002u}) {
    const Shared::ItemResult caught(Shared::ItemData(item, 1), 1);
    player.AddGiftResultBase(&caught);
  }
  EXPECT_EQ(player.fish_book, (std::set<std::int64_t>{5001}));
}

TEST_F(TableRegistrationTest, AFailedRegistrationLeavesThePlayerDataTheRowsOfTheLastCompleteOne) {
  engine::Engine engine;
  GameTableAll first = FullSet();
  first.goods_table->rows = {GoodsRow(4000)};
  ASSERT_TRUE(mgr.SetGameTableAllUpdate(first));
  GameTableAll second = FullSet();
  second.goods_table->rows = {GoodsRow(4000), GoodsRow(4001)};
  // The goods table of this set is sound and has a second row; the failure comes from another
  // table, yet 4001 must not reach the player.
  second.room_info_table->rows->resize(2);  // two rows under key 0
  ASSERT_FALSE(mgr.SetGameTableAllUpdate(second));
  ASSERT_EQ(mgr.game_table_mgr->Get<GoodsTable>()->List().size(), 1u) << "the earlier set's table";

  Player::PlayerData& player = Player::PlayerData::Instance();
  player.SetPlayerData(Shared::Player_LoginAck());
  EXPECT_THAT(player.goods, ::testing::ElementsAre(::testing::Key(4000u)));
}

}  // namespace
}  // namespace zarvo::vrell::Table
