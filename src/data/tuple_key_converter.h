#pragma once

#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/json/typed_value.h"

namespace Shared {

// A dictionary keyed by a pair of values, whose keys appear in JSON as member
// names of the form "(a, b)". The object is read in document order, so it
// takes an ordered JSON value. A bad key piece, a repeated pair, or a value
// not of the value's kind or out of its type's range gives no dictionary.
template <class Item1T, class Item2T, class ValueT>
class TupleKeyConverter {
  static_assert(json_read::kReadable<ValueT>, "a value is text, a truth value or a number");

 public:
  using Key = std::pair<Item1T, Item2T>;
  using Dictionary = std::map<Key, ValueT>;

  // The pieces of a member name between its parentheses, split at every
  // comma and not trimmed: at least two, or none without "(" or without a
  // comma between the parentheses.
  static std::optional<std::vector<std::string>> ConvertTuple(std::string_view _string) {
    if (_string.find('(') == std::string_view::npos) return std::nullopt;
    std::string_view working = _string.substr(1);
    if (_string.find(')') != std::string_view::npos && !working.empty()) working.remove_suffix(1);
    // The comma is looked for in what is split: one cut off with the first or
    // the last character would leave a single piece.
    if (working.find(',') == std::string_view::npos) return std::nullopt;
    std::vector<std::string> pieces;
    for (std::size_t start = 0;;) {
      const std::size_t comma = working.find(',', start);
      pieces.emplace_back(working.substr(start, comma == std::string_view::npos ? comma : comma - start));
      if (comma == std::string_view::npos) break;
      start = comma + 1;
    }
    return pieces;
  }

  // Reads the members in order. A name without both parentheses ends the
  // reading with what was read before it; a name without a comma is passed
  // over; pieces after the second are ignored.
  static std::optional<Dictionary> Read(const nlohmann::ordered_json& object) {
    if (!object.is_object()) return std::nullopt;
    Dictionary read;
    for (const auto& [name, value] : object.items()) {
      if (name.find('(') == std::string::npos || name.find(')') == std::string::npos) break;
      const auto pieces = ConvertTuple(name);
      if (!pieces) continue;
      auto first = Convert<Item1T>(Trim((*pieces)[0]));
      auto second = Convert<Item2T>(Trim((*pieces)[1]));
      if (!first || !second) return std::nullopt;
      auto typed = json_read::As<ValueT>(value);
      if (!typed) return std::nullopt;
      if (!read.emplace(Key(std::move(*first), std::move(*second)), std::move(*typed)).second) return std::nullopt;
    }
    return read;
  }

  // Each key in the pair's text form, "(a, b)".
  static nlohmann::ordered_json Write(const Dictionary& value) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto& [key, item] : value) object["(" + Text(key.first) + ", " + Text(key.second) + ")"] = item;
    return object;
  }

 private:
  static std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
  }

  template <class T>
  static std::optional<T> Convert(std::string_view text) {
    if constexpr (std::is_same_v<T, std::string>) {
      return std::string(text);
    } else if constexpr (std::is_same_v<T, bool>) {
      if (text == "True" || text == "true") return true;
      if (text == "False" || text == "false") return false;
      return std::nullopt;
    } else {
      static_assert(std::is_arithmetic_v<T>, "a key piece is text, a truth value or a number");
      T number{};
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
      if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
      return number;
    }
  }

  template <class T>
  static std::string Text(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
      return value;
    } else if constexpr (std::is_same_v<T, bool>) {
      return value ? "True" : "False";
    } else {
      return std::to_string(value);
    }
  }
};

}  // namespace Shared
