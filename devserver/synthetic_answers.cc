/*
 * Answers the world hub's requests to make a synthetic fish, sell it, or mint it with an uploaded
 * clip. Each handler finds the player by connection, checks the request, and settles the cost or
 * payment through the accounts, with Make also taking items from the fishing hub. The fish made
 * are kept per account under mutex_; Sell and Mint look one up by its id and registration date and
 * remove it. AddSyntheticTables gives the client tables built from the same price and threshold
 * constants that the handlers use.
 */
#include "devserver/synthetic_answers.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "devserver/dev_accounts.h"
#include "devserver/replies.h"
#include "devserver/request_fields.h"
#include "src/net/messages/gift_result.h"

namespace devserver {

namespace {

// Sets nothing but the error, so a refused reply carries no fish or results. The type is named by
// the caller, which lets the three handlers share it.
template <class T>
T Refused(Shared::eError error) {
  T reply;
  reply.error = error;
  return reply;
}

// A list of item ids; none when the key is not a list of 32-bit ids.
std::optional<std::vector<std::uint32_t>> IdsOf(const nlohmann::json& request, const char* key) {
  const auto it = request.find(key);
  if (it == request.end() || !it->is_array()) return std::nullopt;
  std::vector<std::uint32_t> ids;
  for (const auto& id : *it) {
    const auto item_id = json_read::As<std::uint32_t>(id);
    // One unfit element refuses the whole list. An empty array is still a valid, empty list here;
    // Make turns it down by its count.
    if (!item_id) return std::nullopt;
    ids.push_back(*item_id);
  }
  return ids;
}

std::optional<engine::DateTime> DateOf(const nlohmann::json& request, const char* key) {
  const auto it = request.find(key);
  if (it == request.end() || !it->is_string()) return std::nullopt;
  return engine::DateTime::ParseIso8601(it->get<std::string>());
}

bool IsFish(std::uint32_t id) {
  // The range is half-open: the first id past the kFishKinds kinds is no longer a fish.
  return id >= FishingHub::kFirstFish && id < FishingHub::kFirstFish + FishingHub::kFishKinds;
}

bool IsTool(std::uint32_t id) { return id == kSyntheticCommonTool || id == kSyntheticGoldTool; }

Shared::GiftResults Results(std::vector<std::unique_ptr<Shared::GiftResultBase>> results) {
  return Shared::GiftResults(std::move(results), std::nullopt);
}

}  // namespace

// The handlers capture this object by pointer, so it must live for as long as the hub may call
// them.
void SyntheticAnswers::Install() {
  // Replies that carry results go through "common" alone.
  const auto answer = [](auto reply) {
    // Stamped here, so refusals carry the server's time as well as successes.
    reply.server_time = ServerNow();
    return MakeReplies(std::move(reply));
  };
  world_.Script("Fish_SyntheticReq", [this, answer](const HubCall& call) { return answer(Make(call)); });
  world_.Script("Fish_Synthetic_SellReq", [this, answer](const HubCall& call) { return answer(Sell(call)); });
  world_.Script("Fish_Synthetic_NftReq", [this, answer](const HubCall& call) { return answer(Mint(call)); });
}

void SyntheticAnswers::FillLogin(std::int64_t usn, Shared::Player_LoginAck& ack) const {
  ack.synthetic_fish = Owned(usn);
}

std::vector<Shared::SyntheticFish_Data> SyntheticAnswers::Owned(std::int64_t usn) const {
  const std::lock_guard lock(mutex_);
  const auto it = owned_.find(usn);
  // Looks up with find, so asking about an account without fish adds no entry. The list is copied
  // while the lock is held, and the caller can use it freely afterwards.
  return it == owned_.end() ? std::vector<Shared::SyntheticFish_Data>{} : it->second;
}

// Makes one fish from two to four different fish and one tool fewer. The checks come first, then
// the payment, then the items, and the fish is created only once both have been taken. mutex_ is
// held just for that last step, not during the calls to the accounts and the fishing hub.
Shared::Fish_SyntheticAck SyntheticAnswers::Make(const HubCall& call) {
  using Ack = Shared::Fish_SyntheticAck;
  const auto player = hub_.PlayerOn(call.connection_id);
  if (!player) return Refused<Ack>(Shared::eError::Not_In_World);
  const auto fish = IdsOf(call.request, "fish");
  const auto tools = IdsOf(call.request, "tools");
  const auto ticket = NumberOf<std::uint32_t>(call.request, "ticket");
  if (!fish || !tools || !ticket) return Refused<Ack>(Shared::eError::Invalid_Packet_data);
  // A grade is its counts of fish and tools; a pass names its own grade.
  const std::size_t grade = fish->size() - 2;
  const bool counts = fish->size() >= 2 && fish->size() <= 4 && tools->size() == fish->size() - 1;
  // Ticket 0 means no pass. A pass is valid for its own grade alone, so kMasterPass with three
  // fish is refused.
  const bool pass = *ticket == 0 || (*ticket == kProPass && grade == 1) || (*ticket == kMasterPass && grade == 2);
  // A set drops repeats, so a size below the list's shows that a fish was named twice. Tools may
  // repeat.
  const std::set<std::uint32_t> kinds(fish->begin(), fish->end());
  if (!counts || !pass || kinds.size() != fish->size() || !std::ranges::all_of(*fish, IsFish) ||
      !std::ranges::all_of(*tools, IsTool)) {
    return Refused<Ack>(Shared::eError::Invalid_Packet_data);
  }
  // The grade's threshold, unless a pass opens it.
  if (*ticket == 0 && grade > 0) {
    // A scratch login reply, used just to read the player's fishing figures as the fishing hub
    // reports them; it is not sent.
    Shared::Player_LoginAck stat;
    fishing_.FillLogin(player->usn, stat);
    std::int64_t points = static_cast<std::int64_t>(stat.actor_stat ? stat.actor_stat->curr_fishing : 0);
    // The points are the actor's current fishing figure plus the stat of the first avatar in the
    // map; a missing part counts as zero.
    if (stat.avatars && !stat.avatars->empty()) points += stat.avatars->begin()->second.fishing_stat;
    if (points < (grade == 1 ? kProStat : kMasterStat)) return Refused<Ack>(Shared::eError::Invalid_Packet_data);
  }
  // Counts per id, so that a tool used twice is one entry of 2 and gives one item result. The
  // pass, if any, is used up with the rest.
  std::map<std::uint32_t, std::int64_t> spend;
  for (const std::uint32_t id : *fish) ++spend[id];
  for (const std::uint32_t id : *tools) ++spend[id];
  if (*ticket != 0) ++spend[*ticket];
  // Three fish and two tools cost 3 * kFishPrice + 2 * kToolPrice; a pass adds nothing to the
  // price.
  const std::int64_t price =
      static_cast<std::int64_t>(fish->size()) * kFishPrice + static_cast<std::int64_t>(tools->size()) * kToolPrice;
  // The payment precedes the items, since it can be given back with a single Earn if they cannot
  // be taken.
  const auto balance = accounts_.Spend(player->usn, kGoodsQel, price);
  if (!balance) return Refused<Ack>(Shared::eError::Invalid_Packet_data);
  std::map<std::uint32_t, std::int64_t> after;
  if (!fishing_.Take(player->usn, spend, after)) {
    accounts_.Earn(player->usn, kGoodsQel, price);
    return Refused<Ack>(Shared::eError::Invalid_Packet_data);
  }
  const engine::DateTime now = ServerNow();
  std::vector<std::unique_ptr<Shared::GiftResultBase>> results;
  for (const auto& [id, count] : spend) {
    // The result pairs what the player has left with the change, which is negative for something
    // spent.
    results.push_back(std::make_unique<Shared::ItemResult>(Shared::ItemData(id, after[id]), -count));
  }
  results.push_back(std::make_unique<Shared::GoodsResult>(Shared::GoodsData(kGoodsQel, *balance, now), -price));
  Ack ack;
  ack.results = Results(std::move(results));
  {
    // Guards draws_ as well as owned_: the counter is shared by all accounts, and each fish needs
    // its own draw.
    const std::lock_guard lock(mutex_);
    // The parts are drawn in turn, so two fish in a row differ.
    const std::uint32_t draw = draws_++;
    std::uint16_t parts[10];
    for (std::size_t i = 0; i < 10; ++i) {
      // Each part starts at its first id and cycles through its number of kinds, shifted by its
      // index. For a part with 3 kinds at index 1, draws 0, 1, 2 and 3 give offsets 1, 2, 0 and 1.
      parts[i] = static_cast<std::uint16_t>(kParts[i][0] + (draw + i) % kParts[i][1]);
    }
    // The fish's date is the same now as in the price result. Together with the id it is the key
    // by which Find recognises the fish later.
    Shared::SyntheticFish_Data made(kFirstSyntheticFish + draw % kSyntheticKinds, now, parts[0], parts[1], parts[2],
                                    parts[3], parts[4], parts[5], parts[6], parts[7], parts[8], parts[9]);
    owned_[player->usn].push_back(made);
    ack.result_item = made;
  }
  return ack;
}

// The caller must hold mutex_ and keep it while using the iterator, which points into owned_. A
// missing or malformed key gives the same end() as an unknown fish, so callers need one check. An
// account without an entry gets an empty list, which keeps end() comparable.
std::vector<Shared::SyntheticFish_Data>::iterator SyntheticAnswers::Find(std::int64_t usn,
                                                                        const nlohmann::json& request) {
  std::vector<Shared::SyntheticFish_Data>& owned = owned_[usn];
  const auto fish_id = NumberOf<std::uint32_t>(request, "fish_id");
  const auto reg_date = DateOf(request, "reg_date");
  if (!fish_id || !reg_date) return owned.end();
  return std::ranges::find_if(owned, [&](const Shared::SyntheticFish_Data& fish) {
    // The request's date is brought to UTC because the stored one was made from UTC. The ticks
    // must match exactly, so the client has to send the date back at full precision.
    return fish.fish_id == *fish_id && fish.reg_date.Ticks() == reg_date->ToUniversalTime().Ticks();
  });
}

// The fish is removed under the lock before the money is paid, so two requests for the same fish
// cannot both be paid.
Shared::Fish_Synthetic_SellAck SyntheticAnswers::Sell(const HubCall& call) {
  using Ack = Shared::Fish_Synthetic_SellAck;
  const auto player = hub_.PlayerOn(call.connection_id);
  if (!player) return Refused<Ack>(Shared::eError::Not_In_World);
  Ack ack;
  {
    const std::lock_guard lock(mutex_);
    const auto fish = Find(player->usn, call.request);
    if (fish == owned_[player->usn].end()) return Refused<Ack>(Shared::eError::Invalid_Packet_data);
    // Copied before the erase, which makes the iterator invalid.
    ack.fish_id = fish->fish_id;
    ack.reg_date = fish->reg_date;
    owned_[player->usn].erase(fish);
  }
  const auto balance = accounts_.Earn(player->usn, kGoodsQel, kSalePrice);
  std::vector<std::unique_ptr<Shared::GiftResultBase>> results;
  if (balance) {
    results.push_back(
        std::make_unique<Shared::GoodsResult>(Shared::GoodsData(kGoodsQel, *balance, ServerNow()), kSalePrice));
  }
  ack.results = Results(std::move(results));
  return ack;
}

// Trades a fish and kNftPrice for a minted state, with a clip as the condition. The fish leaves
// the account's list for good, and the clip cannot be used for another mint.
Shared::Fish_Synthetic_NftAck SyntheticAnswers::Mint(const HubCall& call) {
  using Ack = Shared::Fish_Synthetic_NftAck;
  const auto player = hub_.PlayerOn(call.connection_id);
  if (!player) return Refused<Ack>(Shared::eError::Not_In_World);
  const auto seq = NumberOf<std::int64_t>(call.request, "upload_file_seq");
  if (!seq) return Refused<Ack>(Shared::eError::Invalid_Packet_data);
  // Only a clip the upload service verified, uploaded by this player.
  const std::vector<StoredRecording> stored = upload_.Stored();
  const bool clip = std::ranges::any_of(stored, [&](const StoredRecording& recording) {
    // The clip's user number is text and must equal the plain decimal form: "42" matches player
    // 42, "042" does not.
    return recording.upload_file_seq == *seq && recording.usn == std::to_string(player->usn);
  });
  if (!clip) return Refused<Ack>(Shared::eError::Invalid_Packet_data);
  Ack ack;
  {
    const std::lock_guard lock(mutex_);
    const auto fish = Find(player->usn, call.request);
    // Looked up under the same lock that later inserts the clip, so two requests at once cannot
    // both use it.
    if (fish == owned_[player->usn].end() || minted_clips_.contains(*seq)) {
      return Refused<Ack>(Shared::eError::Invalid_Packet_data);
    }
    // The payment is the last step that can refuse. Nothing has been changed before it and nothing
    // after it fails the request, so unlike Make this needs no refund.
    const auto balance = accounts_.Spend(player->usn, kGoodsQel, kNftPrice);
    if (!balance) return Refused<Ack>(Shared::eError::Invalid_Packet_data);
    minted_clips_.insert(*seq);
    ack.fish_id = fish->fish_id;
    ack.reg_date = fish->reg_date;
    owned_[player->usn].erase(fish);
    std::vector<std::unique_ptr<Shared::GiftResultBase>> results;
    results.push_back(
        std::make_unique<Shared::GoodsResult>(Shared::GoodsData(kGoodsQel, *balance, ServerNow()), -kNftPrice));
    ack.results = Results(std::move(results));
  }
  ack.state = "minted";
  return ack;
}

// The three synthetic tables' contents must agree with the checks in Make, Sell and Mint, because
// the client shows and offers what it reads here.
void AddSyntheticTables(Shared::GameTableAll& set) {
  Shared::config_fish_synthetic_spec config;
  // One threshold per fish slot: the first two are open, the third needs kProStat and the fourth
  // kMasterStat. These are the limits Make applies to three and four fish.
  config.slot_available_value = std::vector<std::int32_t>{0, 0, SyntheticAnswers::kProStat, SyntheticAnswers::kMasterStat};
  // The same bounds as in Make: two to four fish, and at most 4 - 1 = 3 tools.
  config.min_fish_slot = 2;
  config.max_fish_slot = 4;
  config.max_item_slot = 3;
  config.price_type = kGoodsQel;
  config.nft_price_type = kGoodsQel;
  config.nft_price_value = SyntheticAnswers::kNftPrice;
  set.config_fish_synthetic_table.emplace();
  set.config_fish_synthetic_table->table_version = 1;
  set.config_fish_synthetic_table->group = Shared::eStaticTableGroup::Server;
  set.config_fish_synthetic_table->spec = config;

  std::vector<Shared::fish_synthetic_spec> rows;
  const auto row = [&](std::uint32_t item_id, Shared::eItemType slot, std::int32_t price) {
    Shared::fish_synthetic_spec spec;
    // Taken before the row is added, so the numbers run from 1 without gaps.
    spec.no = static_cast<std::uint16_t>(rows.size() + 1);
    spec.item_id = item_id;
    spec.slot = slot;
    spec.point = 1;
    spec.price = price;
    rows.push_back(spec);
  };
  for (std::uint32_t i = 0; i < FishingHub::kFishKinds; ++i) {
    row(FishingHub::kFirstFish + i, Shared::eItemType::Fish, SyntheticAnswers::kFishPrice);
  }
  row(kSyntheticCommonTool, Shared::eItemType::SyntheticTool, SyntheticAnswers::kToolPrice);
  row(kSyntheticGoldTool, Shared::eItemType::SyntheticTool, SyntheticAnswers::kToolPrice);
  set.fish_synthetic_table.emplace();
  set.fish_synthetic_table->table_version = 1;
  set.fish_synthetic_table->group = Shared::eStaticTableGroup::Server;
  set.fish_synthetic_table->rows = std::move(rows);

  // The item, price and building tables may already hold rows from elsewhere, so they are created
  // only when absent and then added to. The two synthetic tables above are replaced whole.
  if (!set.item_table) set.item_table.emplace();
  if (!set.item_table->rows) set.item_table->rows.emplace();
  if (!set.item_price_table) set.item_price_table.emplace();
  if (!set.item_price_table->rows) set.item_price_table->rows.emplace();
  const auto item = [&](std::uint32_t id, Shared::eItemType type, std::optional<std::int64_t> price) {
    Shared::item_spec spec;
    spec.id = id;
    spec.string_id_name = "Item_" + std::to_string(id) + "_name";
    spec.string_id_desc = "Item_" + std::to_string(id) + "_desc";
    spec.type = type;
    spec.storage = 1;
    set.item_table->rows->push_back(std::move(spec));
    // Without a price the item exists but gets no price row, as for the two passes.
    if (!price) return;
    Shared::item_price_spec cost;
    // Numbering goes on from the rows already there: in a table of five the next row is 6.
    cost.no = static_cast<std::uint16_t>(set.item_price_table->rows->size() + 1);
    cost.item_id = id;
    cost.price = *price;
    cost.cost_type = Shared::eCostType::Goods;
    cost.cost_id = kGoodsQel;
    set.item_price_table->rows->push_back(cost);
  };
  item(kSyntheticCommonTool, Shared::eItemType::SyntheticTool, kSyntheticCommonToolPrice);
  item(kSyntheticGoldTool, Shared::eItemType::SyntheticTool, kSyntheticGoldToolPrice);
  item(kProPass, Shared::eItemType::Synthetic_Ticket, std::nullopt);
  item(kMasterPass, Shared::eItemType::Synthetic_Ticket, std::nullopt);
  for (std::uint32_t i = 0; i < SyntheticAnswers::kSyntheticKinds; ++i) {
    // The listed price is the amount Sell pays out for such a fish.
    item(SyntheticAnswers::kFirstSyntheticFish + i, Shared::eItemType::SyntheticFish, SyntheticAnswers::kSalePrice);
  }

  if (!set.building_info_table) set.building_info_table.emplace();
  if (!set.building_info_table->rows) set.building_info_table->rows.emplace();
  const auto building = [&](std::uint32_t id, Shared::eBuildingType type) {
    Shared::building_info_spec spec;
    spec.id = id;
    spec.type = type;
    spec.room_id = 1;
    spec.parent_room_id = 1;
    set.building_info_table->rows->push_back(spec);
  };
  building(kSynthesisBuilding, Shared::eBuildingType::FishSyntheticFacility);
  building(kSyntheticShopBuilding, Shared::eBuildingType::FishSyntheticShop);
  building(kSynthesisPassBuilding, Shared::eBuildingType::FishSyntheticPass);
}

}  // namespace devserver
