/*
 * Turns hub messages and handshakes into JSON records and back, and cuts incoming text into such
 * records. Each Encode builds a JSON value and ends in Record, which adds the separator. On the
 * way in, RecordReader collects text until a separator arrives and hands out the record without
 * it, ready for the Decode functions. These parse through ParseObject and answer malformed input
 * with an empty optional.
 */
#include "platform/hub/message.h"

#include <simdjson.h>

#include <cstdint>
#include <string>
#include <utility>

#include "platform/json/typed_value.h"

namespace hub {
namespace {

using nlohmann::json;

// Compact and on one line. UTF-8 is written as it is, and a stray byte such as 0xFF becomes
// U+FFFD.
std::string Record(const json& value) {
  // Invalid UTF-8 in a text is replaced rather than thrown on.
  std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
  text += kRecordSeparator;
  return text;
}

// Copies the whole tree, because the element points into the parser's memory, which the next parse
// on this thread reuses.
json ToJson(simdjson::dom::element element) {
  using Type = simdjson::dom::element_type;
  switch (element.type()) {
    case Type::OBJECT: {
      json object = json::object();
      // The case has already settled the type, so the value is read without a second check, here
      // and below.
      const simdjson::dom::object members = element.get_object().value_unsafe();
      // A repeated key keeps its last value.
      for (const auto [key, value] : members) object[std::string(key)] = ToJson(value);
      return object;
    }
    case Type::ARRAY: {
      json array = json::array();
      const simdjson::dom::array values = element.get_array().value_unsafe();
      array.get_ref<json::array_t&>().reserve(values.size());
      for (const simdjson::dom::element value : values) array.push_back(ToJson(value));
      return array;
    }
    case Type::INT64: {
      // Integers that are not negative read as unsigned, as the JSON parser
      // of the rest of the system reads them.
      const std::int64_t value = element.get_int64().value_unsafe();
      // 5 becomes unsigned and -5 stays signed, so a number has the same type whichever of the two
      // parsers read it.
      return value >= 0 ? json(static_cast<std::uint64_t>(value)) : json(value);
    }
    // Holds only values from 2^63 up; smaller ones arrive as INT64.
    case Type::UINT64:
      return json(element.get_uint64().value_unsafe());
    case Type::DOUBLE:
      return json(element.get_double().value_unsafe());
    case Type::STRING:
      return json(std::string(element.get_string().value_unsafe()));
    case Type::BOOL:
      return json(element.get_bool().value_unsafe());
    case Type::NULL_VALUE:
      break;
  }
  return json(nullptr);
}

// Every push arrives as one record, its values as long Base64 texts: the
// record is parsed by a parser that scans text many bytes at a time, kept
// per thread with its room, unless one large record grew that past
// kKeptParserBytes. Integers beyond 64 bits, which it does not read, are read
// by the general parser as floating-point numbers.
constexpr std::size_t kKeptParserBytes = 1u << 20;

std::optional<json> ParseObject(std::string_view record) {
  thread_local simdjson::dom::parser parser;
  std::optional<json> object;
  // Copies the text into a padded buffer of its own, so the record needs no spare bytes behind it.
  const auto parsed = parser.parse(record.data(), record.size());
  // Either an integer too large, such as 2^64, which the second parser reads as a double, or a
  // malformed number such as 01, which it rejects as well.
  if (parsed.error() == simdjson::NUMBER_ERROR) {
    json value = json::parse(record, nullptr, /*allow_exceptions=*/false);
    if (!value.is_discarded() && value.is_object()) object = std::move(value);
  } else if (!parsed.error() && parsed.value_unsafe().type() == simdjson::dom::element_type::OBJECT) {
    object = ToJson(parsed.value_unsafe());
  }
  // Must follow the conversion: replacing the parser frees the memory its elements point into.
  if (parser.capacity() > kKeptParserBytes) parser = simdjson::dom::parser();
  return object;
}

// An optional text member: absent and null read as nothing; another type is malformed.
bool ReadText(const json& object, const char* key, std::optional<std::string>& out) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return true;
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

// Encode and DecodeMessage both ask this, so the types written with a target and arguments are the
// ones required to have them.
bool CarriesCall(MessageType type) {
  return type == MessageType::Invocation || type == MessageType::StreamInvocation;
}

}  // namespace

Message Message::Invocation(std::string target, json arguments,
                            std::optional<std::string> invocation_id) {
  Message m;
  m.type = MessageType::Invocation;
  m.target = std::move(target);
  m.arguments = std::move(arguments);
  // Without an id the call is one-way; with one, the receiver is expected to answer with a
  // completion of the same id.
  m.invocation_id = std::move(invocation_id);
  return m;
}

Message Message::Completion(std::string invocation_id, json result) {
  Message m;
  m.type = MessageType::Completion;
  m.invocation_id = std::move(invocation_id);
  m.result = std::move(result);
  return m;
}

Message Message::CompletionError(std::string invocation_id, std::string error) {
  Message m;
  m.type = MessageType::Completion;
  m.invocation_id = std::move(invocation_id);
  m.error = std::move(error);
  return m;
}

// The type is Message's own default, which therefore cannot change without this method.
Message Message::Ping() { return Message{}; }

Message Message::Close(std::optional<std::string> error) {
  Message m;
  m.type = MessageType::Close;
  m.error = std::move(error);
  return m;
}

std::string Encode(const Message& message) {
  // The enum's numeric values are what goes over the wire.
  json out = {{"type", static_cast<int>(message.type)}};
  if (message.invocation_id) out["invocationId"] = *message.invocation_id;
  if (CarriesCall(message.type)) {
    out["target"] = message.target;
    out["arguments"] = message.arguments;
  }
  // A result of null is still a result and is written; only an unset one is left out.
  if (message.result) out["result"] = *message.result;
  if (message.error) out["error"] = *message.error;
  if (message.type == MessageType::Close && message.allow_reconnect) out["allowReconnect"] = true;
  return Record(out);
}

std::string Encode(const HandshakeRequest& request) {
  return Record({{"protocol", request.protocol}, {"version", request.version}});
}

std::string Encode(const HandshakeResponse& response) {
  json out = json::object();
  if (response.error) out["error"] = *response.error;
  return Record(out);
}

std::optional<Message> DecodeMessage(std::string_view record) {
  auto object = ParseObject(record);
  const auto type = object ? json_read::MemberAs<std::int32_t>(*object, "type") : std::nullopt;
  if (!type) return std::nullopt;
  Message m;
  // Not checked against the known types: a number such as 42 still decodes, and the caller decides
  // what to do with it.
  m.type = static_cast<MessageType>(*type);
  if (!ReadText(*object, "invocationId", m.invocation_id) || !ReadText(*object, "error", m.error)) {
    return std::nullopt;
  }
  if (CarriesCall(m.type)) {
    const auto target = object->find("target");
    const auto arguments = object->find("arguments");  // moved out below, not copied
    if (target == object->end() || !target->is_string() || arguments == object->end() ||
        !arguments->is_array()) {
      return std::nullopt;
    }
    m.target = target->get<std::string>();
    m.arguments = std::move(*arguments);
  }
  if (m.type == MessageType::Completion) {
    // Callers rely on this and read a completion's id without testing it.
    if (!m.invocation_id) return std::nullopt;
    if (const auto result = object->find("result"); result != object->end()) {
      // Neither of the two is fine: that is how a method without a result completes.
      if (m.error) return std::nullopt;  // a completion carries a result or an error
      m.result = *result;
    }
  }
  if (const auto reconnect = object->find("allowReconnect"); reconnect != object->end()) {
    // Stricter than the texts above: here null is malformed and does not read as absent.
    if (!reconnect->is_boolean()) return std::nullopt;
    m.allow_reconnect = reconnect->get<bool>();
  }
  return m;
}

std::optional<HandshakeRequest> DecodeHandshakeRequest(std::string_view record) {
  const auto object = ParseObject(record);
  if (!object) return std::nullopt;
  auto protocol = json_read::MemberAs<std::string>(*object, "protocol");
  const auto version = json_read::MemberAs<std::int64_t>(*object, "version");
  // Both members are required, but whether protocol and version are supported is left to the
  // caller.
  if (!protocol || !version) return std::nullopt;
  return HandshakeRequest{std::move(*protocol), *version};
}

std::optional<HandshakeResponse> DecodeHandshakeResponse(std::string_view record) {
  const auto object = ParseObject(record);
  HandshakeResponse response;
  // An object without an error, in the simplest case {}, means the handshake was accepted.
  if (!object || !ReadText(*object, "error", response.error)) return std::nullopt;
  return response;
}

void RecordReader::Append(std::string_view text) {
  // With everything handed out the buffer restarts at the front and keeps its room; otherwise the
  // new text joins the record begun earlier.
  if (pos_ == buffer_.size()) {
    buffer_.clear();
    pos_ = 0;
  }
  buffer_.append(text);
}

// With '|' as the separator, "A|B|C" gives "A", then "B", then nothing, and "C" stays as the start
// of the next record. Two separators in a row give an empty record, which is not the same as none.
std::optional<std::string> RecordReader::Next() {
  const auto end = buffer_.find(kRecordSeparator, pos_);
  if (end == std::string::npos) {
    // Handed-out text is erased here, once per run and not once per record, so many small records
    // do not each shift the rest.
    buffer_.erase(0, pos_);
    pos_ = 0;
    return std::nullopt;
  }
  std::string record = buffer_.substr(pos_, end - pos_);
  pos_ = end + 1;
  // Clearing would keep the room of a large record; swapping with a new string gives it back. This
  // waits until nothing unread is left in the buffer.
  if (pos_ == buffer_.size() && buffer_.capacity() > kKeptBytes) {
    std::string().swap(buffer_);
    pos_ = 0;
  }
  return record;
}

}  // namespace hub
