#include "platform/ui/utf8_char.h"

namespace engine::ui {

namespace {

// What a lead byte announces: the sequence length (0 for a byte that cannot
// start one), its payload bits, and the least code point of that length
// (anything below is an overlong spelling).
struct Lead {
  std::size_t length;
  char32_t bits;
  char32_t least;
};

Lead ReadLead(unsigned char byte) {
  if (byte < 0x80) return {1, byte, 0};
  if (byte >= 0xC2 && byte < 0xE0) return {2, byte & 0x1Fu, 0x80};
  if (byte >= 0xE0 && byte < 0xF0) return {3, byte & 0x0Fu, 0x800};
  if (byte >= 0xF0 && byte <= 0xF4) return {4, byte & 0x07u, 0x10000};
  return {0, 0, 0};
}

}  // namespace

Utf8Char PopUtf8Char(std::string_view& text) {
  const Lead lead = ReadLead(static_cast<unsigned char>(text[0]));
  char32_t code = lead.bits;
  bool valid = lead.length > 0 && lead.length <= text.size();
  for (std::size_t i = 1; valid && i < lead.length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    valid = (next & 0xC0) == 0x80;
    code = (code << 6) | (next & 0x3Fu);
  }
  valid = valid && code >= lead.least && code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
  const std::size_t length = valid ? lead.length : 1;
  Utf8Char result{valid ? code : U'\uFFFD', text.substr(0, length)};
  text.remove_prefix(length);
  return result;
}

std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  while (!text.empty()) units += static_cast<std::size_t>(PopUtf8Char(text).utf16Units());
  return units;
}

}  // namespace engine::ui
