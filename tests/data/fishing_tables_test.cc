/*
 * Checks the fishing, e-bike, event, ranking and fish synthesis tables from three sides: lookup by
 * key, the indexes that TableJoin builds, and the wire form of the rows. Tables are made from
 * hand-written rows, searched, joined and usually joined again, since a join must rebuild its
 * indexes and not add to them. One test follows the longer path from bytes through decoding and
 * registration to the joins run over the registry. Row tests decode maps written key by key, and
 * the last test fixes the first bytes that the encoders produce.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <map>
#include <memory>
#include <msgpack.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/date_time.h"
#include "src/core/singleton.h"
#include "src/data/client_table.h"
#include "src/data/ebike_result_table_base.h"
#include "src/data/ebike_spot_table_base.h"
#include "src/data/event_gift_table_base.h"
#include "src/data/event_info_table_base.h"
#include "src/data/event_reward_table_base.h"
#include "src/data/fish_synthetic_result_parts_table_base.h"
#include "src/data/fish_synthetic_result_table_base.h"
#include "src/data/fish_synthetic_table_base.h"
#include "src/data/fishing_level_table_base.h"
#include "src/data/fishing_play_table_base.h"
#include "src/data/fishing_result_table_base.h"
#include "src/data/fishing_spot_table_base.h"
#include "src/data/ranking_type_to_fish_table_base.h"
#include "src/net/codec.h"
#include "tests/data/table_test_support.h"

namespace Shared {
namespace {

using table_test::Bytes;
using table_test::Decode;
using table_test::Encode;
using table_test::MakeTable;
using table_test::MapWriter;

// --- keyed tables

using table_test::Keyed;
using FishingKeyedTables = ::testing::Types<
    Keyed<FishingSpotTableBase, &fishing_spot_spec::id, &fishing_spot_spec::spot_id, true>,
    Keyed<FishingPlayTableBase, &fishing_play_spec::fishing_no, nullptr, false>,
    Keyed<FishingResultTableBase, &fishing_result_spec::id, &fishing_result_spec::spot_id, false>,
    Keyed<FishingLevelTableBase, &fishing_level_spec::id, &fishing_level_spec::fishing_no_min, false>,
    Keyed<EBikeSpotTableBase, &ebike_spot_spec::id, &ebike_spot_spec::spot_id, true>,
    Keyed<EBikeResultTableBase, &ebike_result_spec::id, &ebike_result_spec::building_id, true>,
    Keyed<EventGiftTableBase, &event_gift_spec::id, &event_gift_spec::event_type, false>,
    Keyed<EventRewardTableBase, &event_reward_spec::event_reward_type, &event_reward_spec::mail_delete_day, false>,
    Keyed<RankingTypeToFishTableBase, &rankingtypeto_fish_spec::FishType, &rankingtypeto_fish_spec::RankingType, true>,
    Keyed<FishSyntheticTableBase, &fish_synthetic_spec::item_id, &fish_synthetic_spec::no, true>,
    Keyed<FishSyntheticResultTableBase, &fish_synthetic_result_spec::no, &fish_synthetic_result_spec::ratio, true>,
    Keyed<FishSyntheticResultPartsTableBase, &fish_synthetic_result_parts_spec::result_id,
          &fish_synthetic_result_parts_spec::body_color, true>>;
// Runs the shared keyed-table tests once for each entry of the type list above. The first field
// named in an entry is the one the table is searched by, which is not always the obvious one: the
// ranking table is keyed by FishType and the synthesis table by item_id. A new keyed table gets
// the same checks by being added to the list.
INSTANTIATE_TYPED_TEST_SUITE_P(Fishing, KeyedTableTest, FishingKeyedTables);

// --- fishing results

fishing_result_spec Result(std::uint32_t id, std::int32_t fishing_no, std::uint32_t hook_id, std::uint32_t spot_id) {
  // Fills just the four fields that the join reads. The arguments go id, pattern, hook, spot, so
  // the pattern number comes before the hook.
  fishing_result_spec row;
  row.id = id;
  row.fishing_no = fishing_no;
  row.hook_id = hook_id;
  row.spot_id = spot_id;
  return row;
}

TEST(FishingResultTableTest, JoinGroupsIdsByPatternAndHookAndBySpotInTableOrder) {
  // Rows 30, 20 and 5 share pattern 1 and hook 10009 and form one group in the first index. In the
  // second the spot splits them: 30 and 5 belong to spot 22, and 20 to spot 23. The ids are out of
  // order on purpose, so a sorted group such as 5, 20, 30 would fail.
  auto table = MakeTable<FishingResultTableBase>(std::vector{Result(30, 1, 10009, 22), Result(11, 2, 10009, 22),
                                                             Result(20, 1, 10009, 23), Result(12, 1, 10010, 22),
                                                             Result(5, 1, 10009, 22)});
  EXPECT_TRUE(table.dic_ratio_list.empty()) << "no indexes before the join";

  using Ids = std::vector<std::uint32_t>;
  for (int run = 0; run < 2; ++run) {  // a second join rebuilds rather than adds
    table.TableJoin();
    // Both indexes hold ids, not row pointers, so a user has to look the row up again by id.
    EXPECT_EQ(table.dic_ratio_list, (std::map<FishingResultTableBase::PatternHook, Ids>{
                                        {{1, 10009}, {30, 20, 5}}, {{2, 10009}, {11}}, {{1, 10010}, {12}}}));
    EXPECT_EQ(table.dic_ratio_list_of_spot,
              (std::map<FishingResultTableBase::PatternHookSpot, Ids>{
                  {{1, 10009, 22}, {30, 5}}, {{1, 10009, 23}, {20}}, {{2, 10009, 22}, {11}}, {{1, 10010, 22}, {12}}}));
  }

  // Joining a table without rows must work and leave both indexes empty, not create a group with
  // nothing in it.
  auto empty = MakeTable<FishingResultTableBase>(std::vector<fishing_result_spec>{});
  empty.TableJoin();
  EXPECT_TRUE(empty.dic_ratio_list.empty());
  EXPECT_TRUE(empty.dic_ratio_list_of_spot.empty());
}

// --- events

event_info_spec EventRow(std::uint32_t id, eEventType type, std::int32_t building) {
  event_info_spec row;
  row.id = id;
  row.event_type = type;
  row.value = std::vector{building};
  return row;
}

TEST(EventInfoTableTest, KeysIdsAsSignedAndKeepsTheFirstRowOfAnIdAndOfAnIdAndKind) {
  // Three rows share id 5. The second repeats both the id and the kind of the first, so it is left
  // out of the lookup and out of event_infos; the third has another kind and gets an entry of its
  // own there. Repeats are dropped quietly, whereas the ranking table's join throws on them.
  auto table = MakeTable<EventInfoTableBase>(std::vector{
      EventRow(5, eEventType::FishingContest, 27), EventRow(5, eEventType::FishingContest, 31),
      EventRow(5, eEventType::WinterFishing, 22), EventRow(4'000'000'000u, eEventType::FishingContest, 23)});
  EXPECT_TRUE(table._run_time_patchable);
  EXPECT_EQ(table.TryGet(5), &table.List()[0]);
  // The lookup takes a signed key, so 4,000,000,000 has to be passed as 4,000,000,000 -
  // 4,294,967,296 = -294,967,296. The keys of event_infos keep the id unsigned.
  EXPECT_EQ(table.TryGet(static_cast<std::int32_t>(4'000'000'000u)), &table.List()[3]);
  EXPECT_EQ(table.TryGet(6), nullptr);
  EXPECT_TRUE(table.event_infos.empty()) << "filled by the join";

  using Infos = std::map<std::pair<std::uint32_t, eEventType>, const event_info_spec*>;
  const Infos joined = {{{5, eEventType::FishingContest}, &table.List()[0]},
                        {{5, eEventType::WinterFishing}, &table.List()[2]},
                        {{4'000'000'000u, eEventType::FishingContest}, &table.List()[3]}};
  table.TableJoin();
  EXPECT_EQ(table.event_infos, joined);
  // Since the first row of a key is kept, a second join has to end with the same rows and not
  // replace them with later ones.
  table.TableJoin();
  EXPECT_EQ(table.event_infos, joined);
}

// --- ranking types

TEST(RankingTypeToFishTableTest, FindsARowByFishAndTheFishOfARankingType) {
  auto table = MakeTable<RankingTypeToFishTableBase>(
      std::vector{rankingtypeto_fish_spec{1, 6001}, rankingtypeto_fish_spec{2, 6002}});
  EXPECT_EQ(table.TryGet(6002), &table.List()[1]);
  // Ranking type 2 exists in the table, so finding nothing for it shows which of the two columns
  // is the key.
  EXPECT_EQ(table.TryGet(2), nullptr) << "keyed by fish, not by ranking type";
  EXPECT_EQ(table.TryGet(6003), nullptr);
  EXPECT_TRUE(table.rank_type_to_fish_type.empty()) << "filled by the join";

  table.TableJoin();
  const std::unordered_map<std::int32_t, std::int32_t> joined = {{1, 6001}, {2, 6002}};
  EXPECT_EQ(table.rank_type_to_fish_type, joined);

  // The fish differ, so the table itself can be made. The clash is in ranking type 1, which
  // becomes a key only during the join, and that is why the exception is expected there.
  auto repeated = MakeTable<RankingTypeToFishTableBase>(
      std::vector{rankingtypeto_fish_spec{1, 6001}, rankingtypeto_fish_spec{1, 6002}});
  EXPECT_THROW(repeated.TableJoin(), std::invalid_argument);
  EXPECT_TRUE(repeated.rank_type_to_fish_type.empty()) << "a failed join leaves no half-built map";
}

class RegisteredRankingTableTest : public ::testing::Test {
 protected:
  // The registry lives in a singleton, so a table registered here would still be there for the
  // next test. The destructor releases it even when an assertion ends the test early.
  ~RegisteredRankingTableTest() override { zarvo::vrell::Util::SingletonRegistry::ReleaseAll(); }
};

// A login whose set carries no configuration joins the tables of the login
// before it again, so the same ranking table is joined twice.
TEST_F(RegisteredRankingTableTest, DecodedTableIsRegisteredAndCanBeJoinedAgain) {
  msgpack::sbuffer buffer;
  msgpack::packer<msgpack::sbuffer> w(buffer);
  // The outer map promises three pairs: rows, table_version and group. They are packed by hand in
  // that order, and the counts given here and for the rows must match what follows.
  w.pack_map(3);
  w.pack(std::string("rows"));
  w.pack_array(3);
  for (const auto& [rank, fish] : {std::pair{1, 6001}, std::pair{2, 6105}, std::pair{3, 6002}}) {
    w.pack_map(2);
    w.pack(std::string("RankingType"));
    w.pack(rank);
    w.pack(std::string("FishType"));
    w.pack(fish);
  }
  w.pack(std::string("table_version"));
  w.pack(7);
  w.pack(std::string("group"));
  w.pack(2);
  auto info =
      Decode<RankingTypeToFishTableInfo>(Bytes(reinterpret_cast<const std::uint8_t*>(buffer.data()),
                                               reinterpret_cast<const std::uint8_t*>(buffer.data()) + buffer.size()));
  // An assertion that stops the test is needed here, because the next line reads the row at
  // position 1.
  ASSERT_TRUE(info.rows && info.rows->size() == 3u);
  // The address is taken before info is moved into the table. Moving a vector hands over its
  // storage, so the row stays where it is; the lookup of 6105 further down must return this same
  // address, which shows that the decoded rows were not copied on the way.
  const rankingtypeto_fish_spec* decoded = &info.rows->at(1);

  using RankingTypeToFishTable =
      zarvo::vrell::Table::ClientTable<RankingTypeToFishTableBase, RankingTypeToFishTableInfo>;
  auto& registry = *zarvo::vrell::Table::TableMgr::Instance().game_table_mgr;
  registry.AddTable_ForClient(std::make_shared<RankingTypeToFishTable>(std::move(info)));
  // The table was added as the derived ClientTable type and is fetched by its base type, so
  // registration has to file it under the base.
  const auto table = registry.Get<RankingTypeToFishTableBase>();
  ASSERT_NE(table, nullptr);
  // The envelope carried version 7 and group 2, yet the table reports 0 and Common. These two
  // fields therefore do not tell which envelope the rows came from.
  EXPECT_EQ(table->_table_version, 0);
  EXPECT_EQ(table->_static_table_group, eStaticTableGroup::Common);
  EXPECT_EQ(table->TryGet(6105), decoded);

  const std::unordered_map<std::int32_t, std::int32_t> joined = {{1, 6001}, {2, 6105}, {3, 6002}};
  for (int run = 0; run < 2; ++run) {
    // The joins go through the registry's own list, as they would for a whole set of tables. On
    // the second pass ranking type 1 would clash with its own entry from the first pass if the map
    // were not rebuilt.
    for (const auto& [type, registered] : registry._tables) registered->TableJoin();
    EXPECT_EQ(table->rank_type_to_fish_type, joined);
  }
}

// --- synthesis results

fish_synthetic_result_spec Candidate(std::uint16_t no, std::vector<std::uint32_t> item, std::int32_t min,
                                     std::int32_t max) {
  // Sets the combination and the range of tool points, which is what the search uses; no places at
  // the index of other tables, so it serves to tell the rows apart.
  fish_synthetic_result_spec row;
  row.no = no;
  row.item = std::move(item);
  row.tool_point_min = min;
  row.tool_point_max = max;
  return row;
}

TEST(FishSyntheticResultTableTest, CandidatesOfACombinationWithinTheToolPoint) {
  // The rows cover the edges of the search. Rows 1, 2 and 4 share a combination but have different
  // ranges, with 10 and 11 as the boundary. Row 3 adds a third fish and must stay separate. Row 6
  // has a fifth entry, which is ignored, so it falls in with row 5.
  auto table = MakeTable<FishSyntheticResultTableBase>(std::vector{
      Candidate(1, {5, 7, 0, 0}, 0, 10), Candidate(2, {5, 7, 0, 0}, 11, 20), Candidate(3, {5, 7, 9, 0}, 0, 20),
      Candidate(4, {5, 7, 0, 0}, 10, 10), Candidate(5, {8, 3}, 0, 5),  // a short list counts its missing places as 0
      Candidate(6, {8, 3, 0, 0, 1}, 0, 5)});
  using Fish = std::vector<std::uint32_t>;
  FishSyntheticResultTableBase::Results results;
  // The combinations are indexed by the join, so searching too early reports an unknown
  // combination instead of scanning the rows.
  EXPECT_FALSE(table.TryGetResults(Fish{5, 7}, 10, results)) << "no candidates before the join";

  for (int run = 0; run < 2; ++run) {  // a second join rebuilds rather than adds
    table.TableJoin();
    // Turns zero-based positions into row addresses, so position 0 stands for the row numbered 1.
    // The order of the positions matters, because the result lists are compared in order.
    const auto rows = [&](std::initializer_list<std::size_t> positions) {
      FishSyntheticResultTableBase::Results expected;
      for (const std::size_t at : positions) expected.push_back(&table.List()[at]);
      return expected;
    };
    // The return value and the list answer different questions: known says whether the combination
    // exists at all, and found holds the rows whose range includes the tool point.
    struct Case {
      Fish fish;
      std::int32_t tool_point;
      bool known;
      FishSyntheticResultTableBase::Results found;
    };
    // At 10 the ranges 0 to 10 and 10 to 10 both match, while 11 to 20 does not. At 25 the
    // combination is known but no range reaches that far, so the call succeeds with an empty list.
    // Leaving out trailing zeros makes no difference: {5, 7} and {5, 7, 0, 0} are one key.
    const Case cases[] = {
        {{5, 7}, 10, true, rows({0, 3})},  // both ends inclusive, in table order
        {{5, 7}, 11, true, rows({1})},
        {{5, 7}, 25, true, {}},
        {{5, 7, 0, 0}, 0, true, rows({0})},
        {{7, 5}, 10, false, {}},  // order matters
        {{5, 7, 9}, 20, true, rows({2})},
        {{5, 7, 9, 0, 4}, 20, true, rows({2})},  // entries after the fourth are ignored
        {{8, 3}, 5, true, rows({4, 5})},
        {{5}, 0, false, {}},
        {{}, 0, false, {}},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::PrintToString(c.fish) + " at " + std::to_string(c.tool_point));
      // The search adds to the list it is given, so the rows of the previous case have to be
      // removed first.
      results.clear();
      EXPECT_EQ(table.TryGetResults(c.fish, c.tool_point, results), c.known);
      EXPECT_EQ(results, c.found);
    }
  }

  // Candidates go after what the list holds; an unknown combination adds nothing.
  const fish_synthetic_result_spec held;
  results = {&held};
  // Tool point 15 lies in the range 11 to 20 alone, so one row is added behind the one already
  // held. The failed search after it must leave both in place.
  EXPECT_TRUE(table.TryGetResults(Fish{5, 7}, 15, results));
  EXPECT_FALSE(table.TryGetResults(Fish{9, 9}, 15, results));
  EXPECT_EQ(results, (FishSyntheticResultTableBase::Results{&held, &table.List()[1]}));
}

// --- rows from the wire

// A spot row as the fishing and e-bike spot tables send it: the two differ
// only in the prefix of the keys for the fish's or the bike's place.
Bytes SpotRow(const std::string& prefix, std::uint32_t id, std::uint8_t area_no, std::uint8_t spot_id) {
  // The count is 3 + 6 + 6 = 15 and has to follow any change to the entries below. The prefix
  // includes its underscore, so "fish_" gives keys such as fish_x and fish_dir_x.
  return MapWriter(15)
      .Entry("id", id)
      .Entry("area_no", area_no)
      .Entry("spot_id", spot_id)
      .Entry("enter_x", 1.5f)
      .Entry("enter_y", 2.5f)
      .Entry("enter_z", 3.5f)
      .Entry("exit_x", -1.25f)
      .Entry("exit_y", -2.25f)
      .Entry("exit_z", -3.25f)
      .Entry(prefix + "x", 10.0f)
      .Entry(prefix + "y", 20.0f)
      .Entry(prefix + "z", 30.0f)
      .Entry(prefix + "dir_x", 45.0f)
      .Entry(prefix + "dir_y", -90.0f)
      .Entry(prefix + "dir_z", 135.0f)
      .bytes();
}

TEST(FishingRowsTest, DecodeEveryField) {
  // The id needs an unsigned 32-bit column and 250 an unsigned byte. The coordinates all differ,
  // so an axis read into the wrong field would be noticed.
  const auto spot = Decode<fishing_spot_spec>(SpotRow("fish_", 4'000'000'001u, 250, 3));
  EXPECT_EQ(spot.id, 4'000'000'001u);
  EXPECT_EQ(spot.area_no, 250);
  EXPECT_EQ(spot.spot_id, 3);
  EXPECT_EQ(std::tuple(spot.enter_x, spot.enter_y, spot.enter_z), std::tuple(1.5f, 2.5f, 3.5f));
  EXPECT_EQ(std::tuple(spot.exit_x, spot.exit_y, spot.exit_z), std::tuple(-1.25f, -2.25f, -3.25f));
  EXPECT_EQ(std::tuple(spot.fish_x, spot.fish_y, spot.fish_z), std::tuple(10.0f, 20.0f, 30.0f));
  EXPECT_EQ(std::tuple(spot.fish_dir_x, spot.fish_dir_y, spot.fish_dir_z), std::tuple(45.0f, -90.0f, 135.0f));

  const auto play =
      Decode<fishing_play_spec>(MapWriter(2).Entry("fishing_no", -12).Numbers("fish_location", {0, 3, 255, 1}).bytes());
  EXPECT_EQ(play.fishing_no, -12);
  EXPECT_EQ(play.fish_location, (std::vector<std::uint8_t>{0, 3, 255, 1}));
  // Nil decodes to no list and an empty array to a list without entries, and the two must stay
  // distinct. Both maps leave out fishing_no, which shows that a row may come without one of its
  // keys.
  EXPECT_EQ(Decode<fishing_play_spec>(MapWriter(1).Nil("fish_location").bytes()).fish_location, std::nullopt);
  EXPECT_EQ(Decode<fishing_play_spec>(MapWriter(1).Numbers("fish_location", {}).bytes()).fish_location,
            std::vector<std::uint8_t>{});

  // Ratio 65,000 fits in 16 bits only when unsigned, gift_count is negative, and the growth of
  // 9,000,000,000 needs 64 bits, so each width and sign is put to use.
  const auto result = Decode<fishing_result_spec>(MapWriter(9)
                                                      .Entry("id", std::uint32_t{3'000'000'000u})
                                                      .Entry("spot_id", 22u)
                                                      .Entry("fishing_no", -7)
                                                      .Entry("hook_id", 10010u)
                                                      .Entry("ratio", std::uint16_t{65'000})
                                                      .Entry("gift_type", 2)
                                                      .Entry("gift_id", 60'001u)
                                                      .Entry("gift_count", -3)
                                                      .Entry("fishing_growth", std::int64_t{9'000'000'000})
                                                      .bytes());
  EXPECT_EQ(result.id, 3'000'000'000u);
  EXPECT_EQ(result.spot_id, 22u);
  EXPECT_EQ(result.fishing_no, -7);
  EXPECT_EQ(result.hook_id, 10010u);
  EXPECT_EQ(result.ratio, 65'000);
  EXPECT_EQ(result.gift_type, eGiftType::Item);
  EXPECT_EQ(result.gift_id, 60'001u);
  EXPECT_EQ(result.gift_count, -3);
  EXPECT_EQ(result.fishing_growth, 9'000'000'000);

  // The two amounts are 64-bit and may be negative, while the fishing numbers are small and close
  // together, which would expose a swap of minimum and maximum.
  const auto level = Decode<fishing_level_spec>(MapWriter(5)
                                                    .Entry("id", 4u)
                                                    .Entry("fishing_min", std::int64_t{-5'000'000'000})
                                                    .Entry("fishing_max", std::int64_t{5'000'000'000})
                                                    .Entry("fishing_no_min", 11)
                                                    .Entry("fishing_no_max", 19)
                                                    .bytes());
  EXPECT_EQ(level.id, 4u);
  EXPECT_EQ(level.fishing_min, -5'000'000'000);
  EXPECT_EQ(level.fishing_max, 5'000'000'000);
  EXPECT_EQ(level.fishing_no_min, 11);
  EXPECT_EQ(level.fishing_no_max, 19);
}

TEST(EBikeRowsTest, DecodeEveryField) {
  // The values of the place are the same as for the fishing spot, so the difference lies in the
  // key prefix. Here spot_id is the larger of the two byte columns, the reverse of the fishing
  // case.
  const auto spot = Decode<ebike_spot_spec>(SpotRow("ebike_", 900'001u, 7, 200));
  EXPECT_EQ(spot.id, 900'001u);
  EXPECT_EQ(spot.area_no, 7);
  EXPECT_EQ(spot.spot_id, 200);
  EXPECT_EQ(std::tuple(spot.enter_x, spot.enter_y, spot.enter_z), std::tuple(1.5f, 2.5f, 3.5f));
  EXPECT_EQ(std::tuple(spot.exit_x, spot.exit_y, spot.exit_z), std::tuple(-1.25f, -2.25f, -3.25f));
  EXPECT_EQ(std::tuple(spot.ebike_x, spot.ebike_y, spot.ebike_z), std::tuple(10.0f, 20.0f, 30.0f));
  EXPECT_EQ(std::tuple(spot.ebike_dir_x, spot.ebike_dir_y, spot.ebike_dir_z), std::tuple(45.0f, -90.0f, 135.0f));

  // The building id is above the signed 32-bit maximum and the ratio is below zero, so the two
  // columns cannot share one integer type.
  const auto reward = Decode<ebike_result_spec>(MapWriter(6)
                                                    .Entry("id", 5u)
                                                    .Entry("area_no", std::uint8_t{4})
                                                    .Entry("building_id", 3'500'000'000u)
                                                    .Entry("gift_type", 1)
                                                    .Entry("item_id", 4001u)
                                                    .Entry("reward_ratio", -250)
                                                    .bytes());
  EXPECT_EQ(reward.id, 5u);
  EXPECT_EQ(reward.area_no, 4);
  EXPECT_EQ(reward.building_id, 3'500'000'000u);
  EXPECT_EQ(reward.gift_type, eGiftType::Goods);
  EXPECT_EQ(reward.item_id, 4001u);
  EXPECT_EQ(reward.reward_ratio, -250);
}

TEST(EventRowsTest, DecodeEveryField) {
  using std::chrono::seconds;
  using std::chrono::system_clock;
  // The times are sent as whole seconds since 1970 and must come back as UTC. The second is 86,399
  // seconds after the first, one short of a full day, which gives 11:59:59 on the next date.
  const auto info = Decode<event_info_spec>(MapWriter(5)
                                                .Entry("id", 3'000'000'000u)
                                                .Numbers("value", {27, -31})
                                                .Entry("event_type", 2)
                                                .Entry("start_at", system_clock::time_point(seconds(1'772'366'400)))
                                                .Entry("end_at", system_clock::time_point(seconds(1'772'452'799)))
                                                .bytes());
  EXPECT_EQ(info.id, 3'000'000'000u);
  EXPECT_EQ(info.value, (std::vector<std::int32_t>{27, -31}));
  EXPECT_EQ(info.event_type, eEventType::FishingContest);
  EXPECT_EQ(info.start_at, engine::DateTime(2026, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc));
  EXPECT_EQ(info.end_at, engine::DateTime(2026, 3, 2, 11, 59, 59, 0, engine::DateTimeKind::Utc));

  // The gift types arrive as plain numbers and must become enum values inside the list. An item id
  // of 4,000,000,000 needs an unsigned element and a quantity of -1 a signed one.
  const auto gift = Decode<event_gift_spec>(MapWriter(5)
                                                .Entry("id", 77u)
                                                .Numbers("gift_type", {1, 2})
                                                .Entry("item_id", std::vector<std::uint32_t>{4000, 4'000'000'000u})
                                                .Numbers("item_quantity", {500, -1})
                                                .Entry("event_type", 1)
                                                .bytes());
  EXPECT_EQ(gift.id, 77u);
  EXPECT_EQ(gift.gift_type, (std::vector{eGiftType::Goods, eGiftType::Item}));
  EXPECT_EQ(gift.item_id, (std::vector<std::uint32_t>{4000, 4'000'000'000u}));
  EXPECT_EQ(gift.item_quantity, (std::vector<std::int32_t>{500, -1}));
  EXPECT_EQ(gift.event_type, eEventType::WinterFishing);

  // There are 5 single columns and 4 groups of 3, so 5 + 4 * 3 = 17 keys. That is more than the
  // short map header can count, so this row also exercises the longer one when it is read.
  MapWriter reward(17);
  reward.Entry("event_reward_type", 3)
      .Entry("mail_sender", std::string("event_sender"))
      .Entry("mail_msg", std::string("event_mail_3"))
      .Entry("mail_delete_day", 30)
      .Entry("mail_type", 3);
  // The group number goes into both the key and the value. For k = 3 the pairs are index3 = 3000,
  // count3 = -3 and gift_type3 = 3, so a value that lands in another group or column no longer
  // matches.
  for (int k = 1; k <= 4; ++k) {
    const std::string n = std::to_string(k);
    reward.Entry("index" + n, 1000u * k).Entry("count" + n, -k).Entry("gift_type" + n, k);
  }
  const auto mail = Decode<event_reward_spec>(reward.bytes());
  EXPECT_EQ(mail.event_reward_type, eEventRewardType::FishingContest);
  EXPECT_EQ(mail.mail_sender, "event_sender");
  EXPECT_EQ(mail.mail_msg, "event_mail_3");
  EXPECT_EQ(mail.mail_delete_day, 30);
  EXPECT_EQ(mail.mail_type, eMailType::VqBank);
  // Gathers the twelve separate fields into four groups in number order, because the loop below
  // works out the expected values from the position.
  const auto rewards = {
      std::tuple(mail.index1, mail.count1, mail.gift_type1), std::tuple(mail.index2, mail.count2, mail.gift_type2),
      std::tuple(mail.index3, mail.count3, mail.gift_type3), std::tuple(mail.index4, mail.count4, mail.gift_type4)};
  int k = 1;
  for (const auto& [index, count, gift_type] : rewards) {
    EXPECT_EQ(index, 1000u * k) << k;
    EXPECT_EQ(count, -k) << k;
    EXPECT_EQ(gift_type, static_cast<eGiftType>(k)) << k;
    ++k;
  }
}

TEST(FishSyntheticRowsTest, DecodeEveryField) {
  // These two keys are written with capitals, unlike the other columns in these tests, and must be
  // kept that way because keys are matched as text.
  const auto ranking =
      Decode<rankingtypeto_fish_spec>(MapWriter(2).Entry("RankingType", 10).Entry("FishType", 600'123).bytes());
  EXPECT_EQ(ranking.RankingType, 10);
  EXPECT_EQ(ranking.FishType, 600'123);

  // The number 60,000 is above the signed 16-bit range, and slot is sent as 8 and read as an item
  // type, not as a position.
  const auto item = Decode<fish_synthetic_spec>(MapWriter(5)
                                                    .Entry("no", std::uint16_t{60'000})
                                                    .Entry("item_id", 30'001u)
                                                    .Entry("slot", 8)
                                                    .Entry("point", -4)
                                                    .Entry("price", 1500)
                                                    .bytes());
  EXPECT_EQ(item.no, 60'000);
  EXPECT_EQ(item.item_id, 30'001u);
  EXPECT_EQ(item.slot, eItemType::SyntheticTool);
  EXPECT_EQ(item.point, -4);
  EXPECT_EQ(item.price, 1500);

  const auto result = Decode<fish_synthetic_result_spec>(MapWriter(8)
                                                             .Entry("no", std::uint16_t{12})
                                                             .Entry("item", std::vector<std::uint32_t>{5, 7, 0, 0})
                                                             .Entry("tool_point_min", -1)
                                                             .Entry("tool_point_max", 20)
                                                             .Entry("ratio", 300)
                                                             .Entry("gift_type", 2)
                                                             .Entry("gift_id", 700'001u)
                                                             .Entry("gift_count", 2)
                                                             .bytes());
  EXPECT_EQ(result.no, 12);
  // The zeros that fill the unused places are part of the decoded list. They are not trimmed on
  // reading; the join is what treats short and padded lists alike.
  EXPECT_EQ(result.item, (std::vector<std::uint32_t>{5, 7, 0, 0}));
  EXPECT_EQ(result.tool_point_min, -1);
  EXPECT_EQ(result.tool_point_max, 20);
  EXPECT_EQ(result.ratio, 300);
  EXPECT_EQ(result.gift_type, eGiftType::Item);
  EXPECT_EQ(result.gift_id, 700'001u);
  EXPECT_EQ(result.gift_count, 2);

  // One id and ten parts make eleven keys.
  MapWriter parts(11);
  parts.Entry("result_id", 4'100'000'000u);
  // The order of these names has to match the order of the fields gathered in decoded below, since
  // the two are compared by position.
  const char* const names[] = {"body_color",  "eye",         "lip",      "leg",      "cloth",
                               "accessory_1", "accessory_2", "eye_type", "lip_type", "bg_color"};
  // The parts get 100 to 109, from body_color to bg_color, so each one has its own value and a
  // mix-up names the column that went wrong.
  for (std::uint16_t k = 0; k < 10; ++k) parts.Entry(names[k], static_cast<std::uint16_t>(100 + k));
  const auto look = Decode<fish_synthetic_result_parts_spec>(parts.bytes());
  EXPECT_EQ(look.result_id, 4'100'000'000u);
  const std::uint16_t decoded[] = {look.body_color,  look.eye,         look.lip,      look.leg,      look.cloth,
                                   look.accessory_1, look.accessory_2, look.eye_type, look.lip_type, look.bg_color};
  for (std::uint16_t k = 0; k < 10; ++k) EXPECT_EQ(decoded[k], 100 + k) << names[k];
}

// Every key is written, so a row's map header is fixed: one byte up to 15
// keys, a 16-bit count above.
TEST(FishingRowsTest, WritersEmitAFixedHeaderAndEveryKey) {
  // The short header is 0x80 plus the number of keys: 15 keys give 0x8F and 11 give 0x8B. The
  // reward row with 17 keys takes 0xDE followed by the count as 0x00 0x11. Adding or removing a
  // column changes the byte expected here, even for rows with default values.
  const std::pair<Bytes, Bytes> cases[] = {
      {Encode(fishing_spot_spec{}), {0x8F}},
      {Encode(fishing_play_spec{}), {0x82}},
      {Encode(fishing_result_spec{}), {0x89}},
      {Encode(fishing_level_spec{}), {0x85}},
      {Encode(ebike_spot_spec{}), {0x8F, 0xA2, 'i', 'd'}},
      {Encode(ebike_result_spec{}), {0x86}},
      {Encode(event_info_spec{}), {0x85}},
      {Encode(event_gift_spec{}), {0x85}},
      {Encode(event_reward_spec{}), {0xDE, 0x00, 0x11}},
      {Encode(rankingtypeto_fish_spec{}), {0x82}},
      {Encode(fish_synthetic_spec{}), {0x85}},
      {Encode(fish_synthetic_result_spec{}), {0x88}},
      {Encode(fish_synthetic_result_parts_spec{}), {0x8B}},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& [bytes, head] = cases[i];
    // The next line builds a range as long as the expected head, so a shorter output must stop the
    // test before that range runs past the end.
    ASSERT_GE(bytes.size(), head.size()) << i;
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(head.size())), head) << i;
  }
  // The spot row ends with its last key and a 32-bit float.
  const Bytes spot = Encode(ebike_spot_spec{});
  // The key ebike_dir_z has 11 characters, so its length byte is 0xA0 + 11 = 0xAB. After it, 0xCA
  // marks a 32-bit float and four zero bytes hold the default 0.0. A 64-bit float would have
  // another mark and eight bytes.
  const Bytes tail = {0xAB, 'e', 'b', 'i', 'k', 'e', '_', 'd', 'i', 'r', '_', 'z', 0xCA, 0, 0, 0, 0};
  EXPECT_EQ(Bytes(spot.end() - static_cast<std::ptrdiff_t>(tail.size()), spot.end()), tail);
}

}  // namespace
}  // namespace Shared
