#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "devserver/dev_accounts.h"
#include "devserver/hub_server.h"
#include "devserver/post_server.h"
#include "devserver/world_hub.h"
#include "src/net/messages/town_records.h"

namespace devserver {

// The town as the login server keeps it, for the devserver's life: which
// parcels are sold and to whom, and each player's favourites. A parcel is
// for sale where the devserver's tables lay a lot and no common land; some
// lots of towns B and D already belong to neighbours. Every request speaks
// for the player of its session, whatever user number it names. Safe from
// any thread.
class DevTown {
 public:
  // An area holds at most this many favourites of one player.
  static constexpr std::size_t kFavoriteMax = 20;
  // The most parcels a recommendation lists.
  static constexpr std::size_t kRecommendMax = 5;
  // The grade of a parcel bought here.
  static constexpr std::uint16_t kBoughtGrade = 1;

  DevTown();

  // The town paths on the login server; a sale is told to every player
  // signed in on the world hub.
  void Install(PostServer& login, HubServer& world, WorldHub& hub, DevAccounts& accounts);

  // The parcel the player owns, as the world login reports it.
  std::optional<Shared::Town_Position> ParcelOf(std::int64_t usn) const;
  // The sold parcels of an area, in cell order.
  std::vector<Shared::Town_Data> SoldIn(std::uint16_t area) const;

 private:
  using Cell = std::tuple<std::uint16_t, std::uint16_t, std::uint16_t>;  // area, x, y
  struct Owner {
    std::int64_t usn = 0;
    std::string nick;
    std::uint32_t avatar_id = 0;
    std::uint16_t grade = 0;
  };

  bool IsLot(const Cell& cell) const;
  bool IsInGrid(const Cell& cell) const;

  mutable std::mutex mutex_;
  std::map<Cell, Owner> sold_;
  std::map<std::int64_t, Cell> parcels_;                                    // owner -> parcel
  std::map<std::int64_t, std::vector<Shared::Town_Position>> favorites_;   // player -> favourites
  std::map<std::uint16_t, std::pair<std::uint16_t, std::uint16_t>> sizes_;  // area -> columns, rows
  std::map<Cell, bool> lots_;                                               // true: for sale
};

}  // namespace devserver
