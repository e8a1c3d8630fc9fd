#include "devserver/replies.h"

#include <chrono>

#include "platform/msgpack/writer.h"
#include "src/net/codec_registry.h"
#include "src/net/http_action_result.h"
#include "src/net/reply_union.h"

namespace devserver {

namespace {

// Straight through the type's codec: the process-wide lookup keeps a cache
// that only the client's thread may fill, and the servers run on their own.
template <class T>
std::vector<std::uint8_t> Encode(const MessagePack::WireValue<T>& value) {
  std::vector<std::uint8_t> bytes;
  pack::Writer writer(bytes);
  MessagePack::StaticFormatter<T>::Instance().Serialize(writer, value);
  return bytes;
}

}  // namespace

engine::DateTime ServerNow() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return engine::DateTime::FromUnixTimeMilliseconds(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

MessagePack::ByteString EncodeReply(const std::unique_ptr<Shared::ActionResultBase>& reply) {
  const auto bytes = Encode<Shared::ActionResultBase>(reply);
  const auto* first = reinterpret_cast<const std::byte*>(bytes.data());
  return {first, first + bytes.size()};
}

std::string EncodeHttpResult(Replies replies) {
  Shared::HttpActionResult result;
  for (auto& reply : replies) result.AddAck(std::move(reply));
  const auto bytes = Encode<Shared::HttpActionResult>(result);
  return {bytes.begin(), bytes.end()};
}

}  // namespace devserver
