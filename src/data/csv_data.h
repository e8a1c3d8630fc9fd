#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/date_time.h"
#include "src/data/csv_parser.h"

namespace zarvo::vrell::Data {

// A record filled from a local CSV table: a row record from one data row, a
// single-object record from all of them. Each answers false when its cells do
// not read; the operation a record is not filled by either does nothing
// (true) or is refused (false).
template <class T>
concept CSVData = requires(T record, const CSVParser::Row& row, const std::vector<CSVParser::Row>& rows) {
  { record.SetData(row) } -> std::same_as<bool>;
  { record.SetData(rows) } -> std::same_as<bool>;
};

// The cell readers of the local tables. Numbers may have blanks around them
// and a sign; decimals use '.'. Date-times are written year first:
// "2024-03-01", "2024-03-01 09:30" or "2024-03-01 09:30:15" ('/' may stand for
// '-', 'T' for the blank). An empty cell reads as nothing.
std::optional<std::int64_t> ParseInteger(std::string_view text, std::int64_t min, std::int64_t max);
std::optional<double> ParseDecimal(std::string_view text);
std::optional<engine::DateTime> ParseDateTime(std::string_view text);

// Reads cell i of a row as As into out: an integral type (its whole range),
// float (read as a double, then narrowed), a date-time or text. False, with
// out unchanged, when the row has no cell i or the cell does not read.
template <class As, class T>
bool ReadCellAs(const CSVParser::Row& row, std::size_t i, T& out) {
  if (i >= row.size()) return false;
  const std::string& cell = row[i];
  if constexpr (std::same_as<As, std::string>) {
    out = cell;
  } else if constexpr (std::same_as<As, float>) {
    const auto value = ParseDecimal(cell);
    if (!value) return false;
    out = static_cast<float>(*value);
  } else if constexpr (std::same_as<As, engine::DateTime>) {
    const auto value = ParseDateTime(cell);
    if (!value) return false;
    out = *value;
  } else {
    static_assert(std::signed_integral<As> || (std::unsigned_integral<As> && sizeof(As) < sizeof(std::int64_t)));
    const auto value = ParseInteger(cell, std::numeric_limits<As>::min(), std::numeric_limits<As>::max());
    if (!value) return false;
    out = static_cast<T>(*value);
  }
  return true;
}

template <class T>
bool ReadCell(const CSVParser::Row& row, std::size_t i, T& out) {
  return ReadCellAs<T>(row, i, out);
}

// A flag cell: an integer, set only when it is exactly 1.
inline bool ReadFlag(const CSVParser::Row& row, std::size_t i, bool& out) {
  std::int32_t value = 0;
  if (!ReadCell(row, i, value)) return false;
  out = value == 1;
  return true;
}

// Reads three decimal cells from i on as x, y, z.
template <class TVector>
bool ReadVector3(const CSVParser::Row& row, std::size_t i, TVector& out) {
  return ReadCell(row, i, out.x) && ReadCell(row, i + 1, out.y) && ReadCell(row, i + 2, out.z);
}

}  // namespace zarvo::vrell::Data
