#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <limits>
#include <msgpack.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/date_time.h"
#include "src/data/quest_event_table_base.h"
#include "src/data/quest_man_table_base.h"
#include "src/data/quest_table_base.h"
#include "src/data/quiz_table_base.h"
#include "src/data/trail_spot_table_base.h"
#include "src/net/codec.h"
#include "tests/data/table_test_support.h"

namespace Shared {
namespace {

using table_test::Bytes;
using table_test::Decode;
using table_test::MakeTable;
using table_test::MapWriter;

quest_spec Step(std::int32_t quest_id, std::int32_t group, std::int16_t continue_num) {
  quest_spec row;
  row.quest_id = quest_id;
  row.quest_group = group;
  row.quest_continue_num = continue_num;
  return row;
}

// --- quest table

TEST(QuestTableTest, FindsStepsByIdAndByGroupAndNumberOnceJoined) {
  auto table = MakeTable<QuestTableBase>(std::vector{Step(501, 5, 1), Step(502, 5, 2), Step(503, 5, 3),
                                                     Step(702, 7, 2), Step(701, 7, 1)});
  ASSERT_NE(table.TryGet(502), nullptr);
  EXPECT_EQ(table.TryGet(502)->quest_continue_num, 2);
  EXPECT_EQ(table.TryGet(5), nullptr);  // a group is no quest_id
  EXPECT_EQ(table.TryGetStep(5, 1), nullptr) << "no steps before the join";

  table.TableJoin();
  ASSERT_EQ(table.quest_info.size(), 2u);
  ASSERT_EQ(table.quest_info.at(5).size(), 3u);
  for (std::int16_t n = 1; n <= 3; ++n) EXPECT_EQ(table.quest_info.at(5).at(n), &table.List()[n - 1]);
  // Rows of a group arriving out of order are still found by their number.
  EXPECT_EQ(table.TryGetStep(7, 1), &table.List()[4]);
  EXPECT_EQ(table.TryGetStep(7, 2), &table.List()[3]);
  EXPECT_EQ(table.TryGetStep(5, 4), nullptr);
  EXPECT_EQ(table.TryGetStep(5, 0), nullptr);
  EXPECT_EQ(table.TryGetStep(6, 1), nullptr);

  // A second registration joins the same table again.
  table.TableJoin();
  EXPECT_EQ(table.quest_info.at(5).size(), 3u);
  EXPECT_EQ(table.TryGetStep(5, 3), &table.List()[2]);
}

TEST(QuestTableTest, RepeatedKeysAreRefused) {
  EXPECT_THROW(MakeTable<QuestTableBase>(std::vector{Step(1, 5, 1), Step(1, 5, 2)}), std::invalid_argument);

  auto table = MakeTable<QuestTableBase>(std::vector{Step(1, 5, 1), Step(2, 6, 1), Step(3, 5, 1)});
  EXPECT_THROW(table.TableJoin(), std::invalid_argument);
  EXPECT_TRUE(table.quest_info.empty()) << "a failed join leaves no half-built index";
}

TEST(QuestTableTest, DecodesItsEnvelopeAndEveryColumnOfARow) {
  MapWriter w(3);
  w.packer().pack(std::string("rows"));
  w.packer().pack_array(1);
  w.packer().pack_map(13);
  w.Entry("quest_id", 70001)
      .Entry("quest_title", std::string("quest_title_70001"))
      .Entry("quest_desc", std::string("quest_desc_70001"))
      .Entry("quest_category", 7)
      .Entry("quest_group", 102)
      .Entry("quest_continue_num", -2)
      .Entry("quest_type_1", 13)
      .Entry("quest_type_2", 300)
      .Entry("quest_type_3", -40000)
      .Entry("quest_count", 25)
      .Entry("reward_type_id", std::uint32_t{4'000'000'000u})
      .Entry("reward_quantity", std::int64_t{5'000'000'000})
      .Entry("reward_exp", std::int64_t{-9})
      .Entry("table_version", 4)
      .Entry("group", 2);

  const auto info = Decode<QuestTableInfo>(w.bytes());
  EXPECT_EQ(info.table_version, 4);
  EXPECT_EQ(info.group, eStaticTableGroup::Server);
  ASSERT_TRUE(info.rows && info.rows->size() == 1u);
  const quest_spec& row = info.rows->front();
  EXPECT_EQ(row.quest_id, 70001);
  EXPECT_EQ(row.quest_title, "quest_title_70001");
  EXPECT_EQ(row.quest_desc, "quest_desc_70001");
  EXPECT_EQ(row.quest_category, 7);
  EXPECT_EQ(row.quest_group, 102);
  EXPECT_EQ(row.quest_continue_num, -2);
  EXPECT_EQ(static_cast<eQuestType1>(row.quest_type_1), eQuestType1::Video_Watch);
  EXPECT_EQ(row.quest_type_2, 300);
  EXPECT_EQ(row.quest_type_3, -40000);
  EXPECT_EQ(row.quest_count, 25);
  EXPECT_EQ(row.reward_type_id, 4'000'000'000u);
  EXPECT_EQ(row.reward_quantity, 5'000'000'000);
  EXPECT_EQ(row.reward_exp, -9);
}

// --- quiz table

TEST(QuizTableTest, HashKeyWidensTheNumberWithItsSignAndWrapsTheProduct) {
  struct Case {
    std::int32_t group;
    std::int16_t continue_num;
    std::int32_t key;
  };
  const Case cases[] = {
      {7, 3, 700'003},
      {7, -1, 699'999},
      {0, 0, 0},
      {-2, 5, -199'995},
      {21'475, 0, static_cast<std::int32_t>(2'147'500'000LL - 4'294'967'296LL)},
      {std::numeric_limits<std::int32_t>::max(), 1, -99'999},  // (2^31 - 1) * 100000 wraps to -100000
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QuizTableBase::HashKey(c.group, c.continue_num), c.key) << c.group << "/" << c.continue_num;
  }
  // The widest numbers keep neighbouring groups apart.
  EXPECT_LT(QuizTableBase::HashKey(7, std::numeric_limits<std::int16_t>::max()),
            QuizTableBase::HashKey(8, std::numeric_limits<std::int16_t>::min()));
  EXPECT_GT(QuizTableBase::HashKey(7, std::numeric_limits<std::int16_t>::min()),
            QuizTableBase::HashKey(6, std::numeric_limits<std::int16_t>::max()));
}

quiz_spec Question(std::int32_t group, std::int16_t continue_num) {
  quiz_spec row;
  row.qg_id = group;
  row.quest_continue_num = continue_num;
  row.quiz_title_1 = "quiz_" + std::to_string(group) + "_" + std::to_string(continue_num);
  return row;
}

TEST(QuizTableTest, FindsAQuestionByItsStepAndCountsAGroupsQuestions) {
  const auto table = MakeTable<QuizTableBase>(std::vector{Question(3, 1), Question(3, 2), Question(4, 1),
                                                          Question(3, 9), Question(3, 4), Question(3, -2)});
  const quiz_spec* question = table.TryGet(QuizTableBase::HashKey(3, 9));
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question, &table.List()[3]);
  EXPECT_EQ(table.TryGet(QuizTableBase::HashKey(4, 2)), nullptr);
  EXPECT_EQ(table.TryGet(3), nullptr);

  // The length of a quiz is its number of questions, whatever their numbers.
  EXPECT_EQ(table.GetQuizCount(3), 5);
  EXPECT_EQ(table.GetQuizCount(4), 1);
  EXPECT_EQ(table.GetQuizCount(5), 0);

  EXPECT_THROW(MakeTable<QuizTableBase>(std::vector{Question(3, 1), Question(3, 1)}), std::invalid_argument);
}

TEST(QuizTableTest, DecodesEveryColumnOfARow) {
  MapWriter w(7);
  w.Entry("qg_id", 41)
      .Entry("quest_continue_num", 2)
      .Entry("quiz_title_1", std::string("quiz_q"))
      .Entry("quiz_multiplechoice_1", std::string("quiz_a1"))
      .Entry("quiz_multiplechoice_2", std::string("quiz_a2"))
      .Entry("quiz_multiplechoice_3", std::string("quiz_a3"))
      .Entry("quiz_multiplechoice_4", std::string("quiz_a4"));
  const auto row = Decode<quiz_spec>(w.bytes());
  EXPECT_EQ(row.qg_id, 41);
  EXPECT_EQ(row.quest_continue_num, 2);
  EXPECT_EQ(row.quiz_title_1, "quiz_q");
  EXPECT_EQ(row.quiz_multiplechoice_1, "quiz_a1");
  EXPECT_EQ(row.quiz_multiplechoice_2, "quiz_a2");
  EXPECT_EQ(row.quiz_multiplechoice_3, "quiz_a3");
  EXPECT_EQ(row.quiz_multiplechoice_4, "quiz_a4");
}

// --- quest-man table

TEST(QuestManTableTest, FindsAKindByItsNumber) {
  quest_man_spec kind;
  kind.no = 3;
  kind.spot_id = 9;
  const auto table = MakeTable<QuestManTableBase>(std::vector{kind});
  ASSERT_NE(table.TryGet(3), nullptr);
  EXPECT_EQ(table.TryGet(3)->spot_id, 9);
  EXPECT_EQ(table.TryGet(9), nullptr);
  EXPECT_THROW(MakeTable<QuestManTableBase>(std::vector{kind, kind}), std::invalid_argument);
}

TEST(QuestManTableTest, DecodesEveryColumnOfARow) {
  MapWriter w(4);
  w.Entry("no", 12)
      .Entry("prefab_id", std::string("QuestMan_Fisher"))
      .Entry("quest_id", std::string("101;102"))
      .Entry("spot_id", 70000);
  const auto row = Decode<quest_man_spec>(w.bytes());
  EXPECT_EQ(row.no, 12);
  EXPECT_EQ(row.prefab_id, "QuestMan_Fisher");
  EXPECT_EQ(row.quest_id, "101;102");
  EXPECT_EQ(row.spot_id, 70000);
}

// --- trail-spot table

TEST(TrailSpotTableTest, FindsTheSpotThatATrailStepNames) {
  trail_spot_spec spot;
  spot.no = 14;
  spot.room_id = 2;
  const auto table = MakeTable<TrailSpotTableBase>(std::vector{spot});
  quest_spec trail = Step(1, 102, 1);
  trail.quest_type_2 = 14;
  EXPECT_EQ(table.TryGet(trail.quest_type_2), &table.List()[0]);
  EXPECT_EQ(table.TryGet(2), nullptr);
  EXPECT_THROW(MakeTable<TrailSpotTableBase>(std::vector{spot, spot}), std::invalid_argument);
}

TEST(TrailSpotTableTest, DecodesEveryColumnOfARow) {
  MapWriter w(5);
  w.Entry("no", 14).Entry("x", 1.5f).Entry("y", -0.25f).Entry("z", 300.125f).Entry("room_id", std::uint32_t{7});
  const auto row = Decode<trail_spot_spec>(w.bytes());
  EXPECT_EQ(row.no, 14);
  EXPECT_FLOAT_EQ(row.x, 1.5f);
  EXPECT_FLOAT_EQ(row.y, -0.25f);
  EXPECT_FLOAT_EQ(row.z, 300.125f);
  EXPECT_EQ(row.room_id, 7u);
}

// --- event table

quest_event_spec Event(std::int32_t group, engine::DateTime end_at) {
  quest_event_spec row;
  row.group_id = group;
  row.end_at = end_at;
  return row;
}

TEST(QuestEventTableTest, KeysByGroupAndTakesThePeriodFromTheFirstRow) {
  const engine::DateTime first(2026, 3, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc);
  const engine::DateTime second(2026, 5, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc);
  const auto table = MakeTable<QuestEventTableBase>(std::vector{Event(8, first), Event(2, second)});
  ASSERT_NE(table.TryGet(2), nullptr);
  EXPECT_EQ(table.TryGet(2)->end_at, second);
  EXPECT_EQ(table.TryGet(3), nullptr);
  // The first row's end even though the player's group may be another.
  EXPECT_EQ(table.GetEventEndAt(), first);

  EXPECT_EQ(MakeTable<QuestEventTableBase>(std::vector<quest_event_spec>{}).GetEventEndAt(), std::nullopt);
  EXPECT_THROW(MakeTable<QuestEventTableBase>(std::vector{Event(8, first), Event(8, second)}), std::invalid_argument);
}

TEST(QuestEventTableTest, DecodesEveryColumnOfARow) {
  using std::chrono::seconds;
  using std::chrono::system_clock;
  const system_clock::time_point start(seconds(1'772'366'400));  // 2026-03-01T12:00:00Z
  const system_clock::time_point end(seconds(1'772'366'400 + 86'400 * 30));
  MapWriter w(10);
  w.Entry("no", 1)
      .Entry("group_id", 3)
      .Entry("event_image", std::string("event_banner"))
      .Entry("event_title", std::string("event_title_3"))
      .Entry("event_desc", std::string("event_desc_3"))
      .Entry("start_at", start)
      .Entry("end_at", end)
      .Entry("reward_type_id", std::uint32_t{4001})
      .Entry("reward_quantity", std::int64_t{3'000'000'000})
      .Entry("reward_exp", std::int64_t{250});
  const auto row = Decode<quest_event_spec>(w.bytes());
  EXPECT_EQ(row.no, 1);
  EXPECT_EQ(row.group_id, 3);
  EXPECT_EQ(row.event_image, "event_banner");
  EXPECT_EQ(row.event_title, "event_title_3");
  EXPECT_EQ(row.event_desc, "event_desc_3");
  EXPECT_EQ(row.start_at, engine::DateTime(2026, 3, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc));
  EXPECT_EQ(row.end_at, engine::DateTime(2026, 3, 31, 12, 0, 0, 0, engine::DateTimeKind::Utc));
  EXPECT_EQ(row.reward_type_id, 4001u);
  EXPECT_EQ(row.reward_quantity, 3'000'000'000);
  EXPECT_EQ(row.reward_exp, 250);
}

}  // namespace
}  // namespace Shared
