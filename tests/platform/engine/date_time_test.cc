/*
 * Pins down the tick arithmetic of time spans and dates: calendar fields, month ends, conversions
 * between UTC and local time, Unix time, and ISO 8601 text in both directions. Local time is UTC
 * plus one offset shared by the whole process, which the tests set themselves instead of relying
 * on the machine's time zone. Equality of dates looks at ticks alone, so wherever the kind matters
 * it is checked separately.
 */
#include "platform/engine/date_time.h"

#include <gtest/gtest.h>

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

// Restores the process-wide local offset after a test changes it.
class LocalOffsetTest : public ::testing::Test {
 protected:
  // Runs after a failed assertion too, so no offset reaches the next test. It sets zero rather
  // than the value found before.
  void TearDown() override { DateTime::SetLocalOffset(TimeSpan::Zero()); }
};

TEST(TimeSpanTest, UnitsAndComponents) {
  const TimeSpan span = TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(3) +
                        TimeSpan::FromSeconds(4) + TimeSpan::FromMilliseconds(5);
  // A tick is 100 nanoseconds. The day gives 864,000,000,000, the hours 72,000,000,000, the
  // minutes 1,800,000,000, the seconds 40,000,000 and the milliseconds 50,000.
  EXPECT_EQ(span.Ticks(), 937840050000);
  EXPECT_EQ(span.Days(), 1);
  EXPECT_EQ(span.Hours(), 2);
  EXPECT_EQ(span.Minutes(), 3);
  EXPECT_EQ(span.Seconds(), 4);
  EXPECT_EQ(span.Milliseconds(), 5);
  EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
  EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(90).TotalMinutes(), 1.5);
  // Negative spans have negative components, as the servers' runtime has.
  const TimeSpan negative = -TimeSpan::FromMinutes(90);
  // Division truncates toward zero, so -90 minutes split into -1 hour and -30 minutes. Flooring
  // would give -2 and 30.
  EXPECT_EQ(negative.Hours(), -1);
  EXPECT_EQ(negative.Minutes(), -30);
  EXPECT_LT(negative, TimeSpan::Zero());
  // Fractions round to the nearest tick instead of losing one to float error.
  EXPECT_EQ(TimeSpan::FromSeconds(0.3).Ticks(), 3000000);
  // This is half a tick, and halves round up to 1.
  EXPECT_EQ(TimeSpan::FromMilliseconds(0.00005).Ticks(), 1);
}

TEST(DateTimeTest, CalendarFieldsFromTicks) {
  struct Case {
    int year, month, day, hour, minute, second, millisecond;
    int day_of_year;
    engine::DayOfWeek day_of_week;
  };
  // The rows cover both ends of the range and the century rules. Day 60 is 29 February in 2000 (31
  // + 29), but 1 March in 2100 (31 + 28 + 1), which is no leap year.
  const Case cases[] = {
      {1, 1, 1, 0, 0, 0, 0, 1, engine::DayOfWeek::Monday},
      {1970, 1, 1, 0, 0, 0, 0, 1, engine::DayOfWeek::Thursday},
      {2000, 2, 29, 23, 59, 59, 999, 60, engine::DayOfWeek::Tuesday},
      {2023, 12, 31, 12, 0, 0, 0, 365, engine::DayOfWeek::Sunday},
      {2024, 12, 31, 1, 2, 3, 4, 366, engine::DayOfWeek::Tuesday},
      {2100, 3, 1, 0, 0, 0, 0, 60, engine::DayOfWeek::Monday},
      {9999, 12, 31, 23, 59, 59, 999, 365, engine::DayOfWeek::Friday},
  };
  for (const auto& c : cases) {
    const DateTime t(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond, DateTimeKind::Utc);
    EXPECT_EQ(t.Year(), c.year);
    EXPECT_EQ(t.Month(), c.month);
    EXPECT_EQ(t.Day(), c.day);
    EXPECT_EQ(t.Hour(), c.hour);
    EXPECT_EQ(t.Minute(), c.minute);
    EXPECT_EQ(t.Second(), c.second);
    EXPECT_EQ(t.Millisecond(), c.millisecond);
    EXPECT_EQ(t.DayOfYear(), c.day_of_year) << c.year;
    EXPECT_EQ(t.DayOfWeek(), c.day_of_week) << c.year;
    EXPECT_EQ(t.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(t.Date() + t.TimeOfDay(), t);
  }
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::kUnixEpochTicks);
  // A millisecond holds 10,000 ticks, so the last representable tick lies 9999 after the start of
  // the final millisecond.
  EXPECT_EQ(DateTime::MaxValue().Ticks(), DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9999);
  EXPECT_EQ(DateTime(), DateTime::MinValue());
  EXPECT_EQ(DateTime().Kind(), DateTimeKind::Unspecified);
}

