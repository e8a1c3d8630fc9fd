#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engine/date_time.h"
#include "platform/msgpack/reader.h"
#include "platform/msgpack/writer.h"
#include "src/net/field.h"

// The MessagePack codecs of every wire type. Each `Formatter<T>` has
//   static void Serialize(pack::Writer&, const T&);
//   static bool Deserialize(pack::Reader&, T&);   // false: the reader holds the error
// The field type decides the form: optional<T> is T or nil, vector and set an
// array, map a map, a record (a type with Fields()) a map with text keys, an
// enumeration a signed 32-bit integer, unique_ptr<B> of a union base B the
// two-element union array, vector<std::byte> a byte string.
namespace MessagePack {

template <class T>
struct Formatter;

template <class T>
concept WireRecord = std::is_class_v<T> && requires {
  T::Fields();
};

template <class E>
concept WireEnum = std::is_enum_v<E> && !kEnumName<E>.empty();

template <std::int32_t Key, class T>
struct UnionMember {
  static constexpr std::int32_t kKey = Key;
  using Type = T;
};

// A union base declares its members:
//   template <> struct UnionTable<ActionResultBase> {
//     static constexpr std::string_view kName = "ActionResultBase";
//     using Members = std::tuple<UnionMember<0, LoginAck>, ...>;
//   };
template <class B>
struct UnionTable;

template <class B>
concept UnionBase = requires {
  UnionTable<B>::kName;
};

// What a value of T is held in: a union base by owning pointer, the rest as is.
template <class T>
using WireValue = std::conditional_t<UnionBase<T>, std::unique_ptr<T>, T>;

// Date-times travel as UTC instants; unspecified ones count as local.
inline pack::Timestamp ToTimestamp(engine::DateTime value) {
  constexpr std::int64_t kTicksPerSecond = engine::TimeSpan::kTicksPerSecond;
  const engine::DateTime utc = value.Kind() == engine::DateTimeKind::Utc ? value : value.ToUniversalTime();
  const std::int64_t ticks = utc.Ticks() - engine::DateTime::kUnixEpochTicks;
  std::int64_t seconds = ticks / kTicksPerSecond;
  std::int64_t rest = ticks % kTicksPerSecond;
  if (rest < 0) {  // floor, so the nanoseconds are never negative
    --seconds;
    rest += kTicksPerSecond;
  }
  return {seconds, static_cast<std::uint32_t>(rest * 100)};  // 100 ns a tick
}
// False for an instant outside 0001-01-01..9999-12-31.
inline bool FromTimestamp(pack::Timestamp value, engine::DateTime& out) {
  constexpr std::int64_t kTicksPerSecond = engine::TimeSpan::kTicksPerSecond;
  constexpr std::int64_t kEpochSeconds = engine::DateTime::kUnixEpochTicks / kTicksPerSecond;
  constexpr std::int64_t kMaxSeconds = engine::DateTime::kMaxTicks / kTicksPerSecond - kEpochSeconds;
  if (value.seconds < -kEpochSeconds || value.seconds > kMaxSeconds) return false;
  // The last second of 9999 has room for every sub-second tick, so this stays in range.
  out = engine::DateTime(engine::DateTime::kUnixEpochTicks + value.seconds * kTicksPerSecond + value.nanoseconds / 100,
                         engine::DateTimeKind::Utc);
  return true;
}
[[gnu::cold]] bool FailDateRange(pack::Reader& r);

template <>
struct Formatter<bool> {
  static void Serialize(pack::Writer& w, bool value) { w.WriteBool(value); }
  static bool Deserialize(pack::Reader& r, bool& value) { return r.ReadBool(value); }
};

template <class T>
requires std::integral<T> &&(!std::same_as<T, bool>)struct Formatter<T> {
  static void Serialize(pack::Writer& w, T value) { w.WriteInteger(value); }
  static bool Deserialize(pack::Reader& r, T& value) { return r.ReadInteger(value); }
};

template <>
struct Formatter<float> {
  static void Serialize(pack::Writer& w, float value) { w.WriteFloat32(value); }
  static bool Deserialize(pack::Reader& r, float& value) { return r.ReadFloat32(value); }
};

template <>
struct Formatter<double> {
  static void Serialize(pack::Writer& w, double value) { w.WriteFloat64(value); }
  static bool Deserialize(pack::Reader& r, double& value) { return r.ReadFloat64(value); }
};

template <>
struct Formatter<std::string> {
  static void Serialize(pack::Writer& w, const std::string& value) { w.WriteString(value); }
  static bool Deserialize(pack::Reader& r, std::string& value) {
    std::string_view text;
    if (!r.ReadString(text)) return false;
    value.assign(text);
    return true;
  }
};

template <>
struct Formatter<ByteString> {
  static void Serialize(pack::Writer& w, const ByteString& value) {
    w.WriteBinary({reinterpret_cast<const std::uint8_t*>(value.data()), value.size()});
  }
  static bool Deserialize(pack::Reader& r, ByteString& value) {
    std::span<const std::uint8_t> bytes;
    if (!r.ReadBinary(bytes)) return false;
    const auto* first = reinterpret_cast<const std::byte*>(bytes.data());
    value.assign(first, first + bytes.size());
    return true;
  }
};

template <>
struct Formatter<engine::DateTime> {
  static void Serialize(pack::Writer& w, engine::DateTime value) { w.WriteTimestamp(ToTimestamp(value)); }
  static bool Deserialize(pack::Reader& r, engine::DateTime& value) {
    pack::Timestamp timestamp;
    if (!r.ReadTimestamp(timestamp)) return false;
    return FromTimestamp(timestamp, value) || FailDateRange(r);
  }
};

// A duration as its count of 100-nanosecond ticks.
template <>
struct Formatter<engine::TimeSpan> {
  static void Serialize(pack::Writer& w, engine::TimeSpan value) { w.WriteInteger(value.Ticks()); }
  static bool Deserialize(pack::Reader& r, engine::TimeSpan& value) {
    std::int64_t ticks = 0;
    if (!r.ReadInteger(ticks)) return false;
    value = engine::TimeSpan(ticks);
    return true;
  }
};

template <WireEnum E>
struct Formatter<E> {
  static void Serialize(pack::Writer& w, E value) { w.WriteInteger(static_cast<std::int32_t>(value)); }
  static bool Deserialize(pack::Reader& r, E& value) {
    std::int32_t number = 0;
    if (!r.ReadInteger(number)) return false;
    value = static_cast<E>(number);  // numbers without a name are carried unchanged
    return true;
  }
};

template <class T>
struct Formatter<std::optional<T>> {
  static void Serialize(pack::Writer& w, const std::optional<T>& value) {
    if (value) {
      Formatter<T>::Serialize(w, *value);
    } else {
      w.WriteNil();
    }
  }
  static bool Deserialize(pack::Reader& r, std::optional<T>& value) {
    if (r.TryReadNil()) {
      value.reset();
      return true;
    }
    if (!value) value.emplace();
    return Formatter<T>::Deserialize(r, *value);
  }
};

namespace detail {

// Elements take at least one byte each, so a count read from the input never
// reserves more than the input could hold.
inline std::size_t Reservable(const pack::Reader& r, std::uint32_t count) {
  return std::min<std::size_t>(count, r.remaining());
}

template <class Container, class T>
void WriteArray(pack::Writer& w, const Container& values) {
  const pack::Writer::Batch batch(w);
  w.WriteArrayHeader(static_cast<std::uint32_t>(values.size()));
  for (const auto& v : values) Formatter<T>::Serialize(w, v);
}

}  // namespace detail

template <class T>
struct Formatter<std::vector<T>> {
  static void Serialize(pack::Writer& w, const std::vector<T>& value) {
    detail::WriteArray<std::vector<T>, T>(w, value);
  }
  static bool Deserialize(pack::Reader& r, std::vector<T>& value) {
    std::uint32_t count = 0;
    if (!r.ReadArrayHeader(count)) return false;
    value.clear();
    if constexpr (std::integral<T> && !std::same_as<T, bool>) {
      // Numbers are read in one pass straight into the vector's storage.
      value.resize(detail::Reservable(r, count));
      std::size_t read = 0;
      const bool ok = r.ReadIntegers(value.data(), value.size(), read);
      value.resize(read);
      if (!ok) return false;
    } else {
      value.reserve(detail::Reservable(r, count));
    }
    // Each element takes a byte at least, so numbers get here only to fail
    // at the end of the input.
    for (std::size_t i = value.size(); i < count; ++i) {
      // Read in place: no element is built twice.
      if (!Formatter<T>::Deserialize(r, value.emplace_back())) {
        value.pop_back();
        return false;
      }
    }
    return true;
  }
};

template <class T>
struct Formatter<std::set<T>> {
  static void Serialize(pack::Writer& w, const std::set<T>& value) { detail::WriteArray<std::set<T>, T>(w, value); }
  static bool Deserialize(pack::Reader& r, std::set<T>& value) {
    std::uint32_t count = 0;
    if (!r.ReadArrayHeader(count)) return false;
    value.clear();
    for (std::uint32_t i = 0; i < count; ++i) {
      T element{};
      if (!Formatter<T>::Deserialize(r, element)) return false;
      value.insert(std::move(element));
    }
    return true;
  }
};

template <class K, class V>
struct Formatter<std::map<K, V>> {
  static void Serialize(pack::Writer& w, const std::map<K, V>& value) {
    const pack::Writer::Batch batch(w);
    w.WriteMapHeader(static_cast<std::uint32_t>(value.size()));
    for (const auto& [k, v] : value) {
      Formatter<K>::Serialize(w, k);
      Formatter<V>::Serialize(w, v);
    }
  }
  // A key that occurs twice keeps its later value, as record keys do.
  static bool Deserialize(pack::Reader& r, std::map<K, V>& value) {
    std::uint32_t count = 0;
    if (!r.ReadMapHeader(count)) return false;
    value.clear();
    for (std::uint32_t i = 0; i < count; ++i) {
      K k{};
      if (!Formatter<K>::Deserialize(r, k)) return false;
      // Keys mostly come in ascending order: the hint at the end then places
      // each without a search, and the value is read in its node.
      const std::size_t before = value.size();
      const auto at = value.try_emplace(value.end(), std::move(k));
      if (value.size() != before) {
        if (!Formatter<V>::Deserialize(r, at->second)) {
          value.erase(at);
          return false;
        }
      } else {
        V v{};
        if (!Formatter<V>::Deserialize(r, v)) return false;
        at->second = std::move(v);
      }
    }
    return true;
  }
};

// Positions 0..Count-1 cut into Parts consecutive runs of nearly equal size.
// A record or union with many members of large types names more than one
// part (kCodecParts), and each part's codecs can then be instantiated in a
// unit of its own.
template <class T>
constexpr std::size_t CodecPartsOf() {
  if constexpr (requires { T::kCodecParts; }) {
    return T::kCodecParts;
  } else {
    return 1;
  }
}

template <std::size_t Count, std::size_t Parts>
struct PartLayout {
  static_assert(Parts >= 1);
  static constexpr std::size_t kParts = Parts;
  static constexpr std::size_t kPartSize = (Count + Parts - 1) / Parts;
  static constexpr std::size_t Begin(std::size_t part) { return std::min(part * kPartSize, Count); }
  static constexpr std::size_t End(std::size_t part) { return std::min((part + 1) * kPartSize, Count); }

