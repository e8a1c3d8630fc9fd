#include "platform/engine/clock.h"

namespace engine {

namespace {

// Ticks of 100 ns between 0001-01-01 and the Unix epoch.
constexpr std::int64_t kUnixEpochTicks = 621355968000000000LL;

std::int64_t SystemUtcTicks() {
  using namespace std::chrono;
  auto since_epoch = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
  return kUnixEpochTicks + since_epoch / 100;
}

}  // namespace

// A virtual clock starts at a fixed, recognisable moment so tests that do not
// set it still see the same dates on every run.
Clock::Clock(Mode mode)
    : mode_(mode),
      virtual_utc_ticks_(DateTime(2026, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc).Ticks()),
      start_(std::chrono::steady_clock::now()) {
  DateTime::SetLocalOffset(zone_);
}

DateTime Clock::UtcNow() const {
  return DateTime(mode_ == Mode::Virtual ? virtual_utc_ticks_ : SystemUtcTicks(), DateTimeKind::Utc);
}

DateTime Clock::Now() const { return DateTime(UtcNow().Ticks() + zone_.Ticks(), DateTimeKind::Local); }

double Clock::Stopwatch() const {
  if (mode_ == Mode::Virtual) return virtual_elapsed_;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

void Clock::SetTimeZone(TimeSpan offset) {
  zone_ = offset;
  DateTime::SetLocalOffset(offset);
}

void Clock::Advance(double seconds) {
  if (mode_ != Mode::Virtual || seconds <= 0) return;
  virtual_elapsed_ += seconds;
  virtual_utc_ticks_ += static_cast<std::int64_t>(seconds * 1e7 + 0.5);
}

void Clock::SetUtcNow(DateTime utc) {
  if (mode_ == Mode::Virtual) virtual_utc_ticks_ = utc.Ticks();
}

}  // namespace engine
