// The shared records, the records kept for the servers and the shared
// enumerations.

#include "src/net/messages/shared_records.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "src/net/codec_registry.h"
#include "src/net/messages/economy_records.h"
#include "src/net/messages/fishing_records.h"
#include "src/net/messages/server_records.h"
#include "src/net/messages/shared_enums.h"
#include "src/net/messages/social_records.h"
#include "src/net/messages/town_records.h"
#include "src/net/protocol_serializer.h"
#include "tests/net/oracle_support.h"
#include "tests/net/wire_test_support.h"

namespace {

using namespace Shared;
using engine::DateTime;
using engine::TimeSpan;
using MessagePack::GeneratedResolverGetFormatterHelper;
using wire_test::Bytes;
using wire_test::Hex;

template <class T>
Bytes Encode(const T& value) {
  auto bytes = ProtocolSerializer::Serialize<T>(value);
  EXPECT_TRUE(bytes.ok()) << T::kTypeName;
  return bytes.ok() ? bytes.value() : Bytes{};
}

using oracle::ExpectEntries;

TEST(SharedRecordsTest, EveryRecordHasItsEntryCount) {
  ExpectEntries<GoodsData>(3);
  ExpectEntries<ItemData>(2);
  ExpectEntries<AvatarData>(9);
  ExpectEntries<ActorStat>(22);
  ExpectEntries<AchievementData>(2);
  ExpectEntries<UserData>(7);
  ExpectEntries<World_PlayerData>(8);
  ExpectEntries<ContentStateData>(3);
  ExpectEntries<CostInfo>(3);
  ExpectEntries<GiftInfo>(7);
  ExpectEntries<UnitData>(5);
  ExpectEntries<UnitItemData>(5);
  ExpectEntries<AutoBattleRewardData>(5);
  ExpectEntries<Town_Position>(3);
  ExpectEntries<Town_Data>(5);
  ExpectEntries<House_ObjectData>(5);
  ExpectEntries<House_InfoData>(5);
  ExpectEntries<House_InteriorData>(4);
  ExpectEntries<House_BeanData>(7);
  ExpectEntries<Fishing_StateData>(3);
  ExpectEntries<EventStateData>(4);
  ExpectEntries<Event_RewardData>(3);
  ExpectEntries<EBike_StateData>(4);
  ExpectEntries<SyntheticFish_Data>(12);
  ExpectEntries<MailInfo_Data>(1);
  ExpectEntries<MailList_Data>(18);
  ExpectEntries<Bless_BoxStateData>(3);
  ExpectEntries<IDCardData>(2);
  ExpectEntries<Roulette_Data>(3);
}

TEST(SharedRecordsTest, ItemDataGolden) {
  const Bytes golden = Hex("82 A2 69 64 0C A5 63 6F 75 6E 74 03");
  EXPECT_EQ(Encode(ItemData(12, 3)), golden);
  EXPECT_EQ(oracle::Describe(golden), R"({"id":12,"count":3})");
  const auto back = ProtocolSerializer::Deserialize<ItemData>(golden);
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back.value().id, 12u);
  EXPECT_EQ(back.value().count, 3);
}

TEST(SharedRecordsTest, ActorStatTakesThe16BitHeaderAndKeepsItsPointListsApart) {
  const Bytes fresh = Encode(ActorStat{});
  EXPECT_EQ(Bytes(fresh.begin(), fresh.begin() + 3), Hex("DE 00 16"));
  // exp 0, then curr_energy as float 64.
  EXPECT_EQ(wire_test::ToHex(Bytes(fresh.begin() + 3, fresh.begin() + 25)),
            "A3 65 78 70 00 AB 63 75 72 72 5F 65 6E 65 72 67 79 CB 00 00 00 00");

  // A new record has the lists empty; a decoded one without their keys has none.
  const auto decoded = ProtocolSerializer::Deserialize<ActorStat>(Hex("81 A3 65 78 70 05"));
  ASSERT_TRUE(decoded.ok());
  EXPECT_EQ(decoded.value().exp, 5);
  EXPECT_FALSE(decoded.value().move_pos_x_list);
  EXPECT_FALSE(decoded.value().move_pos_z_list);
  EXPECT_TRUE(ActorStat{}.move_pos_x_list && ActorStat{}.move_pos_x_list->empty());

  ActorStat stat;
  stat.curr_energy = 87.5;
  stat.consume_energy = -2;
  stat.room_type = eRoomtype::Hotel;
  stat.level = 300;
  stat.nick = "nick";
  stat.move_pos_y_list = std::vector<float>{0.5f, -1.0f};
  const Bytes bytes = Encode(stat);
  EXPECT_EQ(oracle::Describe(bytes),
            R"({"exp":0,"curr_energy":f64:87.5,"curr_speed":f64:0,"curr_fishing":f64:0,"max_energy":f64:0,)"
            R"("base_speed":f64:0,"consume_energy":-2,"recover_energy":0,"recover_energy_home":0,"room_type":4,)"
            R"("invincible":false,"last_sync_date":ts:-62135596800000000,"last_pos_x":f32:0,"last_pos_y":f32:0,)"
            R"("last_pos_z":f32:0,"level":300,"nick":"nick","province_ticket":false,"move_pos_x_list":[],)"
            R"("move_pos_y_list":[f32:0.5,f32:-1],"move_pos_z_list":[],"move_progress":0})");
  const auto back = ProtocolSerializer::Deserialize<ActorStat>(bytes);
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(Encode(back.value()), bytes);
  EXPECT_EQ(back.value().level, 300);
  EXPECT_EQ(back.value().move_pos_y_list, stat.move_pos_y_list);
}

