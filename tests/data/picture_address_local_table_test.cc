/*
 * Checks which date texts a row turns into an event window. Each case fills a row's start and end,
 * asks for the window and compares both ends, or expects none when a text does not read.
 */
#include "src/data/picture_address_local_table.h"

#include <gtest/gtest.h>

#include <optional>

namespace zarvo::vrell::Data {
namespace {

using engine::DateTime;

TEST(PictureAddressLocalTableTest, TheEventWindowReadsEveryDateFormOfTheTable) {
  struct Case {
    const char* start;
    const char* end;
    std::optional<DateTime> start_value;  // none: the window does not read
    DateTime end_value;
  };
  const DateTime end(2026, 2, 1, 0, 0, 0);
  // Both texts must read: a start of 2026-01-02 03:04 beside an empty end gives no window at all.
  const Case cases[] = {
      {"2026-01-02 03:04", "2026-02-01 00:00", DateTime(2026, 1, 2, 3, 4, 0), end},
      {"2026-01-02T03:04", "2026-02-01T00:00", DateTime(2026, 1, 2, 3, 4, 0), end},
      {"2026-01-02 03:04:05", "2026-02-01 00:00:00", DateTime(2026, 1, 2, 3, 4, 5), end},
      {"2026-01-02T03:04:05", "2026-02-01T00:00:00", DateTime(2026, 1, 2, 3, 4, 5), end},
      {"2026-01-02", "2026-02-01", DateTime(2026, 1, 2), end},
      {"2026-01-02 03:04", "", std::nullopt, end},
      {"2026-13-02 03:04", "2026-02-01 00:00", std::nullopt, end},
      {"soon", "2026-02-01 00:00", std::nullopt, end},
  };
  for (const Case& c : cases) {
    PictureAddressLocalTable row;
    row.type = "event";
    row.start_at = c.start;
    row.end_at = c.end;
    const auto window = row.EventWindow();
    // Stops on a mismatch, because the checks below dereference both the window and the case's
    // start.
    ASSERT_EQ(window.has_value(), c.start_value.has_value()) << '"' << c.start << "\" to \"" << c.end << '"';
    if (!window) continue;
    EXPECT_EQ(window->start, *c.start_value) << c.start;
    EXPECT_EQ(window->end, c.end_value) << c.end;
  }
}

}  // namespace
}  // namespace zarvo::vrell::Data
