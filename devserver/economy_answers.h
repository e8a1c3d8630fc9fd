#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <random>

#include "devserver/dev_accounts.h"
#include "devserver/fishing_hub.h"
#include "devserver/hub_server.h"
#include "devserver/world_hub.h"
#include "src/net/messages/game_table_all.h"
#include "src/net/messages/session_messages.h"

namespace devserver {

// The economy of the devserver's world hub: the bag's paid levels, random
// boxes opened with box items the player holds, and a roulette paid per spin
// with a daily cap. Prices, balances and holdings are checked here, never
// taken from the client; goods move through the accounts, items through the
// fishing hub's holdings. Everything lasts as long as the devserver.
class EconomyAnswers {
 public:
  // The dev tables' economy rows.
  static constexpr std::uint32_t kTrash = 10000;
  static constexpr std::uint32_t kBottle = 10001;
  static constexpr std::uint32_t kStone = 10002;
  static constexpr std::uint32_t kEnergy = 10007;
  static constexpr std::int64_t kTrashPrice = 5;
  static constexpr std::int64_t kBottlePrice = 8;
  static constexpr std::int64_t kStonePrice = 15;
  static constexpr std::int64_t kEnergyPrice = 20;  // in Rocks
  // What a new player holds of the collected items and of random boxes.
  static constexpr std::int64_t kNewTrash = 10;
  static constexpr std::int64_t kNewBottles = 25;
  static constexpr std::uint32_t kBoxItem = 10030;  // a random box; its rows are those of box 10030
  static constexpr std::int64_t kNewBoxes = 2;
  static constexpr std::int64_t kBoxRocks = 25;     // what the box gives
  static constexpr std::uint32_t kRoulette = 1;
  static constexpr std::int64_t kSpinPrice = 10;    // Qel a spin
  static constexpr std::int32_t kSpinsPerDay = 3;
  static constexpr std::int64_t kPrizeRocks = 30;   // the roulette's one prize that can come up
  // The bag: level 1 at first, then two paid levels.
  static constexpr std::uint8_t kFirstLevel = 1;
  static constexpr std::uint32_t kFirstSize = 100;
  static constexpr std::uint32_t kSecondSize = 120;
  static constexpr std::int64_t kSecondCost = 30;  // Qel
  static constexpr std::uint32_t kThirdSize = 150;
  static constexpr std::int64_t kThirdCost = 20;  // Rocks

  EconomyAnswers(HubServer& world, WorldHub& hub, DevAccounts& accounts, FishingHub& fishing)
      : world_(world), hub_(hub), accounts_(accounts), fishing_(fishing) {}

  void Install();
  // The bag's level and size at the world login.
  void FillLogin(std::int64_t usn, Shared::Player_LoginAck& ack);
  // Whether the player's bag takes one more item: what the bag shows, each
  // holding times its item's room, stays under the bag level's size, as the
  // client counts it.
  bool BagHasRoom(std::int64_t usn);

 private:
  struct Spins {
    engine::DateTime day;
    std::uint32_t count = 0;
  };

  Replies OnLevel(const HubCall& call);
  Replies OnRandomBox(const HubCall& call);
  Replies OnRoulette(const HubCall& call);

  HubServer& world_;
  WorldHub& hub_;
  DevAccounts& accounts_;
  FishingHub& fishing_;
  std::mutex mutex_;
  std::map<std::int64_t, std::uint8_t> levels_;  // user -> bag level
  std::map<std::int64_t, Spins> spins_;          // user -> today's spins
  std::mt19937 draw_{20240601};
};

// The economy rows of the dev tables: the collected items and the energy
// refill with their prices, the random box item, the bag levels, a box and a
// roulette.
void AddEconomyTables(Shared::GameTableAll& set);

}  // namespace devserver
