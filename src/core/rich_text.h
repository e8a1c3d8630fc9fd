#pragma once

#include <string>
#include <string_view>

namespace zarvo::vrell::Util {

// Text from other players shown inside rich text: a zero-width space after
// every '<' keeps it from opening a tag, and the text reads the same.
inline std::string EscapeRichText(std::string_view text) {
  constexpr std::string_view kZeroWidthSpace = "\u200B";
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    escaped += c;
    if (c == '<') escaped += kZeroWidthSpace;
  }
  return escaped;
}

}  // namespace zarvo::vrell::Util
