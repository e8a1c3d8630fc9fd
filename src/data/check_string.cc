#include "src/data/check_string.h"

#include <algorithm>

namespace Shared {

namespace {

constexpr std::string_view kSymbols = "~!@#$%^&*()_-+={}[]|;:<>?/";

bool Allowed(char c) {
  // Bytes of a non-ASCII character are above 0x7F and fail every test here.
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         kSymbols.find(c) != std::string_view::npos;
}

}  // namespace

bool CheckString::CheckEnglishNumber(std::string_view str) {
  return !str.empty() && std::ranges::all_of(str, Allowed);
}

}  // namespace Shared
