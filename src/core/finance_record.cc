/*
 * Turns finance records into preference texts and back, and keeps them in three lists by their age
 * in days. Initialize reads the stored values, places each in the list that fits the days since
 * the save date, and writes all three back under today's date. New records first go to memory and
 * set _is_Changed; a pause or quit then writes today's list. The day is checked before each
 * append, so the lists move on while the game runs as well as at start.
 */
#include "src/core/finance_record.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>

#include "platform/engine/engine.h"
#include "platform/prefs/player_prefs.h"

namespace zarvo::vrell::GameManager {

namespace {

// Both arrays are indexed by enum value and their names are what is stored. Their order must
// follow the enums, and a changed name would make records saved under the old one read back as
// None.
constexpr std::array<const char*, 3> kKindNames = {"None", "FinanceCenter", "Item"};
constexpr std::array<const char*, 6> kTypeNames = {"None", "Disposal", "Sell", "Buy", "Deposit", "Withdraw"};

engine::DateTime Now() { return engine::Engine::Current().clock().Now(); }

std::string FormatDate(const engine::DateTime& time) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d/%02d/%02d", time.Year(), time.Month(), time.Day());
  return text;
}

std::string FormatTime(const engine::DateTime& time) {
  char text[32];
  std::snprintf(text, sizeof text, " %02d:%02d", time.Hour(), time.Minute());
  return FormatDate(time) + text;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    // For the last part `end` is npos, and substr trims the oversized count to the end of the
    // text. An empty text gives one empty part.
    parts.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::optional<int> Number(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text: "12a" and values beyond int give none, while "-5" is
  // accepted.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// "yyyy/MM/dd", optionally followed by " HH:mm".
std::optional<engine::DateTime> ParseTime(std::string_view text) {
  const std::size_t space = text.find(' ');
  const std::vector<std::string_view> date = Split(text.substr(0, space), '/');
  if (date.size() != 3) return std::nullopt;
  std::optional<int> year = Number(date[0]);
  std::optional<int> month = Number(date[1]);
  std::optional<int> day = Number(date[2]);
  // The month's range is tested before DaysInMonth receives it. 2023/02/29 is refused here,
  // 2024/02/29 passes.
  if (!year || !month || !day || *year < 1 || *year > 9999 || *month < 1 || *month > 12 || *day < 1 ||
      *day > engine::DateTime::DaysInMonth(*year, *month)) {
    return std::nullopt;
  }
  int hour = 0;
  int minute = 0;
  if (space != std::string_view::npos) {
    const std::vector<std::string_view> clock = Split(text.substr(space + 1), ':');
    std::optional<int> h = clock.size() == 2 ? Number(clock[0]) : std::nullopt;
    std::optional<int> m = clock.size() == 2 ? Number(clock[1]) : std::nullopt;
    if (!h || !m || *h < 0 || *h > 23 || *m < 0 || *m > 59) return std::nullopt;
    hour = *h;
    minute = *m;
  }
  return engine::DateTime(*year, *month, *day, hour, minute, 0, 0, engine::DateTimeKind::Local);
}

template <typename Enum, std::size_t N>
Enum FromName(std::string_view name, const std::array<const char*, N>& names) {
  for (std::size_t i = 0; i < N; ++i) {
    if (name == names[i]) return static_cast<Enum>(i);
  }
  // An unknown name reads as the enum's zero value, None, so the record itself is kept.
  return static_cast<Enum>(0);
}

// A separator inside a field is written after a "$": "$#" for "#", "$$" for
// "$". Values saved before this held neither pair (every record starts with
// its time's digits), so they read as they always did.
void AppendField(std::string& out, std::string_view field) {
  for (const char c : field) {
    if (c == '#' || c == '$') out += '$';
    out += c;
  }
}

std::string RecordText(const FinanceRecordData& record) {
  const std::array<std::string, 5> fields = {
      kKindNames[static_cast<std::size_t>(record._FinanceRecord_Kind)],
      kTypeNames[static_cast<std::size_t>(record._FinanceRecord_String_Type)], record._Item_ID,
      std::to_string(record._Item_Count), std::to_string(record._Currency_Count)};
  std::string text = FormatTime(record._Time_Data);
  for (const std::string& field : fields) {
    text += '#';
    AppendField(text, field);
  }
  return text;
}

// Splits a stored value into its parts at "$" and each part into fields at
// "#", undoing the escapes; the first part is the save date.
std::vector<std::vector<std::string>> SplitValue(std::string_view value) {
  std::vector<std::vector<std::string>> parts(1, std::vector<std::string>(1));
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    // Escapes are tested before separators. "2024/05/01$2024/05/01 09:30#Item#Buy#a$#b#2#50" gives
    // two parts: the date alone, then six fields with "a#b" as the item.
    if (c == '$' && i + 1 < value.size() && (value[i + 1] == '$' || value[i + 1] == '#')) {
      parts.back().back() += value[++i];
    } else if (c == '$') {
      parts.emplace_back(1);
    } else if (c == '#') {
      parts.back().emplace_back();
    } else {
      parts.back().back() += c;
    }
  }
  return parts;
}

std::optional<FinanceRecordData> ParseRecord(const std::vector<std::string>& fields) {
  // A wrong field count or an unreadable time drops the record, whereas an unreadable count only
  // becomes 0.
  if (fields.size() != 6) return std::nullopt;
  std::optional<engine::DateTime> time = ParseTime(fields[0]);
  if (!time) return std::nullopt;
  return FinanceRecordData{*time,
                           FromName<FinanceRecord_Kind>(fields[1], kKindNames),
                           FromName<FinanceRecord_StringType>(fields[2], kTypeNames),
                           std::string(fields[3]),
                           Number(fields[4]).value_or(0),
                           Number(fields[5]).value_or(0)};
}

// The records of a stored value; the first part is its save date.
std::vector<FinanceRecordData> LoadList(const char* key) {
  std::vector<FinanceRecordData> list;
  const std::vector<std::vector<std::string>> parts = SplitValue(prefs::PlayerPrefs::GetString(key));
  for (std::size_t i = 1; i < parts.size(); ++i) {
    if (auto record = ParseRecord(parts[i])) list.push_back(*std::move(record));
  }
  return list;
}

void SaveList(const char* key, const std::vector<FinanceRecordData>& list) {
  // Every list is stamped with the current day, whatever the age of its records; the date tells
  // when the value was saved.
  std::string value = FormatDate(Now());
  for (const FinanceRecordData& record : list) value += "$" + RecordText(record);
  prefs::PlayerPrefs::SetString(key, value);
  prefs::PlayerPrefs::Save();
}

}  // namespace

void FinanceRecord::Initialize() { SetDatas(); }

void FinanceRecord::SetDatas() {
  _Today = Now();
  _DataList_Today.clear();
  _DataList_Yesterday.clear();
  _DataList_2Daysago.clear();
  if (prefs::PlayerPrefs::HasKey(_KEY_TODAY)) {
    const std::vector<std::string> date = SplitValue(prefs::PlayerPrefs::GetString(_KEY_TODAY)).front();
    // The save date has no time of day, so whole days since it are calendar days.
    std::optional<engine::DateTime> saved = date.size() == 1 ? ParseTime(date.front()) : std::nullopt;
    // An unreadable date gives -1, which matches no branch below, just like a gap of three days or
    // more: the lists stay empty.
    const int days = saved ? (_Today - *saved).Days() : -1;
    if (days == 0) {
      _DataList_Today = LoadList(_KEY_TODAY);
      _DataList_Yesterday = LoadList(_KEY_YESTERDAY);
      _DataList_2Daysago = LoadList(_KEY_2DAYSAGO);
    } else if (days == 1) {
      // One day on, each stored list is a day older: the one saved as today's becomes yesterday's,
      // yesterday's becomes the day before's, and the oldest is not loaded.
      _DataList_Yesterday = LoadList(_KEY_TODAY);
      _DataList_2Daysago = LoadList(_KEY_YESTERDAY);
    } else if (days == 2) {
      _DataList_2Daysago = LoadList(_KEY_TODAY);
    }
  }
  // Stores the lists under their new keys with today's date, so the next start counts days from
  // here and does not shift them twice.
  SaveAll();
}

void FinanceRecord::CheckDayChange() {
  const engine::DateTime now = Now();
  // Only the dates count: from 23:50 to 00:10 is one day. A clock set back gives zero or less and
  // moves nothing.
  const int days = (now.Date() - _Today.Date()).Days();
  if (days <= 0) return;
  // Three moves empty all three lists, so a longer gap needs no more.
  for (int i = 0; i < std::min(days, 3); ++i) {
    // The oldest list is overwritten first; in the other order today's records would end up in
    // both moves and yesterday's would be lost.
    _DataList_2Daysago = std::move(_DataList_Yesterday);
    _DataList_Yesterday = std::move(_DataList_Today);
    _DataList_Today.clear();
  }
  _Today = now;
  SaveAll();
}

void FinanceRecord::SaveDataToTodayList(const engine::DateTime& time, FinanceRecord_Kind kind,
                                        FinanceRecord_StringType type, const std::string& itemId, int itemCount,
                                        int currencyCount) {
  CheckDayChange();
  // The current clock decides the list, not `time`, which is only stored in the record.
  _DataList_Today.push_back({time, kind, type, itemId, itemCount, currencyCount});
  _is_Changed = true;
}

void FinanceRecord::SaveAll() {
  SaveList(_KEY_TODAY, _DataList_Today);
  SaveList(_KEY_YESTERDAY, _DataList_Yesterday);
  SaveList(_KEY_2DAYSAGO, _DataList_2Daysago);
  _is_Changed = false;
}

void FinanceRecord::SaveChangedToday() {
  if (!_is_Changed) return;
  // Today's list is enough, because appends touch no other list and a day change saves all three
  // at once.
  SaveList(_KEY_TODAY, _DataList_Today);
  _is_Changed = false;
}

void FinanceRecord::OnApplicationPause(bool paused) {
  if (paused) SaveChangedToday();
}

void FinanceRecord::OnApplicationQuit() {
  SaveChangedToday();
  SingletonMono<FinanceRecord>::OnApplicationQuit();
}

}  // namespace zarvo::vrell::GameManager
