// Feeds arbitrary text to the hub protocol's record splitter and decoders,
// which read whatever a server sends.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/hub/message.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  hub::DecodeHandshakeRequest(text);
  hub::DecodeHandshakeResponse(text);
  hub::RecordReader reader;
  // Two halves, so records that span transport messages are exercised too.
  reader.Append(text.substr(0, size / 2));
  reader.Append(text.substr(size / 2));
  while (auto record = reader.Next()) hub::DecodeMessage(*record);
  return 0;
}