  // f(std::integral_constant<std::size_t, P>{}) for the part P that holds
  // `index`; f returns bool, and so does this (false for no such part).
  template <class F>
  static bool WithPart(std::size_t index, F&& f) {
    return [&]<std::size_t... P>(std::index_sequence<P...>) {
      bool result = false;
      static_cast<void>(((index < End(P) && (result = f(std::integral_constant<std::size_t, P>{}), true)) || ...));
      return result;
    }
    (std::make_index_sequence<Parts>{});
  }
};

// The static description of a record, derived from its Fields() once.
template <WireRecord T>
struct RecordInfo {
  static constexpr auto kFields = AsFieldList(T::Fields());
  static constexpr std::size_t kCount = decltype(kFields)::kSize;
  template <std::size_t I>
  using FieldType = typename FieldAt<I, decltype(kFields)>::Type;
  using Layout = PartLayout<kCount, CodecPartsOf<T>()>;

  static constexpr std::array<std::string_view, kCount> kNames =
      kFields.Apply([](const auto&... f) { return std::array<std::string_view, kCount>{f.name...}; });

  // Field positions ordered by key bytes, for the lookup of keys that arrive
  // out of order.
  static constexpr std::array<std::size_t, kCount> kByName = [] {
    std::array<std::size_t, kCount> order{};
    for (std::size_t i = 0; i < kCount; ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [](std::size_t a, std::size_t b) { return kNames[a] < kNames[b]; });
    return order;
  }();
  static_assert(
      [] {
        for (std::size_t i = 1; i < kCount; ++i) {
          if (kNames[kByName[i - 1]] == kNames[kByName[i]]) return false;
        }
        return true;
      }(),
      "a record lists a key twice");

