/*
 * Estimates a label's size in two stages: the text is split into lines whose widths are summed in
 * units of the font size, with rich-text tags skipped, and the preferred sizes then scale these to
 * pixels. Nothing is cached, so each call walks the text again.
 */
#include "platform/ui/text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/ui/rect_transform.h"
#include "platform/ui/utf8_char.h"

namespace engine::ui {

namespace {

// Whether the inside of <...> is a rich-text tag (opening or closing).
bool IsRichTextTag(std::string_view inside) {
  static constexpr std::array<std::string_view, 6> kTags = {"b", "i", "size", "color", "material", "quad"};
  if (!inside.empty() && inside.front() == '/') inside.remove_prefix(1);
  // The name ends at the first equals sign or space, so "size=20" and "/size" both give "size".
  const std::string_view name = inside.substr(0, inside.find_first_of("= "));
  return std::any_of(kTags.begin(), kTags.end(), [name](std::string_view tag) {
    return name.size() == tag.size() && std::equal(name.begin(), name.end(), tag.begin(), [](char a, char b) {
             // Only the text's side is lowered, so entries in kTags must be lower case.
             return std::tolower(static_cast<unsigned char>(a)) == b;
           });
  });
}

// The widths of the shown lines, in units of the font size.
std::vector<float> LineWidths(std::string_view text, bool richText) {
  // Starting with one line keeps the list from being empty, which preferredWidth relies on when it
  // dereferences the maximum.
  std::vector<float> widths{0};
  while (!text.empty()) {
    if (richText && text.front() == '<') {
      const std::size_t close = text.find('>');
      // A bracket that opens no known tag, as in "a < b", falls through and is measured as an
      // ordinary character.
      if (close != std::string_view::npos && IsRichTextTag(text.substr(1, close - 1))) {
        text.remove_prefix(close + 1);
        continue;
      }
    }
    const Utf8Char c = PopUtf8Char(text);
    if (c.code == U'\n') {
      widths.push_back(0);
    } else {
      widths.back() += c.code >= 0x1100 ? 1.0f : 0.5f;
    }
  }
  return widths;
}

}  // namespace

float Text::preferredWidth() const {
  const std::vector<float> widths = LineWidths(text_, support_rich_text_);
  return *std::max_element(widths.begin(), widths.end()) * static_cast<float>(font_size_);
}

float Text::preferredHeight() const {
  if (text_.empty()) return 0;
  const RectTransform* rect = rectTransform();
  const float wrap_width =
      horizontal_overflow_ == HorizontalWrapMode::Wrap && rect != nullptr ? rect->rect().width : 0.0f;
  float lines = 0;
  for (float width : LineWidths(text_, support_rich_text_)) {
    const float pixels = width * static_cast<float>(font_size_);
    // At font size 14, twenty Latin letters are 10 units or 140 pixels; a wrap width of 100 gives
    // 1.4, so two lines. An empty line still counts as one.
    lines += wrap_width > 0 && pixels > wrap_width ? std::ceil(pixels / wrap_width) : 1.0f;
  }
  return lines * static_cast<float>(font_size_) * line_spacing_;
}

}  // namespace engine::ui
