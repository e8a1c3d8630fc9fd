#pragma once

#include <cstddef>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/date_time.h"
#include "src/net/base64.h"
#include "src/net/codec.h"
#include "src/net/e_protocol_type.h"

namespace Shared {

// The JSON form of a record, from the same field table as its MessagePack
// form: every field under its key, numbers and enumerations as numbers,
// date-times as ISO 8601 UTC text, byte strings as Base64, absent values as
// null, and a message's `protocol_type` as its member name.
class JsonWriter {
 public:
  template <MessagePack::WireRecord T>
  static nlohmann::json Write(const T& record) {
    nlohmann::json object = nlohmann::json::object();
    MessagePack::AsFieldList(T::Fields()).Apply(
        [&](const auto&... f) { ((object[std::string(f.name)] = Value(record.*(f.member))), ...); });
    if constexpr (requires { record.protocol_type(); }) {
      object["protocol_type"] = ToString(record.protocol_type());
    }
    return object;
  }

  // Text received from a server need not be valid UTF-8; such bytes become
  // U+FFFD instead of failing the dump.
  static std::string Dump(const nlohmann::json& json) {
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }

 private:
  template <class V>
  static nlohmann::json Value(const V& value) {
    if constexpr (std::is_same_v<V, engine::DateTime>) {
      return value.ToUniversalTime().ToIso8601();
    } else if constexpr (MessagePack::WireEnum<V>) {
      return static_cast<std::int32_t>(value);
    } else if constexpr (MessagePack::WireRecord<V>) {
      return Write(value);
    } else {
      static_assert(std::is_arithmetic_v<V> || std::is_same_v<V, std::string>, "no JSON form for this field type");
      return value;
    }
  }
  static nlohmann::json Value(const MessagePack::ByteString& bytes) { return Base64::Encode(bytes); }
  template <class V>
  static nlohmann::json Value(const std::optional<V>& value) {
    return value ? Value(*value) : nlohmann::json(nullptr);
  }
  template <class V>
  static nlohmann::json Value(const std::vector<V>& values) {
    nlohmann::json array = nlohmann::json::array();
    for (const auto& v : values) array.push_back(Value(v));
    return array;
  }
  template <class V>
  static nlohmann::json Value(const std::set<V>& values) {
    nlohmann::json array = nlohmann::json::array();
    for (const auto& v : values) array.push_back(Value(v));
    return array;
  }
  // JSON object keys are text: a numeric key is written as its decimal text.
  template <class K, class V>
  static nlohmann::json Value(const std::map<K, V>& values) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [k, v] : values) {
      if constexpr (std::is_same_v<K, std::string>) {
        object[k] = Value(v);
      } else {
        object[std::to_string(static_cast<std::int64_t>(k))] = Value(v);
      }
    }
    return object;
  }
};

}  // namespace Shared