  // Position of the field with this key, or kCount.
  static std::size_t Find(std::string_view key) {
    const auto it = std::lower_bound(kByName.begin(), kByName.end(), key,
                                     [](std::size_t i, std::string_view k) { return kNames[i] < k; });
    return it != kByName.end() && kNames[*it] == key ? *it : kCount;
  }

  // Every key as a complete MessagePack text value, encoded when the program
  // is built and copied verbatim. Keys are short: fixstr, or str 8 from 32 bytes.
  static_assert(std::ranges::all_of(kNames, [](std::string_view name) { return name.size() <= 0xFF; }),
                "a key longer than 255 bytes");
  static constexpr auto kKeyOffsets = [] {
    std::array<std::size_t, kCount + 1> offsets{};
    for (std::size_t i = 0; i < kCount; ++i)
      offsets[i + 1] = offsets[i] + (kNames[i].size() <= 31 ? 1 : 2) + kNames[i].size();
    return offsets;
  }();
  static constexpr auto kEncodedKeys = [] {
    std::array<std::uint8_t, kKeyOffsets[kCount]> bytes{};
    std::size_t at = 0;
    for (const auto name : kNames) {
      if (name.size() <= 31) {
        bytes[at++] = static_cast<std::uint8_t>(0xA0 + name.size());
      } else {
        bytes[at++] = 0xD9;
        bytes[at++] = static_cast<std::uint8_t>(name.size());
      }
      for (const char c : name) bytes[at++] = static_cast<std::uint8_t>(c);
    }
    return bytes;
  }();
  template <std::size_t I>
  static constexpr std::span<const std::uint8_t, kKeyOffsets[I + 1] - kKeyOffsets[I]> kEncodedKey{
      kEncodedKeys.data() + kKeyOffsets[I], kKeyOffsets[I + 1] - kKeyOffsets[I]};

};

// The codecs of one part of a record's fields.
template <WireRecord T, std::size_t Part>
struct RecordPart {
  using Info = RecordInfo<T>;
  static constexpr std::size_t kBegin = Info::Layout::Begin(Part);
  static constexpr std::size_t kSize = Info::Layout::End(Part) - kBegin;

