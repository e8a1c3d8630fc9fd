/*
 * Records each opening, then shows the keyboard holding the new text.
 */
#include "platform/device/on_screen_keyboard.h"

namespace device {

void HeadlessOnScreenKeyboard::Open(std::string text, KeyboardLayout layout, bool hide_input_line) {
  // Copied here because the next line moves from it.
  requests_.push_back({text, layout, hide_input_line});
  text_ = std::move(text);
  status_ = KeyboardStatus::Visible;
}

}  // namespace device
