#pragma once

#include <string>
#include <string_view>

#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/ui/selectable.h"

namespace engine::ui {

class Graphic;
class Text;
struct Utf8Char;

// A text entry. Pressing it (or selecting it) focuses it; pressing
// elsewhere, deselecting or disabling it ends editing with onEndEdit.
//
// Lengths are counted in UTF-16 code units, as the game and its servers
// count them: a character outside the basic plane counts 2, and one that
// would pass the character limit is refused whole.
class InputField : public Selectable {
 public:
  enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, EmailAddress, Password, Pin };
  enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

  const std::string& text() const { return text_; }
  // A single-line field drops line breaks and tabs, the content type drops
  // the characters it does not take, and the limit cuts the rest.
  // onValueChanged runs when the given text differs from the current one.
  void set_text(std::string_view value) { SetText(value, true); }
  void SetTextWithoutNotify(std::string_view value) { SetText(value, false); }

  // 0 for no limit; a new limit applies to later changes.
  int characterLimit() const { return character_limit_; }
  void set_characterLimit(int value) { character_limit_ = value < 0 ? 0 : value; }
  // Integer and pin fields take digits and a leading minus; decimal ones
  // also one point; alphanumeric ones ASCII letters and digits; e-mail ones
  // what an address may hold. Password and pin fields show asterisks.
  ContentType contentType() const { return content_type_; }
  void set_contentType(ContentType value);
  LineType lineType() const { return line_type_; }
  void set_lineType(LineType value) { line_type_ = value; }
  // A read-only field can be focused but not typed into.
  bool readOnly() const { return read_only_; }
  void set_readOnly(bool value) { read_only_ = value; }

  // The label that shows the text, and what shows while it is empty.
  Text* textComponent() const { return text_component_.get(); }
  void set_textComponent(Text* value);
  Graphic* placeholder() const { return placeholder_.get(); }
  void set_placeholder(Graphic* value);

  bool isFocused() const { return focused_; }
  // Focuses an active, interactable field and selects it.
  void ActivateInputField();
  // Ends editing of a focused field: onEndEdit with the text.
  void DeactivateInputField();

  // Typing into the focused field (the device keyboard, a test, a script):
  // each character the content type and the limit take is added at the end
  // and raises onValueChanged. A line break ends editing unless the field
  // takes new lines. Ignored while not focused or read-only.
  void TypeText(std::string_view typed);

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;
  // The press of the pointer on the field, as an event trigger on it
  // reports it.
  Event<> onPointerDown;

  void OnPointerDown(PointerEventData& eventData) override;
  void OnSelect(BaseEventData& eventData) override { ActivateInputField(); }
  void OnDeselect(BaseEventData& eventData) override { DeactivateInputField(); }

 protected:
  void OnDisable() override { DeactivateInputField(); }

 private:
  void SetText(std::string_view value, bool notify);
  // Whether the content type takes the character after the current text.
  bool Accepts(char32_t code, std::string_view current) const;
  // Whether the character may be added at the end: the line type, the
  // content type and the limit all allow it.
  bool Takes(const Utf8Char& c) const;
  void UpdateLabel();

  std::string text_;
  int character_limit_ = 0;
  ContentType content_type_ = ContentType::Standard;
  LineType line_type_ = LineType::SingleLine;
  bool read_only_ = false;
  bool focused_ = false;
  Handle<Text> text_component_;
  Handle<Graphic> placeholder_;
};

}  // namespace engine::ui
