/*
 * Runs fishing and shop trades for the world hub, with one Angler record per player holding items,
 * daily game counts, seat, running game, ticket and catches. Install binds the request names to
 * the handlers, and each handler takes the player from the connection and never from the request.
 * A fishing round goes from OnEnter, which takes a seat, to OnStart, which spends a hook, to
 * OnPlay, which collects reports until the last fish ends the game and frees the seat; OnExit
 * leaves early. The records and the seat map share one non-recursive mutex, so code holding it
 * must not call a public method that locks it again. Messages to players are pushed after that
 * lock is released. AddFishingTables writes the table rows that match the constants the handlers
 * check.
 */
#include "devserver/fishing_hub.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "devserver/dev_accounts.h"
#include "devserver/dev_tables.h"
#include "devserver/replies.h"
#include "devserver/request_fields.h"
#include "devserver/synthetic_answers.h"
#include "src/net/messages/economy_messages.h"
#include "src/net/messages/fishing_messages.h"
#include "src/net/messages/gift_result.h"

namespace devserver {

namespace {

// T has to carry error and server_time fields. The refusal goes back as the handler's return
// value, so nothing is pushed and nearby players hear nothing of it.
template <class T>
Replies Refuse(Shared::eError error) {
  T reply;
  reply.error = error;
  reply.server_time = ServerNow();
  return MakeReplies(std::move(reply));
}

// The price row of an item, in Qel.
std::optional<std::int64_t> PriceOf(std::uint32_t item_id) {
  // AddFishingTables dereferences this result unchecked for each item it adds, so a new item there
  // needs a price here first.
  if (item_id == FishingHub::kCommonHook) return 10;
  if (item_id == FishingHub::kGoldHook) return 30;
  if (item_id >= FishingHub::kFirstFish && item_id < FishingHub::kFirstFish + FishingHub::kFishKinds) return 12;
  if (item_id == kSyntheticCommonTool) return kSyntheticCommonToolPrice;
  if (item_id == kSyntheticGoldTool) return kSyntheticGoldToolPrice;
  return std::nullopt;
}

// An item's type and price row, as the dev tables have them.
struct TradeRow {
  Shared::eItemType type = Shared::eItemType::None;
  Shared::item_price_spec price;
};

// The map is built once, on the first call, from a full DevTables() set, and kept for the life of
// the process; DevTables() must therefore never call back into this function. An item needs both
// an item row and a price row to be tradable: a price without an item row is dropped. If an item
// has several price rows, the last one wins. The returned pointer stays valid because the map
// never changes afterwards.
const TradeRow* TradeRowOf(std::uint32_t item_id) {
  static const std::map<std::uint32_t, TradeRow> rows = [] {
    const Shared::GameTableAll set = DevTables();
    std::map<std::uint32_t, Shared::eItemType> types;
    for (const auto& item : set.item_table->rows.value_or(std::vector<Shared::item_spec>{})) types[item.id] = item.type;
    std::map<std::uint32_t, TradeRow> priced;
    for (const auto& price : set.item_price_table->rows.value_or(std::vector<Shared::item_price_spec>{})) {
      const auto type = types.find(price.item_id);
      if (type != types.end()) priced[price.item_id] = TradeRow{type->second, price};
    }
    return priced;
  }();
  const auto row = rows.find(item_id);
  return row == rows.end() ? nullptr : &row->second;
}

// What the shops buy from a player; everything else they sell.
bool Sellable(Shared::eItemType type) {
  // OnTrade reads this in both directions: a type listed here can be sold but not bought, and any
  // other type can be bought but not sold. Adding a type here therefore also takes it off the
  // shops' shelves.
  return type == Shared::eItemType::Fish || type == Shared::eItemType::Dump || type == Shared::eItemType::Recycle ||
         type == Shared::eItemType::Work;
}


}  // namespace

// Gives null for an unknown spot, which OnEnter turns into a refusal. The pointer leads into the
// constant kSpots array, so it can be kept without a lock.
const FishingHub::SpotRow* FishingHub::SpotOf(std::uint32_t spot) {
  for (const SpotRow& row : kSpots) {
    if (row.spot == spot) return &row;
  }
  return nullptr;
}

// The numbers must run from 1 without gaps and end with the highest, because OnPlay uses the size
// as the upper bound of a valid fish number and the last element as the signal that ends the game.
// Places pairs with this list by index, so both need the same length: fish 2 is at place 20.
std::vector<std::uint8_t> FishingHub::Line() { return {1, 2, 3, 4}; }
std::vector<float> FishingHub::Places() { return {6, 20, 34, 48}; }

// The record is made on first use, whichever method asks first, and only then are the 3 starting
// hooks given; a player who has used them up gets no more by logging in again. References to a
// record stay valid while others are added, since std::map does not move its elements.
FishingHub::Angler& FishingHub::AnglerOf(std::int64_t usn) {
  auto [it, added] = anglers_.try_emplace(usn);
  if (added) it->second.items[kCommonHook] = kNewHooks;
  return it->second;
}

// Must run after the avatars are put into the ack, since the fishing stat is written only into
// avatars already there. The items, and for ticket holders or hook claimers the event maps,
// replace whatever the ack held before, while an existing actor_stat is kept and only its fishing
// value is set.
void FishingHub::FillLogin(std::int64_t usn, Shared::Player_LoginAck& ack) {
  const std::lock_guard lock(mutex_);
  Angler& angler = AnglerOf(usn);
  auto& items = ack.items.emplace();
  for (const auto& [id, count] : angler.items) items.emplace(id, Shared::ItemData(id, count));
  ack.fishing_state = angler.fishing_state;
  ack.inventory_size = kBagSize;
  if (angler.ticket) {
    ack.event_state = std::map<std::int32_t, Shared::EventStateData>{
        {static_cast<std::int32_t>(kContest),
         Shared::EventStateData(Shared::eEventStateType::FishingContestTicket, ServerNow(), 31, 27)}};
  }
  if (angler.hook_claimed) {
    ack.event_reward = std::map<std::int32_t, Shared::Event_RewardData>{
        {static_cast<std::int32_t>(kContest),
         Shared::Event_RewardData(Shared::eEventRewardType::WinterFishing, 1, *angler.hook_claimed)}};
  }
  if (!ack.actor_stat) ack.actor_stat.emplace();
  ack.actor_stat->curr_fishing = kCurrentFishing;
  if (ack.avatars) {
    for (auto& [key, avatar] : *ack.avatars) avatar.fishing_stat = angler.fishing_stat;
  }
}

// Works in two passes under one lock so that a shortfall changes nothing. Holding 5 of one item
// and 1 of another, a request for 2 of each fails on the second and the first stays at 5. An item
// with no entry fails even for a count of 0, and `after` is written only on success.
bool FishingHub::Take(std::int64_t usn, const std::map<std::uint32_t, std::int64_t>& counts,
                      std::map<std::uint32_t, std::int64_t>& after) {
  const std::lock_guard lock(mutex_);
  Angler& angler = AnglerOf(usn);
  for (const auto& [id, count] : counts) {
    const auto held = angler.items.find(id);
    if (count < 0 || held == angler.items.end() || held->second < count) return false;
  }
  for (const auto& [id, count] : counts) after[id] = angler.items[id] -= count;
  return true;
}

std::int64_t FishingHub::Grant(std::int64_t usn, std::uint32_t item_id, std::int64_t count) {
  const std::lock_guard lock(mutex_);
  return AnglerOf(usn).items[item_id] += count;
}

// Play and exit have no direct reply, so their lambdas return an empty Replies; what the client
// gets for them is pushed from inside the handlers.
void FishingHub::Install() {
  world_.Script("Fishing_EnterReq", [this](const HubCall& call) { return OnEnter(call); });
  world_.Script("Fishing_StartReq", [this](const HubCall& call) { return OnStart(call); });
  world_.Script("Fishing_PlayReq", [this](const HubCall& call) {
    OnPlay(call);
    return Replies();
  });
  world_.Script("Fishing_ExitReq", [this](const HubCall& call) {
    OnExit(call);
    return Replies();
  });
  world_.Script("Shop_TradeReq", [this](const HubCall& call) { return OnTrade(call); });
  world_.Script("Event_FishingContestTicketReq", [this](const HubCall& call) { return OnTicket(call); });
  world_.Script("Event_RewardReq", [this](const HubCall& call) { return OnFreeHook(call); });
}

// Stamps a copy with the time, encodes it once and sends the same bytes to the caller and to each
// connection that sees the caller. It is called without mutex_ held, so no lock spans the sends.
template <class T>
void FishingHub::TellNear(const std::string& connection_id, const T& noti) {
  T stamped = noti;
  stamped.server_time = ServerNow();
  const std::unique_ptr<Shared::ActionResultBase> value = std::make_unique<T>(std::move(stamped));
  const MessagePack::ByteString bytes = EncodeReply(value);
  world_.PushElements(connection_id, {bytes});
  for (const std::string& other : hub_.ConnectionsSeeing(connection_id)) world_.PushElements(other, {bytes});
}

// The request must name both the spot and the hole it belongs to: spot 2701 is accepted only with
// building 27. On success the returned Replies is empty, because the ack is pushed here to keep it
// ahead of the notice.
Replies FishingHub::OnEnter(const HubCall& call) {
  const auto player = hub_.PlayerOn(call.connection_id);
  if (!player) return Refuse<Shared::Fishing_EnterAck>(Shared::eError::Not_In_World);
  const auto obj_id = NumberOf<std::uint32_t>(call.request, "obj_id");
  const auto building_id = NumberOf<std::uint32_t>(call.request, "building_id");
  const SpotRow* row = obj_id ? SpotOf(*obj_id) : nullptr;
  if (!row || !building_id || *building_id != row->hole) {
    return Refuse<Shared::Fishing_EnterAck>(Shared::eError::Invalid_Packet_data);
  }
  {
    const std::lock_guard lock(mutex_);
    Angler& angler = AnglerOf(player->usn);
    // The contest's holes take only its ticket holders (the contest runs for
    // as long as the devserver's tables say).
    if ((row->hole == kCatHole || row->hole == kIceHole) && !angler.ticket) {
      return Refuse<Shared::Fishing_EnterAck>(Shared::eError::Can_Not_Fish);
    }
    // A seat held by the same player passes, so entering the same spot again succeeds and drops a
    // game in progress. Only another player's seat refuses.
    const auto taken = seats_.find(*obj_id);
    if (taken != seats_.end() && taken->second != player->usn) {
      return Refuse<Shared::Fishing_EnterAck>(Shared::eError::Invalid_Packet_data);
    }
    // seats_ and the angler's seat describe the same fact from two sides. OnPlay and OnExit clear
    // both together, and a change to one needs the other.
    seats_[*obj_id] = player->usn;
    angler.seat = *obj_id;
    angler.hole = row->hole;
    angler.game.reset();
  }
  Shared::Fishing_EnterAck ack(*obj_id, *building_id);
  ack.server_time = ServerNow();
  // The reply first, then the notice to everyone near, the player included.
  world_.Push(call.connection_id, MakeReplies(ack));
  TellNear(call.connection_id, Shared::Fishing_EnterNoti(player->usn, *obj_id, *building_id));
  return Replies();
}

// Every check comes before the hook is taken, so a refused start costs neither a hook nor one of
// the day's games. The player must be seated and have no game running.
Replies FishingHub::OnStart(const HubCall& call) {
  const auto player = hub_.PlayerOn(call.connection_id);
  if (!player) return Refuse<Shared::Fishing_StartAck>(Shared::eError::Not_In_World);
  const auto hook = NumberOf<std::uint32_t>(call.request, "hook_id");
  if (!hook || (*hook != kCommonHook && *hook != kGoldHook)) {
    return Refuse<Shared::Fishing_StartAck>(Shared::eError::Invalid_Packet_data);
  }
  const std::lock_guard lock(mutex_);
  Angler& angler = AnglerOf(player->usn);
  if (!angler.seat || angler.game) return Refuse<Shared::Fishing_StartAck>(Shared::eError::Invalid_Packet_data);
  std::int64_t& hooks = angler.items[*hook];
  if (hooks <= 0) return Refuse<Shared::Fishing_StartAck>(Shared::eError::Invalid_Packet_data);
  // The day's games over all holes, by the UTC date.
  const engine::DateTime today = ServerNow().Date();
  std::int64_t played = 0;
  // Counts are kept per hole, but the cap is on their sum: 6 games today at hole 22 and 4 at hole
  // 27 make 10, and the next start is refused at either. Counts from earlier days are still
  // stored, so the date check is what keeps them out.
  for (const auto& [hole, state] : angler.fishing_state) {
    if (state.fishing_date.Date() == today) played += state.fishing_cnt;
  }
  if (played >= kMaxGamesPerDay) return Refuse<Shared::Fishing_StartAck>(Shared::eError::Invalid_Packet_data);
  --hooks;
  Shared::Fishing_StateData& state = angler.fishing_state[angler.hole];
  // A hole's old count is cleared only when a game starts there on a new day. With 7 games
  // yesterday, the first one today sets it to 0 and then to 1. This must come before the date is
  // overwritten below, or the old count would carry on.
  if (state.fishing_date.Date() != today) state.fishing_cnt = 0;
  state.fishing_id = angler.hole;
  ++state.fishing_cnt;
  state.fishing_date = ServerNow();
  angler.game = Game{*hook, {}};
  Shared::Fishing_StartAck ack(*angler.seat, angler.hole, 0, 1, Line(), Places());
  ack.state_data = state;
  ack.server_time = ServerNow();
  return MakeReplies(std::move(ack));
}

// Bad or late reports are dropped without an answer. Only the last fish's report produces a
// message, built under the lock and sent after it is released.
void FishingHub::OnPlay(const HubCall& call) {
  const auto player = hub_.PlayerOn(call.connection_id);
  if (!player) return;
  const auto fish_no = NumberOf<std::uint32_t>(call.request, "fish_no");
  const auto hit = call.request.find("hit");
  if (!fish_no || hit == call.request.end() || !hit->is_boolean()) return;
  const std::vector<std::uint8_t> line = Line();
  std::optional<Shared::Fishing_EndNoti> end;
  {
    const std::lock_guard lock(mutex_);
    Angler& angler = AnglerOf(player->usn);
    // Kept for Ranking, which lists anglers by this name without asking the hub. Nobody can have a
    // catch without passing here, so each ranked angler has one.
    angler.nick = player->nick;
    // The range check has to come before the cast to eight bits below, since a number such as 257
    // would otherwise become 1.
    if (!angler.game || !angler.seat || *fish_no == 0 || *fish_no > line.size()) return;
    // Each fish counts once.
    if (!angler.game->reported.try_emplace(static_cast<std::uint8_t>(*fish_no), hit->get<bool>()).second) return;
    // The game ends with the report of the line's last fish.
    if (*fish_no != line.back()) return;
    std::vector<std::unique_ptr<Shared::GiftResultBase>> catches;
    std::vector<std::int64_t> stats;
    // Only reported fish are looked at, so a fish skipped before the last one counts as missed.
    // The map is ordered by fish number, so catches and stats are listed in that order whatever
    // order the reports came in.
    for (const auto& [number, caught] : angler.game->reported) {
      if (!caught) continue;
      // Maps fish number to item: 1 gives 20001 and 4 gives 20004. The modulo keeps the result
      // inside the fish rows if the line ever grows longer than the number of kinds.
      const std::uint32_t fish = kFirstFish + (number - 1u) % kFishKinds;
      std::int64_t& held = angler.items[fish];
      ++held;
      // Counted apart from the held items, so selling a fish does not lower the player's ranking
      // score.
      ++angler.caught[fish];
      catches.push_back(std::make_unique<Shared::ItemResult>(Shared::ItemData(fish, held), 1));
      // 10 for the first catch of a game, 5 more for each after it.
      const std::int64_t gain = 10 + 5 * static_cast<std::int64_t>(stats.size());
      // The gain is computed from the size before this push, so four catches give 10, 15, 20 and
      // 25, which adds 70 to the fishing stat.
      stats.push_back(gain);
      angler.fishing_stat += gain;
    }
    end.emplace(player->usn, *angler.seat, angler.hole, std::move(catches), std::move(stats), std::nullopt);
    seats_.erase(*angler.seat);
    angler.seat.reset();
    angler.game.reset();
  }
  // Everyone near sees the angler stand up; only he reads the catch.
  Shared::Fishing_EndNoti& noti = *end;
  // The time is set before the move on the next line; after that noti is emptied, and the fields
  // for the others' copy are read back through `sent`.
  noti.server_time = ServerNow();
  const std::unique_ptr<Shared::ActionResultBase> own = std::make_unique<Shared::Fishing_EndNoti>(std::move(noti));
  world_.PushElements(call.connection_id, {EncodeReply(own)});
  const auto& sent = static_cast<const Shared::Fishing_EndNoti&>(*own);
  const std::unique_ptr<Shared::ActionResultBase> others =
      std::make_unique<Shared::Fishing_EndNoti>(sent.user_id, sent.obj_id, sent.building_id,
                                                std::vector<std::unique_ptr<Shared::GiftResultBase>>{},
                                                std::vector<std::int64_t>{}, std::nullopt);
  const MessagePack::ByteString bytes = EncodeReply(others);
  for (const std::string& other : hub_.ConnectionsSeeing(call.connection_id)) world_.PushElements(other, {bytes});
}

// Leaving drops a running game without a catch. The hook it used stays spent and the game still
// counts toward the day's cap. A player without a seat gets no answer at all.
void FishingHub::OnExit(const HubCall& call) {
  const auto player = hub_.PlayerOn(call.connection_id);
  if (!player) return;
  std::uint32_t spot = 0;
  std::uint32_t hole = 0;
  {
    const std::lock_guard lock(mutex_);
    Angler& angler = AnglerOf(player->usn);
    if (!angler.seat) return;
    // The spot and hole are copied out because the notice is sent after the lock is gone and the
    // seat is already cleared.
    spot = *angler.seat;
    hole = angler.hole;
    seats_.erase(spot);
    angler.seat.reset();
    angler.game.reset();
  }
  Shared::Fishing_ExitAck ack;
  ack.server_time = ServerNow();
  world_.Push(call.connection_id, MakeReplies(ack));
  TellNear(call.connection_id, Shared::Fishing_ExitNoti(player->usn, spot, hole));
}

// The price, the currency and the item type come from the table row; the request supplies only the
// item, the direction and the count. mutex_ stays held across the accounts call, so the goods and
// the holding change together with respect to other trades, and the accounts must not call back
// into this class.
Replies FishingHub::OnTrade(const HubCall& call) {
  const auto player = hub_.PlayerOn(call.connection_id);
  if (!player) return Refuse<Shared::Shop_TradeAck>(Shared::eError::Not_In_World);
  const auto item_id = NumberOf<std::uint32_t>(call.request, "item_id");
  const auto type = NumberOf<std::int32_t>(call.request, "trade_type");
  const auto count = NumberOf<std::int64_t>(call.request, "count");
  if (!item_id || !type || !count) return Refuse<Shared::Shop_TradeAck>(Shared::eError::Invalid_Packet_data);
  const std::int64_t n = *count;
  const TradeRow* row = TradeRowOf(*item_id);
  const auto trade = static_cast<Shared::eTradeType>(*type);
  // At most a bag's worth at once, so price times count stays small.
  if (!row || n <= 0 || n > kBagSize) return Refuse<Shared::Shop_TradeAck>(Shared::eError::Invalid_Packet_data);
  const bool sale = trade == Shared::eTradeType::SELL;
  // Buying fish 20001 fails the first test, as does selling a hook. The second test catches trade
  // types that are neither buy nor sell, which would otherwise be handled as purchases.
  if (sale != Sellable(row->type) || (!sale && trade != Shared::eTradeType::BUY)) {
    return Refuse<Shared::Shop_TradeAck>(Shared::eError::Invalid_Packet_data);
  }
  const std::int64_t amount = row->price.price * n;
  Shared::Shop_TradeAck ack;
  ack.item_id = *item_id;
  ack.item_type = row->type;
  {
    const std::lock_guard lock(mutex_);
    // An item never held gets an entry of 0 here, so selling it falls into the shortage check
    // below.
    std::int64_t& held = AnglerOf(player->usn).items[*item_id];
    if (sale) {
      if (held < n) return Refuse<Shared::Shop_TradeAck>(Shared::eError::Shop_Not_Enough_Item);
      held -= n;
      accounts_.Earn(player->usn, row->price.cost_id, amount);
    } else {
      if (!accounts_.Spend(player->usn, row->price.cost_id, amount)) {
        return Refuse<Shared::Shop_TradeAck>(Shared::eError::Shop_Not_Enough_Goods);
      }
      // A refill is used at once; it is never held.
      if (row->type != Shared::eItemType::Energy) held += n;
    }
    // For a sale this is what is left, for a purchase the new total, and for an energy refill the
    // unchanged holding.
    ack.remains = held;
  }
  ack.server_time = ServerNow();
  return MakeReplies(std::move(ack));
}

std::int64_t FishingHub::Holding(std::int64_t usn, std::uint32_t item_id) {
  const std::lock_guard lock(mutex_);
  return AnglerOf(usn).items[item_id];
}

std::int64_t FishingHub::Give(std::int64_t usn, std::uint32_t item_id, std::int64_t count) {
  const std::lock_guard lock(mutex_);
  return AnglerOf(usn).items[item_id] += count;
}

// Gives the count left, or nullopt with the holding unchanged. Unlike the overload that takes a
// map, a count of 0 succeeds for an item the player has never held.
std::optional<std::int64_t> FishingHub::Take(std::int64_t usn, std::uint32_t item_id, std::int64_t count) {
  const std::lock_guard lock(mutex_);
  std::int64_t& held = AnglerOf(usn).items[item_id];
  if (count < 0 || held < count) return std::nullopt;
  return held -= count;
}

Replies FishingHub::OnTicket(const HubCall& call) {
  using Ack = Shared::Event_FishingContestTicketAck;
  const auto player = hub_.PlayerOn(call.connection_id);
  if (!player) return Refuse<Ack>(Shared::eError::Not_In_World);
  const auto id = NumberOf<std::uint32_t>(call.request, "id");
  if (!id || *id != kContest) return Refuse<Ack>(Shared::eError::Not_Event_Period);
  {
    const std::lock_guard lock(mutex_);
    if (AnglerOf(player->usn).ticket) return Refuse<Ack>(Shared::eError::Invalid_Packet_data);
  }
  // The ticket is granted only after the fee is paid; when the balance does not cover it, the
  // request is refused and the ticket flag stays unset.
  const auto left = accounts_.Spend(player->usn, kGoodsQel, kFee);
  if (!left) return Refuse<Ack>(Shared::eError::Invalid_Packet_data);
  {
    const std::lock_guard lock(mutex_);
    AnglerOf(player->usn).ticket = true;
  }
  Ack ack(true);
  ack.remains_goods = *left;
  ack.server_time = ServerNow();
  return MakeReplies(std::move(ack));
}

// The ack reaches the client twice on success: pushed as a named element and returned as the plain
// reply.
Replies FishingHub::OnFreeHook(const HubCall& call) {
  using Ack = Shared::Event_RewardAck;
  const auto player = hub_.PlayerOn(call.connection_id);
  if (!player) return Refuse<Ack>(Shared::eError::Not_In_World);
  const auto id = NumberOf<std::uint32_t>(call.request, "event_info_id");
  if (!id || *id != kContest) return Refuse<Ack>(Shared::eError::Not_Event_Period);
  Ack ack;
  {
    const std::lock_guard lock(mutex_);
    Angler& angler = AnglerOf(player->usn);
    // A ticket holder's one hook of the UTC day.
    if (!angler.ticket) return Refuse<Ack>(Shared::eError::Invalid_Packet_data);
    // Calendar days are compared, not 24 hours: a claim at 23:50 UTC allows the next one at 00:10.
    if (angler.hook_claimed && angler.hook_claimed->Date() == ServerNow().Date()) {
      return Refuse<Ack>(Shared::eError::Invalid_Packet_data);
    }
    angler.hook_claimed = ServerNow();
    std::int64_t& hooks = angler.items[kCommonHook];
    ++hooks;
    ack.gift_results.emplace();
    ack.gift_results->push_back(std::make_unique<Shared::ItemResult>(Shared::ItemData(kCommonHook, hooks), 1));
  }
  ack.event_date = ServerNow();
  ack.server_time = ServerNow();
  const std::unique_ptr<Shared::ActionResultBase> named = std::make_unique<Ack>(std::move(ack));
  world_.PushElements(call.connection_id, {EncodeReply(named)});
  Replies replies;
  // The push above has already encoded the ack, so its contents can be moved out here; moving
  // first would send an emptied message. The cast holds because `named` was made as an Ack.
  replies.push_back(std::make_unique<Ack>(std::move(static_cast<Ack&>(*named))));
  return replies;
}

Shared::Fishing_RankingAck FishingHub::Ranking(std::int64_t usn, Shared::eContestFishRankType type) const {
  Shared::Fishing_RankingAck ack;
  const auto rank = static_cast<std::int32_t>(type);
  // Types 1 to 4 stand for fish 20001 to 20004, the same mapping AddFishingTables writes into its
  // ranking rows. Checking the lower bound first keeps the conversion to unsigned below from
  // wrapping.
  if (rank < 1 || rank > static_cast<std::int32_t>(kFishKinds)) {
    ack.error = Shared::eError::Fishing_Ranking_Error;
    return ack;
  }
  const std::uint32_t fish = kFirstFish + static_cast<std::uint32_t>(rank - 1);
  const std::lock_guard lock(mutex_);
  std::vector<Shared::Fishing_RankingInfo> rows;
  for (const auto& [user, angler] : anglers_) {
    const auto caught = angler.caught.find(fish);
    if (caught != angler.caught.end() && caught->second > 0) rows.emplace_back(user, angler.nick, caught->second, 0);
  }
  // Equal scores keep the map's order, lowest user number first, and still get separate ranks:
  // scores 7, 5 and 5 become ranks 1, 2 and 3. my_ranking stays unset for a player who never
  // caught this fish.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.score > b.score; });
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rows[i].rank = static_cast<std::int32_t>(i + 1);
    if (rows[i].usn == usn) ack.my_ranking = rows[i];
  }
  ack.ranking_list = std::move(rows);
  return ack;
}

