#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace zarvo::vrell::Util {

// One argument of a composite format: a text or a number.
class FormatArg {
 public:
  using Value = std::variant<std::string, std::int64_t, std::uint64_t, double>;

  FormatArg(std::string text) : value_(std::move(text)) {}  // NOLINT: arguments convert implicitly
  FormatArg(std::string_view text) : value_(std::string(text)) {}  // NOLINT
  FormatArg(const char* text) : value_(std::string(text)) {}  // NOLINT
  FormatArg(bool value) : value_(std::string(value ? "True" : "False")) {}  // NOLINT
  template <std::signed_integral I>
  FormatArg(I value) : value_(static_cast<std::int64_t>(value)) {}  // NOLINT
  template <std::unsigned_integral U>
  FormatArg(U value) : value_(static_cast<std::uint64_t>(value)) {}  // NOLINT
  FormatArg(double value) : value_(value) {}  // NOLINT
  FormatArg(float value) : value_(static_cast<double>(value)) {}  // NOLINT

  const Value& value() const { return value_; }

 private:
  Value value_;
};

// Composite formatting as the texts use it: items "{index}" or
// "{index:format}", with "{{" and "}}" for literal braces. Numbers take the
// standard formats N, F, D and X with an optional precision ("N0", "D2",
// "X") and custom patterns of '0', '#', ',' and '.' with literal text around
// them ("#,0", "##.##"); halves round away from zero and doubles are taken to
// 15 significant digits. Texts ignore the format. Formatting never fails: an
// item whose argument is missing, or which is malformed or unsupported, is
// left as written.
class StringFormat {
 public:
  template <typename... Args>
  static std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatWith(format, list);
  }

  static std::string FormatWith(std::string_view format, std::span<const FormatArg> args);
};

}  // namespace zarvo::vrell::Util
