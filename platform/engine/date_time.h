#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A duration in 100-nanosecond ticks.
class TimeSpan {
 public:
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

  static constexpr TimeSpan Zero() { return TimeSpan(); }
  static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
  // Fractions are rounded to the nearest tick.
  static TimeSpan FromMilliseconds(double value) { return FromUnits(value, kTicksPerMillisecond); }
  static TimeSpan FromSeconds(double value) { return FromUnits(value, kTicksPerSecond); }
  static TimeSpan FromMinutes(double value) { return FromUnits(value, kTicksPerMinute); }
  static TimeSpan FromHours(double value) { return FromUnits(value, kTicksPerHour); }
  static TimeSpan FromDays(double value) { return FromUnits(value, kTicksPerDay); }

  constexpr std::int64_t Ticks() const { return ticks_; }
  double TotalMilliseconds() const { return static_cast<double>(ticks_) / kTicksPerMillisecond; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
  double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
  double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
  double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }

  // Components truncate toward zero, so a negative span has negative parts.
  constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }

  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

 private:
  static TimeSpan FromUnits(double value, std::int64_t ticks_per_unit);

  std::int64_t ticks_ = 0;
};

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// An instant in 100-nanosecond ticks since 0001-01-01T00:00:00, with a kind.
// Comparisons look at the ticks only, never at the kind. Arithmetic expects
// results inside MinValue..MaxValue.
class DateTime {
 public:
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31T23:59:59.9999999
  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  // The empty date-time: 0001-01-01T00:00:00, kind Unspecified.
  constexpr DateTime() = default;
  constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
      : ticks_(ticks), kind_(kind) {}
  // Fields in their calendar ranges (month 1-12, day 1-DaysInMonth, ...).
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static constexpr DateTime MinValue() { return DateTime(0); }
  static constexpr DateTime MaxValue() { return DateTime(kMaxTicks); }
  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  // The device's offset from UTC, used to convert Local and Unspecified values;
  // the engine clock sets it, zero until then.
  static void SetLocalOffset(TimeSpan offset);
  static TimeSpan LocalOffset();

  static DateTime FromUnixTimeSeconds(std::int64_t seconds);
  static DateTime FromUnixTimeMilliseconds(std::int64_t milliseconds);

  // "o" round-trip text: 2024-01-01T09:30:00.1234567Z for UTC, +hh:mm for
  // local, no suffix for unspecified.
  std::string ToIso8601() const;
  // Reads the text back: seconds with up to seven fraction digits, then Z (UTC),
  // an offset (converted to local time) or nothing (unspecified).
  static std::optional<DateTime> ParseIso8601(std::string_view text);

  constexpr std::int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerHour % 24); }
  int Minute() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerSecond % 60); }
  int Millisecond() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMillisecond % 1000); }
  DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::kTicksPerDay, kind_); }
  engine::DayOfWeek DayOfWeek() const {
    return static_cast<engine::DayOfWeek>((ticks_ / TimeSpan::kTicksPerDay + 1) % 7);  // 0001-01-01 was a Monday
  }
  int DayOfYear() const;
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::kTicksPerDay); }

  // Unspecified counts as local. Results past either end clamp to it.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;
  // Whole seconds and milliseconds since 1970-01-01T00:00:00Z (floored), after
  // conversion to UTC.
  std::int64_t ToUnixTimeSeconds() const;
  std::int64_t ToUnixTimeMilliseconds() const;

  DateTime AddTicks(std::int64_t ticks) const { return DateTime(ticks_ + ticks, kind_); }
  DateTime AddMilliseconds(double value) const { return *this + TimeSpan::FromMilliseconds(value); }
  DateTime AddSeconds(double value) const { return *this + TimeSpan::FromSeconds(value); }
  DateTime AddMinutes(double value) const { return *this + TimeSpan::FromMinutes(value); }
  DateTime AddHours(double value) const { return *this + TimeSpan::FromHours(value); }
  DateTime AddDays(double value) const { return *this + TimeSpan::FromDays(value); }
  // The day is clamped to the length of the target month (Jan 31 + 1 month = Feb 28/29).
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const { return AddMonths(12 * years); }

  DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
  DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
  TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  DateTime& operator-=(TimeSpan span) { return *this = *this - span; }
  friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
  friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

 private:
  struct Civil {
    int year;
    int month;
    int day;
  };
  Civil CivilDate() const;

  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace engine
