/*
 * Exercises the table classes and the GameTableManagerBase registry that finds them by class or by
 * row type. Rows travel as a shared, constant list into a table, which can index them by key, and
 * the table is then registered for client, server or base use. Building a table also raises the
 * version counter of its group; those counters are static, so the fixture clears them before each
 * test. The sample hierarchy matters as much as the rows: a generic base, a per-table base below
 * it and a client class below that, since registration depends on the depth.
 */
#include "src/data/game_table_base.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "src/core/singleton.h"
#include "src/data/client_table.h"
#include "src/data/game_table_manager_base.h"

namespace zarvo::vrell::Table {
namespace {

using Shared::eStaticTableGroup;
using Shared::GameTableManagerBase;
using Shared::TableType;

struct row_spec {
  static constexpr std::string_view kTypeName = "row_spec";
  std::int32_t id = 0;
  std::string name;
};

struct other_spec {
  static constexpr std::string_view kTypeName = "other_spec";
  std::int32_t value = 0;
};

using Rows = std::shared_ptr<const std::vector<row_spec>>;
using RowKeyedBase = Shared::GameTableBase<row_spec, std::int32_t, row_spec>;

// The per-table base: it tells the keyed generic base to index rows by id and fixes the
// runtime-patchable flag to false. The client class is built on top of it.
class RowTableBase : public RowKeyedBase {
 public:
  RowTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameTableBase(&Shared::MapByKey<&row_spec::id>, std::move(rows), table_version, group, owner, false) {}
  void TableJoin() override {}
};

struct RowTableInfo : Shared::GameTableInfo_List<row_spec> {
  static constexpr std::string_view kTypeName = "RowTableInfo";
};

using RowTable = ClientTable<RowTableBase, RowTableInfo>;

class OtherTableBase : public Shared::GameConstTableBase<other_spec> {
 public:
  OtherTableBase(Row spec, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameConstTableBase(std::move(spec), table_version, group, owner, true) {}
  void TableJoin() override {}
};

// Derives straight from the list base, without a key index, to give the inheritance check a class
// that has no keyed base.
class RowListTableBase : public Shared::GameListTableBase<row_spec> {
 public:
  RowListTableBase(Rows rows, std::int32_t table_version, eStaticTableGroup group, GameTableManagerBase* owner)
      : GameListTableBase(std::move(rows), table_version, group, owner, true) {}
  void TableJoin() override {}
};

Rows MakeRows(std::vector<row_spec> rows) { return std::make_shared<const std::vector<row_spec>>(std::move(rows)); }

RowTableInfo MakeInfo(std::vector<row_spec> rows) {
  RowTableInfo info;
  info.rows = std::move(rows);
  return info;
}

// Construction alone raises the group's version counter, so some tests call this and drop the
// result.
std::shared_ptr<RowTableBase> MakeBase(std::vector<row_spec> rows, std::int32_t version = 0,
                                       eStaticTableGroup group = eStaticTableGroup::Common) {
  return std::make_shared<RowTableBase>(MakeRows(std::move(rows)), version, group, nullptr);
}

class GameTableTest : public ::testing::Test {
 protected:
  // The version counters outlive the tables that raised them, so without this a 7 from one test
  // could show in the next.
  GameTableTest() { Shared::GameTableBase<>::Clear(); }
  ~GameTableTest() override { Util::SingletonRegistry::ReleaseAll(); }

