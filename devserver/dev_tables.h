#pragma once

#include <cstdint>
#include <vector>

#include "src/net/messages/avatar_price_spec.h"
#include "src/net/messages/game_table_all.h"

namespace devserver {

// The partner bank's building, and its room.
inline constexpr std::uint32_t kBankBuilding = 30;
// A temple and a lucky box on the square.
inline constexpr std::uint32_t kTempleBuilding = 40;
inline constexpr std::uint32_t kLuckyBoxBuilding = 41;
// The agro-fishery centre by the east fishing hole.
inline constexpr std::uint32_t kAgroFisheryBuilding = 24;
// The dump site east of the square, which buys the rubbish players collect.
inline constexpr std::uint32_t kDumpSiteBuilding = 34;
// The items the mail and the boxes give: the blessing ticket, whose price
// row is the price of a wish, and an energy drink.
inline constexpr std::uint32_t kBlessTicket = 10008;
inline constexpr std::int64_t kWishPrice = 10;
inline constexpr std::uint32_t kEnergyDrink = 31001;  // clear of the fish (20001 on) and the synthesis tools (30001, 30002)
// The yard behind a house, and its room.
inline constexpr std::uint32_t kYardBuilding = 42;
// The e-bike spot on the square and the building it stands for.
inline constexpr std::uint32_t kEBikeSpot = 701;
inline constexpr std::uint32_t kEBikeBuilding = 43;

// The piece of trash the devserver lays on the field's first area, south
// of the square, for the first player who comes by to pick up.
inline constexpr float kFieldItemX = 3;
inline constexpr float kFieldItemZ = -16;

// The static tables the devserver's login reply carries: a small town with
// the rows the client's stat rules, rooms and town map read, and the two
// currencies, in the servers' own version and group.
Shared::GameTableAll DevTables();

// The avatars on offer and their prices, as the login reply lists them:
// three normal ones (1 and 2 for Qel, 3 for Rocks) and one special (101).
inline constexpr std::uint32_t kSpecialAvatar = 101;
std::vector<Shared::avatar_price_spec> DevAvatarPrices();

}  // namespace devserver
