/*
 * Maps a C++ type to the formatter that serializes it. A table of generated formatters is built
 * once, on first use, by visiting root types, and the resolver over it sits beside a second
 * resolver for primitives, strings, byte strings and time types. CodecLookup asks the resolvers in
 * its chain in order and remembers each answer in a slot per type. The chain can be replaced only
 * until the first lookup that has to search it, so MessagePackInitializer::Init must run before
 * any serialization that needs the generated formatters.
 */
#include "src/net/codec_registry.h"

#include <atomic>
#include <unordered_map>
#include <utility>

#include "src/net/codec_table_builder.h"
#include "src/net/game_heartbeat_req.h"
#include "src/net/http_action_result.h"
#include "src/net/messages/economy_messages.h"
#include "src/net/messages/bad_words_spec.h"
#include "src/net/messages/bless_box_spec.h"
#include "src/net/messages/config_unregister_spec.h"
#include "src/net/messages/event_gift_spec.h"
#include "src/net/messages/event_reward_spec.h"
#include "src/net/messages/fishing_level_spec.h"
#include "src/net/messages/fishing_messages.h"
#include "src/net/messages/fishing_play_spec.h"
#include "src/net/messages/fishing_result_spec.h"
#include "src/net/messages/game_table_info_union.h"
#include "src/net/messages/player_init_spec.h"
#include "src/net/messages/gift_result.h"
#include "src/net/messages/house_messages.h"
#include "src/net/messages/quest_messages.h"
#include "src/net/messages/server_records.h"
#include "src/net/messages/session_messages.h"
#include "src/net/messages/shared_enums.h"
#include "src/net/messages/social_messages.h"
#include "src/net/messages/town_records.h"
#include "src/net/messages/unit_grade_spec.h"
#include "src/net/messages/unit_level_spec.h"
#include "src/net/messages/unit_spec.h"
#include "src/net/messages/world_requests.h"
#include "src/net/reply_union.h"
#include "src/net/request_unions.h"
#include "src/net/wire_name.h"