  // Writes the part's keys and values.
  static void Write(pack::Writer& w, const T& value);
  // Reads the run of fields that starts at `next`, a field of this part, and
  // follows declaration order: field `next` itself, whose key the caller has
  // consumed when `keyed` (else it must come next), then each later field of
  // the part whose key comes next. Every field is a step of straight-line
  // code, its key compared in a few loads of fixed length and its codec
  // inlined, with no lookup or dispatch per field while the keys keep their
  // order. Leaves `next` after the last field read and `left` counting the
  // map's entries still to come; false when a value fails to read.
  static bool ReadRun(std::size_t& next, bool keyed, std::uint32_t& left, pack::Reader& r, T& value);
};

// The codec of a record. Formatter<T> takes it over by deriving from it: the
// members of a constrained partial specialization cannot be defined outside
// it (GCC 12 drops them), and these are, so not inline: an `extern template`
// declaration then keeps a large codec out of every unit but the one that
// instantiates it, at any optimisation level. The union codec is built alike.
template <WireRecord T>
struct RecordFormatter {
  using Info = RecordInfo<T>;

  // Every field is written, absent ones as nil, so the header is fixed per type.
  static void Serialize(pack::Writer& w, const T& value);

  // Fields whose key does not come stay empty, whatever T's defaults are;
  // unknown keys are skipped, and a repeated key's later value wins.
  static bool Deserialize(pack::Reader& r, T& value);
};

template <WireRecord T>
struct Formatter<T> : RecordFormatter<T> {};

template <WireRecord T, std::size_t Part>
void RecordPart<T, Part>::Write(pack::Writer& w, const T& value) {
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    ((w.WriteRaw(Info::template kEncodedKey<kBegin + I>),
      Formatter<typename Info::template FieldType<kBegin + I>>::Serialize(
          w, value.*(Get<kBegin + I>(Info::kFields).member))),
     ...);
  }
  (std::make_index_sequence<kSize>{});
}

