/*
 * Filters text into a field one character at a time and tracks its focus. Text set by code and
 * typed text pass the same check, Takes, which judges each character against what has been kept so
 * far. Changes then reach listeners and the label, while focus moves together with the event
 * system's selection and ends with onEndEdit.
 */
#include "platform/ui/input_field.h"

#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"
#include "platform/ui/utf8_char.h"

namespace engine::ui {

namespace {

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiLetter(char32_t c) { return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'); }

}  // namespace

void InputField::set_contentType(ContentType value) {
  content_type_ = value;
  UpdateLabel();
}

void InputField::set_textComponent(Text* value) {
  text_component_ = value;
  UpdateLabel();
}

void InputField::set_placeholder(Graphic* value) {
  placeholder_ = value;
  UpdateLabel();
}

bool InputField::Accepts(char32_t code, std::string_view current) const {
  switch (content_type_) {
    case ContentType::Standard:
    case ContentType::Password:
      return true;
    case ContentType::IntegerNumber:
    case ContentType::Pin:
      // A minus is taken only as the first character: "-5" stays whole, while "5-" becomes "5".
      return IsDigit(code) || (code == U'-' && current.empty());
    case ContentType::DecimalNumber:
      return IsDigit(code) || (code == U'-' && current.empty()) ||
             (code == U'.' && current.find('.') == std::string_view::npos);
    case ContentType::Alphanumeric:
      return IsDigit(code) || IsAsciiLetter(code);
    case ContentType::EmailAddress: {
      static constexpr std::u32string_view kSpecial = U"!#$%&'*+-/=?^_`{|}~";
      if (IsDigit(code) || IsAsciiLetter(code) || kSpecial.find(code) != std::u32string_view::npos) return true;
      if (code == U'@') return current.find('@') == std::string_view::npos;
      // A point may not follow another, so "a..b" is kept as "a.b".
      return code == U'.' && (current.empty() || current.back() != '.');
    }
  }
  return false;
}

bool InputField::Takes(const Utf8Char& c) const {
  const bool line_break = c.code == U'\n' || c.code == U'\t';
  if (line_break && line_type_ == LineType::SingleLine) return false;
  // With a limit of 5 and 4 units used, a letter fits but an emoji of 2 units is refused. A
  // shorter character after it can still be taken.
  return Accepts(c.code, text_) &&
         (character_limit_ == 0 ||
          Utf16Length(text_) + static_cast<std::size_t>(c.utf16Units()) <= static_cast<std::size_t>(character_limit_));
}

void InputField::SetText(std::string_view value, bool notify) {
  if (value == text_) return;
  // The text is rebuilt from empty because Takes reads it for the limit and for rules such as a
  // single point.
  text_.clear();
  while (!value.empty()) {
    const Utf8Char c = PopUtf8Char(value);
    if (Takes(c)) text_ += c.bytes;
  }
  // Runs even when filtering leaves the text as it was: giving "12a" to an integer field holding
  // "12" still notifies. The label is updated afterwards, so it also shows any change a listener
  // makes.
  if (notify) onValueChanged.Invoke(text_);
  UpdateLabel();
}

void InputField::TypeText(std::string_view typed) {
  // Checked again for each character, since a listener may end the focus or make the field
  // read-only; the rest of the typing is then dropped.
  while (focused_ && !read_only_ && !typed.empty()) {
    const Utf8Char c = PopUtf8Char(typed);
    // Must come before Takes, which would just drop the line break in a single-line field instead
    // of ending the edit.
    if (c.code == U'\n' && line_type_ != LineType::MultiLineNewline) {
      DeactivateInputField();
      return;
    }
    if (!Takes(c)) continue;
    text_ += c.bytes;
    onValueChanged.Invoke(text_);
    UpdateLabel();
  }
}

void InputField::ActivateInputField() {
  if (focused_ || !IsActive() || !IsInteractable()) return;
  // Set before selecting, because the select event calls this method again through OnSelect and
  // must find the field already focused.
  focused_ = true;
  EventSystem::current().SetSelectedGameObject(&gameObject());
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a listener that deselects or disables the field does not raise
  // onEndEdit a second time.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

void InputField::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  // Pressing the field it is already selected on focuses it again.
  ActivateInputField();
  onPointerDown.Invoke();
}

void InputField::UpdateLabel() {
  const bool hidden = content_type_ == ContentType::Password || content_type_ == ContentType::Pin;
  // Shows one asterisk per UTF-16 unit, so a hidden emoji appears as two.
  if (Text* label = text_component_.get()) label->set_text(hidden ? std::string(Utf16Length(text_), '*') : text_);
  if (Graphic* placeholder = placeholder_.get()) placeholder->set_enabled(text_.empty());
}

}  // namespace engine::ui