TEST(SharedRecordsTest, GiftInfoDurationIsNilWhenAbsent) {
  const GiftInfo single(eGiftType::Item, 12, 4, 99, std::nullopt, 2);
  EXPECT_EQ(single.count_min, 4);
  EXPECT_EQ(single.count_max, 4);
  const Bytes bytes = Encode(single);
  // ... "expired_sec" C0 closes the map.
  const Bytes tail = Hex("AB 65 78 70 69 72 65 64 5F 73 65 63 C0");
  EXPECT_TRUE(std::equal(tail.begin(), tail.end(), bytes.end() - static_cast<std::ptrdiff_t>(tail.size())));
  const auto back = ProtocolSerializer::Deserialize<GiftInfo>(bytes);
  ASSERT_TRUE(back.ok());
  EXPECT_FALSE(back.value().expired_sec);
  EXPECT_EQ(back.value().count_max, 4);

  // A duration travels as its count of 100-nanosecond ticks.
  const GiftInfo timed(eGiftType::Goods, 4000, 1, 2, 0, TimeSpan::FromSeconds(1), 0);
  const Bytes timed_bytes = Encode(timed);
  const Bytes ticks = Hex("AB 65 78 70 69 72 65 64 5F 73 65 63 CE 00 98 96 80");
  EXPECT_TRUE(std::equal(ticks.begin(), ticks.end(), timed_bytes.end() - static_cast<std::ptrdiff_t>(ticks.size())));
}

// Numbers that name no member travel unchanged, inside records too.
TEST(SharedEnumsTest, UnnamedValuesAreCarriedUnchanged) {
  ActorStat stat;
  stat.room_type = static_cast<eRoomtype>(250);
  const auto back = ProtocolSerializer::Deserialize<ActorStat>(Encode(stat));
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(static_cast<int>(back.value().room_type), 250);

  EXPECT_EQ(wire_test::EncodeWith(static_cast<eRoomtype>(250)), Hex("CC FA"));
  EXPECT_EQ(wire_test::EncodeWith(static_cast<eQuestCategory>(0)), Hex("00"));
  EXPECT_EQ(wire_test::EncodeWith(static_cast<eMailType>(-7)), Hex("F9"));
  EXPECT_EQ(wire_test::EncodeWith(eLoginState::Portal_Join_First_Login), Hex("CC C8"));
  EXPECT_EQ(wire_test::EncodeWith(eRoomtype::Field), Hex("03"));
  const auto mail = wire_test::DecodeWith<eMailType>(Hex("CD 01 00"));
  ASSERT_TRUE(mail.ok);
  EXPECT_EQ(static_cast<int>(mail.value), 256);
  // Wider than 32 bits is not an enumeration value.
  EXPECT_FALSE(wire_test::DecodeWith<eMailType>(Hex("CF 00 00 00 01 00 00 00 00")).ok);
}

TEST(SharedEnumsTest, EveryEnumerationHasItsCodecInTheRegistry) {
  std::vector<std::string> names;
  [&]<class... E>(std::type_identity<std::tuple<E...>>) {
    (
        [&] {
          const auto number = GeneratedResolverGetFormatterHelper::Number(typeid(E));
          ASSERT_TRUE(number) << MessagePack::kEnumName<E>;
          const auto& entry = GeneratedResolverGetFormatterHelper::Entries()[*number];
          EXPECT_EQ(entry.kind, MessagePack::WireKind::kEnumeration);
          EXPECT_EQ(entry.name, MessagePack::kEnumName<E>);
          names.push_back(entry.name);
        }(),
        ...);
  }(std::type_identity<SharedEnums>{});
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 33u);
}

}  // namespace
