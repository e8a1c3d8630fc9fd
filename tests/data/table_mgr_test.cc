/*
 * Checks that a table set in MessagePack form decodes into rows that a client table can serve, and
 * that the address list is loaded from the right text resource. The first test carries one buffer
 * from TableSet through the decoder into the registry held by the TableMgr singleton and looks
 * rows up there. The other two call SetBundleData, first against the built-in list and then
 * against lists registered case by case. Singletons and registered resources are shared by the
 * whole process, so the fixture clears both after each test.
 */
#include "src/data/table_mgr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/resources.h"
#include "platform/engine/text_asset.h"
#include "platform/msgpack/reader.h"
#include "platform/msgpack/writer.h"
#include "platform/prefs/player_prefs.h"
#include "src/core/built_in_resources.h"
#include "src/core/singleton.h"
#include "src/data/client_table.h"
#include "src/data/game_set_mgr.h"
#include "src/net/codec.h"
#include "src/net/messages/game_table_all.h"

namespace zarvo::vrell::Table {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Shared::avatar_level_spec;
using Shared::GameTableAll;

// The header promises seven pairs and must stay equal to the number written below it. The level
// doubles as the row number, and sumexp is twice exp, so an exp of 100 gives 200.
void WriteLevelRow(pack::Writer& w, std::uint16_t level, std::int64_t exp, float weight_energy) {
  w.WriteMapHeader(7);
  w.WriteString("no");
  w.WriteInteger(level);
  w.WriteString("level");
  w.WriteInteger(level);
  w.WriteString("exp");
  w.WriteInteger(exp);
  w.WriteString("sumexp");
  w.WriteInteger(exp * 2);
  w.WriteString("weight_energy");
  w.WriteFloat32(weight_energy);
  w.WriteString("weight_speed");
  w.WriteFloat32(0.5f);
  w.WriteString("weight_fishing");
  w.WriteFloat32(0.25f);
}

// A set as the login server sends it: the avatar-level table among members
// this client has no envelope for, one of them nested and one after it.
Bytes TableSet() {
  Bytes bytes;
  pack::Writer w(bytes);
  w.WriteMapHeader(4);
  w.WriteString("major_table_version");
  w.WriteInteger(std::int32_t{3});
  w.WriteString("unit_table");
  // Skipping this member means walking {rows: [{x: 1}, []]} to its end; stopping early would take
  // inner values for members of the set.
  w.WriteMapHeader(1);
  w.WriteString("rows");
  w.WriteArrayHeader(2);
  w.WriteMapHeader(1);
  w.WriteString("x");
  w.WriteInteger(std::int32_t{1});
  w.WriteArrayHeader(0);
  w.WriteString("avatar_level_table");
  w.WriteMapHeader(3);
  w.WriteString("rows");
  w.WriteArrayHeader(2);
  WriteLevelRow(w, 1, 0, 0.0f);
  WriteLevelRow(w, 2, 100, 4.9f);
  w.WriteString("table_version");
  w.WriteInteger(std::int32_t{7});
  w.WriteString("group");
  w.WriteInteger(std::int32_t{2});
  w.WriteString("fish_synthetic_result_parts_table");
  w.WriteNil();
  return bytes;
}

class TableMgrTest : public ::testing::Test {
 protected:
  // A destructor's body runs before the members are destroyed, so resources and singletons are
  // released while the engine still exists.
  ~TableMgrTest() override {
    engine::Resources::Clear();
    Util::SingletonRegistry::ReleaseAll();
  }

