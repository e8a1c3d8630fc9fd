// Our encodings read by an independent MessagePack implementation.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "src/net/game_heartbeat_req.h"
#include "src/net/messages/house_messages.h"
#include "src/net/messages/unit_grade_spec.h"
#include "src/net/messages/unit_level_spec.h"
#include "src/net/messages/unit_spec.h"
#include "src/net/protocol_serializer.h"
#include "tests/net/oracle_support.h"
#include "tests/net/wire_test_support.h"

namespace {

using namespace Shared;
using engine::DateTime;
using engine::DateTimeKind;
using MessagePack::Field;
using wire_test::Bytes;

// What msgpack-cxx read, as one line of text.
std::string Oracle(const Bytes& bytes) { return oracle::Describe(bytes); }

template <class T>
Bytes Encode(const MessagePack::WireValue<T>& value) {
  return ProtocolSerializer::Serialize<T>(value).value();
}

constexpr std::int64_t kNewYearMicros = 1704067200LL * 1000000;
DateTime NewYear2024() { return DateTime(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc); }

TEST(OracleTest, EnvelopeMessages) {
  EXPECT_EQ(Oracle(Encode<Game_HeartbeatReq>(Game_HeartbeatReq{})), "{\"seq\":0,\"server_now\":nil}");
  EXPECT_EQ(Oracle(Encode<ActionResultBase>(std::make_unique<ErrorAck>(NewYear2024(), eError::Net_500))),
            "[3000,{\"server_time\":ts:" + std::to_string(kNewYearMicros) + ",\"error\":-110}]");
  EXPECT_EQ(Oracle(Encode<HttpActionResult>(HttpActionResult(std::make_unique<Chat_LoginAck>()))),
            "{\"results\":[[1001,{\"server_time\":ts:-62135596800000000,\"error\":0}]]}");
  Game_HeartbeatReq stamped;
  stamped.server_now = NewYear2024().AddMilliseconds(500);
  EXPECT_EQ(Oracle(Encode<SignalrRequestBase>(std::make_unique<Player_LoginReq>())),
            "[43,{\"id\":nil,\"platform\":0,\"protocol_version\":0,\"device_model_name\":nil,"
            "\"device_os_version\":nil,\"session_key\":nil,\"session_access_token\":nil,\"seq\":0,"
            "\"server_now\":nil}]");
  EXPECT_EQ(Oracle(Encode<Game_HeartbeatReq>(stamped)),
            "{\"seq\":0,\"server_now\":ts:" + std::to_string(kNewYearMicros + 500000) + "}");
}

TEST(OracleTest, GoldenByteStrings) {
  using wire_test::Hex;
  EXPECT_EQ(Oracle(Hex("D7 FF 77 35 94 00 65 92 00 80")), "ts:" + std::to_string(kNewYearMicros + 500000));
  EXPECT_EQ(Oracle(Hex("C7 0C FF 00 00 00 00 FF FF FF F1 88 6E 09 00")), "ts:-62135596800000000");
  EXPECT_EQ(Oracle(Hex("85 A7 76 65 72 73 69 6F 6E A3 31 2E 30 A3 73 65 71 00 AB 73 65 73 73 69 6F 6E 5F 6B 65 79 "
                       "C0 B4 73 65 73 73 69 6F 6E 5F 61 63 63 65 73 73 5F 74 6F 6B 65 6E C0 AA 73 65 72 76 65 72 5F "
                       "6E 6F 77 C0")),
            "{\"version\":\"1.0\",\"seq\":0,\"session_key\":nil,\"session_access_token\":nil,\"server_now\":nil}");
}

TEST(OracleTest, IntegersAndEnumerations) {
  EXPECT_EQ(Oracle(wire_test::EncodeWith(std::uint32_t{4000})), "4000");
  EXPECT_EQ(Oracle(wire_test::EncodeWith(std::int32_t{-1})), "-1");
  EXPECT_EQ(Oracle(wire_test::EncodeWith(eError::Expired_Session)), "10002");
  EXPECT_EQ(Oracle(wire_test::EncodeWith(eError::Net_500)), "-110");
  EXPECT_EQ(Oracle(wire_test::EncodeWith(std::int64_t{INT64_MIN})), std::to_string(INT64_MIN));
  EXPECT_EQ(Oracle(wire_test::EncodeWith(std::uint64_t{UINT64_MAX})), std::to_string(UINT64_MAX));
}

struct Sample {
  static constexpr std::string_view kTypeName = "Sample";
  std::optional<std::string> version;
  std::optional<std::string> empty_text;
  std::optional<std::vector<std::int32_t>> absent_list;
  std::optional<std::vector<std::int32_t>> empty_list;
  std::uint32_t default_medal_upgrade_material_count = 5;
  float ratio = 0.25f;
  double weight = -1.5;
  bool flag = true;
  std::optional<MessagePack::ByteString> blob = MessagePack::ByteString(3);
  DateTime empty_time;
  std::optional<std::map<std::uint32_t, std::int16_t>> counts = std::map<std::uint32_t, std::int16_t>{{7, -300}};
  static constexpr auto Fields() {
    return MessagePack::FieldList{
        Field("version", &Sample::version),
        Field("empty_text", &Sample::empty_text),
        Field("absent_list", &Sample::absent_list),
        Field("empty_list", &Sample::empty_list),
        Field("default_medal_upgrade_material_count", &Sample::default_medal_upgrade_material_count),
        Field("ratio", &Sample::ratio),
        Field("weight", &Sample::weight),
        Field("flag", &Sample::flag),
        Field("blob", &Sample::blob),
        Field("empty_time", &Sample::empty_time),
        Field("counts", &Sample::counts)};
  }
};

TEST(OracleTest, EveryFieldForm) {
  Sample sample;
  sample.version = "1.0";
  sample.empty_text = "";
  sample.empty_list.emplace();
  EXPECT_EQ(Oracle(wire_test::EncodeWith(sample)),
            "{\"version\":\"1.0\",\"empty_text\":\"\",\"absent_list\":nil,\"empty_list\":[],"
            "\"default_medal_upgrade_material_count\":5,\"ratio\":f32:0.25,\"weight\":f64:-1.5,\"flag\":true,"
            "\"blob\":bin:3,\"empty_time\":ts:-62135596800000000,\"counts\":{7:-300}}");
}

// No message carries the unit tables; the registry still writes their rows and
// envelopes, every key in order, as an independent reader reads them.
TEST(OracleTest, UnitRowsAndEnvelopes) {
  oracle::ExpectEntries<unit_spec>(29);
  oracle::ExpectEntries<unit_grade_spec>(11);
  oracle::ExpectEntries<unit_level_spec>(10);
  oracle::ExpectEntries<UnitTableInfo>(3);
  oracle::ExpectEntries<UnitLevelTableInfo>(3);
  oracle::ExpectEntries<UnitGradeTableInfo>(3);

  unit_spec unit;
  unit.unit_id = 65000;
  unit.res_det_name = "tank";
  unit.nation = -3;
  unit.unit_stat_crit_dmg = -70000;
  unit.unit_passive_skill_id = std::vector<std::uint16_t>{1, 300};
  EXPECT_EQ(Oracle(Encode<unit_spec>(unit)),
            "{\"unit_id\":65000,\"stringid_unit_name\":nil,\"stringid_unit_desc\":nil,\"res_det_name\":\"tank\","
            "\"res_rep_name\":nil,\"nation\":-3,\"product_date\":0,\"tier\":0,\"population\":0,\"attack_type\":0,"
            "\"unit_stats_hp\":0,\"unit_stats_armor_ke\":0,\"unit_stats_armor_ce\":0,\"unit_stats_avoid\":0,"
            "\"unit_stats_velocity\":0,\"unit_stats_range\":0,\"unit_stats_power\":0,\"unit_stats_accuracy_air\":0,"
            "\"unit_stats_accuracy_land\":0,\"unit_stat_crit_dmg\":-70000,\"unit_stat_crit_chance\":0,"
            "\"unit_stat_crit_resist\":0,\"unit_stat_armor_penetration\":0,\"unit_destroy_reward_type_id\":0,"
            "\"unit_destroy_reward_amount_id\":0,\"unit_move_area\":0,\"unit_attack_distance\":0,"
            "\"unit_attack_range\":0,\"unit_passive_skill_id\":[1,300]}");

  UnitGradeTableInfo grades;
  unit_grade_spec grade;
  grade.grade = 2;
  grade.grade_up_cost_1_type = eCostType::Gold;
  grade.grade_up_cost_2_type = static_cast<eCostType>(9);
  grade.grade_up_cost_3_amount = 500;
  grades.rows = std::vector{grade};
  grades.table_version = 4;
  grades.group = eStaticTableGroup::Server;
  EXPECT_EQ(Oracle(Encode<UnitGradeTableInfo>(grades)),
            "{\"rows\":[{\"grade\":2,\"enhance_rate\":0,\"grade_up_cost_1_type\":3,\"grade_up_cost_1_id\":0,"
            "\"grade_up_cost_1_amount\":0,\"grade_up_cost_2_type\":9,\"grade_up_cost_2_id\":0,"
            "\"grade_up_cost_2_amount\":0,\"grade_up_cost_3_type\":0,\"grade_up_cost_3_id\":0,"
            "\"grade_up_cost_3_amount\":500}],\"table_version\":4,\"group\":2}");

  unit_level_spec level;
  level.tier = 3;
  level.level_start = 11;
  level.level_end = 10;  // nothing orders the range
  level.level_up_cost_2_type = eCostType::Fruit;
  level.level_up_cost_2_amount = -1;
  EXPECT_EQ(Oracle(Encode<unit_level_spec>(level)),
            "{\"tier\":3,\"level_start\":11,\"level_end\":10,\"enhance_rate\":0,\"level_up_cost_1_type\":0,"
            "\"level_up_cost_1_id\":0,\"level_up_cost_1_amount\":0,\"level_up_cost_2_type\":4,"
            "\"level_up_cost_2_id\":0,\"level_up_cost_2_amount\":-1}");
}

TEST(OracleTest, EveryReplyUnionMember) {
  [&]<class... U>(std::type_identity<std::tuple<U...>>) {
    (
        [&] {
          const Bytes bytes =
              Encode<ActionResultBase>(std::make_unique<typename U::Type>(NewYear2024(), eError::Net_500));
          // Own fields come first and are pinned with each message; the base
          // fields close every member's map, but for the two block-list
          // replies, which open with them.
          const std::string seen = Oracle(bytes);
          const std::string head = "[" + std::to_string(U::kKey) + ",{";
          const std::string base = "\"server_time\":ts:" + std::to_string(kNewYearMicros) + ",\"error\":-110";
          if constexpr (std::is_same_v<typename U::Type, Shared::House_UserBlockAddAck> ||
                        std::is_same_v<typename U::Type, Shared::House_UserBlockListAck>) {
            EXPECT_TRUE(seen.starts_with(head + base + ",")) << seen;
          } else {
            EXPECT_TRUE(seen.starts_with(head) && seen.ends_with(base + "}]")) << seen;
          }
        }(),
        ...);
  }(std::type_identity<MessagePack::UnionTable<ActionResultBase>::Members>{});
}

}  // namespace
