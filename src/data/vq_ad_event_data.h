#pragma once

#include <cstdint>
#include <string>

namespace zarvo::vrell::Data {

// Where a tap on a partner-bank advert leads (a row of "vq_ad_event").
struct VqAdEventData {
  std::uint32_t id = 0;  // the advert id
  // 1: the in-world chat page; 0: the chat page while its window is open,
  // else url; any other value: url.
  std::uint32_t eventType = 0;
  // 1 when only players linked to the partner's banking app may follow it.
  std::uint32_t halwyn_check = 0;
  std::string url;
};

}  // namespace zarvo::vrell::Data
