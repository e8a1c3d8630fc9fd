/*
 * Checks how DateText writes a date and time, from single pattern letters up to the long date,
 * long time and general forms. Two sources meet in the result: the device's date form gives the
 * order and separators, while the names of days, months and day halves come from the localization
 * texts. The fixture registers Korean names and the tests swap the device form, so the two can be
 * told apart. The list of name keys is checked for its order and for duplicates.
 */
#include "src/core/date_text.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "platform/device/services.h"
#include "src/core/localization_mgr.h"
#include "tests/core/core_fixture.h"

namespace zarvo::vrell::Util {
namespace {

using engine::DateTime;

class DateTextTest : public testing::CoreTest {
 protected:
  // Only names that the cases below use are registered; a case with another day or month needs its
  // key added here.
  DateTextTest() {
    // The names a Korean player reads.
    for (const auto& [key, text] :
         std::initializer_list<std::pair<const char*, const char*>>{{"Date_Day_Thursday", "목요일"},
                                                                    {"Date_Day_Short_Thursday", "목"},
                                                                    {"Date_Day_Sunday", "일요일"},
                                                                    {"Date_Month_March", "3월"},
                                                                    {"Date_Month_Short_March", "3월"},
                                                                    {"Date_Month_December", "12월"},
                                                                    {"Date_AM", "오전"},
                                                                    {"Date_PM", "오후"}}) {
      Common::LocalizationMgr::Instance().SetText({key, text, {}});
    }
  }
  // The date form is kept by the device services, outside the engine member, so it has to be reset
  // separately.
  ~DateTextTest() override { device::Services::Reset(); }

  // The three patterns of a form are, in order, the long date, the short date and the long time.
  static void SetDeviceForm(device::DateForm form) {
    device::Services::Headless().android.SetDefaultDateForm(std::move(form));
  }

  // A Thursday. Month, day, minute and second have one digit, which shows the zero padding, and
  // hour 14 tells 24-hour from 12-hour fields.
  const DateTime afternoon{2026, 3, 5, 14, 7, 9};
};

TEST_F(DateTextTest, PatternsWriteTheFieldsAndTheNamesOfTheTexts) {
  // The length of a letter run picks the form: d gives 5, dd 05, ddd the short name and dddd the
  // full one. For the year, y and yy give 26, yyy 2026 and yyyyy 02026. In 12-hour fields 14
  // becomes 2, while both 0 and 12 become 12.
  const struct {
    DateTime time;
    // A quote left open runs to the end of the pattern, and a backslash with nothing after it is
    // dropped. A bare t is a field even inside a word, so "at" turns into "a오후".
    const char* pattern;
    const char* text;
  } cases[] = {
      {afternoon, "yyyy-MM-dd HH:mm:ss", "2026-03-05 14:07:09"},
      {afternoon, "y yy yyy yyyyy", "26 26 2026 02026"},
      {afternoon, "M/d H:m:s", "3/5 14:7:9"},
      {afternoon, "dddd ddd MMMM MMM", "목요일 목 3월 3월"},
      {afternoon, "tt h:mm", "오후 2:07"},
      {DateTime(2026, 12, 27, 0, 5, 0), "t hh:mm dddd", "오전 12:05 일요일"},
      {DateTime(2026, 12, 27, 12, 0, 0), "tt h MMMM", "오후 12 12월"},
      {DateTime(2009, 1, 1), "yy", "09"},
      // Quoted text and escaped characters are written as they are.
      {afternoon, "yyyy'년' M\"월\" d\\d", "2026년 3월 5d"},
      {afternoon, "'HH' \\'mm", "HH '07"},
      {afternoon, "d 'open to the end", "5 open to the end"},
      // Letters of the form are fields wherever they stand.
      {afternoon, "yyyy.MM.dd, at HH", "2026.03.05, a오후 14"},
      {afternoon, "", ""},
      {afternoon, "trailing \\", "오후railing "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DateText::Format(c.time, c.pattern), c.text) << c.pattern;
  }
}

TEST_F(DateTextTest, TheDevicesFormLaysOutTheLongDateTheLongTimeAndTheGeneralForm) {
  // The headless device writes as an English one in 24-hour time.
  EXPECT_EQ(DateText::General(afternoon), "03/05/2026 14:07:09");
  EXPECT_EQ(DateText::LongTime(afternoon), "14:07:09");

  SetDeviceForm({"yyyy'년' M'월' d'일' dddd", "yyyy-MM-dd", "tt h:mm:ss"});
  EXPECT_EQ(DateText::LongDate(afternoon), "2026년 3월 5일 목요일");
  EXPECT_EQ(DateText::LongTime(afternoon), "오후 2:07:09");
  // The general form is the short date, a space and the long time; the long date pattern plays no
  // part in it.
  EXPECT_EQ(DateText::General(afternoon), "2026-03-05 오후 2:07:09");

  // A device set to another region keeps its order with the player's names.
  SetDeviceForm({"dddd, d MMMM yyyy", "dd.MM.yyyy", "HH:mm:ss"});
  EXPECT_EQ(DateText::LongDate(afternoon), "목요일, 5 3월 2026");
  EXPECT_EQ(DateText::General(afternoon), "05.03.2026 14:07:09");
}

TEST_F(DateTextTest, TheNameKeysAreTheDaysTheMonthsAndTheDesignatorsOnce) {
  const auto keys = DateText::NameKeys();
  // The blocks start at offsets 0, 7, 14, 26 and 38, and make 40 keys. The size is asserted first
  // because the lines below index into the list.
  ASSERT_EQ(keys.size(), 7u + 7u + 12u + 12u + 2u);
  EXPECT_EQ(keys.front(), "Date_Day_Sunday");
  EXPECT_EQ(keys[7], "Date_Day_Short_Sunday");
  EXPECT_EQ(keys[14], "Date_Month_January");
  EXPECT_EQ(keys[26], "Date_Month_Short_January");
  EXPECT_EQ(keys.back(), "Date_PM");
  // A set drops duplicates, so equal sizes mean that no key occurs twice.
  EXPECT_EQ(std::set<std::string_view>(keys.begin(), keys.end()).size(), keys.size());
}

}  // namespace
}  // namespace zarvo::vrell::Util
