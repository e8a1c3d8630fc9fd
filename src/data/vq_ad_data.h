#pragma once

#include <string>

namespace zarvo::vrell::Data {

// One picture of a partner-bank advert (a row of "VQ_AD_path").
struct VqAdData {
  std::string imgPath;  // sprite name of the picture
  bool isEvent = false;
};

}  // namespace zarvo::vrell::Data
