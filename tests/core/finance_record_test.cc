/*
 * Checks how FinanceRecord keeps trade records for today, yesterday and two days ago, both in
 * memory and as text in the preferences. New records go into today's list, the lists shift when
 * the local calendar day changes, and a pause writes the records out. The tests control the clock,
 * use preferences in memory, and destroy the singleton to see what a new one reads back. The clock
 * and preferences must be set before the record is first used, since its lists depend on both.
 */
#include "src/core/finance_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/prefs/player_prefs.h"
#include "tests/core/core_fixture.h"

namespace zarvo::vrell::GameManager {
namespace {

using engine::DateTime;
using Kind = FinanceRecord_Kind;
using Type = FinanceRecord_StringType;

class FinanceRecordTest : public testing::CoreTest {
 protected:
  FinanceRecordTest() {
    prefs::PlayerPrefs::OpenInMemory();
    // Nine hours ahead of UTC, local midnight falls at 15:00 UTC, so counting days in UTC would
    // put records in the wrong list.
    engine.clock().SetTimeZone(engine::TimeSpan::FromHours(9));
  }

  // Sets the device's local time.
  void SetNow(int month, int day, int hour, int minute) {
    // The clock takes UTC: May 2 01:00 local goes in as May 1 16:00. The -9 must match the zone
    // set in the constructor.
    engine.clock().SetUtcNow(DateTime(2026, month, day, hour, minute, 0, 0, engine::DateTimeKind::Utc).AddHours(-9));
    now = engine.clock().Now();
  }

  // SetNow must come first, because now is the record's time. The fixed count and amount appear as
  // #2#100 in the stored text.
  void Add(const std::string& item) {
    FinanceRecord::Instance().SaveDataToTodayList(now, Kind::Item, Type::Sell, item, 2, 100);
  }

  // A new run: the record is made again from the preferences.
  FinanceRecord& Restart() {
    // Instance() would hand back the living object, so that one is destroyed first. References
    // taken from it before this call are no longer valid.
    if (FinanceRecord::Exists()) engine.DestroyImmediate(FinanceRecord::Instance().gameObject());
    return FinanceRecord::Instance();
  }

  static std::vector<std::string> ItemsOf(const std::vector<FinanceRecordData>& list) {
    std::vector<std::string> items;
    for (const FinanceRecordData& record : list) items.push_back(record._Item_ID);
    return items;
  }

