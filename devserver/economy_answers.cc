/*
 * Handles bag upgrades, random boxes and roulette spins, and adds a player's bag and starting
 * items to the login reply. Install ties the three requests to their handlers; each finds the
 * player by connection, takes the price, then gives the result. Goods go through accounts_ and
 * items through fishing_, while mutex_ guards the levels, the day's spins and the random engine
 * kept here. The same level and prize rows drive the handlers and the tables built by
 * AddEconomyTables, so what the client reads matches what is charged and drawn.
 */
#include "devserver/economy_answers.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "devserver/dev_tables.h"
#include "devserver/replies.h"
#include "devserver/request_fields.h"
#include "src/net/messages/economy_messages.h"
#include "src/net/messages/gift_result.h"

namespace devserver {

namespace {

// Works for any reply type that can be default-made and has error and server_time; its other
// fields keep their defaults.
template <class T>
Replies Refuse(Shared::eError error) {
  T reply;
  reply.error = error;
  reply.server_time = ServerNow();
  return MakeReplies(std::move(reply));
}

// One bag level: its size, and what reaching it from the level below costs, in the currency
// cost_id.
struct Level {
  std::uint8_t level;
  std::uint32_t size;
  std::int64_t cost;
  std::uint32_t cost_id;
};

// The first level costs 0 because players begin on it. A row added here is both offered to the
// client and reachable through OnLevel.
constexpr Level kLevels[] = {
    {EconomyAnswers::kFirstLevel, EconomyAnswers::kFirstSize, 0, kGoodsQel},
    {2, EconomyAnswers::kSecondSize, EconomyAnswers::kSecondCost, kGoodsQel},
    {3, EconomyAnswers::kThirdSize, EconomyAnswers::kThirdCost, kGoodsRocks},
};

// Gives nullptr for a level without a row, which is how OnLevel learns that the top is reached:
// with three rows, asking for 4 finds nothing.
const Level* LevelRow(std::uint32_t level) {
  const auto row = std::ranges::find(kLevels, level, &Level::level);
  return row == std::end(kLevels) ? nullptr : row;
}

// One reward row: what it gives and its weight.
struct Prize {
  Shared::eGiftType type;
  std::uint32_t id;
  std::uint32_t quantity;
  std::int32_t ratio;
};

// The box's one content, and the roulette's prizes; a prize of weight 0 is
// listed but never comes up.
const std::vector<Prize>& BoxRows() {
  static const std::vector<Prize> rows{
      {Shared::eGiftType::Goods, kGoodsRocks, static_cast<std::uint32_t>(EconomyAnswers::kBoxRocks), 100}};
  return rows;
}
const std::vector<Prize>& RouletteRows() {
  static const std::vector<Prize> rows{
      {Shared::eGiftType::Goods, kGoodsRocks, static_cast<std::uint32_t>(EconomyAnswers::kPrizeRocks), 100},
      {Shared::eGiftType::Item, EconomyAnswers::kStone, 5, 0}};
  return rows;
}

// Picks a row with a chance proportional to its weight. With weights 30, 0 and 70 the pick is 0 to
// 99; a pick of 45 passes the first row, becomes 15, skips the second and lands in the third. At
// least one weight must be positive, or the range is empty. The engine changes with each draw, so
// callers hold mutex_.
const Prize& Draw(const std::vector<Prize>& rows, std::mt19937& draw) {
  std::int64_t total = 0;
  for (const Prize& row : rows) total += std::max(row.ratio, 0);
  std::int64_t pick = std::uniform_int_distribution<std::int64_t>(0, total - 1)(draw);
  for (const Prize& row : rows) {
    if (row.ratio <= 0) continue;
    if (pick < row.ratio) return row;
    pick -= row.ratio;
  }
  // Not reached while the total is positive, since the pick is always below the sum of the weights
  // walked.
  return rows.back();
}

}  // namespace

// The handlers capture this, so the object has to outlive any call the hub makes to them.
void EconomyAnswers::Install() {
  world_.Script("Inventory_LevelReq", [this](const HubCall& call) { return OnLevel(call); });
  world_.Script("RandomBox_OpenReq", [this](const HubCall& call) { return OnRandomBox(call); });
  world_.Script("Roulette_UseReq", [this](const HubCall& call) { return OnRoulette(call); });
}

void EconomyAnswers::FillLogin(std::int64_t usn, Shared::Player_LoginAck& ack) {
  std::uint8_t level = kFirstLevel;
  bool welcome = false;
  {
    const std::lock_guard lock(mutex_);
    // The level entry doubles as the mark of a player already welcomed: only the call that inserts
    // it sees added as true, so two logins at once still give the presents once. OnLevel inserts
    // an entry too, so the login has to come first for the presents to be given.
    const auto [it, added] = levels_.try_emplace(usn, kFirstLevel);
    level = it->second;
    welcome = added;
  }
  // A new player's collected items and random boxes.
  if (welcome) {
    fishing_.Give(usn, kTrash, kNewTrash);
    fishing_.Give(usn, kBottle, kNewBottles);
    fishing_.Give(usn, kBoxItem, kNewBoxes);
  }
  // Items already in the reply are kept; just these three ids are written over with the current
  // holdings, after any presents.
  auto& items = ack.items ? *ack.items : ack.items.emplace();
  for (const std::uint32_t id : {kTrash, kBottle, kBoxItem}) {
    items.insert_or_assign(id, Shared::ItemData(id, fishing_.Holding(usn, id)));
  }
  ack.inventory_level = level;
  // Stored levels come from kLevels, so the row is there.
  ack.inventory_size = LevelRow(level)->size;
}

// Adds up the room taken by what the player holds and compares it with the size of the bag's
// level. Three pieces of trash at 1 and two stones at 2 make a load of 7.
bool EconomyAnswers::BagHasRoom(std::int64_t usn) {
  // Item id -> the room one takes, for the kinds the bag shows.
  static const std::map<std::uint32_t, std::int64_t> room = [] {
    std::map<std::uint32_t, std::int64_t> rows;
    const Shared::GameTableAll set = DevTables();
    for (const auto& item : set.item_table->rows.value_or(std::vector<Shared::item_spec>{})) {
      // Other types, such as the energy drink and the box item, take no room however many are
      // held.
      const bool shown = item.type == Shared::eItemType::Dump || item.type == Shared::eItemType::Recycle ||
                         item.type == Shared::eItemType::Work || item.type == Shared::eItemType::Fish;
      if (shown) rows[item.id] = item.storage;
    }
    return rows;
  }();
  std::uint8_t level = kFirstLevel;
  {
    const std::lock_guard lock(mutex_);
    // A player without an entry counts as first level. Looking up without inserting matters: a new
    // entry here would make FillLogin take the player for one already welcomed.
    if (const auto it = levels_.find(usn); it != levels_.end()) level = it->second;
  }
  std::int64_t load = 0;
  for (const auto& [item_id, each] : room) load += fishing_.Holding(usn, item_id) * each;
  // A bag filled exactly to its size has no room. The answer is about any free room, not about
  // whether a particular item fits.
  return load < static_cast<std::int64_t>(LevelRow(level)->size);
}

Replies EconomyAnswers::OnLevel(const HubCall& call) {
  using Ack = Shared::Inventory_LevelAck;
  const auto player = hub_.PlayerOn(call.connection_id);
  if (!player) return Refuse<Ack>(Shared::eError::Not_In_World);
  Ack ack;
  {
    const std::lock_guard lock(mutex_);
    // A reference into the map, so the assignment further down is what stores the new level.
    std::uint8_t& level = levels_.try_emplace(player->usn, kFirstLevel).first->second;
    const Level* next = LevelRow(level + 1u);
    if (next == nullptr) return Refuse<Ack>(Shared::eError::Invalid_Packet_data);
    // Paid under the lock, so two requests at once can't both buy the same step. The level changes
    // only after the payment went through.
    if (!accounts_.Spend(player->usn, next->cost_id, next->cost)) {
      return Refuse<Ack>(Shared::eError::Shop_Not_Enough_Goods);
    }
    level = next->level;
    ack = Ack(next->level, next->size);
  }
  ack.server_time = ServerNow();
  return MakeReplies(std::move(ack));
}

namespace {

// A prize given: goods to the account, items to the holdings; its result
// carries the balance or holding after it.
std::unique_ptr<Shared::GiftResultBase> Grant(const Prize& prize, std::int64_t usn, DevAccounts& accounts,
                                              FishingHub& fishing) {
  if (prize.type == Shared::eGiftType::Goods) {
    // With no balance to report, the result shows 0.
    const std::int64_t after = accounts.Earn(usn, prize.id, prize.quantity).value_or(0);
    return std::make_unique<Shared::GoodsResult>(Shared::GoodsData(prize.id, after, ServerNow()), prize.quantity);
  }
  const std::int64_t after = fishing.Give(usn, prize.id, prize.quantity);
  return std::make_unique<Shared::ItemResult>(Shared::ItemData(prize.id, after), prize.quantity);
}

}  // namespace

// Boxes are opened with box items the player holds, each giving one content
// of the box drawn by weight.
Replies EconomyAnswers::OnRandomBox(const HubCall& call) {
  using Ack = Shared::RandomBox_OpenAck;
  const auto player = hub_.PlayerOn(call.connection_id);
  if (!player) return Refuse<Ack>(Shared::eError::Not_In_World);
  const auto used_id = NumberOf<std::uint32_t>(call.request, "used_id");
  const auto used_count = NumberOf<std::int32_t>(call.request, "used_count");
  if (!used_id || *used_id != kBoxItem) return Refuse<Ack>(Shared::eError::RandomBox_Open_NotFoundDataTable_UsedId);
  // One request opens 1 to 10 boxes; a missing count is refused like one out of range.
  if (!used_count || *used_count <= 0 || *used_count > 10) {
    return Refuse<Ack>(Shared::eError::RandomBox_Open_Error_UsedItemCount);
  }
  // The boxes are taken all together before any prize is drawn, so a player short of them gets
  // nothing from the request.
  const auto left = fishing_.Take(player->usn, *used_id, *used_count);
  if (!left) return Refuse<Ack>(Shared::eError::RandomBox_Open_NotEnough_UsedItemCount);
  Ack ack;
  std::vector<std::unique_ptr<Shared::GiftResultBase>> results;
  // The first result is the cost: opening 3 boxes shows -3 beside the number left. The prizes
  // follow it, one for each box.
  results.push_back(std::make_unique<Shared::ItemResult>(Shared::ItemData(*used_id, *left), -*used_count));
  auto& shown = ack.ui_results.emplace();
  for (std::int32_t i = 0; i < *used_count; ++i) {
    Prize prize{};
    {
      // Held for the draw alone; the prize is copied out, so Grant runs without the lock.
      const std::lock_guard lock(mutex_);
      prize = Draw(BoxRows(), draw_);
    }
    results.push_back(Grant(prize, player->usn, accounts_, fishing_));
    shown.push_back(Shared::RandomBox_Result{prize.id, prize.quantity});
  }
  ack.results.emplace(std::move(results), std::nullopt);
  ack.server_time = ServerNow();
  return MakeReplies(std::move(ack));
}

// A spin costs its price in Qel and may be taken a few times a UTC day.
Replies EconomyAnswers::OnRoulette(const HubCall& call) {
  using Ack = Shared::Roulette_UseAck;
  const auto player = hub_.PlayerOn(call.connection_id);
  if (!player) return Refuse<Ack>(Shared::eError::Not_In_World);
  const auto roulette = NumberOf<std::uint32_t>(call.request, "roulette_id");
  if (!roulette || *roulette != kRoulette) return Refuse<Ack>(Shared::eError::Roulette_Use_NotFoundDataTable_RouletteId);
  std::uint32_t count = 0;
  Prize prize{};
  {
    const std::lock_guard lock(mutex_);
    Spins& spins = spins_[player->usn];
    // A new day starts the count at 0. It is checked before the limit, so yesterday's spins don't
    // count today.
    if (spins.day.Date() != ServerNow().Date()) spins = Spins{ServerNow(), 0};
    if (spins.count >= static_cast<std::uint32_t>(kSpinsPerDay)) return Refuse<Ack>(Shared::eError::Roulette_MaxCount);
    // Comes after the limit check, so a player out of spins isn't charged, and before the count
    // goes up, so a spin that can't be paid for isn't used up. The lock spans both, which keeps
    // simultaneous requests within the limit.
    const auto left = accounts_.Spend(player->usn, kGoodsQel, kSpinPrice);
    if (!left) return Refuse<Ack>(Shared::eError::Roulette_Use_NotEnough_Price);
    count = ++spins.count;
    prize = Draw(RouletteRows(), draw_);
  }
  const std::int64_t qel = accounts_.AccountByUsn(player->usn) ? accounts_.AccountByUsn(player->usn)->goods[kGoodsQel]
                                                                : 0;
  Ack ack;
  std::vector<std::unique_ptr<Shared::GiftResultBase>> results;
  // The price goes in as a negative amount with the Qel balance read after paying; the prize is a
  // result of its own after it.
  results.push_back(std::make_unique<Shared::GoodsResult>(Shared::GoodsData(kGoodsQel, qel, ServerNow()), -kSpinPrice));
  results.push_back(Grant(prize, player->usn, accounts_, fishing_));
  ack.results.emplace(std::move(results), std::nullopt);
  ack.ui_results = std::vector{Shared::Roulette_Result{prize.id, prize.quantity}};
  ack.roulette_id = *roulette;
  ack.count = count;
  ack.server_time = ServerNow();
  return MakeReplies(std::move(ack));
}

// The item and price tables must already exist with their rows, since this appends to them. The
// level, box and roulette tables are created if missing and their rows replaced.
void AddEconomyTables(Shared::GameTableAll& set) {
  std::vector<Shared::item_spec> items;
  std::vector<Shared::item_price_spec> prices;
  const auto item = [&](std::uint32_t id, Shared::eItemType type, std::uint16_t storage) {
    Shared::item_spec row;
    row.id = id;
    row.string_id_name = "Item_" + std::to_string(id) + "_name";
    row.string_id_desc = "Item_" + std::to_string(id) + "_desc";
    row.type = type;
    row.storage = storage;
    items.push_back(std::move(row));
  };
  const auto price = [&](std::uint32_t id, std::int64_t amount, std::uint32_t cost_id) {
    Shared::item_price_spec row;
    row.item_id = id;
    row.price = amount;
    row.cost_type = Shared::eCostType::Goods;
    row.cost_id = cost_id;
    prices.push_back(row);
  };
  item(EconomyAnswers::kTrash, Shared::eItemType::Dump, 1);
  item(EconomyAnswers::kBottle, Shared::eItemType::Recycle, 1);
  item(EconomyAnswers::kStone, Shared::eItemType::Work, 2);
  item(EconomyAnswers::kEnergy, Shared::eItemType::Energy, 1);
  // Without a kind the bag counts, boxes never fill it. They get no price row either.
  item(EconomyAnswers::kBoxItem, Shared::eItemType::None, 1);
  price(EconomyAnswers::kTrash, EconomyAnswers::kTrashPrice, kGoodsQel);
  price(EconomyAnswers::kBottle, EconomyAnswers::kBottlePrice, kGoodsQel);
  price(EconomyAnswers::kStone, EconomyAnswers::kStonePrice, kGoodsQel);
  price(EconomyAnswers::kEnergy, EconomyAnswers::kEnergyPrice, kGoodsRocks);
  for (auto& row : items) set.item_table->rows->push_back(std::move(row));
  for (auto& row : prices) {
    // Numbering carries on from the rows already there: after 4 rows the next one is 5.
    row.no = static_cast<std::uint16_t>(set.item_price_table->rows->size() + 1);
    set.item_price_table->rows->push_back(row);
  }

  // Readies a table of any type and returns its new, empty row list. The reference points into
  // set, so rows pushed through it land in the table itself.
  const auto list = []<class Info>(std::optional<Info>& table) -> auto& {
    if (!table) table.emplace();
    table->table_version = 1;
    table->group = Shared::eStaticTableGroup::Server;
    return table->rows.emplace();
  };
  auto& levels = list(set.inventory_level_table);
  for (const Level& level : kLevels) {
    Shared::inventory_level_spec row;
    row.level = level.level;
    // Narrowed to 16 bits, so a level's size has to stay at or below 65535.
    row.size = static_cast<std::uint16_t>(level.size);
    row.cost = level.cost;
    row.cost_type = Shared::eCostType::Goods;
    row.cost_id = level.cost_id;
    levels.push_back(row);
  }
  auto& boxes = list(set.randombox_table);
  for (const Prize& prize : BoxRows()) {
    Shared::randombox_spec row;
    // Taken before the push, so indexes run from 1.
    row.index = static_cast<std::uint32_t>(boxes.size() + 1);
    row.box_id = EconomyAnswers::kBoxItem;
    row.item_type = prize.type;
    row.item_id = prize.id;
    row.item_quantity = prize.quantity;
    row.item_ratio = prize.ratio;
    boxes.push_back(row);
  }
  auto& roulettes = list(set.roulette_info_table);
  Shared::roulette_info_spec roulette;
  roulette.index = EconomyAnswers::kRoulette;
  roulette.item = kGoodsQel;
  roulette.price = static_cast<std::int32_t>(EconomyAnswers::kSpinPrice);
  roulette.max_count = EconomyAnswers::kSpinsPerDay;
  roulettes.push_back(roulette);
  auto& rewards = list(set.roulette_reward_table);
  // Rows of weight 0 are listed as well, so the client can show a prize that Draw passes over.
  for (const Prize& prize : RouletteRows()) {
    Shared::roulette_reward_spec row;
    row.index = static_cast<std::uint32_t>(rewards.size() + 1);
    row.roulette_id = EconomyAnswers::kRoulette;
    row.item_type = prize.type;
    row.item_id = prize.id;
    row.quantity = prize.quantity;
    row.ratio = prize.ratio;
    rewards.push_back(row);
  }
}

}  // namespace devserver
