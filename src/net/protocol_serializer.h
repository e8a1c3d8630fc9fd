#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include "platform/msgpack/reader.h"
#include "platform/msgpack/writer.h"
#include "src/net/codec_registry.h"
#include "src/net/http_action_result.h"
#include "src/net/reply_union.h"
#include "src/net/request_unions.h"
#include "src/net/wire_name.h"

namespace Shared {

// A value, or why there is none. A failed decode delivers no partial value.
template <class T>
class WireResult {
 public:
  // Implicit both ways, so that a function returns a value or an error alike.
  WireResult(T value) : state_(std::move(value)) {}
  WireResult(pack::Error error) : state_(std::move(error)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }
  T& value() { return std::get<0>(state_); }
  const T& value() const { return std::get<0>(state_); }
  const pack::Error& error() const { return std::get<1>(state_); }

 private:
  std::variant<T, pack::Error> state_;
};

// The MessagePack entry of the HTTP and hub roads, through the default codec
// lookup, which MessagePackInitializer::Init must have installed. T is the
// declared type: a union base reads and writes a unique_ptr to a member.
class ProtocolSerializer {
 public:
  using Bytes = std::vector<std::uint8_t>;
  // The most a thread keeps of its encode buffer after a message.
  static constexpr std::size_t kScratchKept = 1 << 20;

  template <class T>
  static WireResult<Bytes> Serialize(const MessagePack::WireValue<T>& value) {
    const auto* formatter = MessagePack::CodecLookup::Default().GetFormatter<T>();
    if (!formatter) return NotRegistered<T>();
    // Written into a buffer the thread keeps, which has room for the messages
    // before it, then copied out at its size: a message costs one allocation,
    // not one for each doubling of a growing buffer.
    thread_local Bytes scratch;
    scratch.clear();
    {
      pack::Writer writer(scratch);
      formatter->Serialize(writer, value);
    }
    Bytes bytes(scratch.begin(), scratch.end());
    if (scratch.capacity() > kScratchKept) Bytes().swap(scratch);
    return bytes;
  }

  // Reads one value from the first byte on; bytes after it are left alone.
  template <class T>
  static WireResult<MessagePack::WireValue<T>> Deserialize(std::span<const std::uint8_t> bytes) {
    const auto* formatter = MessagePack::CodecLookup::Default().GetFormatter<T>();
    if (!formatter) return NotRegistered<T>();
    pack::Reader reader(bytes);
    MessagePack::WireValue<T> value{};
    if (!formatter->Deserialize(reader, value)) return reader.error();
    return value;
  }
  template <class T>
  static WireResult<MessagePack::WireValue<T>> Deserialize(std::span<const std::byte> bytes) {
    return Deserialize<T>({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
  }

 private:
  template <class T>
  static pack::Error NotRegistered() {
    return {pack::ErrorCode::kInvalid, 0, MessagePack::WireName<T>() + " has no codec in the codec lookup"};
  }
};

}  // namespace Shared
