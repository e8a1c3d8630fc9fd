/*
 * Turns the text of table cells into integers, decimals and date-times, giving nothing unless the
 * entire cell fits the form. The number parsers trim blanks, drop one plus sign and hand the rest
 * to ParseWhole. ParseDateTime instead eats its text from the front, piece by piece, and checks
 * the ranges once all the pieces are read.
 */
#include "src/data/csv_data.h"

#include <charconv>

namespace zarvo::vrell::Data {
namespace {

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A leading '+' is allowed, as from_chars refuses it.
std::string_view WithoutPlus(std::string_view text) {
  // "+5" becomes "5", but "+-5" keeps its plus so that from_chars refuses it; stripped, it would
  // pass as -5.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  return text;
}

template <class T>
bool ParseWhole(std::string_view text, T& out) {
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The end check refuses "12x", where from_chars stops after 12 without an error. The output may
  // already be written then, so callers use it only on true.
  return error == std::errc() && end == text.data() + text.size();
}

// Reads a run of digits of exactly count characters at the front of text.
bool TakeDigits(std::string_view& text, std::size_t count, int& out) {
  if (text.size() < count) return false;
  for (std::size_t i = 0; i < count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  if (!ParseWhole(text.substr(0, count), out)) return false;
  text.remove_prefix(count);
  return true;
}

bool TakeSeparator(std::string_view& text, std::string_view allowed) {
  if (text.empty() || allowed.find(text.front()) == std::string_view::npos) return false;
  text.remove_prefix(1);
  return true;
}

}  // namespace

std::optional<std::int64_t> ParseInteger(std::string_view text, std::int64_t min, std::int64_t max) {
  std::int64_t value = 0;
  if (!ParseWhole(WithoutPlus(Trimmed(text)), value) || value < min || value > max) return std::nullopt;
  return value;
}

std::optional<double> ParseDecimal(std::string_view text) {
  double value = 0;
  if (!ParseWhole(WithoutPlus(Trimmed(text)), value)) return std::nullopt;
  return value;
}

std::optional<engine::DateTime> ParseDateTime(std::string_view text) {
  text = Trimmed(text);
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  if (!TakeDigits(text, 4, year) || !TakeSeparator(text, "-/") || !TakeDigits(text, 2, month) ||
      !TakeSeparator(text, "-/") || !TakeDigits(text, 2, day)) {
    return std::nullopt;
  }
  // A date alone keeps the zeros set above and means midnight.
  if (!text.empty()) {
    if (!TakeSeparator(text, " T") || !TakeDigits(text, 2, hour) || !TakeSeparator(text, ":") ||
        !TakeDigits(text, 2, minute)) {
      return std::nullopt;
    }
    // Seconds may be left out, but a colon after the minutes demands them, so "09:30:" is refused.
    if (!text.empty() && (!TakeSeparator(text, ":") || !TakeDigits(text, 2, second) || !text.empty())) {
      return std::nullopt;
    }
  }
  // The month is tested before DaysInMonth is asked about it. 2024-02-29 passes, while 2023-02-29
  // fails because that month has 28 days.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > engine::DateTime::DaysInMonth(year, month) ||
      hour > 23 || minute > 59 || second > 59) {
    return std::nullopt;
  }
  return engine::DateTime(year, month, day, hour, minute, second);
}

}  // namespace zarvo::vrell::Data
