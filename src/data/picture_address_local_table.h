#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/date_time.h"
#include "src/data/csv_data.h"

namespace zarvo::vrell::Data {

// A row of the local table "picture_address_local": a video address for a
// place of the game. Dates stay text as the file holds them.
struct PictureAddressLocalTable {
  std::int64_t index = 0;
  std::string address;
  std::string location;  // a member name of E_PICTURE_ADDRESS_LOCATION
  std::string type;      // "event" or "random"
  std::string start_at;
  std::string end_at;
  std::int32_t length = 0;

  bool SetData(const CSVParser::Row& row) {
    return ReadCell(row, 0, index) && ReadCell(row, 1, address) && ReadCell(row, 2, location) &&
           ReadCell(row, 3, type) && ReadCell(row, 4, start_at) && ReadCell(row, 5, end_at) &&
           ReadCell(row, 6, length);
  }
  bool SetData(const std::vector<CSVParser::Row>&) { return false; }

  // The showing period of an "event" row, both ends included, read as the
  // other local tables read dates; none when either end does not read.
  struct Window {
    engine::DateTime start;
    engine::DateTime end;
  };
  std::optional<Window> EventWindow() const {
    const auto start = ParseDateTime(start_at);
    const auto end = ParseDateTime(end_at);
    if (!start || !end) return std::nullopt;
    return Window{*start, *end};
  }
};

}  // namespace zarvo::vrell::Data
