/*
 * Works out the sums and texts of fish trades and books a finished trade on the player. The sums
 * keep no state and turn prices, counts or balances of 0 or below into 0 or no stack. Only
 * ApplyTrade changes anything, through the PlayerData singleton.
 */
#include "src/fishing/fish_trade.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "src/data/player_data.h"

namespace zarvo::vrell::Fishing {

std::vector<FishTrade::Stack> FishTrade::Stacks(const std::vector<Shared::ItemData>& fish) {
  std::vector<Stack> stacks;
  for (const Shared::ItemData& held : fish) {
    if (held.count <= 0) continue;
    // A held count of 23 gives two cells of 10 here and one of 3 below, each with 23 as its total;
    // 20 gives no rest cell.
    for (std::int64_t i = 0; i < held.count / kStack; ++i) stacks.push_back({held.id, kStack, held.count});
    if (held.count % kStack > 0) stacks.push_back({held.id, held.count % kStack, held.count});
  }
  return stacks;
}

std::int64_t FishTrade::MostBuyable(std::int64_t balance, std::int64_t price) {
  if (price <= 0 || balance <= 0) return 0;
  return balance / price;
}

std::int64_t FishTrade::Amount(std::int64_t price, std::int64_t count) {
  if (price <= 0 || count <= 0) return 0;
  std::int64_t amount = 0;
  // Plain signed multiplication would be undefined on overflow, so the builtin detects it first.
  if (__builtin_mul_overflow(price, count, &amount)) return std::numeric_limits<std::int64_t>::max();
  return amount;
}

std::string FishTrade::CaughtShare(std::size_t caught, std::size_t kinds) {
  // Zero kinds is tested first, as dividing by it would print NaN or infinity.
  const float share = kinds == 0 ? 0.0f : static_cast<float>(caught) / static_cast<float>(kinds) * 100.0f;
  char text[32];
  std::snprintf(text, sizeof(text), "%.1f %%", static_cast<double>(share));
  return text;
}

void FishTrade::ApplyTrade(const Shared::item_price_spec& price, std::int64_t count, bool sale, std::uint32_t item_id,
                           std::int64_t remains) {
  Player::PlayerData& player = Player::PlayerData::Instance();
  player.UpdateItem_Remains(item_id, remains);
  player.BookTrade(price, count, sale);
}

}  // namespace zarvo::vrell::Fishing
