/*
 * Turns a ";"-separated text into a set: ParseNumberSet cuts the pieces, ParseNumber checks and
 * converts each.
 */
#include "src/data/number_set_text.h"

#include <charconv>

namespace Shared {

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

std::int32_t ParseNumber(std::string_view piece) {
  const std::size_t begin = piece.find_first_not_of(kWhiteSpace);
  if (begin == std::string_view::npos) throw std::invalid_argument("an empty number");
  piece = piece.substr(begin, piece.find_last_not_of(kWhiteSpace) - begin + 1);
  // from_chars takes a minus sign only.
  const bool plus = piece.starts_with('+');
  const std::string_view digits = plus ? piece.substr(1) : piece;
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // from_chars stops at the first character it cannot use, so an end short of the piece means
  // trailing text, as in "12x"; the plus test keeps "+-5" out.
  if (error != std::errc() || end != digits.data() + digits.size() || (plus && digits.starts_with('-'))) {
    throw std::invalid_argument("\"" + std::string(piece) + "\" is no 32-bit number");
  }
  return value;
}

}  // namespace

NumberSet ParseNumberSet(std::string_view text) {
  NumberSet numbers;
  for (std::size_t begin = 0;;) {
    const std::size_t end = text.find(';', begin);
    // For the last piece end is npos, and npos - begin still reaches past the text, so substr
    // takes the rest.
    numbers.insert(ParseNumber(text.substr(begin, end - begin)));
    if (end == std::string_view::npos) return numbers;
    begin = end + 1;
  }
}

}  // namespace Shared
