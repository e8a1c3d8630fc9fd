/*
 * Lays out a date by walking the pattern once: each step takes a quoted text, an escaped character
 * or a run of one repeated letter, whose length picks the form. Names come from the text tables
 * through one flat array of keys, addressed by the start of a block plus a day or month counted
 * from zero. The device's own forms go through the same walk, so the long and general forms differ
 * only in the patterns passed in.
 */
#include "src/core/date_text.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/device/services.h"
#include "src/core/localization_mgr.h"

namespace zarvo::vrell::Util {

namespace {

constexpr std::size_t kDays = 7;
constexpr std::size_t kMonths = 12;
// The blocks in kNameKeys start at 0 for days, 7 for short days, 14 for months, 26 for short
// months and 38 for the designators, 40 keys in all. Reordering the keys means changing these
// starts too.
constexpr std::size_t kMonthsAt = 2 * kDays;
constexpr std::size_t kShortMonthsAt = kMonthsAt + kMonths;
constexpr std::size_t kDesignatorsAt = kShortMonthsAt + kMonths;

// Days from Sunday and months from January, in full and short, then the
// designators of the morning and the afternoon.
constexpr std::array<std::string_view, kDesignatorsAt + 2> kNameKeys = {
    "Date_Day_Sunday", "Date_Day_Monday", "Date_Day_Tuesday", "Date_Day_Wednesday", "Date_Day_Thursday",
    "Date_Day_Friday", "Date_Day_Saturday",
    "Date_Day_Short_Sunday", "Date_Day_Short_Monday", "Date_Day_Short_Tuesday", "Date_Day_Short_Wednesday",
    "Date_Day_Short_Thursday", "Date_Day_Short_Friday", "Date_Day_Short_Saturday",
    "Date_Month_January", "Date_Month_February", "Date_Month_March", "Date_Month_April", "Date_Month_May",
    "Date_Month_June", "Date_Month_July", "Date_Month_August", "Date_Month_September", "Date_Month_October",
    "Date_Month_November", "Date_Month_December",
    "Date_Month_Short_January", "Date_Month_Short_February", "Date_Month_Short_March", "Date_Month_Short_April",
    "Date_Month_Short_May", "Date_Month_Short_June", "Date_Month_Short_July", "Date_Month_Short_August",
    "Date_Month_Short_September", "Date_Month_Short_October", "Date_Month_Short_November",
    "Date_Month_Short_December",
    "Date_AM", "Date_PM",
};

std::string Name(std::size_t index) { return Common::LocalizationMgr::Instance().GetTextOfId(kNameKeys[index]); }

// `value` in at least `width` digits.
std::string Padded(int value, std::size_t width) {
  std::string digits = std::to_string(value);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

device::DateForm DeviceForm() { return device::Services::Get<device::AndroidRuntime>().DefaultDateForm(); }

}  // namespace

std::string DateText::Format(const engine::DateTime& time, std::string_view pattern) {
  std::string out;
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == '\'' || c == '"') {
      const std::size_t end = pattern.find(c, i + 1);
      // An unclosed quote takes the rest of the pattern.
      const std::size_t stop = end == std::string_view::npos ? pattern.size() : end;
      out.append(pattern.substr(i + 1, stop - i - 1));
      i = stop + 1;
      continue;
    }
    if (c == '\\') {
      if (i + 1 < pattern.size()) out.push_back(pattern[i + 1]);
      i += 2;
      continue;
    }
    std::size_t run = 1;
    while (i + run < pattern.size() && pattern[i + run] == c) ++run;
    const std::size_t two = run >= 2 ? 2 : 1;
    switch (c) {
      case 'y': {
        const int year = time.Year();
        // The year 2005 gives "5" for y, "05" for yy and "2005" for longer runs.
        out += run <= 2 ? Padded(year % 100, run) : Padded(year, run);
        break;
      }
      case 'M':
        if (run >= 4) {
          // Month counts from 1 and the block from 0: March gives 14 + 2, index 16.
          out += Name(kMonthsAt + static_cast<std::size_t>(time.Month() - 1));
        } else if (run == 3) {
          out += Name(kShortMonthsAt + static_cast<std::size_t>(time.Month() - 1));
        } else {
          out += Padded(time.Month(), two);
        }
        break;
      case 'd':
        if (run >= 4) {
          out += Name(static_cast<std::size_t>(time.DayOfWeek()));
        } else if (run == 3) {
          out += Name(kDays + static_cast<std::size_t>(time.DayOfWeek()));
        } else {
          out += Padded(time.Day(), two);
        }
        break;
      case 'H':
        out += Padded(time.Hour(), two);
        break;
      case 'h':
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        out += Padded(time.Hour() % 12 == 0 ? 12 : time.Hour() % 12, two);
        break;
      case 'm':
        out += Padded(time.Minute(), two);
        break;
      case 's':
        out += Padded(time.Second(), two);
        break;
      case 't':
        // Hours 0 to 11 take the first designator. The run's length plays no part, so t and tt
        // give the same text.
        out += Name(kDesignatorsAt + (time.Hour() < 12 ? 0 : 1));
        break;
      default:
        out.append(run, c);
        break;
    }
    i += run;
  }
  return out;
}

std::string DateText::LongDate(const engine::DateTime& time) { return Format(time, DeviceForm().long_date); }

std::string DateText::LongTime(const engine::DateTime& time) { return Format(time, DeviceForm().long_time); }

std::string DateText::General(const engine::DateTime& time) {
  // The form is fetched once, so the date and the time are laid out from the same one.
  const device::DateForm form = DeviceForm();
  return Format(time, form.short_date) + " " + Format(time, form.long_time);
}

std::span<const std::string_view> DateText::NameKeys() { return kNameKeys; }

}  // namespace zarvo::vrell::Util