  DateTime now;
};

using Items = std::vector<std::string>;

TEST_F(FinanceRecordTest, PausingSavesTodaysRecords) {
  SetNow(5, 1, 10, 30);
  Add("Stone");
  // Before the pause the key holds just the save date; the new record exists only in memory.
  EXPECT_EQ(prefs::PlayerPrefs::GetString(FinanceRecord::_KEY_TODAY), "2026/05/01");
  engine.SetApplicationPaused(true);
  // The save date comes first, then each record after a $, with six fields split by #: time, kind,
  // type, item, count and amount.
  EXPECT_EQ(prefs::PlayerPrefs::GetString(FinanceRecord::_KEY_TODAY), "2026/05/01$2026/05/01 10:30#Item#Sell#Stone#2#100");
  const FinanceRecordData& back = Restart().GetTodayDataList().at(0);
  // The text keeps time only to the minute; this compares equal because SetNow sets the seconds to
  // 0.
  EXPECT_EQ(back._Time_Data, now);
  EXPECT_EQ(back._FinanceRecord_Kind, Kind::Item);
  EXPECT_EQ(back._FinanceRecord_String_Type, Type::Sell);
  EXPECT_EQ(back._Currency_Count, 100);
}

TEST_F(FinanceRecordTest, AFieldHoldingASeparatorReadsBackWhole) {
  SetNow(5, 1, 10, 30);
  // Covers both separators alone, doubled and mixed, as well as an empty item and one ending in a
  // backslash.
  const Items items = {"A#B", "A$B", "#", "$", "$#", "#$$#", "", "C:\\", "Stone"};
  for (const std::string& item : items) Add(item);
  engine.SetApplicationPaused(true);
  const std::string stored = prefs::PlayerPrefs::GetString(FinanceRecord::_KEY_TODAY);
  // The first record begins with its year, so everything before "$2026" is the save date.
  EXPECT_EQ(stored.substr(0, stored.find("$2026")), "2026/05/01") << "the save date keeps its place";
  // A # inside a field is written as $#, which turns A#B into A$#B.
  EXPECT_NE(stored.find("$2026/05/01 10:30#Item#Sell#A$#B#2#100$"), std::string::npos) << stored;
  EXPECT_EQ(ItemsOf(Restart().GetTodayDataList()), items);
}

// Values saved before separators were escaped read as they did.
TEST_F(FinanceRecordTest, AnOlderValueReadsAsBefore) {
  SetNow(5, 1, 12, 0);
  prefs::PlayerPrefs::SetString(FinanceRecord::_KEY_TODAY,
                                "2026/05/01$2026/05/01 10:30#Item#Sell##2#100$2026/05/01 11:00#Item#Buy#a\\b#1#5"
                                "$2026/05/01 11:30#Item#Buy#Half$2026/05/01 11:40#Item#Buy#Tree#1#5");
  const std::vector<FinanceRecordData>& list = Restart().GetTodayDataList();
  // The empty item stays, the backslash is read as plain text, and the Half record is dropped
  // because it has only four fields.
  EXPECT_EQ(ItemsOf(list), (Items{"", "a\\b", "Tree"}));
  EXPECT_EQ(list.at(1)._Item_Count, 1);
  EXPECT_EQ(list.at(1)._Currency_Count, 5);
}

// The lists move on by calendar days, however many hours have passed.
TEST_F(FinanceRecordTest, TheListsMoveOnByTheCalendarDaysPassed) {
  SetNow(5, 1, 23, 0);
  Add("A");
  SetNow(5, 2, 1, 0);  // two hours later, one day on
  Add("B");
  FinanceRecord& record = FinanceRecord::Instance();
  EXPECT_EQ(ItemsOf(record.GetTodayDataList()), Items{"B"});
  EXPECT_EQ(ItemsOf(record.GetYesterdayDataList()), Items{"A"});

  SetNow(5, 4, 23, 59);  // two days on
  Add("C");
  EXPECT_EQ(ItemsOf(record.GetTodayDataList()), Items{"C"});
  EXPECT_EQ(ItemsOf(record.GetYesterdayDataList()), Items{});
  // B is from May 2 and moves two places at once; A, now three days old, drops out.
  EXPECT_EQ(ItemsOf(record.Get2DaysagoDataList()), Items{"B"});

  SetNow(5, 7, 0, 1);  // three days on
  Add("D");
  EXPECT_EQ(ItemsOf(record.GetTodayDataList()), Items{"D"});
  EXPECT_EQ(ItemsOf(record.GetYesterdayDataList()), Items{});
  EXPECT_EQ(ItemsOf(record.Get2DaysagoDataList()), Items{});
  // The move is saved at once.
  EXPECT_EQ(prefs::PlayerPrefs::GetString(FinanceRecord::_KEY_2DAYSAGO), "2026/05/07");
}

TEST_F(FinanceRecordTest, ARunStartedLaterFindsTheSavedRecordsMovedOn) {
  const std::string saved =
      "2026/05/01$2026/05/01 10:30#Item#Sell#Stone#2#100"
      "$2026/05/01 11:00#Item#Buy#Tree#1"         // five fields: dropped
      "$2026/13/01 11:00#Item#Buy#Tree#1#5"       // no such date: dropped
      "$2026/05/01 12:00#Magic#Spell#Bottle#x#7";  // unknown names and a bad count read as None and 0
  struct Case {
    int day;
    int hour;
    int list;  // 0 today, 1 yesterday, 2 two days ago, -1 none
  };
  // Counted from the saved May 1, the hour makes no difference: May 2 at 0:00 is already
  // yesterday's list, and May 3 at 22:00 still two days ago.
  for (const Case c : {Case{1, 23, 0}, Case{2, 0, 1}, Case{3, 22, 2}, Case{4, 9, -1}}) {
    prefs::PlayerPrefs::OpenInMemory();
    prefs::PlayerPrefs::SetString(FinanceRecord::_KEY_TODAY, saved);
    SetNow(5, c.day, c.hour, 0);
    // The record from the previous pass still holds its lists, so it must be made again to read
    // the value just stored.
    FinanceRecord& record = Restart();
    const std::vector<FinanceRecordData>* lists[] = {&record.GetTodayDataList(), &record.GetYesterdayDataList(),
                                                     &record.Get2DaysagoDataList()};
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(lists[i]->size(), i == c.list ? 2u : 0u) << "day " << c.day << " list " << i;
    }
    if (c.list == 0) {
      // With the two bad records dropped, Bottle is at index 1. Its bad count does not spoil the
      // amount, which still reads 7.
      const FinanceRecordData& odd = lists[0]->at(1);
      EXPECT_EQ(odd._FinanceRecord_Kind, Kind::None);
      EXPECT_EQ(odd._FinanceRecord_String_Type, Type::None);
      EXPECT_EQ(odd._Item_Count, 0);
      EXPECT_EQ(odd._Currency_Count, 7);
    }
  }
}

}  // namespace
}  // namespace zarvo::vrell::GameManager
