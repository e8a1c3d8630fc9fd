// The bag, trade, random-box, roulette and Rocks messages and records: keys
// in wire order, read by msgpack-cxx, an independent reader, and the values
// that must come back whole.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <msgpack.hpp>
#include <string>
#include <vector>

#include "src/data/item_regen_table_base.h"
#include "src/data/map_item_ratio_table_base.h"
#include "src/net/messages/economy_messages.h"
#include "src/net/messages/economy_records.h"
#include "src/net/protocol_serializer.h"
#include "tests/net/oracle_support.h"
#include "tests/net/serializer_test_support.h"
#include "tests/net/wire_test_support.h"

namespace {

using namespace Shared;
using wire_test::Bytes;
using wire_test::Encode;
using wire_test::Decode;
using wire_test::Cat;
using wire_test::Keys;

// Base class keys follow a message's own keys on the wire: RandomBox_OpenReq gives used_id,
// used_count, seq, server_now.
const Keys kRequest{"seq", "server_now"};
const Keys kReply{"server_time", "error"};

TEST(EconomyMessagesTest, KeysInWireOrder) {
  struct Case {
    const char* name;
    Bytes bytes;
    Keys keys;
  };
  // Rows made with Encode are messages and end in the two base keys; rows made with EncodeWith are
  // bare records and list only their own keys.
  const Case cases[] = {
      // The upgrade request names no level: its two base fields are all of it.
      {"Inventory_LevelReq", Encode<Inventory_LevelReq>({}), kRequest},
      {"Inventory_LevelAck", Encode<Inventory_LevelAck>({}), Cat({{"next_level", "size"}, kReply})},
      {"Inventory_InfoData", wire_test::EncodeWith(Inventory_InfoData(3, 150)), {"level", "size"}},
      {"ItemTrade", wire_test::EncodeWith(ItemTrade{}), {"item_id", "count", "type"}},
      {"RandomBox_OpenReq", Encode<RandomBox_OpenReq>(RandomBox_OpenReq(10030, 2)),
       Cat({{"used_id", "used_count"}, kRequest})},
      {"RandomBox_OpenAck", Encode<RandomBox_OpenAck>({}), Cat({{"results", "ui_results"}, kReply})},
      {"Roulette_UseReq", Encode<Roulette_UseReq>(Roulette_UseReq(1)), Cat({{"roulette_id"}, kRequest})},
      {"Roulette_UseAck", Encode<Roulette_UseAck>({}), Cat({{"results", "ui_results", "roulette_id", "count"}, kReply})},
      {"RocksBuy_NotiReq", Encode<RocksBuy_NotiReq>(RocksBuy_NotiReq(500)), Cat({{"rocks"}, kRequest})},
      {"RocksBuy_Noti", Encode<RocksBuy_Noti>(RocksBuy_Noti(500)), Cat({{"rocks"}, kReply})},
      {"RandomBox_Result", wire_test::EncodeWith(RandomBox_Result{}), {"id", "count"}},
      {"Roulette_Result", wire_test::EncodeWith(Roulette_Result{}), {"id", "count"}},
      {"item_regen_spec", wire_test::EncodeWith(item_regen_spec{}),
       {"index", "area_no", "section_no", "x", "y", "z", "width", "height"}},
      {"map_item_ratio_spec", wire_test::EncodeWith(map_item_ratio_spec{}),
       {"area_no", "section_no", "regen_time", "quantity", "item_type", "item_id", "item_quantity"}},
  };
  for (const Case& c : cases) {
    // Names the row in a failure, since every row fails at the same line.
    SCOPED_TRACE(c.name);
    // Reading the keys with a separate decoder catches a wrong name or order that the project's
    // own encoder and decoder would share, and that a round trip would therefore hide.
    EXPECT_EQ(oracle::Keys(c.bytes), c.keys);
  }
}

TEST(EconomyMessagesTest, ValuesComeBackWhole) {
  // The bag's size is 32 bits in the reply, past what the level rows hold.
  const auto level = Decode<Inventory_LevelAck>(Encode<Inventory_LevelAck>(Inventory_LevelAck(4, 70000)));
  EXPECT_EQ(level.next_level, 4);
  // Cut to 16 bits, 70000 would come back as 70000 - 65536 = 4464.
  EXPECT_EQ(level.size, 70000u);

  ItemTrade trade;
  trade.item_id = 20001;
  // The low 32 bits of 2^40 are all zero, so a count cut to 32 bits would come back as 0 and fail
  // the comparison below.
  trade.count = std::int64_t{1} << 40;
  trade.type = eGiftType::Item;
  const auto back = wire_test::DecodeWith<ItemTrade>(wire_test::EncodeWith(trade)).value;
  EXPECT_EQ(back.count, std::int64_t{1} << 40);
  EXPECT_EQ(back.type, eGiftType::Item);

  Roulette_UseAck spun;
  // The inner list lives inside the object that emplace() creates, so this has to come before the
  // push_back.
  spun.results.emplace();
  spun.results->results->push_back(std::make_unique<GoodsResult>(GoodsData(4000, 67, engine::DateTime()), -10));
  spun.ui_results = std::vector{Roulette_Result{4001, 30}};
  spun.roulette_id = 1;
  spun.count = 3;
  const auto decoded = Decode<Roulette_UseAck>(Encode<Roulette_UseAck>(spun));
  // These are ASSERTs because the lines after them dereference the optional and take the front of
  // the list; going on without them would be undefined behaviour.
  ASSERT_TRUE(decoded.results && decoded.results->results);
  ASSERT_EQ(decoded.results->results->size(), 1u);
  // The list holds its entries through a base pointer. The cast succeeds only if decoding rebuilt
  // the concrete GoodsResult, not merely some result with the same fields.
  const auto* goods = dynamic_cast<const GoodsResult*>(decoded.results->results->front().get());
  ASSERT_NE(goods, nullptr);
  EXPECT_EQ(goods->add_count, -10);
  ASSERT_TRUE(decoded.ui_results);
  EXPECT_EQ(decoded.ui_results->front().count, 30u);
  EXPECT_EQ(decoded.count, 3u);
  // A negative amount checks that the sign survives the signed field.
  EXPECT_EQ(Decode<RocksBuy_Noti>(Encode<RocksBuy_Noti>(RocksBuy_Noti(-7))).rocks, -7);
}

// A spin reply with only its roulette and count: no results and no prizes.
TEST(EconomyMessagesTest, ASpinReplyWithoutResultsHasNone) {
  // The map is packed by hand because the test needs keys left out, including the base server_time
  // and error.
  msgpack::sbuffer buffer;
  msgpack::packer<msgpack::sbuffer> packer(buffer);
  // The packer does not check this count against what follows, so it must equal the number of key
  // and value pairs packed below.
  packer.pack_map(2);
  packer.pack(std::string("roulette_id"));
  packer.pack(7u);
  packer.pack(std::string("count"));
  packer.pack(2u);
  const auto* data = reinterpret_cast<const std::uint8_t*>(buffer.data());
  // Bytes copies the range, so the decoder does not depend on the msgpack buffer.
  const auto ack = Decode<Roulette_UseAck>(Bytes(data, data + buffer.size()));
  EXPECT_FALSE(ack.results);
  EXPECT_FALSE(ack.ui_results);
  EXPECT_EQ(ack.roulette_id, 7u);
  EXPECT_EQ(ack.count, 2u);
}

// The item reappearance tables keep their rows by key; the ratio table's key
// is the section alone, so two areas' section 3 cannot share one table.
TEST(EconomyTablesTest, TheReappearanceTablesAreKeyedAndRefuseARepeat) {
  // Spec is deduced from the rows, but Base appears in no parameter, so callers must name it
  // through operator().
  const auto make = []<class Base, class Spec>(std::vector<Spec> rows) {
    return Base(std::make_shared<const std::vector<Spec>>(std::move(rows)), 0, eStaticTableGroup::Server, nullptr);
  };
  item_regen_spec place;
  // A negative key, looked up below beside its positive twin, shows that the sign is part of the
  // key: -4 finds the row and 4 gives a null pointer.
  place.index = -4;
  place.x = 1.5f;
  const auto regen = make.operator()<ItemRegenTableBase>(std::vector{place});
  ASSERT_NE(regen.TryGet(-4), nullptr);
  EXPECT_EQ(regen.TryGet(-4)->x, 1.5f);
  EXPECT_EQ(regen.TryGet(4), nullptr);
  EXPECT_FALSE(regen._run_time_patchable);

  map_item_ratio_spec first;
  first.area_no = 1;
  first.section_no = 3;
  first.item_id = std::vector<std::uint32_t>{10000};
  // Copying the first row and changing only area_no leaves section_no at 3 in both, so the key is
  // the sole cause of the clash.
  map_item_ratio_spec other = first;
  other.area_no = 2;
  const auto ratios = make.operator()<MapItemRatioTableBase>(std::vector{first});
  EXPECT_EQ(ratios.TryGet(3)->area_no, 1);
  // The repeat is refused while the table is being built, with an exception, rather than by
  // keeping the first or the last row. The single-row table above shows that the same row is
  // accepted on its own.
  EXPECT_THROW(make.operator()<MapItemRatioTableBase>(std::vector{first, other}), std::invalid_argument);
}

}  // namespace