// Looks the player up without creating a record, so an unknown player gets an empty list and no
// starting hooks. Fish never caught are left out rather than listed as 0.
Shared::Fishing_Ranking_AllScoreAck FishingHub::AllScores(std::int64_t usn) const {
  Shared::Fishing_Ranking_AllScoreAck ack;
  auto& scores = ack.score_list.emplace();
  const std::lock_guard lock(mutex_);
  const auto angler = anglers_.find(usn);
  if (angler == anglers_.end()) return ack;
  for (std::uint32_t i = 0; i < kFishKinds; ++i) {
    const auto caught = angler->second.caught.find(kFirstFish + i);
    if (caught == angler->second.caught.end()) continue;
    scores.emplace_back(usn, caught->second, static_cast<Shared::eContestFishRankType>(i + 1));
  }
  return ack;
}

// Item, price and building rows are appended to what the set already has, while the event, ranking
// and spot tables are replaced whole. Anything else that adds rows to those three has to run after
// this. The config limits are set only when the config row already exists.
void AddFishingTables(Shared::GameTableAll& set) {
  if (set.config_table && set.config_table->spec) {
    set.config_table->spec->fishing_max_cnt = FishingHub::kMaxGamesPerDay;
    set.config_table->spec->fishing_play_time = FishingHub::kPlayTime;
  }
  std::vector<Shared::item_spec> items;
  const auto item = [&](std::uint32_t id, Shared::eItemType type) {
    Shared::item_spec row;
    row.id = id;
    row.string_id_name = "Item_" + std::to_string(id) + "_name";
    row.string_id_desc = "Item_" + std::to_string(id) + "_desc";
    row.type = type;
    row.storage = 1;
    items.push_back(std::move(row));
  };
  item(FishingHub::kCommonHook, Shared::eItemType::Hook);
  item(FishingHub::kGoldHook, Shared::eItemType::Hook);
  for (std::uint32_t i = 0; i < FishingHub::kFishKinds; ++i) item(FishingHub::kFirstFish + i, Shared::eItemType::Fish);
  std::vector<Shared::item_price_spec> prices;
  // Prices are made from the item rows before those are moved into the set below, and numbered
  // from 1: the two hooks and four fish take 1 to 6, which leaves 7 for the fee row.
  for (const Shared::item_spec& row : items) {
    Shared::item_price_spec price;
    price.no = static_cast<std::uint16_t>(prices.size() + 1);
    price.item_id = row.id;
    price.price = *PriceOf(row.id);
    price.cost_type = Shared::eCostType::Goods;
    price.cost_id = kGoodsQel;
    prices.push_back(price);
  }
  if (!set.item_table) set.item_table.emplace();
  if (!set.item_table->rows) set.item_table->rows.emplace();
  set.item_table->table_version = 1;
  set.item_table->group = Shared::eStaticTableGroup::Server;
  for (auto& row : items) set.item_table->rows->push_back(std::move(row));
  if (!set.item_price_table) set.item_price_table.emplace();
  if (!set.item_price_table->rows) set.item_price_table->rows.emplace();
  set.item_price_table->table_version = 1;
  set.item_price_table->group = Shared::eStaticTableGroup::Server;
  for (auto& row : prices) set.item_price_table->rows->push_back(row);
  Shared::item_price_spec fee;
  fee.no = static_cast<std::uint16_t>(prices.size() + 1);
  fee.item_id = FishingHub::kFeeItem;
  fee.price = FishingHub::kFee;
  fee.cost_type = Shared::eCostType::Goods;
  fee.cost_id = kGoodsQel;
  set.item_price_table->rows->push_back(fee);
  Shared::event_info_spec contest;
  contest.id = FishingHub::kContest;
  // These are the values of kCatHole and kIceHole, the two holes OnEnter closes to players without
  // a ticket; the lists have to change together.
  contest.value = std::vector<std::int32_t>{27, 31};
  contest.event_type = Shared::eEventType::FishingContest;
  contest.start_at = engine::DateTime(2020, 1, 1, 0, 0, 0, 0, engine::DateTimeKind::Utc);
  contest.end_at = engine::DateTime(2099, 12, 31, 23, 59, 59, 0, engine::DateTimeKind::Utc);
  set.event_info_table.emplace();
  set.event_info_table->table_version = 1;
  set.event_info_table->group = Shared::eStaticTableGroup::Server;
  set.event_info_table->rows = std::vector{contest};
  std::vector<Shared::rankingtypeto_fish_spec> ranks;
  for (std::uint32_t i = 0; i < FishingHub::kFishKinds; ++i) {
    ranks.push_back({static_cast<std::int32_t>(i + 1), static_cast<std::int32_t>(FishingHub::kFirstFish + i)});
  }
  set.rankingtypeto_fish_table.emplace();
  set.rankingtypeto_fish_table->table_version = 1;
  set.rankingtypeto_fish_table->group = Shared::eStaticTableGroup::Server;
  set.rankingtypeto_fish_table->rows = std::move(ranks);
  std::vector<Shared::fishing_spot_spec> spots;
  for (const FishingHub::SpotRow& row : FishingHub::kSpots) {
    Shared::fishing_spot_spec& spot = spots.emplace_back();
    spot.id = row.spot;
    spot.fish_x = row.seat[0];
    spot.fish_y = row.seat[1];
    spot.fish_z = row.seat[2];
    spot.fish_dir_y = row.dir_y;
    spot.exit_x = row.exit[0];
    spot.exit_y = row.exit[1];
    spot.exit_z = row.exit[2];
  }
  set.fishing_spot_table.emplace();
  set.fishing_spot_table->table_version = 1;
  set.fishing_spot_table->group = Shared::eStaticTableGroup::Server;
  set.fishing_spot_table->rows = std::move(spots);
  // The contest's holes stand on the field: their buildings are portals into
  // it, which set a player down at the hole. Each has a kiosk of the centre.
  if (!set.building_info_table) set.building_info_table.emplace();
  if (!set.building_info_table->rows) set.building_info_table->rows.emplace();
  for (const FishingHub::Arrival& arrival : FishingHub::kArrivals) {
    Shared::building_info_spec hole;
    // The building id is the hole number itself, the same value OnEnter compares with the
    // request's building_id. The position comes from kArrivals, not from the seat: hole 31 sets a
    // player down at z -12, while its seat is at z -19.
    hole.id = arrival.hole;
    hole.area_no = static_cast<std::uint8_t>(WorldHub::kFirstArea);
    hole.type = Shared::eBuildingType::Portal;
    hole.room_id = 1;
    hole.parent_room_id = 1;
    hole.x = arrival.x;
    hole.z = arrival.z;
    set.building_info_table->rows->push_back(hole);
  }
  for (const std::uint32_t id : {FishingHub::kCatKiosk, FishingHub::kPenguinKiosk}) {
    Shared::building_info_spec kiosk;
    kiosk.id = id;
    kiosk.type = Shared::eBuildingType::AgroFisheryMarket;
    kiosk.room_id = 1;
    kiosk.parent_room_id = 1;
    set.building_info_table->rows->push_back(kiosk);
  }
}

}  // namespace devserver
