#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "src/net/field.h"

namespace Shared {

// The single argument of the hub method "common". It travels as JSON, each
// byte string as Base64; every element of `list_bytes` is one encoded
// reply-union value. It has no MessagePack form.
struct MessagePackDataShuttle {
  std::optional<MessagePack::ByteString> bytes;
  std::optional<std::vector<MessagePack::ByteString>> list_bytes;

  MessagePackDataShuttle() : list_bytes(std::in_place) {}
  explicit MessagePackDataShuttle(MessagePack::ByteString one) : bytes(std::move(one)) {}

  void AddData(MessagePack::ByteString data);
  bool IsData() const { return list_bytes && !list_bytes->empty(); }
  void Clear();

  nlohmann::json ToJson() const;
  // Nothing when the JSON is not such an object (a member of the wrong type,
  // text that is not Base64).
  static std::optional<MessagePackDataShuttle> FromJson(const nlohmann::json& json);
};

}  // namespace Shared
