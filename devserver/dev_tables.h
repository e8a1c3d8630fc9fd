#pragma once

#include <cstdint>
#include <vector>

#include "src/net/messages/avatar_price_spec.h"
#include "src/net/messages/game_table_all.h"

namespace devserver {

// The partner bank's building, and its room.
inline constexpr std::uint32_t kBankBuilding = 30;
// The e-bike spot on the square and the building it stands for.
inline constexpr std::uint32_t kEBikeSpot = 701;
inline constexpr std::uint32_t kEBikeBuilding = 41;

// The static tables the devserver's login reply carries: a small town with
// the rows the client's stat rules, rooms and town map read, and the two
// currencies, in the servers' own version and group.
Shared::GameTableAll DevTables();

// The avatars on offer and their prices, as the login reply lists them:
// three normal ones (1 and 2 for Qel, 3 for Rocks) and one special (101).
inline constexpr std::uint32_t kSpecialAvatar = 101;
std::vector<Shared::avatar_price_spec> DevAvatarPrices();

}  // namespace devserver