  engine::Engine engine;
};

TEST_F(TableMgrTest, DecodesTheAvatarLevelTableAmongUnknownMembersAndFindsItsRows) {
  const Bytes bytes = TableSet();
  pack::Reader reader(bytes);
  GameTableAll set;
  ASSERT_TRUE(MessagePack::Formatter<GameTableAll>::Deserialize(reader, set)) << reader.error().message;
  // Nothing left over shows that the unknown nil member behind the known table was consumed as
  // well.
  EXPECT_EQ(reader.remaining(), 0u);
  EXPECT_EQ(set.major_table_version, 3);
  ASSERT_TRUE(set.avatar_level_table && set.avatar_level_table->rows);
  EXPECT_EQ(set.avatar_level_table->table_version, 7);
  EXPECT_EQ(set.avatar_level_table->group, Shared::eStaticTableGroup::Server);
  // Taken before the move below. The later pointer comparison holds only if the rows keep their
  // buffer on the way into the table; a copy would have equal values at another address.
  const avatar_level_spec* decoded = &set.avatar_level_table->rows->at(1);

  TableMgr& mgr = TableMgr::Instance();
  mgr.game_table_mgr->AddTable_ForClient(std::make_shared<AvatarLevelTable>(std::move(*set.avatar_level_table)));

  const auto table = mgr.game_table_mgr->Get<AvatarLevelTable>();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(mgr.game_table_mgr->Get<Shared::AvatarLevelTableBase>(), table);
  // The envelope said version 7 and group Server, but the client's table carries 0 and Common.
  EXPECT_EQ(table->_table_version, 0);
  EXPECT_EQ(table->_static_table_group, Shared::eStaticTableGroup::Common);
  const avatar_level_spec* row = table->TryGet(2);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row, decoded);
  EXPECT_EQ(row->no, 2);
  EXPECT_EQ(row->exp, 100);
  EXPECT_EQ(row->sumexp, 200);
  EXPECT_FLOAT_EQ(row->weight_energy, 4.9f);
  EXPECT_FLOAT_EQ(row->weight_speed, 0.5f);
  EXPECT_FLOAT_EQ(row->weight_fishing, 0.25f);
  EXPECT_EQ(table->TryGet(3), nullptr);
}

TEST_F(TableMgrTest, BuiltInAddressListAgreesWithTheDevelopmentPreset) {
  prefs::PlayerPrefs::OpenInMemory();
  Util::BuiltInResources::Register();
  auto& settings = engine::GameObject::Create("GameSetMgr").AddComponent<Data::GameSetMgr>();
  settings.SetInitServer();

  TableMgr& mgr = TableMgr::Instance();
  ASSERT_TRUE(mgr.SetBundleData(false));
  ASSERT_EQ(mgr.listBundleData.size(), 6u);
  // Entries 2 and 3 are not compared. The size assertion above stops the test before a shorter
  // list could be indexed out of range.
  EXPECT_EQ(mgr.listBundleData[0], settings.LoginURL);
  EXPECT_EQ(mgr.listBundleData[1], settings.BundleURL);
  EXPECT_EQ(mgr.listBundleData[4], settings.GameURL);
  EXPECT_EQ(mgr.listBundleData[5], settings.ChatURL);
}

TEST_F(TableMgrTest, EditorReadsTheListOfTheServerKindAndAShortRowEndsTheLoad) {
  struct Case {
    const char* name;
    bool live;
    std::optional<std::string> text;  // of the list the case reads
    bool ok;
    std::vector<std::string> entries;
  };
  // The first line of a list is a header and gives no entry. In the short row case "a,1" is
  // stored, "short" has no second field and ends the load with false, and "c,3" is not reached,
  // which leaves {"1"}.
  const std::vector<Case> cases = {
      {"development", false, "key,url\na,ws://127.0.0.1:1\nb,ws://127.0.0.1:2\n", true, {"ws://127.0.0.1:1", "ws://127.0.0.1:2"}},
      {"live", true, "key,url\nc,wss://live\n", true, {"wss://live"}},
      {"empty", false, "", true, {}},
      {"missing", true, std::nullopt, true, {}},
      {"short row", false, "key,url\na,1\nshort\nc,3\n", false, {"1"}},
  };
  engine::Application::set_platform(engine::RuntimePlatform::WindowsEditor);
  TableMgr& mgr = TableMgr::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, the list registered by an earlier case could answer for the "missing" case,
    // which registers none under its own name.
    engine::Resources::Clear();
    const char* name = c.live ? "urlcontrol_release" : "urlcontrol_dev";
    if (c.text) engine::Resources::Register(name, std::make_shared<engine::TextAsset>(name, *c.text));
    // The list the other kind would read, and the built-in one, are not read.
    const char* other = c.live ? "urlcontrol_dev" : "urlcontrol_release";
    engine::Resources::Register(other, std::make_shared<engine::TextAsset>(other, "key,url\nz,other\n"));
    engine::Resources::Register("urlcontrol", std::make_shared<engine::TextAsset>("urlcontrol", "key,url\nz,other\n"));
    // A leftover entry shows that the load replaces the list even when the text is empty or
    // absent.
    mgr.listBundleData = {"stale"};

    EXPECT_EQ(mgr.SetBundleData(c.live), c.ok);
    EXPECT_EQ(mgr.listBundleData, c.entries);
  }
}

}  // namespace
}  // namespace zarvo::vrell::Table
