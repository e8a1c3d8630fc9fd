/*
 * Converts between a flat count of ticks and calendar fields, Unix time and ISO 8601 text.
 * Calendar fields become a day number through DaysToYear and the cumulative month tables, and
 * CivilDate runs that arithmetic backwards for the getters, AddMonths and ToIso8601. Conversions
 * between UTC and local time read one process-wide atomic offset at the moment of the call, so
 * changing it affects later conversions but not values already built. The constructors check no
 * ranges, while ParseIso8601 checks its fields before building a value.
 */
#include "platform/engine/date_time.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

// Entry m holds the days before month m + 1, and entry 12 the whole year. Neighbours therefore
// subtract to a month's length: March is 90 - 59 = 31.
constexpr int kDaysToMonth365[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr std::int64_t kDaysPer400Years = 146097;
constexpr std::int64_t kDaysPer100Years = 36524;
constexpr std::int64_t kDaysPer4Years = 1461;

std::atomic<std::int64_t> local_offset_ticks{0};

// Days from 0001-01-01 to 1 January of the year, leap days included. For 1970, y is 1969 and the
// sum is 718685 + 492 - 19 + 4 = 719162, the day count behind kUnixEpochTicks.
std::int64_t DaysToYear(int year) {
  const std::int64_t y = year - 1;
  return y * 365 + y / 4 - y / 100 + y / 400;
}

DateTime Clamped(std::int64_t ticks, DateTimeKind kind) {
  return DateTime(std::clamp<std::int64_t>(ticks, 0, DateTime::kMaxTicks), kind);
}

// Reads exactly `count` decimal digits at `pos`.
bool Digits(std::string_view text, std::size_t& pos, std::size_t count, int& value) {
  // The subtraction is unsigned, so pos must not exceed the text's size. Digits and Expect keep
  // that true by moving pos only past characters they have matched.
  if (text.size() - pos < count) return false;
  value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const char c = text[pos + i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  pos += count;
  return true;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

TimeSpan TimeSpan::FromUnits(double value, std::int64_t ticks_per_unit) {
  return TimeSpan(std::llround(value * static_cast<double>(ticks_per_unit)));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : kind_(kind) {
  // The month indexes the table unchecked, so it must be 1 to 12 here. For 1 March 2024 the days
  // within the year are 60 + 1 - 1 = 60, counted from zero.
  const int* days_to_month = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  const std::int64_t days = DaysToYear(year) + days_to_month[month - 1] + day - 1;
  ticks_ = days * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute +
           second * TimeSpan::kTicksPerSecond + millisecond * TimeSpan::kTicksPerMillisecond;
}

bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
  const int* days_to_month = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  return days_to_month[month] - days_to_month[month - 1];
}

void DateTime::SetLocalOffset(TimeSpan offset) { local_offset_ticks.store(offset.Ticks()); }

TimeSpan DateTime::LocalOffset() { return TimeSpan(local_offset_ticks.load()); }

DateTime DateTime::FromUnixTimeSeconds(std::int64_t seconds) {
  return DateTime(kUnixEpochTicks + seconds * TimeSpan::kTicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeMilliseconds(std::int64_t milliseconds) {
  return DateTime(kUnixEpochTicks + milliseconds * TimeSpan::kTicksPerMillisecond, DateTimeKind::Utc);
}

DateTime::Civil DateTime::CivilDate() const {
  std::int64_t n = ticks_ / TimeSpan::kTicksPerDay;
  const std::int64_t y400 = n / kDaysPer400Years;
  n -= y400 * kDaysPer400Years;
  // Without the cap, 31 December of year 400 breaks: n is 146096, which divides to 4 centuries.
  // Capped at 3 it leaves 36524 days, then 24 four-year blocks leave 1460, and the same cap on y1
  // leaves 365. That is the zero-based last day of a leap year, 300 + 96 + 3 + 1 = 400.
  const std::int64_t y100 = std::min<std::int64_t>(n / kDaysPer100Years, 3);  // the 400th year's last day
  n -= y100 * kDaysPer100Years;
  const std::int64_t y4 = n / kDaysPer4Years;
  n -= y4 * kDaysPer4Years;
  const std::int64_t y1 = std::min<std::int64_t>(n / 365, 3);  // a leap year's last day
  n -= y1 * 365;
  const int year = static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
  const int* days_to_month = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  int month = 1;
  while (n >= days_to_month[month]) ++month;
  return {year, month, static_cast<int>(n - days_to_month[month - 1] + 1)};
}

int DateTime::Year() const { return CivilDate().year; }
int DateTime::Month() const { return CivilDate().month; }
int DateTime::Day() const { return CivilDate().day; }

int DateTime::DayOfYear() const {
  const int year = Year();
  return static_cast<int>(ticks_ / TimeSpan::kTicksPerDay - DaysToYear(year)) + 1;
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // Near either end of the range the offset could push the ticks outside it, so the result is
  // clamped rather than rejected.
  return Clamped(ticks_ - LocalOffset().Ticks(), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  return Clamped(ticks_ + LocalOffset().Ticks(), DateTimeKind::Local);
}

std::int64_t DateTime::ToUnixTimeSeconds() const {
  // Both sides are divided before subtracting because division truncates toward zero. Half a
  // second before 1970 gives 62135596799 - 62135596800 = -1, where dividing the difference would
  // give 0.
  return ToUniversalTime().ticks_ / TimeSpan::kTicksPerSecond - kUnixEpochTicks / TimeSpan::kTicksPerSecond;
}

std::int64_t DateTime::ToUnixTimeMilliseconds() const {
  return ToUniversalTime().ticks_ / TimeSpan::kTicksPerMillisecond - kUnixEpochTicks / TimeSpan::kTicksPerMillisecond;
}

DateTime DateTime::AddMonths(int months) const {
  const Civil civil = CivilDate();
  // Months are counted from zero in one running index, so year carries fall out of the division.
  // 2023-11-30 plus 3 months is 24289, which is year 2024, remainder 1, February, and the day
  // drops to 29.
  const int index = civil.year * 12 + (civil.month - 1) + months;
  const int year = index / 12;
  const int month = index % 12 + 1;
  const int day = std::min(civil.day, DaysInMonth(year, month));
  // The time of day goes back as ticks because the calendar constructor takes nothing finer than
  // milliseconds.
  return DateTime(year, month, day, 0, 0, 0, 0, kind_).AddTicks(TimeOfDay().Ticks());
}

std::string DateTime::ToIso8601() const {
  const Civil civil = CivilDate();
  char text[40];
  int length =
      std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07lld", civil.year, civil.month, civil.day,
                    Hour(), Minute(), Second(), static_cast<long long>(ticks_ % TimeSpan::kTicksPerSecond));
  std::string result(text, static_cast<std::size_t>(length));
  if (kind_ == DateTimeKind::Utc) {
    result += 'Z';
  } else if (kind_ == DateTimeKind::Local) {
    // The suffix shows the offset in force now, cut to whole minutes. The sign is split off first
    // so that it appears once: -330 minutes prints as -05:30.
    const std::int64_t minutes = LocalOffset().Ticks() / TimeSpan::kTicksPerMinute;
    const std::int64_t magnitude = minutes < 0 ? -minutes : minutes;
    length = std::snprintf(text, sizeof text, "%c%02lld:%02lld", minutes < 0 ? '-' : '+',
                           static_cast<long long>(magnitude / 60), static_cast<long long>(magnitude % 60));
    result.append(text, static_cast<std::size_t>(length));
  }
  return result;
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
  std::size_t pos = 0;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!Digits(text, pos, 4, year) || !Expect(text, pos, '-') || !Digits(text, pos, 2, month) ||
      !Expect(text, pos, '-') || !Digits(text, pos, 2, day) || !Expect(text, pos, 'T') || !Digits(text, pos, 2, hour) ||
      !Expect(text, pos, ':') || !Digits(text, pos, 2, minute) || !Expect(text, pos, ':') ||
      !Digits(text, pos, 2, second)) {
    return std::nullopt;
  }
  // The month test must come before DaysInMonth, which uses the month as a table index.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 ||
      second > 59) {
    return std::nullopt;
  }
  std::int64_t fraction = 0;
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    int digits = 0;
    for (; digits < 7 && pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++digits, ++pos) {
      fraction = fraction * 10 + (text[pos] - '0');
    }
    if (digits == 0) return std::nullopt;
    // Missing digits are filled with zeros to reach ticks: ".25" reads as 25 and becomes 2500000.
    // An eighth digit stays unread and is then refused as an offset sign.
    for (int i = digits; i < 7; ++i) fraction *= 10;
  }
  const std::int64_t ticks = DateTime(year, month, day, hour, minute, second).Ticks() + fraction;
  if (pos == text.size()) return DateTime(ticks, DateTimeKind::Unspecified);
  if (text[pos] == 'Z' && pos + 1 == text.size()) return DateTime(ticks, DateTimeKind::Utc);
  const char sign = text[pos++];
  int offset_hours = 0, offset_minutes = 0;
  if ((sign != '+' && sign != '-') || !Digits(text, pos, 2, offset_hours) || !Expect(text, pos, ':') ||
      !Digits(text, pos, 2, offset_minutes) || pos != text.size() || offset_hours > 14 || offset_minutes > 59) {
    return std::nullopt;
  }
  const std::int64_t offset =
      (sign == '-' ? -1 : 1) * (offset_hours * TimeSpan::kTicksPerHour + offset_minutes * TimeSpan::kTicksPerMinute);
  // The text's offset is removed to get UTC, so 09:30+02:00 is 07:30Z. The result then carries the
  // device's offset, not the text's, and out-of-range instants are refused instead of clamped.
  const std::int64_t utc = ticks - offset;
  if (utc < 0 || utc > kMaxTicks) return std::nullopt;
  return DateTime(utc, DateTimeKind::Utc).ToLocalTime();
}

}  // namespace engine