template <WireRecord T, std::size_t Part>
bool RecordPart<T, Part>::ReadRun(std::size_t& next, bool keyed, std::uint32_t& left, pack::Reader& r, T& value) {
  const std::size_t start = next;
  bool ok = true;
  // Field by field: those before `start` pass; the run stops at the first
  // key out of order or the first value that fails.
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    static_cast<void>(((kBegin + I < start ||
                        (((keyed && kBegin + I == start) ||
                          (left > 0 && r.TryConsume(Info::template kEncodedKey<kBegin + I>) && (--left, true))) &&
                         (next = kBegin + I + 1,
                          ok = Formatter<typename Info::template FieldType<kBegin + I>>::Deserialize(
                              r, value.*(Get<kBegin + I>(Info::kFields).member))))) &&
                       ...));
  }
  (std::make_index_sequence<kSize>{});
  return ok;
}

template <WireRecord T>
void RecordFormatter<T>::Serialize(pack::Writer& w, const T& value) {
  const pack::Writer::Batch batch(w);
  w.WriteMapHeader(static_cast<std::uint32_t>(Info::kCount));
  [&]<std::size_t... P>(std::index_sequence<P...>) {
    (RecordPart<T, P>::Write(w, value), ...);
  }
  (std::make_index_sequence<Info::Layout::kParts>{});
}

template <WireRecord T>
bool RecordFormatter<T>::Deserialize(pack::Reader& r, T& value) {
  std::uint32_t count = 0;
  if (!r.ReadMapHeader(count)) return false;
  Info::kFields.Apply([&](const auto&... f) { ((value.*(f.member) = {}), ...); });
  std::uint32_t left = count;
  std::size_t next = 0;  // the field whose key is expected next: keys mostly arrive in wire order
  bool keyed = false;    // whether field `next`'s key is consumed already
  for (;;) {
    // Runs of fields in wire order, part after part.
    while (next < Info::kCount && (keyed || left > 0)) {
      std::size_t end = 0;
      const bool read = Info::Layout::WithPart(next, [&](auto part) {
        constexpr std::size_t kPart = decltype(part)::value;
        end = Info::Layout::End(kPart);
        return RecordPart<T, kPart>::ReadRun(next, keyed, left, r, value);
      });
      if (!read) return false;
      keyed = false;
      if (next != end) break;  // a key out of order, or no entry left
    }
    if (left == 0) return true;
    // A key out of order, repeated or unknown: looked up by its bytes.
    --left;
    std::string_view key;
    if (!r.ReadString(key)) return false;
    const std::size_t index = Info::Find(key);
    if (index == Info::kCount) {
      if (!r.Skip()) return false;
      continue;
    }
    next = index;
    keyed = true;
  }
}

std::string InvalidUnionText(std::string_view base_name);

// A union's members in their table's order, cut into parts as the table
// names (kCodecParts).
template <UnionBase B>
struct UnionLayout : PartLayout<std::tuple_size_v<typename UnionTable<B>::Members>, CodecPartsOf<UnionTable<B>>()> {
  using Members = typename UnionTable<B>::Members;
  static constexpr std::size_t kCount = std::tuple_size_v<Members>;
};

template <class B>
struct UnionEntry {
  bool (*read)(pack::Reader&, std::unique_ptr<B>&);
  void (*write)(pack::Writer&, const B&);  // null for a member that is itself a union base
};

