// Arbitrary bytes into the two decoders that take a server's bytes: a pushed
// reply-union value and an HTTP reply body. Whatever decodes must encode to
// bytes that decode and encode to the same bytes again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "src/net/codec_registry.h"
#include "src/net/protocol_serializer.h"

namespace {

template <class T>
void RoundTrip(std::span<const std::uint8_t> input) {
  auto decoded = Shared::ProtocolSerializer::Deserialize<T>(input);
  if (!decoded.ok()) return;
  const auto first = Shared::ProtocolSerializer::Serialize<T>(decoded.value());
  if (!first.ok()) std::abort();
  auto again = Shared::ProtocolSerializer::Deserialize<T>(first.value());
  if (!again.ok()) std::abort();
  const auto second = Shared::ProtocolSerializer::Serialize<T>(again.value());
  if (!second.ok() || second.value() != first.value()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool installed = MessagePack::MessagePackInitializer::Init();
  if (!installed) std::abort();
  const std::span<const std::uint8_t> input(data, size);
  RoundTrip<Shared::ActionResultBase>(input);
  RoundTrip<Shared::HttpActionResult>(input);
  return 0;
}
