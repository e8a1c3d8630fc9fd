#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <typeindex>
#include <unordered_set>
#include <utility>
#include <vector>

#include "src/core/ordered_dictionary.h"
#include "src/net/codec.h"
#include "src/net/codec_registry.h"
#include "src/net/wire_name.h"

namespace Shared {
struct ActionNoti;
struct ActionResultBase;
struct GameTableAll;
struct GameTableInfoBase;
}  // namespace Shared

namespace MessagePack::detail {
// On the wire an ordered map is the servers' plain dictionary.
template <class K, class V>
struct NameOf<zarvo::vrell::Data::OrderedDictionary<K, V>> {
  static std::string Get() { return "Dictionary<" + WireName<K>() + "," + WireName<V>() + ">"; }
};
}  // namespace MessagePack::detail

// The walk that builds the program's codec table, shared by the units that
// compile the registry. Registering a type compiles its codec, so the walks
// of the reply unions and of the table set run in the units that compile
// those codecs anyway (the `extern template` declarations at the end).
namespace MessagePack {

class TableBuilder;

// Registers T and walks on to the types it is made of.
template <class T>
struct Walk {
  static void Visit(TableBuilder& table);
};

// Walks the member types of one part of a union (UnionLayout), or the field
// types of one part of a record (RecordInfo::Layout). Unconstrained, so that
// the declarations at the end need not see the types.
template <class B, std::size_t Part>
struct WalkUnionPart {
  static void Visit(TableBuilder& table);
};
template <class T, std::size_t Part>
struct WalkRecordPart {
  static void Visit(TableBuilder& table);
};

class TableBuilder {
 public:
  using Entry = GeneratedResolverGetFormatterHelper::Entry;

  template <class T>
  void Visit() {
    Walk<T>::Visit(*this);
  }

  // False when T is in the table already.
  template <class T>
  bool Add(WireKind kind) {
    if (!seen_.insert(typeid(T)).second) return false;
    entries_.push_back(Entry{typeid(T), kind, WireName<T>(), &StaticFormatter<T>::Instance()});
    return true;
  }

  std::vector<Entry> Take() && {
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.kind < b.kind; });
    return std::move(entries_);
  }

 private:
  std::unordered_set<std::type_index> seen_;
  std::vector<Entry> entries_;
};

template <class T>
void Walk<T>::Visit(TableBuilder& table) {
  if constexpr (UnionBase<T>) {
    if (table.Add<T>(WireKind::kUnion)) {
      [&]<std::size_t... P>(std::index_sequence<P...>) {
        (WalkUnionPart<T, P>::Visit(table), ...);
      }(std::make_index_sequence<UnionLayout<T>::kParts>{});
    }
  } else if constexpr (WireRecord<T>) {
    if (table.Add<T>(WireKind::kObject)) {
      [&]<std::size_t... P>(std::index_sequence<P...>) {
        (WalkRecordPart<T, P>::Visit(table), ...);
      }(std::make_index_sequence<RecordInfo<T>::Layout::kParts>{});
    }
  } else if constexpr (WireEnum<T>) {
    table.Add<T>(WireKind::kEnumeration);
  }
  // Anything else is a built-in: numbers, text, byte strings, date-times.
}

template <class B, std::size_t Part>
void WalkUnionPart<B, Part>::Visit(TableBuilder& table) {
  using Layout = UnionLayout<B>;
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (table.Visit<typename std::tuple_element_t<Layout::Begin(Part) + I, typename Layout::Members>::Type>(), ...);
  }(std::make_index_sequence<Layout::End(Part) - Layout::Begin(Part)>{});
}

template <class T, std::size_t Part>
void WalkRecordPart<T, Part>::Visit(TableBuilder& table) {
  using Info = RecordInfo<T>;
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (table.Visit<typename Info::template FieldType<Info::Layout::Begin(Part) + I>>(), ...);
  }(std::make_index_sequence<Info::Layout::End(Part) - Info::Layout::Begin(Part)>{});
}

template <class T>
struct Walk<std::optional<T>> {
  static void Visit(TableBuilder& table) { table.Visit<T>(); }
};
template <class B>
struct Walk<std::unique_ptr<B>> {
  static void Visit(TableBuilder& table) { table.Visit<B>(); }
};
template <>
struct Walk<ByteString> {
  static void Visit(TableBuilder&) {}
};
template <class T>
struct Walk<std::vector<T>> {
  static void Visit(TableBuilder& table) {
    if (table.Add<std::vector<T>>(WireKind::kCollection)) table.Visit<T>();
  }
};
template <class T>
struct Walk<std::set<T>> {
  static void Visit(TableBuilder& table) {
    if (table.Add<std::set<T>>(WireKind::kCollection)) table.Visit<T>();
  }
};
template <class K, class V>
struct Walk<std::map<K, V>> {
  static void Visit(TableBuilder& table) {
    if (table.Add<std::map<K, V>>(WireKind::kCollection)) {
      table.Visit<K>();
      table.Visit<V>();
    }
  }
};
template <class K, class V>
struct Walk<zarvo::vrell::Data::OrderedDictionary<K, V>> {
  static void Visit(TableBuilder& table) {
    if (table.Add<zarvo::vrell::Data::OrderedDictionary<K, V>>(WireKind::kCollection)) {
      table.Visit<K>();
      table.Visit<V>();
    }
  }
};

// The requests the client sends outside the request unions, in the order the
// table numbers them; a unit of their own, codec_registry_requests.cc, as
// registering a type compiles its codec.
void VisitRequests(TableBuilder& table);

// Compiled with the codecs they register: the reply union's parts in
// reply_union_part*.cc, the notification union in reply_union.cc, the table
// set's parts in game_table_all_codec_part*.cc and the table-info union in
// game_table_all_codec.cc.
extern template struct WalkUnionPart<Shared::ActionResultBase, 0>;
extern template struct WalkUnionPart<Shared::ActionResultBase, 1>;
extern template struct WalkUnionPart<Shared::ActionResultBase, 2>;
extern template struct WalkUnionPart<Shared::ActionResultBase, 3>;
extern template struct WalkUnionPart<Shared::ActionNoti, 0>;
extern template struct WalkRecordPart<Shared::GameTableAll, 0>;
extern template struct WalkRecordPart<Shared::GameTableAll, 1>;
extern template struct WalkRecordPart<Shared::GameTableAll, 2>;
extern template struct Walk<Shared::GameTableInfoBase>;

}  // namespace MessagePack
