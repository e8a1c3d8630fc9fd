#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// The JSON hub protocol: JSON texts, each record ended by the record separator.
namespace hub {

inline constexpr char kRecordSeparator = '\x1e';

enum class MessageType : int {
  Invocation = 1,
  StreamItem = 2,
  Completion = 3,
  StreamInvocation = 4,
  CancelInvocation = 5,
  Ping = 6,
  Close = 7,
};

// One hub message; members the type does not carry stay empty.
struct Message {
  MessageType type = MessageType::Ping;
  std::optional<std::string> invocation_id;
  std::string target;
  nlohmann::json arguments = nlohmann::json::array();
  std::optional<nlohmann::json> result;
  std::optional<std::string> error;
  bool allow_reconnect = false;

  static Message Invocation(std::string target, nlohmann::json arguments,
                            std::optional<std::string> invocation_id = std::nullopt);
  static Message Completion(std::string invocation_id, nlohmann::json result);
  static Message CompletionError(std::string invocation_id, std::string error);
  static Message Ping();
  static Message Close(std::optional<std::string> error = std::nullopt);
};

struct HandshakeRequest {
  std::string protocol;
  std::int64_t version = 0;
};

struct HandshakeResponse {
  std::optional<std::string> error;
};

// Each result is one record with its separator.
std::string Encode(const Message& message);
std::string Encode(const HandshakeRequest& request);
std::string Encode(const HandshakeResponse& response);

// Decoding of received records (without the separator): nothing when the record
// is not a well-formed message. Message types this side does not know are
// returned with their number, for the caller to ignore.
std::optional<Message> DecodeMessage(std::string_view record);
std::optional<HandshakeRequest> DecodeHandshakeRequest(std::string_view record);
std::optional<HandshakeResponse> DecodeHandshakeResponse(std::string_view record);

// Cuts received text into records; a record may span several transport messages.
// Once every record is out it keeps at most kKeptBytes of room: one large
// message does not hold its size for the connection's life.
class RecordReader {
 public:
  static constexpr std::size_t kKeptBytes = 4096;

  void Append(std::string_view text);
  // The next complete record without its separator.
  std::optional<std::string> Next();
  std::size_t Buffered() const { return buffer_.size() - pos_; }
  // The room it holds, records in it or not.
  std::size_t Held() const { return buffer_.capacity(); }

 private:
  std::string buffer_;
  std::size_t pos_ = 0;
};

}  // namespace hub
