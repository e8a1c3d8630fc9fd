#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/engine/date_time.h"

namespace zarvo::vrell::Util {

// Dates and times as the player reads them: laid out in the device's date
// form, with the names of days and months and the AM/PM designators in the
// player's language, from the texts. The time is shown as given; callers
// convert it to local time first.
class DateText {
 public:
  // `pattern` in the custom date-time form: yyyy (yyy, yy, y), MMMM (the
  // month's name), MMM (its short name), MM, M, dddd (the day's name), ddd
  // (its short name), dd, d, HH, H, hh, h (12-hour), mm, m, ss, s and tt or t
  // (the designator); text inside '...' or "..." and the character after a
  // backslash are written as they are, and so is any other character.
  static std::string Format(const engine::DateTime& time, std::string_view pattern);

  // The device's long date, long time, and its general form: short date, a
  // space, long time.
  static std::string LongDate(const engine::DateTime& time);
  static std::string LongTime(const engine::DateTime& time);
  static std::string General(const engine::DateTime& time);

  // The text keys of the names: the days from Sunday and the months from
  // January, each in full and short, then the two designators.
  static std::span<const std::string_view> NameKeys();
};

}  // namespace zarvo::vrell::Util
