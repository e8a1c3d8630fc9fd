#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace zarvo::vrell::Data {

// One row of the web address table: the address and the row's number.
struct WebviewData {
  std::string url;
  std::uint32_t type = 0;

  WebviewData(std::string url_value, std::uint32_t type_value) : url(std::move(url_value)), type(type_value) {}
};

}  // namespace zarvo::vrell::Data
