#pragma once

#include <cstdint>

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
};

}  // namespace zarvo::vrell::Data
