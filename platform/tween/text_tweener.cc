#include "platform/tween/text_tweener.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "platform/tween/tween_manager.h"
#include "platform/tween/tween_node.h"

namespace engine::tween {
namespace {

// The length of a rich-text tag starting at `at` ("<b>", "</color>",
// "<size=20>", "<#ff0000>"), or 0 when no tag starts there.
std::size_t TagLength(const std::string& text, std::size_t at) {
  if (text[at] != '<') return 0;
  std::size_t name = at + 1;
  if (name < text.size() && text[name] == '/') ++name;
  if (name >= text.size() || !(std::isalpha(static_cast<unsigned char>(text[name])) || text[name] == '#')) return 0;
  const std::size_t close = text.find_first_of("<>", name);
  return close != std::string::npos && text[close] == '>' ? close + 1 - at : 0;
}

// The bytes of the UTF-8 sequence led by `lead` (1 for a stray byte).
std::size_t CodePointLength(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

class TextTweener final : public detail::Tweener {
 public:
  TextTweener(std::function<void(const std::string&)> setter, std::string text, float duration, bool richText)
      : Tweener(duration), setter_(std::move(setter)), text_(std::move(text)) {
    // cuts_[n]: the length of the text that shows n characters; a tag goes
    // with the character before it (the first character takes the leading ones).
    std::size_t at = 0;
    const auto skipTags = [&] {
      while (richText && at < text_.size()) {
        const std::size_t tag = TagLength(text_, at);
        if (tag == 0) break;
        at += tag;
      }
    };
    cuts_.push_back(0);
    skipTags();
    while (at < text_.size()) {
      at = std::min(text_.size(), at + CodePointLength(static_cast<unsigned char>(text_[at])));
      skipTags();
      cuts_.push_back(at);
    }
    // Tags alone have nothing to type: they show at once.
    if (cuts_.size() == 1) cuts_[0] = text_.size();
  }

 protected:
  void Show(float eased, int /*loop*/) override {
    const std::size_t characters = cuts_.size() - 1;
    const auto shown = static_cast<std::size_t>(
        std::clamp(std::floor(eased * static_cast<float>(characters)), 0.0f, static_cast<float>(characters)));
    setter_(text_.substr(0, cuts_[shown]));
  }

 private:
  std::function<void(const std::string&)> setter_;
  std::string text_;
  std::vector<std::size_t> cuts_;
};

}  // namespace

Tween TypeText(std::function<void(const std::string&)> setter, std::string text, float duration, bool richText) {
  auto node = std::make_shared<TextTweener>(std::move(setter), std::move(text), duration, richText);
  TweenManager::Current().Add(node);
  return Tween(node);
}

}  // namespace engine::tween
