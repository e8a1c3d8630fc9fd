#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/engine/date_time.h"
#include "src/data/csv_data.h"
#include "src/data/csv_parser.h"

namespace zarvo::vrell::Data {

// Readers of a positional table whose values sit in cell 1 of consecutive
// rows. Each takes the row at position p, advances p past it whether or not
// it reads, and gives nothing when there is no such row or its cell 1 does not
// read as the type.
struct ConvertData {
  static std::optional<engine::DateTime> GetDataTime(const std::vector<CSVParser::Row>& rows, std::size_t& p) {
    return Get<engine::DateTime>(rows, p);
  }
  static std::optional<std::string> GetDataString(const std::vector<CSVParser::Row>& rows, std::size_t& p) {
    return Get<std::string>(rows, p);
  }
  static std::optional<std::int32_t> GetDataInt(const std::vector<CSVParser::Row>& rows, std::size_t& p) {
    return Get<std::int32_t>(rows, p);
  }
  static std::optional<float> GetDatafloat(const std::vector<CSVParser::Row>& rows, std::size_t& p) {
    return Get<float>(rows, p);
  }

  // A value of a record filled by FillRows: a decimal or an integer.
  template <class Record>
  using Field = std::variant<float Record::*, std::int32_t Record::*>;

  // Fills the fields of a record from consecutive rows, in order. False at the
  // first row that is missing or does not read; the fields before it keep
  // their new values.
  template <class Record>
  static bool FillRows(Record& record, std::span<const Field<Record>> fields,
                       const std::vector<CSVParser::Row>& rows) {
    std::size_t p = 0;
    for (const Field<Record>& field : fields) {
      const bool read = std::visit(
          [&](auto member) {
            using T = std::remove_reference_t<decltype(record.*member)>;
            const std::optional<T> value = Get<T>(rows, p);
            if (value) record.*member = *value;
            return value.has_value();
          },
          field);
      if (!read) return false;
    }
    return true;
  }

 private:
  template <class T>
  static std::optional<T> Get(const std::vector<CSVParser::Row>& rows, std::size_t& p) {
    const std::size_t at = p++;
    T value{};
    if (at >= rows.size() || !ReadCell(rows[at], 1, value)) return std::nullopt;
    return value;
  }
};

}  // namespace zarvo::vrell::Data
