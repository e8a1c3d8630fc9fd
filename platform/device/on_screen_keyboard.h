#pragma once

#include <string>
#include <vector>

namespace device {

enum class KeyboardLayout { Default, DecimalPad };

enum class KeyboardStatus { Visible, Done, Canceled, LostFocus };

// The device's on-screen keyboard.
class OnScreenKeyboard {
 public:
  virtual ~OnScreenKeyboard() = default;
  // Opens the keyboard holding `text`; `hide_input_line` hides the keyboard's own input line.
  virtual void Open(std::string text, KeyboardLayout layout, bool hide_input_line) = 0;
  virtual bool IsVisible() const = 0;
  virtual KeyboardStatus Status() const = 0;
  virtual std::string Text() const = 0;
};

// A keyboard the player types on only when a test or a script says so. Before it is first
// opened its status is Canceled.
class HeadlessOnScreenKeyboard final : public OnScreenKeyboard {
 public:
  struct Request {
    std::string text;
    KeyboardLayout layout = KeyboardLayout::Default;
    bool hide_input_line = false;
  };

  void Open(std::string text, KeyboardLayout layout, bool hide_input_line) override;
  bool IsVisible() const override { return status_ == KeyboardStatus::Visible; }
  KeyboardStatus Status() const override { return status_; }
  std::string Text() const override { return text_; }

  // The player types `text` after what the keyboard holds.
  void Type(const std::string& text) { text_ += text; }
  // The keyboard leaves the screen: Done, Canceled or LostFocus.
  void Close(KeyboardStatus status) { status_ = status; }

  // Every opening, in order.
  const std::vector<Request>& requests() const { return requests_; }

 private:
  KeyboardStatus status_ = KeyboardStatus::Canceled;
  std::string text_;
  std::vector<Request> requests_;
};

}  // namespace device
