#pragma once

#include <cstdint>
#include <utility>

#include "platform/msgpack/reader.h"
#include "platform/msgpack/writer.h"
#include "src/core/ordered_dictionary.h"

// Kept apart from codec.h so that only the records holding such a map pull it in.
namespace MessagePack {

template <class T>
struct Formatter;

// A map whose keys keep the order they came in, as a MessagePack map.
template <class K, class V>
struct Formatter<zarvo::vrell::Data::OrderedDictionary<K, V>> {
  static void Serialize(pack::Writer& w, const zarvo::vrell::Data::OrderedDictionary<K, V>& value) {
    const pack::Writer::Batch batch(w);
    w.WriteMapHeader(static_cast<std::uint32_t>(value.size()));
    for (const auto& [k, v] : value) {
      Formatter<K>::Serialize(w, k);
      Formatter<V>::Serialize(w, v);
    }
  }
  // A key that occurs twice keeps its later value in its first place.
  static bool Deserialize(pack::Reader& r, zarvo::vrell::Data::OrderedDictionary<K, V>& value) {
    std::uint32_t count = 0;
    if (!r.ReadMapHeader(count)) return false;
    value.clear();
    for (std::uint32_t i = 0; i < count; ++i) {
      K k{};
      V v{};
      if (!Formatter<K>::Deserialize(r, k) || !Formatter<V>::Deserialize(r, v)) return false;
      value.insert_or_assign(std::move(k), std::move(v));
    }
    return true;
  }
};

}  // namespace MessagePack
