#pragma once

#include <string_view>

namespace Shared {

// Character checks shared with the servers.
class CheckString {
 public:
  // True when the text is not empty and every character is an ASCII letter,
  // an ASCII digit or one of ~!@#$%^&*()_-+={}[]|;:<>?/ : the characters a
  // password may hold. Space, quotes, the comma, the full stop, the
  // backslash and every non-ASCII character fail it.
  static bool CheckEnglishNumber(std::string_view str);
};

}  // namespace Shared
