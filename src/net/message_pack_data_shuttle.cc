/*
 * Converts a shuttle to JSON and back, with byte strings as Base64 text and absent values as null.
 * An absent list stays distinct from an empty one, and one malformed part makes the whole read
 * fail.
 */
#include "src/net/message_pack_data_shuttle.h"

#include <utility>

#include "src/net/base64.h"

namespace Shared {

namespace {

nlohmann::json BytesToJson(const std::optional<MessagePack::ByteString>& bytes) {
  return bytes ? nlohmann::json(Base64::Encode(*bytes)) : nlohmann::json(nullptr);
}

bool BytesFromJson(const nlohmann::json& json, std::optional<MessagePack::ByteString>& out) {
  if (json.is_null()) {
    out.reset();
    return true;
  }
  if (!json.is_string()) return false;
  out = Base64::Decode(json.get_ref<const std::string&>());
  return out.has_value();
}

}  // namespace

void MessagePackDataShuttle::AddData(MessagePack::ByteString data) {
  if (!list_bytes) list_bytes.emplace();
  list_bytes->push_back(std::move(data));
}

void MessagePackDataShuttle::Clear() {
  // An absent list stays absent and a present one stays present but empty, so ToJson gives null or
  // [].
  if (list_bytes) list_bytes->clear();
}

nlohmann::json MessagePackDataShuttle::ToJson() const {
  nlohmann::json list = nullptr;
  if (list_bytes) {
    list = nlohmann::json::array();
    for (const auto& element : *list_bytes) list.push_back(Base64::Encode(element));
  }
  return {{"bytes", BytesToJson(bytes)}, {"list_bytes", std::move(list)}};
}

std::optional<MessagePackDataShuttle> MessagePackDataShuttle::FromJson(const nlohmann::json& json) {
  if (!json.is_object()) return std::nullopt;
  MessagePackDataShuttle shuttle;
  // Whatever list a new shuttle starts with is dropped, so a missing or null key reads as absent.
  shuttle.list_bytes.reset();
  if (const auto it = json.find("bytes"); it != json.end() && !BytesFromJson(*it, shuttle.bytes)) {
    return std::nullopt;
  }
  if (const auto it = json.find("list_bytes"); it != json.end() && !it->is_null()) {
    if (!it->is_array()) return std::nullopt;
    shuttle.list_bytes.emplace();
    for (const auto& element : *it) {
      std::optional<MessagePack::ByteString> bytes;
      // BytesFromJson accepts null, which would leave nothing to dereference below, so elements
      // must be strings: ["AQ==", null] is refused whole.
      if (!element.is_string() || !BytesFromJson(element, bytes)) return std::nullopt;
      shuttle.list_bytes->push_back(std::move(*bytes));
    }
  }
  return shuttle;
}

}  // namespace Shared
