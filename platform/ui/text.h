#pragma once

#include <string>
#include <utility>

#include "platform/ui/graphic.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/text_anchor.h"

namespace engine::ui {

// A text label. The text is kept exactly as given, rich-text tags included;
// only measuring looks through the tags.
class Text : public Graphic, public ILayoutElement {
 public:
  enum class HorizontalWrapMode { Wrap, Overflow };

  const std::string& text() const { return text_; }
  void set_text(std::string value) { text_ = std::move(value); }
  int fontSize() const { return font_size_; }
  void set_fontSize(int value) { font_size_ = value; }
  float lineSpacing() const { return line_spacing_; }
  void set_lineSpacing(float value) { line_spacing_ = value; }
  TextAnchor alignment() const { return alignment_; }
  void set_alignment(TextAnchor value) { alignment_ = value; }
  bool supportRichText() const { return support_rich_text_; }
  void set_supportRichText(bool value) { support_rich_text_ = value; }
  HorizontalWrapMode horizontalOverflow() const { return horizontal_overflow_; }
  void set_horizontalOverflow(HorizontalWrapMode value) { horizontal_overflow_ = value; }

  // Estimates, as nothing is rendered: a character is half the font size
  // wide, or the full size from U+1100 on (Hangul, CJK, kana, emoji); a line
  // is the font size times the line spacing high. The width is that of the
  // longest line; the height counts the lines after wrapping at the rect's
  // width when the text wraps.
  float preferredWidth() const;
  float preferredHeight() const;

  float minSize(int axis) const override { return 0; }
  float preferredSize(int axis) const override { return axis == 0 ? preferredWidth() : preferredHeight(); }
  float flexibleSize(int axis) const override { return -1; }

 private:
  std::string text_;
  int font_size_ = 14;
  float line_spacing_ = 1.0f;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool support_rich_text_ = true;
  HorizontalWrapMode horizontal_overflow_ = HorizontalWrapMode::Wrap;
};

}  // namespace engine::ui
