/*
 * Keeps copied text in memory: each Copy replaces what was held, and Text gives an empty string
 * before the first Copy.
 */
#pragma once

#include <string>

namespace device {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void Copy(std::string text) = 0;
  virtual std::string Text() const = 0;
};

class HeadlessClipboard final : public Clipboard {
 public:
  void Copy(std::string text) override { text_ = std::move(text); }
  std::string Text() const override { return text_; }

 private:
  std::string text_;
};

}  // namespace device
