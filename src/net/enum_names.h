#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace MessagePack {

struct EnumName {
  std::int32_t value;
  std::string_view name;
};

// Number-to-name lookup over an enumeration's member list. Where two members
// share a number, the one listed first names it.
template <std::size_t N>
class EnumNames {
 public:
  constexpr explicit EnumNames(const EnumName (&members)[N]) {
    std::copy(members, members + N, members_.begin());
    // Insertion sort: stable, so the first listed of equal numbers stays first.
    for (std::size_t i = 1; i < N; ++i) {
      for (std::size_t j = i; j > 0 && members_[j - 1].value > members_[j].value; --j) {
        std::swap(members_[j - 1], members_[j]);
      }
    }
  }

  static constexpr std::size_t size() { return N; }

  std::string operator()(std::int32_t value) const {
    const auto it = std::lower_bound(members_.begin(), members_.end(), value,
                                     [](const EnumName& m, std::int32_t v) { return m.value < v; });
    if (it != members_.end() && it->value == value) return std::string(it->name);
    return std::to_string(value);
  }

 private:
  std::array<EnumName, N> members_{};
};

}  // namespace MessagePack