namespace MessagePack {

namespace {

using Entry = GeneratedResolverGetFormatterHelper::Entry;

// An entry's number is its index in entries, and numbers is the reverse index from type to that
// position. The two must stay in step, so neither changes once the table is built.
struct Table {
  std::vector<Entry> entries;
  std::unordered_map<std::type_index, std::size_t> numbers;
};

// The function-local static makes the first caller build the table while concurrent callers wait.
// Nothing run by the builder may call back into this function, because re-entering the
// initialization of a static is undefined behaviour.
const Table& TheTable() {
  static const Table table = [] {
    TableBuilder builder;
    // The roots: every union base, and each type with a MessagePack form that
    // no union or record reaches.
    builder.Visit<Shared::ActionResultBase>();
    builder.Visit<Shared::ActionNoti>();
    builder.Visit<Shared::ReliableRequestBase>();
    builder.Visit<Shared::SignalrRequestBase>();
    builder.Visit<Shared::SignalrReliableRequestBase>();
    builder.Visit<Shared::HttpActionResult>();
    builder.Visit<Shared::Game_HeartbeatReq>();
    builder.Visit<Shared::LogoutAck>();
    builder.Visit<Shared::House_All_InfoAck>();
    builder.Visit<Shared::House_Gift_HeartData>();
    builder.Visit<Shared::Item_EnterListNoti>();
    builder.Visit<Shared::Item_Trade_NftAck>();
    builder.Visit<Shared::Player_GetInfoAck>();
    builder.Visit<Shared::GiftResultBase>();
    builder.Visit<Shared::GiftResults>();
    VisitRequests(builder);
    builder.Visit<Shared::UserData>();
    builder.Visit<Shared::World_PlayerData>();
    builder.Visit<Shared::ContentStateData>();
    builder.Visit<Shared::CostInfo>();
    builder.Visit<Shared::GiftInfo>();
    builder.Visit<Shared::AutoBattleRewardData>();
    builder.Visit<Shared::Town_Data>();
    builder.Visit<Shared::QuestInit_Data>();
    builder.Visit<Shared::FishBookData>();
    builder.Visit<Shared::FishingContestAttendanceData>();
    // The static tables that travel in no message, and the table-info union.
    builder.Visit<Shared::GameTableInfoBase>();
    builder.Visit<Shared::FishingLevelTableInfo>();
    builder.Visit<Shared::FishingPlayTableInfo>();
    builder.Visit<Shared::FishingResultTableInfo>();
    builder.Visit<Shared::Event_GiftTableInfo>();
    builder.Visit<Shared::UnitTableInfo>();
    builder.Visit<Shared::UnitLevelTableInfo>();
    builder.Visit<Shared::UnitGradeTableInfo>();
    builder.Visit<Shared::event_reward_spec>();
    builder.Visit<Shared::config_unregister_spec>();
    builder.Visit<Shared::player_init_spec>();
    builder.Visit<Shared::bad_words_spec>();
    builder.Visit<Shared::bless_box_spec>();
    // SharedEnums is a tuple type used purely as a list. Wrapping it in type_identity lets the
    // lambda deduce the element types without constructing a tuple, and the comma fold visits them
    // from left to right.
    [&]<class... E>(std::type_identity<std::tuple<E...>>) {
      (builder.Visit<E>(), ...);
    }(std::type_identity<Shared::SharedEnums>{});
    Table t{std::move(builder).Take(), {}};
    t.numbers.reserve(t.entries.size());
    // Numbers follow the order of the finished entries: the first gets 0, the fourth gets 3. If a
    // type occurred twice, emplace would keep the lower number.
    for (std::size_t i = 0; i < t.entries.size(); ++i) t.numbers.emplace(t.entries[i].type, i);
    return t;
  }();
  return table;
}

// Maps each listed type to the address of its static formatter instance, so the map owns nothing.
template <class... T>
std::unordered_map<std::type_index, const FormatterBase*> Builtins() {
  return {{typeid(T), &StaticFormatter<T>::Instance()}...};
}

}  // namespace

// The span views the static table, so callers may keep it without copying the entries.
std::span<const Entry> GeneratedResolverGetFormatterHelper::Entries() { return TheTable().entries; }

std::optional<std::size_t> GeneratedResolverGetFormatterHelper::Number(std::type_index type) {
  const auto& numbers = TheTable().numbers;
  const auto it = numbers.find(type);
  if (it == numbers.end()) return std::nullopt;
  return it->second;
}

// The test is on the optional, not on the value in it, so number 0 is a valid hit. An unregistered
// type gives null, which lets a lookup chain move on to its next source.
const FormatterBase* GeneratedResolverGetFormatterHelper::GetFormatter(std::type_index type) {
  const auto number = Number(type);
  return number ? TheTable().entries[*number].formatter : nullptr;
}

const GeneratedResolver& GeneratedResolver::Instance() {
  static const GeneratedResolver instance;
  return instance;
}

const FormatterBase* GeneratedResolver::Find(std::type_index type) const {
  return GeneratedResolverGetFormatterHelper::GetFormatter(type);
}

const BuiltinResolver& BuiltinResolver::Instance() {
  static const BuiltinResolver instance;
  return instance;
}

const FormatterBase* BuiltinResolver::Find(std::type_index type) const {
  static const auto builtins =
      Builtins<bool, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t, std::int64_t,
               std::uint64_t, float, double, std::string, std::optional<std::string>, ByteString,
               std::optional<ByteString>, engine::DateTime, std::optional<engine::DateTime>, engine::TimeSpan,
               std::optional<engine::TimeSpan>>();
  const auto it = builtins.find(type);
  return it == builtins.end() ? nullptr : it->second;
}

// Returns the value before the increment, so the slots run 0, 1, 2 and so on. The atomic counter
// keeps two threads from receiving the same slot, and the dense numbering suits a vector index.
std::size_t detail::NextTypeSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

// Starts with the builtin formatters alone; generated types resolve only after Init has installed
// the longer chain.
CodecLookup& CodecLookup::Default() {
  static CodecLookup lookup({&BuiltinResolver::Instance()});
  return lookup;
}

// Refuses once a search has been made, since answers already cached from the old chain, misses
// included, would not be looked up again.
bool CodecLookup::SetChain(std::vector<const CodecSource*> chain) {
  if (used_) return false;
  chain_ = std::move(chain);
  return true;
}

// The slot must belong to this type alone: once it is filled, the type argument is no longer
// consulted.
const FormatterBase* CodecLookup::Cached(std::size_t slot, std::type_index type) const {
  // Slots are handed out across all types, so one may lie well past the end: slot 5 with a cache
  // of size 2 grows it to 6, leaving the new elements empty.
  if (slot >= cache_.size()) cache_.resize(slot + 1);
  auto& cached = cache_[slot];
  if (!cached) {
    used_ = true;
    // Stores a null answer before searching. An empty element means "not searched yet" and a
    // stored null means "no source has it", so a miss is also searched only once and the
    // dereference at the end is valid.
    cached = nullptr;
    for (const CodecSource* source : chain_) {
      if (const FormatterBase* found = source->Find(type)) {
        cached = found;
        break;
      }
    }
  }
  return *cached;
}

// The generated resolver comes first, so it wins for a type both sources know. Returns false,
// leaving the chain as it was, if the default lookup has already searched.
bool MessagePackInitializer::Init() {
  return CodecLookup::Default().SetChain({&GeneratedResolver::Instance(), &BuiltinResolver::Instance()});
}

}  // namespace MessagePack
