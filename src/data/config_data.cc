/*
 * Fills a ConfigData from CSV rows through one table of member pointers instead of a statement per
 * value. An entry's type picks the reader and the conversion; its place picks the row. The readers
 * inherited from ConvertData move a shared position on by one per call, so table and rows stay in
 * step, and the first failed read ends the load. Inserting or moving an entry therefore shifts
 * which row the entries around it read.
 */
#include "src/data/config_data.h"

#include <array>
#include <variant>

#include "src/data/game_set_mgr.h"

namespace zarvo::vrell::Data {
namespace {

// Row 17 is written as a whole number and kept as a float.
struct WholeSeconds {
  float ConfigData::*field;
};
// Rows 22 and 23 are written nine hours ahead of UTC and kept in UTC.
struct UtcPlusNine {
  engine::DateTime ConfigData::*field;
};

using ConfigField = std::variant<engine::DateTime ConfigData::*, std::string ConfigData::*, std::int32_t ConfigData::*,
                           float ConfigData::*, bool ConfigData::*, WholeSeconds, UtcPlusNine>;

using C = ConfigData;
// The value of each data row, in file order.
const std::array<ConfigField, 54> kRows = {
    &C::timeProfileEventStart,
    &C::timeProfileEventEnd,
    &C::timeLoginEventPopStart,
    &C::timeLoginEventPopEnd,
    &C::strLoginEventPopStringKey,
    &C::strLoginEventPopStringFontSize,
    &C::fTouchDragAccouracy,
    &C::fTouchDragAccouracyMin,
    &C::strNftTest,
    &C::nErrorCodeStringFontSizes,
    &C::strDeepLinkUrlBase,
    &C::strDeepLinkKey,
    &C::timeLoginBannerStart,
    &C::timeLoginBannerEnd,
    &C::strLgoinBannerPath,
    &C::strProfileEventPath,
    WholeSeconds{&C::halwynButtonTimeSecond},
    &C::fWeatherMoveSpeed,
    &C::fWeatherPosY,
    &C::strWeatherPath,
    &C::bWeatherOnOffState,
    UtcPlusNine{&C::timeWinterFishingBlockStart},
    UtcPlusNine{&C::timeWinterFishingBlockEnd},
    &C::timeFrontWebLinkPopStart,
    &C::timeFrontWebLinkPopEnd,
    &C::strFrontWebLinkUrl,
    &C::tradeMaxOn,
    &C::tradeMaxValue,
    &C::webUrl,
    &C::webVqUrl,
    &C::webVqUrl_Dev,
    &C::nftFileUpLoadUrl,
    &C::nftFileUpLoadUrl_Dev,
    &C::webVqBank,
    &C::webVqHalwynBank,
    &C::fishRecordingFPS,
    &C::strVqQuestUrl,
    &C::strDevVqQuestUrl,
    &C::activeWithTalk,
    &C::isStatusBarOnOff,
    &C::webVqExchangeUrl,
    &C::webVqExchangeUrl_Dev,
    &C::time_WithTalk_Activation_Start,
    &C::time_WithTalk_Activation_End,
    &C::event_Visit_Activation_Start,
    &C::event_Visit_Activation_End,
    &C::Profile_Bg01_String,
    &C::Profile_Bg11_String,
    &C::Profile_Bg02_String,
    &C::Profile_Bg12_String,
    &C::Profile_Bg03_String,
    &C::Profile_Bg13_String,
    &C::webLangUrl,
    &C::Friend_Search_Cnt,
};

// The thresholds are rows 7 and 8, so the override must wait until at least 8 rows are read;
// otherwise the file's values would replace the fixed ones.
constexpr std::size_t kTouchRows = 10;

// Joins the call operators of several lambdas into one overload set, from which std::visit picks
// by the entry's type. A new kind of entry without a matching lambda does not compile.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace

bool ConfigData::SetData(const std::vector<CSVParser::Row>& rows) {
  std::size_t p = 0;
  // Leaves the field alone when the reader gave nothing, so a value from an earlier load survives
  // a failed cell.
  const auto store = [&](auto value, auto& field, auto convert) {
    if (!value) return false;
    field = convert(*value);
    return true;
  };
  const auto same = [](auto value) { return value; };
  for (const ConfigField& row : kRows) {
    const bool read = std::visit(
        Overloaded{
            [&](engine::DateTime C::*field) { return store(GetDataTime(rows, p), this->*field, same); },
            [&](std::string C::*field) { return store(GetDataString(rows, p), this->*field, same); },
            [&](std::int32_t C::*field) { return store(GetDataInt(rows, p), this->*field, same); },
            [&](float C::*field) { return store(GetDatafloat(rows, p), this->*field, same); },
            [&](bool C::*field) {
              // The number 1 alone turns a flag on: 0 and 2 store false, while a cell such as
              // "true" is no integer and ends the load.
              return store(GetDataInt(rows, p), this->*field, [](std::int32_t v) { return v == 1; });
            },
            [&](WholeSeconds row) {
              return store(GetDataInt(rows, p), this->*row.field, [](std::int32_t v) { return static_cast<float>(v); });
            },
            [&](UtcPlusNine row) {
              // A cell of 09:00 is stored as 00:00 the same day, and 08:00 as 23:00 the day
              // before.
              return store(GetDataTime(rows, p), this->*row.field,
                           [](engine::DateTime v) { return v - engine::TimeSpan::FromHours(9); });
            },
        },
        row);
    if (!read) return false;
    // Development servers use fixed touch thresholds whatever the file says;
    // without settings the client is live.
    if (p == kTouchRows) {
      // The position has already moved past the row just read, so this runs once, after row 10; a
      // load that fails earlier never gets here.
      const GameSetMgr* settings = GameSetMgr::Instance();
      if (settings != nullptr && !settings->IsGameLive()) SetDummy();
    }
  }
  return true;
}

}  // namespace zarvo::vrell::Data
