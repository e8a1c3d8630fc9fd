#include "src/net/codec.h"

namespace MessagePack {

namespace {

constexpr std::int64_t kNanosecondsPerTick = 100;
constexpr std::int64_t kTicksPerSecond = engine::TimeSpan::kTicksPerSecond;

}  // namespace

pack::Timestamp ToTimestamp(engine::DateTime value) {
  const std::int64_t ticks = value.ToUniversalTime().Ticks() - engine::DateTime::kUnixEpochTicks;
  std::int64_t seconds = ticks / kTicksPerSecond;
  std::int64_t rest = ticks % kTicksPerSecond;
  if (rest < 0) {  // floor, so the nanoseconds are never negative
    --seconds;
    rest += kTicksPerSecond;
  }
  return {seconds, static_cast<std::uint32_t>(rest * kNanosecondsPerTick)};
}

bool FailDateRange(pack::Reader& r) { return r.Fail(pack::ErrorCode::kOutOfRange, "timestamp outside the date range"); }

std::string InvalidUnionText(std::string_view base_name) {
  return "Invalid Union data was detected. Type:global::Shared." + std::string(base_name);
}

}  // namespace MessagePack
