/*
 * Holds the signed-in player's state and applies to it what the server and the player's actions
 * change. SetTableRows hands over the goods and item rows first; SetPlayerData then empties the
 * account's state through SetInitData and fills it from the login reply. Later results move
 * balances, bag counts, experience and event records in place, some of them with a sound or a
 * callback to the screens. Login records go to ProtectedPrefs, while the push token, friend counts
 * and chat markers go to PlayerPrefs, so those outlast the process.
 */
#include "src/data/player_data.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/android_runtime.h"
#include "platform/device/push_messaging.h"
#include "platform/device/services.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/prefs/player_prefs.h"
#include "platform/prefs/protected_prefs.h"
#include "src/core/game_manager.h"
#include "src/core/game_state_mgr.h"
#include "src/core/sound_manager.h"
#include "src/data/client_table.h"
#include "src/data/game_datas.h"
#include "src/data/game_set_mgr.h"
#include "src/data/table_mgr.h"
#include "src/net/network_info.h"

namespace zarvo::vrell::Player {

namespace {

using Shared::eAuthState;

// The server is trusted with the amounts; a sum past the range stays at its
// end instead of wrapping round to the other sign.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // An addition can only run out of range in the direction of b, so the sign of b picks the end.
  return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

// The ends are swapped against SaturatingAdd: taking away a positive b can only run past the
// bottom, a negative one past the top.
std::int64_t SaturatingSub(std::int64_t a, std::int64_t b) {
  std::int64_t difference = 0;
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b > 0 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

// Scores are the server's too; past the range they wrap.
std::int64_t WrappingAdd(std::int64_t a, std::int64_t b) {
  // Added as unsigned because signed overflow is undefined; the highest value plus 1 comes back as
  // the lowest.
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

std::int64_t SaturatingMul(std::int64_t a, std::int64_t b) {
  std::int64_t product = 0;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  // A product that overflows has no zero factor, so unequal signs mean it ran past the bottom and
  // equal signs past the top.
  return (a < 0) != (b < 0) ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

eAuthState AuthState(bool complete) { return complete ? eAuthState::Complete : eAuthState::Wait; }

engine::DateTime UtcNow() { return engine::Engine::Current().clock().UtcNow(); }

void PlaySound(const char* name) {
  GameManager::SoundManager::Instance().PlayOneShot(Common::SoundType_Effect, name, 1.0f);
}

}  // namespace

void PlayerData::Initialize() {
  actor_stat.curr_energy = 100.0;
  IsLoginOn = false;
  FCM_Token.clear();
  // A token the push client hands out by itself is kept like one asked for.
  auto& push = device::Services::Get<device::PushMessaging>();
  // The handler captures no instance but looks it up at each call, so a token that arrives while
  // none exists is dropped.
  push.TokenReceived.Add([](const std::string& token) {
    if (Exists()) Instance().SetToken(token);
  });
  // Switched on after the handler is in place, so that a token sent at once finds it.
  push.SetTokenRegistrationOnInitEnabled(true);
  // The device's own country and language; the defaults stay where it gives none.
  if (const auto locale = device::Services::Get<device::AndroidRuntime>().DefaultLocale()) {
    if (!locale->country.empty()) local_info_data.str_device_local_country = locale->country;
    if (!locale->language.empty()) local_info_data.str_device_local_Language = locale->language;
  }
}

// Has to run before SetPlayerData, which makes one goods entry per id given here. The item rows
// decide which items count as fish and which gifts UpDateItems accepts.
void PlayerData::SetTableRows(std::vector<std::uint32_t> goods_ids,
                              std::map<std::uint32_t, Shared::item_spec> item_rows) {
  goods_ids_ = std::move(goods_ids);
  item_rows_ = std::move(item_rows);
}

// Runs first in SetPlayerData because a part missing from the login reply, such as items or
// avatars, leaves its field untouched; without the reset the earlier account's values would show.
void PlayerData::SetInitData() {
  goods.clear();
  items.clear();
  avatars.clear();
  mail_list.clear();
  chat_list.clear();
  blessbox_dic.clear();
  fishing_state.clear();
  // A second account on the same device starts with its own fish book and
  // event records, not the first one's.
  fish_book.clear();
  event_state.clear();
  event_reward.clear();
  _dicEbike_state.clear();
  actor_stat = Shared::ActorStat{};
  strMyReCommandID.clear();
  nick.clear();
  _myIDCard.reset();
  _tonw_Data.reset();
  achievementData.reset();
  mail_info.reset();
  friendchat_dic.clear();
  friendchat_new_dic.clear();
  // The camera is placed again for the first room of the new login.
  isCameraSetting = false;
  bikeGameTotalScore = 0;
  bikeCount = 0;
  ResetQuestData();
}

void PlayerData::SetPlayerData(const Shared::Player_LoginAck& ack) {
  SetInitData();
  local_info_data.str_server_Local_Country = ack.nation_cd.value_or("");
  if (ack.items) items = *ack.items;

  // One entry per goods row, in table order; goods the table lacks are dropped.
  const engine::DateTime now = UtcNow();
  for (const std::uint32_t goods_id : goods_ids_) {
    // A goods id listed twice keeps its first entry.
    if (goods.contains(goods_id)) continue;
    const Shared::GoodsData* held = nullptr;
    if (ack.goods) {
      const auto it = ack.goods->find(goods_id);
      if (it != ack.goods->end()) held = &it->second;
    }
    // Goods the reply does not mention start at 0, dated now, so later lookups by id find them.
    goods.emplace(goods_id, held ? Shared::GoodsData(goods_id, held->count, held->refresh_date)
                                 : Shared::GoodsData(goods_id, 0, now));
  }

  if (ack.avatars) avatars = *ack.avatars;
  nick = ack.nick.value_or("");
  if (ack.actor_stat) actor_stat = *ack.actor_stat;

  mail_info = ack.mail_info;
  if (ack.mail_list) mail_list = *ack.mail_list;
  // With no mail at hand the new-mail mark is put out, even if the reply's mail_info had it set;
  // mail_info is made when the reply gave none.
  if (mail_list.empty()) {
    if (!mail_info) mail_info.emplace();
    mail_info->is_new_mail = 0;
  }
  if (ack.bless_box_state) blessbox_dic = *ack.bless_box_state;

  SetInventoryData(ack);
  if (ack.fish_book) fish_book.insert(ack.fish_book->begin(), ack.fish_book->end());
  if (ack.fishing_state) fishing_state = *ack.fishing_state;
  SetFishTournament(ack);
  SetFishSynthetic(ack);

  if (ack.ebike_state) {
    _dicEbike_state = *ack.ebike_state;
    for (const auto& [building, state] : _dicEbike_state) {
      // Only counts dated today in local time are added. The sum starts from the 0 that
      // SetInitData stored, so buildings with 2 and 3 rides today and 4 yesterday give 5.
      if (IsSameTimeDayCheck(state.ebike_date, false)) bikeCount += state.ebike_cnt;
    }
  }
  if (ack.idcard) _myIDCard = ack.idcard;

  auth_brightwakeState = AuthState(ack.auth_brightwak);
  auth_passState = AuthState(ack.auth_pass);
  // Taken as it comes, while the other three arrive as flags and go through AuthState.
  auth_mailState = ack.auth_mail;
  auth_qvHalwyn = AuthState(ack.auth_vqhalwyn);
  achievementData = ack.achievement;
  CheckVQHalwyn();
  // Must come after nick is set above, since SetMyTownData puts nick into the town record.
  if (ack.my_town) SetMyTownData(*ack.my_town);
  if (ack.my_recommender_code && !ack.my_recommender_code->empty()) strMyReCommandID = *ack.my_recommender_code;
  GetFriendShowData();
}

// Finds the balance entry or makes one with count 0, so that callers can change it straight away.
// GetGoods and ConsumeGoods look up by themselves instead and answer false for a missing entry.
Shared::GoodsData& PlayerData::Goods(std::uint32_t goods_id) {
  auto it = goods.find(goods_id);
  if (it == goods.end()) it = goods.emplace(goods_id, Shared::GoodsData(goods_id, 0, UtcNow())).first;
  return it->second;
}

// Reading goes through Goods too, so asking for a balance that has no entry adds one with 0; that
// is why this getter is not const.
std::int64_t PlayerData::GetQelCnt() { return Goods(kQel).count; }
std::int64_t PlayerData::GetRocksCnt() { return Goods(kRocks).count; }

// Sums count times storage over the held items of the kinds CheckInvenShowItem accepts: 3 items of
// storage 2 and 1 of storage 5 make 11. Items without a table row weigh nothing, and the load is 0
// while the table is not there.
std::int64_t PlayerData::GetCurrentCapacity() const {
  const auto& registry = Table::TableMgr::Instance().game_table_mgr;
  const auto table = registry ? registry->Get<Table::ItemTable>() : nullptr;
  if (!table) return 0;
  std::int64_t load = 0;
  for (const auto& [item_id, held] : items) {
    const Shared::item_spec* row = table->TryGet(item_id);
    if (row == nullptr || !CheckInvenShowItem(row->type)) continue;
    load = SaturatingAdd(load, SaturatingMul(held.count, row->storage));
  }
  return load;
}

// Also decides what fills the bag: a kind added here starts to count in GetCurrentCapacity.
bool PlayerData::CheckInvenShowItem(Shared::eItemType type) {
  switch (type) {
    case Shared::eItemType::Dump:
    case Shared::eItemType::Recycle:
    case Shared::eItemType::Work:
    case Shared::eItemType::Fish:
      return true;
    default:
      return false;
  }
}

void PlayerData::UpgradeInventory(std::uint32_t level, std::uint32_t size) {
  inventory_Lv = level;
  inventory_Size = size;
}

void PlayerData::SetInventoryData(const Shared::Player_LoginAck& ack) {
  UpgradeInventory(ack.inventory_level, ack.inventory_size);
}

// The count changes before Refreshed runs, so a refreshGoods listener that reads the balance sees
// the new amount. A negative change lowers it.
void PlayerData::ChangeGoods(std::uint32_t goods_id, std::int64_t change) {
  Shared::GoodsData& held = Goods(goods_id);
  held.count = SaturatingAdd(held.count, change);
  Refreshed();
}

void PlayerData::Refreshed() {
  PlaySound(GameManager::SoundManager::Name_Goods);
  if (refreshGoods) refreshGoods();
}

void PlayerData::AddQel(std::int64_t n) { ChangeGoods(kQel, n); }
void PlayerData::AddRocks(std::int64_t n) { ChangeGoods(kRocks, n); }
// Subtracts instead of passing -n to ChangeGoods, because the lowest 64-bit value has no negation.
// The balance has no floor at 0 here; ConsumeGoods is the method that refuses an amount not
// covered.
void PlayerData::MinusQel(std::int64_t n) {
  Shared::GoodsData& held = Goods(kQel);
  held.count = SaturatingSub(held.count, n);
  Refreshed();
}
void PlayerData::MinusRocks(std::int64_t n) {
  Shared::GoodsData& held = Goods(kRocks);
  held.count = SaturatingSub(held.count, n);
  Refreshed();
}
// Overwrites the balance with n instead of adding to it, without the sound or the refreshGoods
// call.
void PlayerData::AddQelMax(std::int64_t n) { Goods(kQel).count = n; }
void PlayerData::AddRocksMax(std::int64_t n) { Goods(kRocks).count = n; }

// after_goods only tells which goods is meant; the balance moves by add_count, not to the amount
// after_goods carries. Goods other than kQel and kRocks are ignored.
void PlayerData::AddGoodsResult(const Shared::GoodsResult* result) {
  if (!result || !result->after_goods) return;
  const std::uint32_t goods_id = result->after_goods->id;
  if (goods_id != kQel && goods_id != kRocks) return;
  // The whole 64-bit change, a zero one included (it still sounds).
  ChangeGoods(goods_id, result->add_count);
}

// Adds count to the balance, silently. Unlike ChangeGoods it makes no entry: false means the goods
// is unknown and nothing was added.
bool PlayerData::GetGoods(std::uint32_t goods_id, std::int64_t count) {
  const auto it = goods.find(goods_id);
  if (it == goods.end()) return false;
  it->second.count = SaturatingAdd(it->second.count, count);
  return true;
}

// Books the total of a trade on the balance that price.cost_id names: 3 pieces at 50 move it by
// 150, up when earned and down when not. Prices or counts of 0 or less move nothing and make no
// sound.
void PlayerData::BookTrade(const Shared::item_price_spec& price, std::int64_t count, bool earned) {
  if (price.cost_id != kQel && price.cost_id != kRocks) return;
  if (price.price <= 0 || count <= 0) return;
  const std::int64_t amount = SaturatingMul(price.price, count);
  if (price.cost_id == kQel) {
    earned ? AddQel(amount) : MinusQel(amount);
  } else {
    earned ? AddRocks(amount) : MinusRocks(amount);
  }
}

// All or nothing: with 100 held, asking for 120 returns false and leaves 100. Makes no sound and
// does not call refreshGoods.
bool PlayerData::ConsumeGoods(std::uint32_t goods_id, std::int64_t count) {
  const auto it = goods.find(goods_id);
  if (it == goods.end() || it->second.count < count) return false;
  it->second.count -= count;
  return true;
}

void PlayerData::ChangeAvatarGoods(const Shared::avatar_price_spec& row) {
  if (!row.cost_id || !row.cost) return;
  // cost_id and cost are parallel lists, paired by position. The shorter one sets the number of
  // pairs, so three ids with two amounts charge two goods and the third index is never read.
  const std::size_t entries = std::min(row.cost_id->size(), row.cost->size());
  for (std::size_t i = 0; i < entries; ++i) ConsumeGoods((*row.cost_id)[i], (*row.cost)[i]);
}

// True only if each cost is covered, compared one by one with the balance. A null list is not
// covered, while an empty one is, since it asks for nothing.
bool PlayerData::IsCheckCost(const std::vector<Shared::GoodsData>* costs) const {
  if (costs == nullptr) return false;
  return std::ranges::all_of(*costs, [this](const Shared::GoodsData& cost) { return IsCheckCost(cost.id, cost.count); });
}

// Checks n pieces at the row's price: 3 at 200 need 600 of the goods cost_id.
bool PlayerData::IsCheckCost(const Shared::item_price_spec* row, std::int64_t n) const {
  if (row == nullptr) return false;
  // A price too large to count is never covered.
  std::int64_t total = 0;
  if (__builtin_mul_overflow(n, row->price, &total)) return false;
  return IsCheckCost(row->cost_id, total);
}

bool PlayerData::IsCheckCost(std::uint32_t goods_id, std::int64_t n) const {
  const auto it = goods.find(goods_id);
  return it != goods.end() && it->second.count >= n;
}

// Changes the held count by count, where UpdateItem_Remains sets it. try_emplace already stores
// count in a new entry, so only an entry that was there before is added to.
void PlayerData::UpdateItem(std::uint32_t item_id, std::int64_t count) {
  const auto [it, added] = items.try_emplace(item_id, item_id, count);
  if (!added) it->second.count = SaturatingAdd(it->second.count, count);
}

// Applies one gift by its concrete type and, when lines is given, appends an id and amount to
// show. A null gift matches no cast and changes nothing. Lines are added to what the list holds,
// so one list can gather several gifts.
void PlayerData::AddGiftResultBase(const Shared::GiftResultBase* gift, std::vector<Shared::ItemData>* lines) {
  const auto line = [lines](std::uint32_t line_id, std::int64_t count) {
    if (lines) lines->emplace_back(line_id, count);
  };
  if (const auto* item = dynamic_cast<const Shared::ItemResult*>(gift)) {
    if (!item->after_item) return;
    const std::uint32_t item_id = item->after_item->id;
    UpdateItem(item_id, item->add_count);
    line(item_id, item->add_count);
    const auto row = item_rows_.find(item_id);
    // insert comes last so that only fish reach the book, and its second is true just for a new
    // kind: catching the same fish again skips the achievement check.
    if (row != item_rows_.end() && row->second.type == Shared::eItemType::Fish && fish_book.insert(item_id).second) {
      CheckAchievement();
    }
  } else if (const auto* result = dynamic_cast<const Shared::GoodsResult*>(gift)) {
    if (!result->after_goods) return;
    AddGoodsResult(result);
    line(result->after_goods->id, result->add_count);
  } else if (const auto* exp = dynamic_cast<const Shared::AvatarExpResult*>(gift)) {
    // A new level may start from no experience at all; only a result
    // without a level has nothing to apply.
    if (exp->after_level == 0) return;
    UpDateExp(exp->after_level, exp->after_exp);
    // Experience has no item or goods id, so its line carries 0.
    line(0, exp->add_exp);
  } else if (const auto* inventory = dynamic_cast<const Shared::InventoryResult*>(gift)) {
    // Only the size changes here; inventory_Lv stays until UpgradeInventory sets both.
    inventory_Size = inventory->after_size;
  }
  // Unit, unit-item and house-object results change nothing here.
}

// Applies a list of gifts and rebuilds lines from nothing, unlike AddGiftResultBase, which
// appends. Only item and goods results count, and ids missing from the rows given to SetTableRows
// are passed over without a line.
void PlayerData::UpDateItems(const std::vector<std::unique_ptr<Shared::GiftResultBase>>* gifts,
                             std::vector<Shared::ItemData>& lines) {
  lines.clear();
  if (!gifts) return;
  for (const auto& gift : *gifts) {
    if (const auto* item = dynamic_cast<const Shared::ItemResult*>(gift.get())) {
      if (!item->after_item || !item_rows_.contains(item->after_item->id)) continue;
      lines.emplace_back(item->after_item->id, item->add_count);
      UpdateItem(item->after_item->id, item->add_count);
    } else if (const auto* result = dynamic_cast<const Shared::GoodsResult*>(gift.get())) {
      if (!result->after_goods || std::ranges::find(goods_ids_, result->after_goods->id) == goods_ids_.end()) continue;
      // Goods in the table other than kQel and kRocks still get a line, though AddGoodsResult
      // leaves their balance alone.
      lines.emplace_back(result->after_goods->id, result->add_count);
      AddGoodsResult(result);
    }
  }
}

bool PlayerData::IsCheckBlessBoxState(std::uint32_t building_id) const {
  const Data::GameSetMgr* settings = Data::GameSetMgr::Instance();
  if (settings && !settings->IsGameLive() && engine::Application::version() == "9.0.0") return true;
  const auto state = blessbox_dic.find(building_id);
  if (state == blessbox_dic.end()) return true;
  // The count holds for one UTC day: a record dated yesterday answers true whatever its count, one
  // dated today only when the count is 0.
  if (IsSameTimeDayCheck(state->second.bless_date, true)) return state->second.bless_cnt == 0;
  return true;
}

// The first entry of avatars stands for the player's own. Null until there is one, so callers have
// to check.
Shared::AvatarData* PlayerData::GetMyAvatar() { return avatars.empty() ? nullptr : &avatars.begin()->second; }

std::uint32_t PlayerData::GetMyAvatarKey() const { return avatars.empty() ? 1 : avatars.begin()->first; }

void PlayerData::SetMakeAvatart(std::uint8_t slot, std::uint32_t avatar_id) {
  if (const auto current = avatars.find(GetMyAvatarKey()); current != avatars.end()) {
    // Only the id inside the entry changes, not its key: an avatar kept under 3 and switched to 7
    // is still found under 3. The key and the id can therefore differ.
    current->second.id = avatar_id;
    return;
  }
  avatars.insert_or_assign(avatar_id, Shared::AvatarData(slot, avatar_id, 0, 1, 0, 0, 0, 0, 0));
}

// Stores the level last. While the callbacks run, the avatar already has the new experience but
// still the old level; they get the new level as an argument. A changed level calls showLevelUp
// instead of refreshExp.
void PlayerData::UpDateExp(std::uint8_t level, std::int64_t exp) {
  Shared::AvatarData* avatar = GetMyAvatar();
  if (!avatar) return;
  avatar->exp = exp;
  if (avatar->level == level) {
    if (refreshExp) refreshExp();
  } else {
    if (showLevelUp) showLevelUp(level);
    PlaySound(GameManager::SoundManager::Name_LvUp);
    // The actor is told of its level only in the world state; in other states just the avatar
    // record changes.
    if (refreshActorLevel && GameManager::GameStateMgr::Instance().game_state == GameManager::STATE_WORLD) {
      refreshActorLevel(id, level);
    }
  }
  avatar->level = level;
}

namespace {

// value_1 of the avatar skill plus the level row's weight, truncated. A
// weight that is no number, or that takes the sum past what a stat holds,
// adds nothing, as a level without a row.
template <auto Weight>
std::int64_t LevelValue(Shared::eAvatarSkillType skill, std::uint8_t level) {
  const auto& registry = *Table::TableMgr::Instance().game_table_mgr;
  const auto skills = registry.Get<Table::AvatarSkillTable>();
  const Shared::avatar_skill_spec* base = skills ? skills->TryGet(skill) : nullptr;
  // Without the skill's row the result is 0; the level weight is not used alone.
  if (!base) return 0;
  const auto levels = registry.Get<Table::AvatarLevelTable>();
  const Shared::avatar_level_spec* row = levels ? levels->TryGet(level) : nullptr;
  // Added as doubles and cut toward zero on return: a base of 100 with a weight of 2.75 gives 102.
  const double sum = static_cast<double>(base->value_1) + (row ? row->*Weight : 0.0f);
  // 2^63 is exactly a double: a sum below it, and not below -2^63, fits.
  constexpr double kLimit = 9223372036854775808.0;
  // The range is tested before the cast because converting a double that does not fit, or a NaN,
  // to an integer is undefined.
  if (!std::isfinite(sum) || sum >= kLimit || sum < -kLimit) return base->value_1;
  return static_cast<std::int64_t>(sum);
}

}  // namespace

std::int64_t PlayerData::GetEnergy(std::uint8_t level) const {
  return LevelValue<&Shared::avatar_level_spec::weight_energy>(Shared::eAvatarSkillType::Energy, level);
}

std::int64_t PlayerData::GetSpeed(std::uint8_t level) const {
  return LevelValue<&Shared::avatar_level_spec::weight_speed>(Shared::eAvatarSkillType::Speed, level);
}

namespace {

// The rows of an event kind that has periods: winter fishing and the contest.
template <typename Match>
bool AnyEventRow(Shared::eEventType type, Match match) {
  if (type != Shared::eEventType::WinterFishing && type != Shared::eEventType::FishingContest) return false;
  const auto& registry = Table::TableMgr::Instance().game_table_mgr;
  const auto table = registry ? registry->Get<Table::Event_InfoTable>() : nullptr;
  if (!table) return false;
  // any_of goes in table order and stops at the first row match accepts; GetFishingContestID
  // builds on that order.
  return std::any_of(table->List().begin(), table->List().end(),
                     [&](const Shared::event_info_spec& row) { return row.event_type == type && match(row); });
}

}  // namespace

// Compares in UTC with both ends included, so an event still runs at the very instant of end_at.
bool PlayerData::GetEventPeriod(Shared::eEventType type) const {
  const engine::DateTime now = UtcNow();
  return AnyEventRow(type, [now](const Shared::event_info_spec& row) {
    return row.start_at <= now && now <= row.end_at;
  });
}

// Looks at the building list alone, not at the dates: a building of a finished event still
// matches. GetEventPeriod answers for the time.
bool PlayerData::CheckEventBuilindID(Shared::eEventType type, std::int32_t building_id) const {
  return AnyEventRow(type, [building_id](const Shared::event_info_spec& row) {
    return row.value && std::find(row.value->begin(), row.value->end(), building_id) != row.value->end();
  });
}

std::uint32_t PlayerData::GetFishingContestID() const {
  const engine::DateTime now = UtcNow();
  std::uint32_t id = 0;
  // The first running row in table order, whatever the ids.
  AnyEventRow(Shared::eEventType::FishingContest, [now, &id](const Shared::event_info_spec& row) {
    if (row.start_at <= now && now <= row.end_at) {
      // The id leaves through the captured reference, as AnyEventRow gives back only a bool; it
      // stays 0 when no contest runs.
      id = row.id;
      return true;
    }
    return false;
  });
  return id;
}

// Each part is replaced only when the reply carries it; a missing part leaves the records as they
// are, which after SetInitData means empty.
void PlayerData::SetFishTournament(const Shared::Player_LoginAck& ack) {
  if (ack.event_state) {
    event_state.clear();
    for (const auto& [key, state] : *ack.event_state) {
      event_state[key] = Shared::EventStateData(state.type, state.event_date, state.value_1, state.value_2);
    }
  }
  if (ack.event_reward) {
    // Only the free-hook record is kept, under its own kind's number, where
    // the contest screen reads and writes it too.
    event_reward.clear();
    for (const auto& [key, reward] : *ack.event_reward) {
      if (reward.event_type == kFreeHookReward) {
        // The key is the same for each match, so of several free-hook records the last one read
        // stays.
        event_reward[FreeHookKey()] = Shared::Event_RewardData(kFreeHookReward, reward.reward_cnt, reward.event_date);
      }
    }
  }
}

void PlayerData::SetFishSynthetic(const Shared::Player_LoginAck& ack) {
  // Cleared before the check, so a reply without the list leaves no fish from before.
  syntheticFish_Datas.clear();
  if (!ack.synthetic_fish) return;
  for (const Shared::SyntheticFish_Data& fish : *ack.synthetic_fish) {
    syntheticFish_Datas.emplace_back(fish.fish_id, fish.reg_date, fish.body_color, fish.eye, fish.lip, fish.leg,
                                     fish.cloth, fish.accessory1, fish.accessory2, fish.eye_type, fish.lip_type,
                                     fish.bg_color);
  }
}

bool PlayerData::RemoveSyntheticFish(std::uint32_t fish_id, const engine::DateTime& reg_date) {
  const auto it = std::find_if(syntheticFish_Datas.begin(), syntheticFish_Datas.end(),
                               [&](const Shared::SyntheticFish_Data& fish) {
                                 // A player can hold several fish of one fish_id, so the
                                 // registration time, exact to the tick, tells them apart.
                                 return fish.fish_id == fish_id && fish.reg_date.Ticks() == reg_date.Ticks();
                               });
  if (it == syntheticFish_Datas.end()) return false;
  syntheticFish_Datas.erase(it);
  return true;
}

void PlayerData::AddFishingCount(std::uint32_t building_id, const Shared::Fishing_StateData& state) {
  auto it = fishing_state.find(building_id);
  if (it == fishing_state.end()) {
    fishing_state.emplace(building_id, state);
    return;
  }
  // For a known building only these three fields are taken over; whatever else the stored record
  // holds stays.
  it->second.fishing_cnt = state.fishing_cnt;
  it->second.fishing_date = state.fishing_date;
  it->second.fishing_id = state.fishing_id;
}

// Adds up all buildings, leaving out records whose date is not today in UTC: 4 today in one and 6
// yesterday in another give 4.
std::int64_t PlayerData::GetTodayFishingCount() const {
  std::int64_t sum = 0;
  for (const auto& [building, state] : fishing_state) {
    if (IsSameTimeDayCheck(state.fishing_date, true)) sum += state.fishing_cnt;
  }
  return sum;
}

bool PlayerData::GetFishGodAchievement() const { return achievementData && achievementData->fishing_god != 0; }

void PlayerData::UpdateItem_Remains(std::uint32_t item_id, std::int64_t remains) {
  auto it = items.find(item_id);
  if (it == items.end()) {
    items.emplace(item_id, Shared::ItemData(item_id, remains));
    return;
  }
  // Sets the count to the amount left, so repeating the call does no harm, unlike UpdateItem.
  it->second.count = remains;
}

std::int32_t PlayerData::SetFishCount() {
  std::int32_t& count = Data::GameDatas::Instance().Fish_Table_All_Count;
  // Counted while the shared total is still 0 and then reused. The item rows must be set before,
  // and later rows do not change a total already found.
  if (count == 0) {
    for (const auto& [row_id, row] : item_rows_) count += row.type == Shared::eItemType::Fish ? 1 : 0;
  }
  return count;
}

void PlayerData::CheckAchievement() {
  const std::int32_t fish_kinds = SetFishCount();
  // Without fish rows there is no share to reckon, and the division below would be by zero.
  if (fish_kinds == 0) return;
  // Single precision, as the servers reckon it: 4 of 5 kinds is exactly enough.
  if (static_cast<float>(fish_book.size()) / static_cast<float>(fish_kinds) >= 0.8f) SetAchievementData(1);
}

void PlayerData::SetAchievementData(std::uint8_t flag) {
  if (!achievementData) achievementData.emplace();
  // The first award stands: a later call changes neither the flag nor its date. The overload
  // taking a whole record has no such guard and replaces everything.
  if (achievementData->fishing_god != 0) return;
  achievementData->fishing_god = flag;
  achievementData->fishing_god_date = engine::Engine::Current().clock().Now();
}

void PlayerData::SetAchievementData(const Shared::AchievementData& data) { achievementData = data; }

void PlayerData::SetMyTownData(const Shared::Town_Position& position) {
  _tonw_Data = Shared::Town_Data(position.x, position.y, position.area, 1, nick);
}

void PlayerData::SetConfigQuestTable() {
  const auto& registry = Table::TableMgr::Instance().game_table_mgr;
  const auto table = registry ? registry->Get<Table::ConfigQuestTable>() : nullptr;
  // Without the table or its row both dates keep their earlier values.
  if (!table || !table->Spec()) return;
  NFT_start_date = table->Spec()->nft_domincard_start_date;
  NFT_end_date = table->Spec()->nft_domincard_end_date;
}

// Gives the 1-based place of the first step above the score, so the steps must be in ascending
// order. With steps 100, 300 and 600, a score of 0 gives 1, 100 gives 2 because a step reached
// counts as passed, and 700 gives 4.
std::int32_t PlayerData::GetGaugeCnt() const {
  const std::vector<std::int64_t>& steps = Table::TableMgr::Instance().listScoreTotalValue;
  const auto above =
      std::find_if(steps.begin(), steps.end(), [this](std::int64_t step) { return bikeGameTotalScore < step; });
  // Past the last step every step has been passed: the gauge stays full.
  return static_cast<std::int32_t>(above - steps.begin()) + 1;
}

void PlayerData::ChangeBikeData(std::uint32_t building, const Shared::EBike_StateData& state) {
  // Updates known buildings only: a building the login reply did not list gets no record here, and
  // SetBikeScore skips it likewise.
  if (const auto it = _dicEbike_state.find(building); it != _dicEbike_state.end()) it->second = state;
}

const Shared::EBike_StateData* PlayerData::GetBikeData(std::uint32_t building) const {
  const auto it = _dicEbike_state.find(building);
  return it == _dicEbike_state.end() ? nullptr : &it->second;
}

void PlayerData::SetBikeScore(std::uint32_t building, std::uint32_t score) {
  if (const auto it = _dicEbike_state.find(building); it != _dicEbike_state.end()) {
    it->second.ebike_score = WrappingAdd(it->second.ebike_score, static_cast<std::int64_t>(score));
  }
}

void PlayerData::SetBikeGameTotalScore(std::int64_t score) {
  // The total only rises here: after 500, a score of 300 changes nothing.
  bikeGameTotalScore = std::max(bikeGameTotalScore, score);
}

void PlayerData::DummyAddGauge() { bikeGameTotalScore = WrappingAdd(bikeGameTotalScore, 30000); }

void PlayerData::ChangeAuthMail(eAuthState state) {
  auth_mailState = state;
  // Only a pending re-certification, which SetLoginState marks, moves on to complete; other e-mail
  // states stay.
  if (emaile_State == E_Email_State::Email_LoginState_ReCerti) {
    emaile_State = E_Email_State::Email_LoginState_ReCertiComplete;
  }
}

void PlayerData::ChangeAuthPass(eAuthState state) { auth_passState = state; }
void PlayerData::ChangeAuthBrightwake(eAuthState state) { auth_brightwakeState = state; }
void PlayerData::ChangeAuthQVHalwyn(eAuthState state) { auth_qvHalwyn = state; }

void PlayerData::SetLoginState(Shared::eLoginState state) {
  loginState = state;
  // Derived anew at each call, so a completed re-certification is forgotten as soon as a login
  // state is set.
  emaile_State = state == Shared::eLoginState::Intergration_Login_Email_ReCerti
                     ? E_Email_State::Email_LoginState_ReCerti
                     : E_Email_State::none;
}

// Undoes a sign-in in memory, in the stored records and in the network layer. KEY_LOGIN is the
// record SaveLoginData writes; if it stayed, the old login would still be there at the next start.
void PlayerData::SetInitLoginData() {
  webLoginData = Data::callAppLogIn{};
  IsLoginOn = false;
  using Root = GameManager::GameManager;
  for (const char* key :
       {KEY_LOGIN, Root::KEY_Session, Root::KEY_Session_access_token, Root::KEY_Session_refresh_access_token}) {
    prefs::ProtectedPrefs::Delete(key);
  }
  Network::NetworkInfo::Instance().SetInitToken();
  emaile_State = E_Email_State::none;
}

void PlayerData::SetWebLoginData(const Data::callAppLogIn& data) {
  webLoginData = data;
  // This flag is the difference from SaveLoginData(data), which keeps the record without marking
  // the player as signed in.
  IsLoginOn = true;
}

void PlayerData::SaveLoginData(const Data::callAppLogIn& data) { webLoginData = data; }

void PlayerData::SaveLoginData() {
  // The password is needed only while signed in: the stored record never keeps it.
  Data::callAppLogIn stored = webLoginData;
  // Cleared on the copy, so webLoginData keeps its password for the running session.
  stored.pw.clear();
  prefs::ProtectedPrefs::Set(KEY_LOGIN, Data::ToJson(stored));
}

void PlayerData::SetLoginNation_cd(const std::string& code) { local_info_data.str_server_Local_Country = code; }

void PlayerData::SetLoginLanguage_cd(const std::string& code) { local_info_data.str_server_Local_Language = code; }

void PlayerData::SetSavePushData(const Data::webPushReadPage& data) {
  webPushData = data;
  isPushSend = true;
}

void PlayerData::SetToken(const std::string& token) {
  FCM_Token = token;
  // An empty token empties the memory copy but does not overwrite the stored one, which GetToken
  // then reads back.
  if (!token.empty()) prefs::PlayerPrefs::SetString(KEY_FCM, token);
}

std::string PlayerData::GetToken() {
  if (FCM_Token.empty()) FCM_Token = prefs::PlayerPrefs::GetString(KEY_FCM);
  return FCM_Token;
}

// Compares calendar days, not elapsed time: 23:59 and 00:01 are two minutes apart and still two
// days. utc chooses whose midnight counts.
bool PlayerData::IsSameTimeDayCheck(engine::DateTime date, bool utc) {
  const engine::Clock& clock = engine::Engine::Current().clock();
  const engine::DateTime today = utc ? clock.UtcNow() : clock.Now();
  // A stored date travels in UTC; its local day may differ.
  if (!utc) date = date.ToLocalTime();
  return date.Year() == today.Year() && date.Month() == today.Month() && date.Day() == today.Day();
}

// ---- Friends and friend chats

namespace {

// Makes the list if there is none, so callers can read its size or fill it without a check.
std::vector<Shared::Friend_Info>& ListOf(std::optional<std::vector<Shared::Friend_Info>>& list) {
  if (!list) list.emplace();
  return *list;
}

// Leaves an empty list, not a missing one, when the reply has none; entries from the last reply
// never stay.
void Replace(std::optional<std::vector<Shared::Friend_Info>>& list,
             const std::optional<std::vector<Shared::Friend_Info>>& from) {
  ListOf(list).clear();
  if (from) *list = *from;
}

// Sets the flag from the size stored at the last refresh, then stores the size now.
void CheckReddot(const char* key, std::size_t size, bool& flag) {
  // With 3 stored, a size of 4 sets the flag and a size of 3 clears it. As the new size is stored
  // each time, a second call without a change clears the flag. The first call ever has nothing to
  // compare and leaves the flag alone.
  if (prefs::PlayerPrefs::HasKey(key)) flag = prefs::PlayerPrefs::GetInt(key) < static_cast<std::int64_t>(size);
  prefs::PlayerPrefs::SetInt(key, static_cast<std::int32_t>(size));
}

void DropExpired(std::optional<std::vector<Shared::Friend_Info>>& list, std::int32_t minutes) {
  if (!list) return;
  const engine::DateTime now = UtcNow();
  for (auto it = list->end(); it != list->begin();) {
    --it;
    // An entry goes at the exact minute: one from 10:00 with 60 minutes is dropped at 11:00.
    // Walking backwards, erase returns the place after the gap, and the next step back lands on an
    // entry not yet tested.
    if (it->reg_date.AddMinutes(minutes) <= now) it = list->erase(it);
  }
}

}  // namespace

void PlayerData::SetFriendList(const Shared::Friend_InfoAck& ack) {
  Replace(friend_list, ack.list);
  Replace(friend_request_list, ack.request_list);
  Replace(friend_receive_list, ack.receive_list);
  // Has to follow the replacements, as it compares the new list sizes with the stored ones.
  CheckUIFriendReddot();
}

void PlayerData::CheckUIFriendReddot() {
  CheckReddot(UIFRIEND_LIST_REDDOT_KEY, ListOf(friend_list).size(), reddot_friend_list_tab);
  CheckReddot(UIFRIEND_Receive_REDDOT_KEY, ListOf(friend_receive_list).size(), reddot_friend_receive_tab);
  // One mark serves both tabs, so it lights when either has something new.
  if (activationFriendReddot) activationFriendReddot(reddot_friend_list_tab || reddot_friend_receive_tab);
}

void PlayerData::ApplyFriendRenewal(const Shared::Friend_Renewal_InfoAck& ack) {
  if (!ack.list) return;
  for (const Shared::Friend_Renewal_Info& renewal : *ack.list) {
    // Renewals touch entries already in friend_list; a usn not found there is skipped, not added.
    if (Shared::Friend_Info* info = FindFriend(friend_list, renewal.usn)) renewal.ApplyTo(*info);
  }
}

void PlayerData::RefreshFriendRequestList(std::int32_t minutes) { DropExpired(friend_request_list, minutes); }

void PlayerData::RefreshFriendReceiveList(std::int32_t minutes) { DropExpired(friend_receive_list, minutes); }

// Merges the fetched history with messages that came live, keeps the newest kMaxFriendChatMsgs in
// date order and works out whether the chat has something unread.
void PlayerData::SetFriendChatList(std::int64_t usn, const Shared::Friend_ChatListAck& ack) {
  std::vector<Shared::Friend_DbWriteChatData>& history = friendchat_dic[usn];
  std::vector<Shared::Friend_DbWriteChatData> fetched = ack.list.value_or(std::vector<Shared::Friend_DbWriteChatData>{});
  const auto older = [](const auto& a, const auto& b) { return a.reg_date < b.reg_date; };
  // Sorted before the merge because back() is read as the newest fetched message.
  std::stable_sort(fetched.begin(), fetched.end(), older);
  // A message that came live while the history was on its way is newer than
  // all of it, and stays.
  const std::optional<engine::DateTime> newest =
      fetched.empty() ? std::nullopt : std::optional<engine::DateTime>(fetched.back().reg_date);
  for (const Shared::Friend_DbWriteChatData& live : history) {
    // A live message dated exactly like the newest fetched one is left out, as the history reaches
    // up to that time.
    if (!newest || *newest < live.reg_date) fetched.push_back(live);
  }
  std::stable_sort(fetched.begin(), fetched.end(), older);
  if (fetched.size() > kMaxFriendChatMsgs) {
    // The oldest stand in front after sorting, so the surplus is cut there.
    fetched.erase(fetched.begin(), fetched.end() - static_cast<std::ptrdiff_t>(kMaxFriendChatMsgs));
  }
  history = std::move(fetched);
  bool unread = false;
  if (!history.empty()) unread = CheckNewFriendChat(usn, history.back().reg_date);
  friendchat_new_dic[usn] = unread;
  // Only switches the mark on, since another friend's chat may still be unread;
  // UpdateFriendChatReddot looks at all chats and can switch it off.
  if (unread && setFriendChatReddot) setFriendChatReddot(true);
}

// The stored markers are found by this bare number, such as "1024"; another form would make each
// chat look unseen once.
std::string PlayerData::FriendChatKey(std::int64_t usn) { return std::to_string(usn); }

// The wire's dates are UTC; the marker keeps the instant exactly.
std::string PlayerData::FriendChatMarker(engine::DateTime time) {
  return engine::DateTime(time.Ticks(), engine::DateTimeKind::Utc).ToIso8601();
}

std::optional<engine::DateTime> PlayerData::ParseFriendChatMarker(const std::string& text) {
  return engine::DateTime::ParseIso8601(text);
}

// The first call for a friend stores msg_time as the marker and answers true. Once a marker exists
// nothing is written here, and only a message later than it counts as new, not one of the same
// time.
bool PlayerData::CheckNewFriendChat(std::int64_t usn, engine::DateTime msg_time) {
  const std::string key = FriendChatKey(usn);
  if (!prefs::PlayerPrefs::HasKey(key)) {
    prefs::PlayerPrefs::SetString(key, FriendChatMarker(msg_time));
    return true;
  }
  // A marker that does not read back (another format, a damaged store)
  // cannot prove the message was seen.
  const auto seen = ParseFriendChatMarker(prefs::PlayerPrefs::GetString(key));
  return !seen || msg_time > *seen;
}

void PlayerData::AddFriendChatMsg(std::int64_t usn, const Shared::Friend_DbWriteChatData& msg) {
  // Messages under the player's own id open no chat and mark nothing unread.
  if (usn == id) return;
  std::vector<Shared::Friend_DbWriteChatData>& history = friendchat_dic[usn];
  history.push_back(msg);
  // One message came in, so dropping one from the front keeps a list within the limit there.
  if (history.size() > kMaxFriendChatMsgs) history.erase(history.begin());
  // Only notes the chat as unread; the mark on screen follows when UpdateFriendChatReddot runs.
  friendchat_new_dic[usn] = true;
}

void PlayerData::UpdateFriendChatReddot() {
  const bool unread = std::ranges::any_of(friendchat_new_dic, [](const auto& entry) { return entry.second; });
  if (setFriendChatReddot) setFriendChatReddot(unread);
}

void PlayerData::GetFriendShowData() {
  using Common::E_Friend_Show_State;
  if (!prefs::PlayerPrefs::HasKey(FRIEND_SHOW_KEY)) {
    // The first run stores the default and leaves friend_Show_State as it is.
    prefs::PlayerPrefs::SetString(FRIEND_SHOW_KEY, "Show_All");
    return;
  }
  const std::string name = prefs::PlayerPrefs::GetString(FRIEND_SHOW_KEY);
  // The choice is stored by name, and a name not known here falls back to Show_All.
  friend_Show_State = name == "Show_None"         ? E_Friend_Show_State::Show_None
                      : name == "Show_Friend"     ? E_Friend_Show_State::Show_Friend
                      : name == "Show_Not_Friend" ? E_Friend_Show_State::Show_Not_Friend
                                                  : E_Friend_Show_State::Show_All;
}

// The pointer leads into the vector, so it holds only until the list is changed. Null when the
// list is missing or has no such usn.
Shared::Friend_Info* PlayerData::FindFriend(std::optional<std::vector<Shared::Friend_Info>>& list, std::int64_t usn) {
  if (!list) return nullptr;
  const auto it = std::ranges::find(*list, usn, &Shared::Friend_Info::usn);
  return it == list->end() ? nullptr : &*it;
}

// Removes the first entry with that usn; false when there was none to remove.
bool PlayerData::RemoveFriend(std::optional<std::vector<Shared::Friend_Info>>& list, std::int64_t usn) {
  if (!list) return false;
  const auto it = std::ranges::find(*list, usn, &Shared::Friend_Info::usn);
  if (it == list->end()) return false;
  list->erase(it);
  return true;
}

}  // namespace zarvo::vrell::Player