  GameTableManagerBase registry;
};

TEST_F(GameTableTest, KeyedTableFindsRowsInTheListItWasGiven) {
  const Rows rows = MakeRows({{1, "a"}, {2, "b"}});
  const RowTableBase table(rows, 0, eStaticTableGroup::Common, &registry);

  EXPECT_EQ(&table.List(), rows.get());
  ASSERT_NE(table.TryGet(2), nullptr);
  // Key 2 is the second element of the list passed in. The table hands out pointers into that
  // list, not copies, so they last only as long as the list does.
  EXPECT_EQ(table.TryGet(2), &(*rows)[1]);
  EXPECT_EQ(table.TryGet(3), nullptr);
  EXPECT_EQ(table.Map().size(), 2u);
  EXPECT_EQ(table.SpecType(), typeid(row_spec));
  EXPECT_FALSE(table.VerticalRow());
  EXPECT_EQ(table.GetDatunms().get(), rows.get());
  EXPECT_EQ(table._owner, &registry);

  const RowTableBase empty(MakeRows({}), 0, eStaticTableGroup::Common, nullptr);
  EXPECT_TRUE(empty.Map().empty());
  EXPECT_EQ(empty.TryGet(0), nullptr);
}

TEST_F(GameTableTest, RefusesARepeatedKeyAndAMissingRowList) {
  try {
    MakeBase({{1, "a"}, {2, "b"}, {2, "c"}});
    ADD_FAILURE() << "a repeated key was taken";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "row_spec: the key 2 occurs twice");
  }
  EXPECT_THROW(RowTableBase(nullptr, 0, eStaticTableGroup::Common, nullptr), std::invalid_argument);
}

TEST_F(GameTableTest, OneRowTableMayHaveNoRow) {
  const OtherTableBase none(nullptr, 0, eStaticTableGroup::Common, nullptr);
  EXPECT_EQ(none.Spec(), nullptr);
  EXPECT_TRUE(none.VerticalRow());
  EXPECT_EQ(none.GetDatunms(), nullptr);

  const auto row = std::make_shared<const other_spec>(other_spec{5});
  const OtherTableBase one(row, 0, eStaticTableGroup::Common, nullptr);
  EXPECT_EQ(one.Spec(), row.get());
  EXPECT_EQ(one.GetDatunms().get(), row.get());
  EXPECT_EQ(one.SpecType(), typeid(other_spec));
}

TEST_F(GameTableTest, VersionsRisePerGroupAndOtherGroupsAreRefused) {
  const auto& versions = Shared::GameTableBase<>::major_version();
  MakeBase({}, 7);
  MakeBase({}, 5);
  EXPECT_EQ(versions.table_major_version(), 7);
  EXPECT_EQ(versions.server_table_major_version(), 0);
  MakeBase({}, 4, eStaticTableGroup::Server);
  EXPECT_EQ(versions.server_table_major_version(), 4);

  for (const auto& [group, text] : {std::pair{eStaticTableGroup::None, "None"},
                                    std::pair{static_cast<eStaticTableGroup>(9), "9"}}) {
    try {
      // Version 20 is above both counters. Had it been counted before the group was refused, the
      // checks after the loop would show it.
      MakeBase({}, 20, group);
      ADD_FAILURE() << text;
    } catch (const std::invalid_argument& e) {
      // The prefix is Korean for an unsupported group. A group without a name is shown as its
      // number, here 9.
      EXPECT_EQ(e.what(), std::string("지원하지 않는 그룹 ") + text);
    }
  }
  EXPECT_EQ(versions.table_major_version(), 7);
  EXPECT_EQ(versions.server_table_major_version(), 4);

  Shared::GameTableBase<>::Clear();
  EXPECT_EQ(versions.table_major_version(), 0);
}

TEST_F(GameTableTest, ClassesKnowTheirParentsAndOnlyClientTablesPassTheInheritanceCheck) {
  EXPECT_EQ(TableType::Of<RowTable>().Parent(), TableType::Of<RowTableBase>());
  EXPECT_EQ(TableType::Of<RowTableBase>().Parent(), TableType::Of<RowKeyedBase>());
  EXPECT_EQ(TableType::Of<RowKeyedBase>().Parent(), TableType::Of<Shared::GameListTableBase<row_spec>>());
  EXPECT_EQ(TableType::Of<Shared::GameTableBase<>>().Parent(), std::nullopt);

  const RowTable client(MakeInfo({{1, "a"}}));
  EXPECT_EQ(client.GetTableType(), TableType::Of<RowTable>());
  // Passes for RowTable, which lies two levels below the generic RowKeyedBase, and fails further
  // down for RowTableBase, which lies one level below it.
  EXPECT_TRUE(client.CheckInherit());
  const auto base = MakeBase({});
  EXPECT_EQ(base->GetTableType(), TableType::Of<RowTableBase>());
  EXPECT_FALSE(base->CheckInherit());
  EXPECT_FALSE(RowListTableBase(MakeRows({}), 0, eStaticTableGroup::Common, nullptr).CheckInherit());
}

TEST_F(GameTableTest, ClientTableTakesTheEnvelopesRowsInTheManagersVersionAndGroup) {
  RowTableInfo info = MakeInfo({{1, "a"}, {2, "b"}});
  info.table_version = 7;
  info.group = eStaticTableGroup::Server;
  // Taken before the move. Moving a vector hands over its buffer, so the row keeps this address,
  // and finding it in the table proves that the rows were not copied.
  const row_spec* decoded = &(*info.rows)[1];
  const RowTable table(std::move(info));

  EXPECT_EQ(table.TryGet(2), decoded);
  // The envelope said version 7 and the Server group, but a client table takes neither from it.
  EXPECT_EQ(table._table_version, 0);
  EXPECT_EQ(table._static_table_group, eStaticTableGroup::Common);
  EXPECT_EQ(table._owner, TableMgr::Instance().game_table_mgr.get());
  EXPECT_FALSE(table._run_time_patchable);

  EXPECT_THROW(RowTable{RowTableInfo{}}, std::invalid_argument);
}

TEST_F(GameTableTest, ClientRegistrationFindsTheTableByItsClassItsBaseAndItsRowType) {
  EXPECT_EQ(registry.Get<RowTable>(), nullptr);
  // An unknown class gives null, while an unknown row type throws, so callers must handle the two
  // lookups differently.
  EXPECT_THROW(registry.GetOfSpec<row_spec>(), std::out_of_range);

  const auto table = std::make_shared<RowTable>(MakeInfo({{1, "a"}}));
  registry.AddTable_ForClient(table);

  EXPECT_EQ(registry.Get<RowTable>(), table);
  EXPECT_EQ(registry.Get<RowTableBase>(), table);
  EXPECT_EQ(registry.Get<RowKeyedBase>(), nullptr);  // nothing is stored under a generic base
  EXPECT_EQ(registry.Get<OtherTableBase>(), nullptr);
  EXPECT_EQ(registry.GetOfSpec<row_spec>(), table);
  // GetOfSpecClient finds nothing after AddTable_ForClient, though it does find a table added by
  // AddTable_ForServer or AddTable_ForClientBase.
  EXPECT_EQ(registry.GetOfSpecClient<row_spec>(), nullptr);
  EXPECT_EQ(registry._tableTypeOfSpec.at(typeid(row_spec)), TableType::Of<RowTable>());
  EXPECT_THROW(registry.GetOfSpec<other_spec>(), std::out_of_range);
}

TEST_F(GameTableTest, ALaterTableReplacesTheEarlierAndVersionsKeepTheHighest) {
  const auto first = std::make_shared<RowTable>(MakeInfo({{1, "a"}}));
  const auto second = std::make_shared<RowTable>(MakeInfo({{1, "b"}}));
  registry.AddTable_ForClient(first);
  registry.AddTable_ForClient(second);
  EXPECT_EQ(registry.Get<RowTableBase>(), second);
  // Lookups by the client class and by its base share one entry, which the second table replaced.
  EXPECT_EQ(registry._tables.size(), 1u);

  registry.AddTable_ForClientBase(MakeBase({}, 7));
  registry.AddTable_ForClientBase(MakeBase({}, 5));
  registry.AddTable_ForClientBase(MakeBase({}, 3, eStaticTableGroup::Server));
  EXPECT_EQ(registry.major_version().table_major_version(), 7);
  EXPECT_EQ(registry.major_version().server_table_major_version(), 3);
}

TEST_F(GameTableTest, ServerRegistrationTakesOnlyClassesTwoLevelsBelowTheGenericBase) {
  const auto base = MakeBase({});
  try {
    registry.AddTable_ForServer(base);
    ADD_FAILURE() << "a per-table base was taken";
  } catch (const std::logic_error& e) {
    const std::string message = e.what();
    EXPECT_TRUE(message.starts_with("*Base class inheritance should be done only once. target class")) << message;
    EXPECT_TRUE(message.ends_with("RowTableBase")) << message;
  }
  // The depth is checked before anything is stored, so a refused table leaves no trace in either
  // map.
  EXPECT_TRUE(registry._tables.empty());
  EXPECT_TRUE(registry._tableTypeOfSpec.empty());

  const auto table = std::make_shared<RowTable>(MakeInfo({}));
  registry.AddTable_ForServer(table);
  EXPECT_EQ(registry.Get<RowTable>(), table);
  EXPECT_EQ(registry.GetOfSpec<row_spec>(), table);
  EXPECT_EQ(registry.GetOfSpecClient<row_spec>(), table);
}

TEST_F(GameTableTest, BaseRegistrationStoresUnderTheOwnClass) {
  const auto base = MakeBase({{4, "d"}});
  registry.AddTable_ForClientBase(base);
  EXPECT_EQ(registry.Get(TableType::Of<RowTableBase>()), base);
  EXPECT_EQ(registry.Get<RowTableBase>(), base);
  EXPECT_EQ(registry.GetOfSpecClient<row_spec>(), base);
}

TEST_F(GameTableTest, ATableWhoseGroupWasChangedStaysRegisteredWhenItsVersionIsRefused) {
  const auto table = std::make_shared<RowTable>(MakeInfo({}));
  // Changed after construction, because the constructor would refuse this group.
  table->_static_table_group = eStaticTableGroup::None;
  EXPECT_THROW(registry.AddTable_ForClient(table), std::invalid_argument);
  // The table is stored before its version is counted, so a caller that catches this exception
  // still finds it registered.
  EXPECT_EQ(registry.Get<RowTable>(), table);
}

}  // namespace
}  // namespace zarvo::vrell::Table
