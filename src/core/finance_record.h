#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/date_time.h"
#include "src/core/singleton_mono.h"

namespace zarvo::vrell::GameManager {

enum class FinanceRecord_Kind : std::int32_t { None = 0, FinanceCenter = 1, Item = 2 };
enum class FinanceRecord_StringType : std::int32_t { None = 0, Disposal = 1, Sell = 2, Buy = 3, Deposit = 4, Withdraw = 5 };

// One finance event.
struct FinanceRecordData {
  engine::DateTime _Time_Data;
  FinanceRecord_Kind _FinanceRecord_Kind = FinanceRecord_Kind::None;
  FinanceRecord_StringType _FinanceRecord_String_Type = FinanceRecord_StringType::None;
  std::string _Item_ID;
  int _Item_Count = 0;
  int _Currency_Count = 0;
};

// A three-day log of finance events in the device preferences: today's,
// yesterday's and the day before's. Each preference value is the save date
// ("yyyy/MM/dd") followed by "$" and a record ("yyyy/MM/dd HH:mm#Kind#Type#
// item#count#currency") per entry; dates are local. A "#" or "$" inside a
// field is stored as "$#" or "$$".
class FinanceRecord : public zarvo::vrell::Util::SingletonMono<FinanceRecord> {
 public:
  static constexpr const char* kTypeName = "zarvo.vrell.GameManager.FinanceRecord";

  static constexpr const char* _KEY_TODAY = "_FinanceRecord_Key_Today";
  static constexpr const char* _KEY_YESTERDAY = "_FinanceRecord_Key_YesterDay";
  static constexpr const char* _KEY_2DAYSAGO = "_FinanceRecord_Key_2Daysago";

  // Loads the lists, moved on by the days since they were saved.
  void Initialize() override;

  // Appends to today's list after moving the lists on to the current day; the
  // record is saved when the application pauses or quits.
  void SaveDataToTodayList(const engine::DateTime& time, FinanceRecord_Kind kind, FinanceRecord_StringType type,
                           const std::string& itemId, int itemCount, int currencyCount);

  const std::vector<FinanceRecordData>& GetTodayDataList() const { return _DataList_Today; }
  const std::vector<FinanceRecordData>& GetYesterdayDataList() const { return _DataList_Yesterday; }
  const std::vector<FinanceRecordData>& Get2DaysagoDataList() const { return _DataList_2Daysago; }

 protected:
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  void SetDatas();
  // Moves the lists on by the calendar days since _Today.
  void CheckDayChange();
  void SaveAll();
  void SaveChangedToday();

  engine::DateTime _Today;
  std::vector<FinanceRecordData> _DataList_Today;
  std::vector<FinanceRecordData> _DataList_Yesterday;
  std::vector<FinanceRecordData> _DataList_2Daysago;
  bool _is_Changed = false;
};

}  // namespace zarvo::vrell::GameManager
