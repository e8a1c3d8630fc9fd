#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

// A JSON value from outside read as a C++ type. The library's get<T>() casts
// any number to any arithmetic type: a float past an integer type's range is
// undefined behaviour, and a large whole number wraps into a smaller type.
// These reads take a value only when it is of the type's kind and the type
// holds it.
namespace json_read {

template <class T>
inline constexpr bool kReadable = std::is_same_v<T, std::string> || std::is_same_v<T, bool> ||
                                  std::is_floating_point_v<T> ||
                                  (std::is_integral_v<T> && !std::is_same_v<T, char> && !std::is_same_v<T, wchar_t> &&
                                   !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> &&
                                   !std::is_same_v<T, char32_t>);

// The value as T, or none:
// - text for std::string, true or false for bool;
// - for an integer type, a whole number within the type's range; a number
//   written with a fraction or an exponent, or past 64 bits, is a float and
//   is not read as one;
// - for a floating type, any finite number within the type's range, rounded
//   to its precision.
template <class T, class Json>
std::optional<T> As(const Json& value) {
  static_assert(kReadable<T>, "a value is read as text, a truth value or a number");
  if constexpr (std::is_same_v<T, std::string>) {
    if (!value.is_string()) return std::nullopt;
    return value.template get_ref<const typename Json::string_t&>();
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!value.is_boolean()) return std::nullopt;
    return value.template get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    if (value.is_number_unsigned()) {
      const auto number = value.template get<std::uint64_t>();
      if (!std::in_range<T>(number)) return std::nullopt;
      return static_cast<T>(number);
    }
    if (!value.is_number_integer()) return std::nullopt;
    const auto number = value.template get<std::int64_t>();
    if (!std::in_range<T>(number)) return std::nullopt;
    return static_cast<T>(number);
  } else {
    if (!value.is_number()) return std::nullopt;
    const double number = value.template get<double>();
    if (!std::isfinite(number) || std::abs(number) > static_cast<double>(std::numeric_limits<T>::max())) {
      return std::nullopt;
    }
    return static_cast<T>(number);
  }
}

// A member of an object read as T; none when the member is missing or not a T.
template <class T, class Json>
std::optional<T> MemberAs(const Json& object, std::string_view name) {
  if (!object.is_object()) return std::nullopt;
  const auto it = object.find(name);
  if (it == object.end()) return std::nullopt;
  return As<T>(*it);
}

}  // namespace json_read
