#pragma once

#include <functional>
#include <string>

#include "platform/tween/tween.h"

namespace engine::tween {

// Types `text` in through `setter`: from empty, revealing its characters
// (UTF-8 code points) progressively until the whole text shows. With
// `richText` a tag such as "<color=#ff0000>" or "</b>" is never cut and does
// not count as a character: it shows with the character before it (leading
// tags with the first one).
Tween TypeText(std::function<void(const std::string&)> setter, std::string text, float duration,
               bool richText = true);

}  // namespace engine::tween