TEST(DateTimeTest, LeapYearsAndMonthLengths) {
  EXPECT_TRUE(DateTime::IsLeapYear(2000));
  EXPECT_TRUE(DateTime::IsLeapYear(2024));
  // Divisible by 100 but not by 400, unlike 2000.
  EXPECT_FALSE(DateTime::IsLeapYear(1900));
  EXPECT_FALSE(DateTime::IsLeapYear(2023));
  EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
  EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
  EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
  EXPECT_EQ(DateTime::DaysInMonth(2023, 12), 31);
}

TEST(DateTimeTest, ArithmeticKeepsKindAndClampsMonthEnds) {
  const DateTime t(2024, 1, 31, 10, 30, 0, 0, DateTimeKind::Local);
  // February has no 31st, so the day drops to the last one of the target month instead of spilling
  // into March.
  EXPECT_EQ(t.AddMonths(1), DateTime(2024, 2, 29, 10, 30));
  EXPECT_EQ(t.AddMonths(1).Kind(), DateTimeKind::Local);
  EXPECT_EQ(t.AddMonths(-2), DateTime(2023, 11, 30, 10, 30));
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
  EXPECT_EQ(t.AddDays(1.5), DateTime(2024, 2, 1, 22, 30));
  // 10:30 less 11 hours is 23:30 on the day before.
  EXPECT_EQ(t.AddHours(-11).Day(), 30);
  EXPECT_EQ(t.AddMinutes(30).Hour(), 11);
  EXPECT_EQ(t.AddSeconds(1.25).Millisecond(), 250);
  EXPECT_EQ(t.AddMilliseconds(1).AddTicks(-TimeSpan::kTicksPerMillisecond), t);
  EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 1), TimeSpan::FromDays(29));
  DateTime moved = t;
  moved += TimeSpan::FromHours(1);
  moved -= TimeSpan::FromMinutes(30);
  EXPECT_EQ(moved - t, TimeSpan::FromMinutes(30));
}

TEST(DateTimeTest, ComparisonsIgnoreKind) {
  const DateTime utc(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
  const DateTime local(utc.Ticks(), DateTimeKind::Local);
  EXPECT_EQ(utc, local);
  EXPECT_LT(utc, utc.AddTicks(1));
  EXPECT_GT(DateTime::MaxValue(), utc);
}

TEST_F(LocalOffsetTest, UniversalAndLocalConversions) {
  DateTime::SetLocalOffset(TimeSpan::FromHours(9));
  EXPECT_EQ(DateTime::LocalOffset(), TimeSpan::FromHours(9));
  const DateTime local(2024, 1, 1, 9, 0, 0, 0, DateTimeKind::Local);
  const DateTime utc = local.ToUniversalTime();
  // With an offset of +9 hours, 09:00 local is midnight UTC.
  EXPECT_EQ(utc, DateTime(2024, 1, 1, 0, 0, 0, 0));
  EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
  // A date already in UTC comes back unchanged, so the offset is not taken off twice.
  EXPECT_EQ(utc.ToUniversalTime(), utc);
  EXPECT_EQ(utc.ToLocalTime(), local);
  EXPECT_EQ(utc.ToLocalTime().Kind(), DateTimeKind::Local);
  // Unspecified counts as local going to UTC, as UTC going to local.
  EXPECT_EQ(DateTime(local.Ticks()).ToUniversalTime(), utc);
  EXPECT_EQ(DateTime(utc.Ticks()).ToLocalTime(), local);
  // The ends clamp instead of leaving the range.
  EXPECT_EQ(DateTime::MinValue().ToUniversalTime(), DateTime::MinValue());
  EXPECT_EQ(DateTime::MaxValue().ToLocalTime(), DateTime::MaxValue());
}

TEST_F(LocalOffsetTest, UnixTime) {
  EXPECT_EQ(DateTime::FromUnixTimeSeconds(1704067200), DateTime(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc));
  EXPECT_EQ(DateTime::FromUnixTimeSeconds(0).Kind(), DateTimeKind::Utc);
  EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(-1500).ToUnixTimeMilliseconds(), -1500);
  // Floored: half a second before the epoch is second -1.
  EXPECT_EQ(DateTime(DateTime::kUnixEpochTicks - 5000000, DateTimeKind::Utc).ToUnixTimeSeconds(), -1);
  DateTime::SetLocalOffset(TimeSpan::FromHours(-5));
  // Midnight at an offset of -5 hours is 05:00 UTC, so the count is 18,000 seconds higher.
  EXPECT_EQ(DateTime(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Local).ToUnixTimeSeconds(), 1704067200 + 5 * 3600);
}

