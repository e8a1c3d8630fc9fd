#include "src/net/codec_registry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "src/net/game_heartbeat_req.h"
#include "src/net/protocol_serializer.h"

namespace {

using namespace Shared;
using MessagePack::CodecLookup;
using MessagePack::GeneratedResolverGetFormatterHelper;
using MessagePack::WireKind;

using ReplyList = std::vector<std::unique_ptr<ActionResultBase>>;

const GeneratedResolverGetFormatterHelper::Entry* EntryOf(std::type_index type) {
  const auto number = GeneratedResolverGetFormatterHelper::Number(type);
  return number ? &GeneratedResolverGetFormatterHelper::Entries()[*number] : nullptr;
}

TEST(CodecRegistryTest, TableHoldsEveryWireTypeOnce) {
  const auto entries = GeneratedResolverGetFormatterHelper::Entries();
  std::set<std::string> names;
  std::set<std::type_index> types;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_TRUE(names.insert(entries[i].name).second) << entries[i].name;
    EXPECT_TRUE(types.insert(entries[i].type).second) << entries[i].name;
    EXPECT_EQ(GeneratedResolverGetFormatterHelper::Number(entries[i].type), i);
    if (i > 0) {
      EXPECT_LE(entries[i - 1].kind, entries[i].kind) << entries[i].name;  // grouped by kind
    }
  }
  // The 137 union members, the 5 replies without a key, HttpActionResult,
  // Game_HeartbeatReq, the 21 session requests, the 22 records they embed, the
  // 7 reward results with the 5 records of their family, the 6 records kept
  // for the servers, the town lot and the recommended parcel, the 6
  // portal-shop, NFT, NFT item-trade and identity-card requests, the 13 quest and event-reward requests with
  // the 9 quest records (the reset times among them, which none embeds), the 9 world requests, the 7
  // town parcel requests (the hub's announcement among them), the favourites
  // request, the world chat request, the 20 house requests with the 8 house
  // records their messages embed (the sent heart among them, which none
  // embeds), the 16 friend and chat requests with the 3 friend records they
  // embed, the 12 fishing, fishing-event, synthesis, ranking and shop-trade requests with
  // the fish book, contest attendance and ranking score records, the 7 mail
  // and blessing requests, the 5 e-bike requests with the day's e-bike score, the 4 bag, random-box,
  // roulette and Rocks requests with the 4 trade, bag and prize records, and
  // the static tables: 52 envelopes with their rows and the 5 rows that no
  // envelope carries.
  EXPECT_EQ(std::count_if(entries.begin(), entries.end(), [](const auto& e) { return e.kind == WireKind::kObject; }),
            137 + 5 + 2 + 21 + 22 + 7 + 5 + 6 + 2 + 6 + 13 + 9 + 9 + 7 + 1 + 1 + 20 + 8 + 16 + 3 + 12 + 3 + 7 + 5 + 1 +
                4 + 4 + 52 * 2 + 5);
  // The reply, notification and two request unions, the hub request union, the
  // reward-result union and the table-info union.
  EXPECT_EQ(std::count_if(entries.begin(), entries.end(), [](const auto& e) { return e.kind == WireKind::kUnion; }), 7);
}

TEST(CodecRegistryTest, FindsCollectionsEnumerationsUnionsAndRecords) {
  const auto* list = EntryOf(typeid(ReplyList));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->name, "List<ActionResultBase>");
  EXPECT_EQ(list->kind, WireKind::kCollection);
  ASSERT_NE(EntryOf(typeid(eError)), nullptr);
  EXPECT_EQ(EntryOf(typeid(eError))->kind, WireKind::kEnumeration);
  EXPECT_EQ(EntryOf(typeid(ActionResultBase))->kind, WireKind::kUnion);
  EXPECT_EQ(EntryOf(typeid(SignalrReliableRequestBase))->kind, WireKind::kUnion);
  EXPECT_EQ(EntryOf(typeid(HttpActionResult))->name, "HttpActionResult");
  EXPECT_EQ(EntryOf(typeid(Game_HeartbeatReq))->kind, WireKind::kObject);
  // Never a field, so never in the table.
  EXPECT_EQ(EntryOf(typeid(eProtocolType)), nullptr);
  EXPECT_EQ(EntryOf(typeid(std::int32_t)), nullptr);
}

TEST(CodecRegistryTest, ProgramTableComesBeforeTheBuiltIns) {
  auto& lookup = CodecLookup::Default();
  const auto* list = lookup.GetFormatter<ReplyList>();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list, GeneratedResolverGetFormatterHelper::GetFormatter(typeid(ReplyList)));
  EXPECT_EQ(lookup.GetFormatter<ReplyList>(), list);  // the same object every time
  EXPECT_NE(lookup.GetFormatter<std::int32_t>(), nullptr);
  EXPECT_EQ(lookup.GetFormatter<std::int32_t>(), MessagePack::BuiltinResolver::Instance().Find(typeid(std::int32_t)));
  EXPECT_EQ(lookup.GetFormatter<eProtocolType>(), nullptr);
}

TEST(CodecRegistryTest, ChainIsFixedByTheFirstLookup) {
  // Not installed: only the built-ins answer, and program types have no codec.
  CodecLookup before({&MessagePack::BuiltinResolver::Instance()});
  EXPECT_EQ(before.GetFormatter<ErrorAck>(), nullptr);
  EXPECT_FALSE(before.SetChain({&MessagePack::GeneratedResolver::Instance()}));
  EXPECT_EQ(before.GetFormatter<ErrorAck>(), nullptr);  // the chain in force stays

  CodecLookup fresh({&MessagePack::BuiltinResolver::Instance()});
  EXPECT_TRUE(fresh.SetChain({&MessagePack::GeneratedResolver::Instance(), &MessagePack::BuiltinResolver::Instance()}));
  EXPECT_TRUE(fresh.SetChain({&MessagePack::GeneratedResolver::Instance(), &MessagePack::BuiltinResolver::Instance()}));
  EXPECT_NE(fresh.GetFormatter<ErrorAck>(), nullptr);

  // The default lookup has been used by now: installing again is refused.
  ASSERT_TRUE(ProtocolSerializer::Serialize<ErrorAck>(ErrorAck{}).ok());
  EXPECT_FALSE(MessagePack::MessagePackInitializer::Init());
  EXPECT_TRUE(ProtocolSerializer::Serialize<ErrorAck>(ErrorAck{}).ok());
}

TEST(CodecRegistryTest, TypeWithoutCodecFailsItsEncode) {
  const auto encoded = ProtocolSerializer::Serialize<eProtocolType>(eProtocolType::ErrorAck);
  ASSERT_FALSE(encoded.ok());
  EXPECT_NE(encoded.error().message.find("has no codec"), std::string::npos);
}

}  // namespace
