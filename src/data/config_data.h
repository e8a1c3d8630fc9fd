#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/date_time.h"
#include "src/data/convert_data.h"
#include "src/data/csv_parser.h"

namespace zarvo::vrell::Data {

// Client parameters from the downloaded content ("commonconfig"). The file is
// positional: the value of data row k (from 1) is its cell 1 and fills the
// k-th value below; the label in cell 0 is never read. Before the first load
// every value is its type's zero.
struct ConfigData : ConvertData {
  // Avatar name plates show the event icon strProfileEventPath inside this
  // window of local time.
  engine::DateTime timeProfileEventStart;
  engine::DateTime timeProfileEventEnd;
  // The login event text of the opening pop-up, inside this window of local
  // time, shown as "<size={0}>{1}</size>".
  engine::DateTime timeLoginEventPopStart;
  engine::DateTime timeLoginEventPopEnd;
  std::string strLoginEventPopStringKey;
  std::int32_t strLoginEventPopStringFontSize = 0;
  // The touch input's drag threshold; 300 and 10 outside the live environment.
  float fTouchDragAccouracy = 0;
  float fTouchDragAccouracyMin = 0;
  std::string strNftTest;
  // The font size of the bracketed code line of the network error pop-up.
  std::int32_t nErrorCodeStringFontSizes = 0;
  // The invitation link: this address followed by the player's code.
  std::string strDeepLinkUrlBase;
  std::string strDeepLinkKey;
  // The login screen's banner window, in local time.
  engine::DateTime timeLoginBannerStart;
  engine::DateTime timeLoginBannerEnd;
  std::string strLgoinBannerPath;
  std::string strProfileEventPath;
  // Seconds the partner-bank link button stays locked after a use; written
  // as a whole number.
  float halwynButtonTimeSecond = 0;
  // The world's weather effect.
  float fWeatherMoveSpeed = 0;
  float fWeatherPosY = 0;
  std::string strWeatherPath;
  bool bWeatherOnOffState = false;
  // The winter fishing holes refuse fishing inside this window of UTC time,
  // both ends included; the file writes it nine hours ahead of UTC.
  engine::DateTime timeWinterFishingBlockStart;
  engine::DateTime timeWinterFishingBlockEnd;
  engine::DateTime timeFrontWebLinkPopStart;
  engine::DateTime timeFrontWebLinkPopEnd;
  // Opened outside the application by the web-link pop-up.
  std::string strFrontWebLinkUrl;
  // 1 caps the count a trade takes at tradeMaxValue.
  std::int32_t tradeMaxOn = 0;
  std::int32_t tradeMaxValue = 0;
  // The web pages, a live and a development address each. The formats take
  // composite arguments: the lobby address {0} the base address, {1} the
  // device language, {2} the device country; the bank quest address {0} the
  // player's number, {1} the quest group, {2} the continue number.
  std::string webUrl;
  std::string webVqUrl;
  std::string webVqUrl_Dev;
  std::string nftFileUpLoadUrl;
  std::string nftFileUpLoadUrl_Dev;
  // The partner bank's two apps, opened outside the application.
  std::string webVqBank;
  std::string webVqHalwynBank;
  // The fish-synthesis recording's frame rate; 0 or less means 30.
  std::int32_t fishRecordingFPS = 0;
  std::string strVqQuestUrl;
  std::string strDevVqQuestUrl;
  // Whether the bank NPC's talk opens the financial-advice pop-up.
  bool activeWithTalk = false;
  // On Android: whether screens may switch the system status bar.
  bool isStatusBarOnOff = false;
  std::string webVqExchangeUrl;
  std::string webVqExchangeUrl_Dev;
  // Windows compared with the UTC time, both ends included: an advert of
  // event type 0 leads to the in-world chat page inside the first, the
  // financial-advice pop-up offers its visit inside the second.
  engine::DateTime time_WithTalk_Activation_Start;
  engine::DateTime time_WithTalk_Activation_End;
  engine::DateTime event_Visit_Activation_Start;
  engine::DateTime event_Visit_Activation_End;
  // Level-badge sprites, without and with an identity card: 01 and 11 below
  // level 80, 02 and 12 from 80, 03 and 13 from 90.
  std::string Profile_Bg01_String;
  std::string Profile_Bg11_String;
  std::string Profile_Bg02_String;
  std::string Profile_Bg12_String;
  std::string Profile_Bg03_String;
  std::string Profile_Bg13_String;
  std::string webLangUrl;
  // Friend searches granted when the friend screen resets its count.
  std::int32_t Friend_Search_Cnt = 0;

  // Fills every value from the file's first 54 data rows. False, with the
  // values from the failing row on unchanged, when a row is missing, has no
  // cell 1 or its cell does not read as its type.
  bool SetData(const std::vector<CSVParser::Row>& rows);
  // Does nothing: a configuration is made from all rows.
  bool SetData(const CSVParser::Row&) { return true; }
  // The development touch thresholds.
  void SetDummy() {
    fTouchDragAccouracy = 300;
    fTouchDragAccouracyMin = 10;
  }
};

}  // namespace zarvo::vrell::Data
