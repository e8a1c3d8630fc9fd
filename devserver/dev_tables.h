#pragma once

#include <cstdint>

#include "src/net/messages/game_table_all.h"

namespace devserver {

// The partner bank's building, and its room.
inline constexpr std::uint32_t kBankBuilding = 30;

// The static tables the devserver's login reply carries: a small town with
// the rows the client's stat rules, rooms and town map read, and the two
// currencies, in the servers' own version and group.
Shared::GameTableAll DevTables();

}  // namespace devserver
