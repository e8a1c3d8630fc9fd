#pragma once

#include <cstddef>
#include <string_view>

namespace engine::ui {

// One character of UTF-8 text: its code point and the bytes that spell it.
// Text limits count UTF-16 code units, as the game and its servers do, so a
// character outside the basic plane counts 2.
struct Utf8Char {
  char32_t code = 0;
  std::string_view bytes;

  int utf16Units() const { return code > 0xFFFF ? 2 : 1; }
};

// Splits the first character off non-empty text. A malformed byte reads as
// one character U+FFFD spelled by that byte, so nothing is dropped.
Utf8Char PopUtf8Char(std::string_view& text);

// The length of UTF-8 text in UTF-16 code units.
std::size_t Utf16Length(std::string_view text);

}  // namespace engine::ui
