#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "devserver/dev_accounts.h"
#include "devserver/hub_server.h"
#include "devserver/world_hub.h"
#include "src/net/messages/fishing_messages.h"
#include "src/net/messages/game_table_all.h"
#include "src/net/messages/session_messages.h"

namespace devserver {

// The fishing of the devserver's world hub: one player a seat at a spot of
// the fishing-spot rows (at the contest's holes only with its ticket), a game on a fixed fish line started with a held
// hook, every fish reported once, and the game's end with a catch drawn from
// the fish rows of the item table for each fish hit. Nearby players hear of
// every seat, stand-up and end. Every shop's trade is answered here from the
// dev tables' item and price rows: a sale of fish or collected items earns,
// a purchase pays, each in the row's own goods and only when the holding or
// the balance covers it. What a player holds and fished today lasts as
// long as the devserver. The player is always the connection's.
class FishingHub {
 public:
  // The dev tables' fishing rows.
  static constexpr std::uint32_t kSpot = 2201;      // a spot of the east hole
  static constexpr std::uint32_t kHole = 22;        // the east hole
  // The contest's two holes, one spot each, and the kiosk of the centre by each.
  static constexpr std::uint32_t kCatSpot = 2701;
  static constexpr std::uint32_t kCatHole = 27;
  static constexpr std::uint32_t kCatKiosk = 26;
  static constexpr std::uint32_t kIceSpot = 3101;
  static constexpr std::uint32_t kIceHole = 31;
  static constexpr std::uint32_t kPenguinKiosk = 32;
  static constexpr std::uint32_t kCommonHook = 10009;
  static constexpr std::uint32_t kGoldHook = 10010;
  static constexpr std::uint32_t kFirstFish = 20001;  // the fish rows 20001 to 20004
  static constexpr std::uint32_t kFishKinds = 4;
  static constexpr std::uint16_t kMaxGamesPerDay = 10;
  static constexpr std::uint32_t kBagSize = 100;
  static constexpr std::int64_t kNewHooks = 3;         // common hooks of a new player
  static constexpr double kCurrentFishing = 100;  // the actor's fishing, part of the fish point
  static constexpr std::uint16_t kPlayTime = 6;        // seconds of the cursor run
  // The contest: its event row, the fee item's price in Qel and its holes.
  static constexpr std::uint32_t kContest = 2;
  static constexpr std::uint32_t kFeeItem = 10011;
  static constexpr std::int64_t kFee = 50;
  // A spot of a hole: where its player sits, facing which way, and stands up.
  struct SpotRow {
    std::uint32_t spot;
    std::uint32_t hole;
    float seat[3];
    float dir_y;
    float exit[3];
  };
  static constexpr SpotRow kSpots[] = {
      {kSpot, kHole, {4, 0, 6}, 90, {4, 0, 4}},
      {kCatSpot, kCatHole, {20, 0, -17}, 180, {17, 0, -17}},
      {kIceSpot, kIceHole, {-6, 0, -19}, 180, {-9, 0, -19}},
  };
  static const SpotRow* SpotOf(std::uint32_t spot);
  // Where the contest's teleport sets a player down on the field, a few steps
  // from each contest hole's spot.
  struct Arrival {
    std::uint32_t hole;
    float x, z;
  };
  static constexpr Arrival kArrivals[] = {{kCatHole, 20, -10}, {kIceHole, -6, -12}};

  FishingHub(HubServer& world, WorldHub& hub, DevAccounts& accounts)
      : world_(world), hub_(hub), accounts_(accounts) {}

  // The fishing and trade scripts of the world hub.
  void Install();
  // The player's holding of an item, and a change to it: Take refuses (and
  // gives nothing) when less is held.
  std::int64_t Holding(std::int64_t usn, std::uint32_t item_id);
  std::int64_t Give(std::int64_t usn, std::uint32_t item_id, std::int64_t count);
  std::optional<std::int64_t> Take(std::int64_t usn, std::uint32_t item_id, std::int64_t count);
  // What the world login tells of the player's fishing: items, the hole's
  // daily states, the bag, the actor's current fishing and the avatar's
  // fishing stat.
  void FillLogin(std::int64_t usn, Shared::Player_LoginAck& ack);

  // Takes every count of `counts` from what the player holds, or nothing
  // when any falls short; `after` gets the counts left. Other answers spend
  // the player's fish and tools through it.
  bool Take(std::int64_t usn, const std::map<std::uint32_t, std::int64_t>& counts,
            std::map<std::uint32_t, std::int64_t>& after);
  // Adds to what the player holds and gives the count now held.
  std::int64_t Grant(std::int64_t usn, std::uint32_t item_id, std::int64_t count);

  // The contest rankings of the login server: the board of one contest fish
  // (every angler who caught it, most first) with the player's own row, and
  // the player's score in each. A score is the count of that fish caught.
  Shared::Fishing_RankingAck Ranking(std::int64_t usn, Shared::eContestFishRankType type) const;
  Shared::Fishing_Ranking_AllScoreAck AllScores(std::int64_t usn) const;

  // The fish line of every game: (fish number, place), four fish spaced so
  // that no two rings run at once.
  static std::vector<std::uint8_t> Line();
  static std::vector<float> Places();

 private:
  struct Game {
    std::uint32_t hook = 0;
    std::map<std::uint8_t, bool> reported;  // fish number -> hit
  };
  struct Angler {
    std::map<std::uint32_t, std::int64_t> items;
    std::map<std::uint32_t, Shared::Fishing_StateData> fishing_state;
    std::int64_t fishing_stat = 0;  // what the catches added
    std::optional<std::uint32_t> seat;  // the spot held
    std::uint32_t hole = 0;             // the hole of that spot
    std::optional<Game> game;
    bool ticket = false;
    std::string nick;
    std::map<std::uint32_t, std::int64_t> caught;  // fish -> count ever caught
    std::optional<engine::DateTime> hook_claimed;  // the free hook's last claim
  };

  Angler& AnglerOf(std::int64_t usn);  // with the lock held
  Replies OnEnter(const HubCall& call);
  Replies OnStart(const HubCall& call);
  void OnPlay(const HubCall& call);
  void OnExit(const HubCall& call);
  Replies OnTrade(const HubCall& call);
  Replies OnTicket(const HubCall& call);
  Replies OnFreeHook(const HubCall& call);
  // Pushed to the caller and to those who see it.
  template <class T>
  void TellNear(const std::string& connection_id, const T& noti);

  HubServer& world_;
  WorldHub& hub_;
  DevAccounts& accounts_;
  mutable std::mutex mutex_;
  std::map<std::int64_t, Angler> anglers_;
  std::map<std::uint32_t, std::int64_t> seats_;  // spot -> the player on it
};

// The fishing rows of the dev tables: items, prices, the spot, the day's cap
// and a contest that runs for years.
void AddFishingTables(Shared::GameTableAll& set);

}  // namespace devserver
