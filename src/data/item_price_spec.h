#pragma once

#include <cstdint>

namespace Shared {

// A row of the item price table, keyed by item_id: the price of one item.
struct item_price_spec {
  std::uint32_t item_id = 0;
  std::int64_t price = 0;
};

}  // namespace Shared
