#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "src/net/action_result_base.h"
#include "src/net/messages/item_data.h"
#include "src/net/messages/item_price_spec.h"

namespace zarvo::vrell::Fishing {

// The reckoning of the agro-fishery centre's trades, shared by its screens.
struct FishTrade {
  static constexpr std::uint32_t kQel = 4000;
  static constexpr std::uint32_t kRocks = 4001;
  static constexpr std::int64_t kStack = 10;  // fish per stack in the fish shop

  // One cell of the fish shop: a stack of a fish and the count held in all.
  struct Stack {
    std::uint32_t item_id = 0;
    std::int64_t count = 0;
    std::int64_t total = 0;
  };
  // Full stacks of ten, then the rest, for each entry with a count above 0,
  // in the order given.
  static std::vector<Stack> Stacks(const std::vector<Shared::ItemData>& fish);

  // How many of an item the balance buys: none at price 0 or below.
  static std::int64_t MostBuyable(std::int64_t balance, std::int64_t price);

  // Price times count as the currency amount to move, in 64 bits; held at
  // the top of the range, never wrapped.
  static std::int64_t Amount(std::int64_t price, std::int64_t count);

  // The share of the fish kinds caught, "37.5 %"; "0.0 %" when there are no
  // fish kinds at all.
  static std::string CaughtShare(std::size_t caught, std::size_t kinds);

  // The held count of a traded item becomes the reply's remains and the
  // currency of the price row moves by price times count: paid on a
  // purchase, earned on a sale. Other currencies move nothing.
  static void ApplyTrade(const Shared::item_price_spec& price, std::int64_t count, bool sale, std::uint32_t item_id,
                         std::int64_t remains);
};

}  // namespace zarvo::vrell::Fishing
