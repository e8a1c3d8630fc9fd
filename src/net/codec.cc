/*
 * Keeps the codec templates' error texts out of line: one function fails the reader, the other
 * only builds text.
 */
#include "src/net/codec.h"

namespace MessagePack {

bool FailDateRange(pack::Reader& r) { return r.Fail(pack::ErrorCode::kOutOfRange, "timestamp outside the date range"); }

std::string InvalidUnionText(std::string_view base_name) {
  return "Invalid Union data was detected. Type:global::Shared." + std::string(base_name);
}

}  // namespace MessagePack
