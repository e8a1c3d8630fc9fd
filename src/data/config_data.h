#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/date_time.h"

namespace zarvo::vrell::Data {

// Client parameters from the downloaded content ("commonconfig"). Before the
// first load every value is its type's zero.
struct ConfigData {
  // The font size of the bracketed code line of the network error pop-up.
  std::int32_t nErrorCodeStringFontSizes = 0;
  // 1 caps the count a trade takes at tradeMaxValue.
  std::int32_t tradeMaxOn = 0;
  std::int32_t tradeMaxValue = 0;
  // On Android: whether screens may switch the system status bar.
  bool isStatusBarOnOff = false;
  // Whole seconds the partner-bank link button stays locked after a use.
  std::int32_t halwynButtonTimeSecond = 0;
  // The web pages. The formats take composite arguments: the lobby address
  // {0} the base address, {1} the device language, {2} the device country;
  // the bank quest address {0} the player's number, {1} the quest group,
  // {2} the continue number.
  std::string webLangUrl;
  std::string webVqUrl;
  std::string webVqUrl_Dev;
  std::string webVqExchangeUrl;
  std::string webVqExchangeUrl_Dev;
  std::string strVqQuestUrl;
  std::string strDevVqQuestUrl;
  // The partner bank's two apps, opened outside the application.
  std::string webVqBank;
  std::string webVqHalwynBank;
  // Windows compared with the UTC time, both ends included: an advert of
  // event type 0 leads to the in-world chat page inside the first, the
  // financial-advice pop-up offers its visit inside the second.
  engine::DateTime time_WithTalk_Activation_Start;
  engine::DateTime time_WithTalk_Activation_End;
  engine::DateTime event_Visit_Activation_Start;
  engine::DateTime event_Visit_Activation_End;
};

}  // namespace zarvo::vrell::Data
