// Arbitrary text as the JSON argument of the hub method "common": it must
// parse to a shuttle or be refused, and an accepted one must survive its own
// JSON form unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "src/net/message_pack_data_shuttle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const nlohmann::json json = nlohmann::json::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
  if (json.is_discarded()) return 0;
  const auto shuttle = Shared::MessagePackDataShuttle::FromJson(json);
  if (!shuttle) return 0;
  const auto again = Shared::MessagePackDataShuttle::FromJson(shuttle->ToJson());
  if (!again || again->bytes != shuttle->bytes || again->list_bytes != shuttle->list_bytes) std::abort();
  return 0;
}