// The codecs of the members of one part, in the table's order.
template <UnionBase B, std::size_t Part>
struct UnionPart {
  using Layout = UnionLayout<B>;
  static constexpr std::size_t kBegin = Layout::Begin(Part);
  static constexpr std::size_t kSize = Layout::End(Part) - kBegin;

  static const UnionEntry<B>* Entries();

 private:
  template <std::size_t I>
  using Member = typename std::tuple_element_t<kBegin + I, typename Layout::Members>::Type;

  template <class M>
  static bool ReadMember(pack::Reader& r, std::unique_ptr<B>& value);
  template <class M>
  static void WriteMember(pack::Writer& w, const B& value);
};

template <UnionBase B, std::size_t Part>
const UnionEntry<B>* UnionPart<B, Part>::Entries() {
  static constexpr auto kEntries = []<std::size_t... I>(std::index_sequence<I...>) {
    return std::array<UnionEntry<B>, kSize>{
        UnionEntry<B>{&ReadMember<Member<I>>, UnionBase<Member<I>> ? nullptr : &WriteMember<Member<I>>}...};
  }(std::make_index_sequence<kSize>{});
  return kEntries.data();
}

template <UnionBase B, std::size_t Part>
template <class M>
bool UnionPart<B, Part>::ReadMember(pack::Reader& r, std::unique_ptr<B>& value) {
  if constexpr (UnionBase<M>) {
    std::unique_ptr<M> inner;
    if (!Formatter<std::unique_ptr<M>>::Deserialize(r, inner)) return false;
    value = std::move(inner);
  } else {
    if (r.TryReadNil()) {
      value.reset();
      return true;
    }
    auto member = std::make_unique<M>();
    if (!Formatter<M>::Deserialize(r, *member)) return false;
    value = std::move(member);
  }
  return true;
}

template <UnionBase B, std::size_t Part>
template <class M>
void UnionPart<B, Part>::WriteMember(pack::Writer& w, const B& value) {
  Formatter<M>::Serialize(w, static_cast<const M&>(value));
}

// The codec of a union base's values, held by unique_ptr<B>.
template <UnionBase B>
struct UnionFormatter {
  using Layout = UnionLayout<B>;
  using Members = typename Layout::Members;
  static constexpr std::size_t kCount = Layout::kCount;

  // The keys in the table's order.
  static constexpr auto kKeys = []<class... U>(std::type_identity<std::tuple<U...>>) {
    return std::array<std::int32_t, kCount>{U::kKey...};
  }(std::type_identity<Members>{});
  static_assert(
      [] {
        auto sorted = kKeys;
        std::sort(sorted.begin(), sorted.end());
        return std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
      }(),
      "a union lists a key twice");

  // A type without a key (the base itself, a type outside the table) is
  // written as nil.
  static void SerializeValue(pack::Writer& w, const B* value);
  static void Serialize(pack::Writer& w, const std::unique_ptr<B>& value);

  // An unknown key gives no value and consumes the body; that is not an error.
  static bool Deserialize(pack::Reader& r, std::unique_ptr<B>& value);

 private:
  using Entry = UnionEntry<B>;

  // Keys are small and mostly dense: a direct table from key to position.
  static constexpr std::int32_t kMaxKey = kCount == 0 ? -1 : *std::max_element(kKeys.begin(), kKeys.end());
  static_assert(kCount == 0 || (*std::min_element(kKeys.begin(), kKeys.end()) >= 0 && kMaxKey < 8192),
                "union keys out of the table's range");
  static constexpr auto kByKey = [] {
    std::array<std::int16_t, kMaxKey + 1> slots{};
    std::fill(slots.begin(), slots.end(), std::int16_t{-1});
    for (std::size_t i = 0; i < kCount; ++i) slots[kKeys[i]] = static_cast<std::int16_t>(i);
    return slots;
  }();

  static const Entry& At(std::size_t index);
  static const Entry* FindKey(std::int32_t key) {
    if (key < 0 || key > kMaxKey || kByKey[key] < 0) return nullptr;
    return &At(static_cast<std::size_t>(kByKey[key]));
  }