TEST_F(LocalOffsetTest, Iso8601RoundTrip) {
  const DateTime utc = DateTime(2024, 1, 2, 3, 4, 5, 678, DateTimeKind::Utc).AddTicks(9);
  // The fraction has seven digits, one for each decimal place down to a tick: 678 milliseconds and
  // 9 ticks make 6780009.
  EXPECT_EQ(utc.ToIso8601(), "2024-01-02T03:04:05.6780009Z");
  EXPECT_EQ(DateTime(2024, 1, 2).ToIso8601(), "2024-01-02T00:00:00.0000000");
  DateTime::SetLocalOffset(TimeSpan::FromHours(9) + TimeSpan::FromMinutes(30));
  EXPECT_EQ(DateTime(2024, 1, 2, 0, 0, 0, 0, DateTimeKind::Local).ToIso8601(), "2024-01-02T00:00:00.0000000+09:30");

  // The kind survives in the suffix: Z for UTC, none for unspecified, an offset for local. The
  // offset of 9:30 set above is still in force, so the local text converts back to the same ticks.
  for (const DateTime t : {utc, DateTime(2024, 1, 2), DateTime(1, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc),
                           DateTime(utc.Ticks(), DateTimeKind::Local)}) {
    const auto parsed = DateTime::ParseIso8601(t.ToIso8601());
    ASSERT_TRUE(parsed) << t.ToIso8601();
    EXPECT_EQ(*parsed, t);
    EXPECT_EQ(parsed->Kind(), t.Kind());
  }
}

TEST_F(LocalOffsetTest, Iso8601ParsingForms) {
  DateTime::SetLocalOffset(TimeSpan::FromHours(1));
  const auto short_fraction = DateTime::ParseIso8601("2024-01-01T00:00:00.5Z");
  ASSERT_TRUE(short_fraction);
  // Fraction digits count from the left, so .5 is half a second, or 5,000,000 ticks, not 5 ticks.
  EXPECT_EQ(short_fraction->Ticks(), DateTime(2024, 1, 1).Ticks() + 5000000);
  const auto no_fraction = DateTime::ParseIso8601("2024-01-01T00:00:00");
  ASSERT_TRUE(no_fraction);
  EXPECT_EQ(no_fraction->Kind(), DateTimeKind::Unspecified);
  // An offset is converted to local time.
  const auto offset = DateTime::ParseIso8601("2024-01-01T12:00:00-03:00");
  ASSERT_TRUE(offset);
  EXPECT_EQ(offset->Kind(), DateTimeKind::Local);
  // 12:00 at -3 hours is 15:00 UTC, which is 16:00 at the local offset of +1.
  EXPECT_EQ(*offset, DateTime(2024, 1, 1, 16, 0));

  // A fraction needs one to seven digits, and the separator, the field widths and the end of the
  // text are strict. The first instant of year 1 at +01:00 is refused because its UTC time falls
  // before the range; parsing fails there, whereas the conversions above clamp.
  for (const char* bad :
       {"", "2024-01-01", "2024-13-01T00:00:00Z", "2023-02-29T00:00:00Z", "2024-01-01T24:00:00Z",
        "2024-01-01T00:00:00.Z", "2024-01-01T00:00:00.12345678Z", "2024-01-01T00:00:00ZZ", "2024-01-01 00:00:00Z",
        "0000-01-01T00:00:00Z", "0001-01-01T00:00:00+01:00", "2024-01-01T00:00:00+1:00", "x024-01-01T00:00:00Z"}) {
    EXPECT_FALSE(DateTime::ParseIso8601(bad)) << bad;
  }
}

}  // namespace
