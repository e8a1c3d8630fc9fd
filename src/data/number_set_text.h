#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Shared {

using NumberSet = std::unordered_set<std::int32_t>;

// The numbers of a text of decimal signed 32-bit integers separated by ";",
// each piece allowing white space around it and a leading sign; a number
// given twice is kept once. An empty piece (also the one after a trailing
// ";") or a piece that is no such number throws std::invalid_argument.
NumberSet ParseNumberSet(std::string_view text);

// For each row, the number set of its Text field under its Key field. A
// missing or malformed text throws std::invalid_argument naming the row.
template <auto Key, auto Text, class TSpec, class TKey = std::remove_cvref_t<decltype(std::declval<TSpec>().*Key)>>
std::unordered_map<TKey, NumberSet> NumberSetsByKey(const std::vector<TSpec>& rows) {
  std::unordered_map<TKey, NumberSet> sets;
  for (const TSpec& row : rows) {
    const std::optional<std::string>& text = row.*Text;
    const std::string where = std::string(TSpec::kTypeName) + " " + std::to_string(row.*Key);
    if (!text) throw std::invalid_argument(where + ": no numbers");
    try {
      sets[row.*Key] = ParseNumberSet(*text);
    } catch (const std::invalid_argument& e) {
      throw std::invalid_argument(where + ": " + e.what());
    }
  }
  return sets;
}

}  // namespace Shared