  // From a member's exact type to its position; built once. Keyed by the
  // type_info's address in a flat table probed from a multiplicative hash,
  // which a value's write pays a few instructions for; a miss falls back to
  // the type's identity, which also holds where one type has two type_infos.
  struct TypeLookup {
    static constexpr int kBits = std::bit_width(2 * kCount + 1);
    static constexpr std::size_t kSlots = std::size_t{1} << kBits;
    std::array<const std::type_info*, kSlots> keys{};
    std::array<std::size_t, kSlots> positions{};
    std::unordered_map<std::type_index, std::size_t> by_type;

    static std::size_t Slot(const std::type_info* type) {
      return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(type) * 0x9E3779B97F4A7C15ull) >>
                                      (64 - kBits));
    }
    void Add(const std::type_info* type, std::size_t position) {
      std::size_t slot = Slot(type);
      while (keys[slot] != nullptr) slot = (slot + 1) & (kSlots - 1);
      keys[slot] = type;
      positions[slot] = position;
    }
    const std::size_t* Find(const std::type_info& type) const {
      // At most half the slots are taken, so a probe meets an empty one.
      for (std::size_t slot = Slot(&type); keys[slot] != nullptr; slot = (slot + 1) & (kSlots - 1)) {
        if (keys[slot] == &type) return &positions[slot];
      }
      const auto it = by_type.find(type);
      return it == by_type.end() ? nullptr : &it->second;
    }
  };
  static const TypeLookup& ByType();
};

template <UnionBase B>
auto UnionFormatter<B>::At(std::size_t index) -> const Entry& {
  const Entry* entry = nullptr;
  Layout::WithPart(index, [&](auto part) {
    constexpr std::size_t kPart = decltype(part)::value;
    entry = &UnionPart<B, kPart>::Entries()[index - Layout::Begin(kPart)];
    return true;
  });
  return *entry;
}

template <UnionBase B>
auto UnionFormatter<B>::ByType() -> const TypeLookup& {
  static const TypeLookup lookup = [] {
    TypeLookup l;
    l.by_type.reserve(kCount);
    [&]<class... U>(std::type_identity<std::tuple<U...>>) {
      std::size_t index = 0;
      (
          [&] {
            if constexpr (!UnionBase<typename U::Type>) {
              l.Add(&typeid(typename U::Type), index);
              l.by_type.emplace(typeid(typename U::Type), index);
            }
            ++index;
          }(),
          ...);
    }(std::type_identity<Members>{});
    return l;
  }();
  return lookup;
}

template <UnionBase B>
void UnionFormatter<B>::SerializeValue(pack::Writer& w, const B* value) {
  const std::size_t* index = value ? ByType().Find(typeid(*value)) : nullptr;
  if (!index) {
    w.WriteNil();
    return;
  }
  const pack::Writer::Batch batch(w);
  w.WriteArrayHeader(2);
  w.WriteInteger(kKeys[*index]);
  At(*index).write(w, *value);
}

template <UnionBase B>
void UnionFormatter<B>::Serialize(pack::Writer& w, const std::unique_ptr<B>& value) {
  SerializeValue(w, value.get());
}

template <UnionBase B>
bool UnionFormatter<B>::Deserialize(pack::Reader& r, std::unique_ptr<B>& value) {
  value.reset();
  if (r.TryReadNil()) return true;
  if (!r.PeekArray()) {
    if (r.remaining() == 0) return r.Fail(pack::ErrorCode::kEndOfInput, "input ends inside a value");
    return r.Fail(pack::ErrorCode::kInvalid, InvalidUnionText(UnionTable<B>::kName));
  }
  std::uint32_t count = 0;
  if (!r.ReadArrayHeader(count)) return false;
  if (count != 2) return r.Fail(pack::ErrorCode::kInvalid, InvalidUnionText(UnionTable<B>::kName));
  std::int32_t key = 0;
  if (!r.ReadInteger(key)) return false;
  const Entry* entry = FindKey(key);
  return entry ? entry->read(r, value) : r.Skip();
}

template <UnionBase B>
struct Formatter<std::unique_ptr<B>> : UnionFormatter<B> {};

}  // namespace MessagePack
