/*
 * Turns game events into analytics events and hands them to the device's analytics sink. The Send
 * methods pick an event name and its parameters, often by looking an id up in the small word
 * tables at the top, and pass them to Raise, RaiseWith, RaiseGifts or RaiseOnceADay. Those helpers
 * drop everything in the Windows editor; the Call methods beneath them do not check and reach the
 * sink directly. Once-a-day events also share the player prefs, where a marker holds the day of
 * the last sending.
 */
#include "src/analytics/ad_brix_manager.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "platform/device/services.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/prefs/player_prefs.h"
#include "src/core/date_text.h"
#include "src/core/string_format.h"
#include "src/data/e_item_id.h"
#include "src/data/game_datas.h"
#include "src/data/goods_table_base.h"
#include "src/data/item_table_base.h"
#include "src/data/table_mgr.h"
#include "src/net/messages/gift_result.h"
#include "src/net/messages/quest_messages.h"

namespace zarvo::vrell::GameManager {

namespace {

using Common::E_ITEM_ID;
using Common::E_PICTURE_ADDRESS_LOCATION;
using Common::E_UI_Exchange_Kind;

constexpr std::uint32_t kCommonHook = static_cast<std::uint32_t>(E_ITEM_ID::ITEM_Common_Hook);
constexpr std::uint32_t kGoldHook = static_cast<std::uint32_t>(E_ITEM_ID::ITEM_Gold_Hook);

// A word chosen by an id; ids outside the table have none.
struct Word {
  std::uint32_t id;
  std::string_view word;
};

// Returns the first entry with the id, so an id must not stand twice in a table. The views point
// at string literals and stay valid for good.
template <std::size_t N>
std::optional<std::string_view> WordOf(const std::array<Word, N>& words, std::uint32_t id) {
  for (const Word& entry : words) {
    if (entry.id == id) return entry.word;
  }
  return std::nullopt;
}

constexpr std::array<Word, 3> kTempleLocations{{{16, "center"}, {17, "east"}, {18, "west"}}};
// Holds the same ids as kTempleLocations. An id added to just one of the two would give a visit
// without its reward event, or a visit without a location.
constexpr std::array<Word, 3> kTempleRewards{
    {{16, "Reward_BlessTemple_Center"}, {17, "Reward_BlessTemple_East"}, {18, "Reward_BlessTemple_West"}}};
constexpr std::array<Word, 2> kLuckyBoxLocations{{{20, "Bank"}, {19, "House"}}};
constexpr std::array<Word, 2> kLuckyBoxRewards{{{20, "Reward_LuckyBox_Bank"}, {19, "Reward_LuckyBox_House"}}};
constexpr std::array<Word, 2> kHookTypes{{{kCommonHook, "common"}, {kGoldHook, "gold"}}};
// The same hooks as kHookTypes, but capitalised: these words become part of an event name, while
// the lower-case ones are sent as a parameter value. The two spot tables below are split in the
// same way.
constexpr std::array<Word, 2> kHookWords{{{kCommonHook, "Common"}, {kGoldHook, "Gold"}}};
constexpr std::array<Word, 4> kSpotLocations{{{22, "east"}, {23, "west"}, {27, "cat"}, {31, "ice"}}};
constexpr std::array<Word, 4> kSpotWords{{{22, "East"}, {23, "West"}, {27, "Cat"}, {31, "Ice"}}};
constexpr std::array<Word, 2> kBuyHooks{{{kCommonHook, "Buy_Common_Hook"}, {kGoldHook, "Buy_Gold_Hook"}}};
constexpr std::array<Word, 2> kHitRates{
    {{kCommonHook, "Count_Common_Fish_HitRate"}, {kGoldHook, "Count_Gold_Fish_HitRate"}}};
// The shops have building ids of their own, different from those of the fishing spots: 22 is a
// spot and 24 a shop, so a spot's id raises no sale event.
constexpr std::array<Word, 4> kFishShops{
    {{24, "Sell_Fish_East"}, {25, "Sell_Fish_West"}, {26, "Sell_Fish_Cat"}, {32, "Sell_Fish_Ice"}}};
constexpr std::array<Word, 2> kSyntheticTools{
    {{static_cast<std::uint32_t>(E_ITEM_ID::ITEM_SyntheticTool_Common), "Buy_Common_SyntheticTool"},
     {static_cast<std::uint32_t>(E_ITEM_ID::ITEM_SyntheticTool_Gold), "Buy_Gold_SyntheticTool"}}};
constexpr std::array<Word, 3> kCommonSales{
    {{static_cast<std::uint32_t>(E_UI_Exchange_Kind::E_UI_Exchange_Trash), "Sell_Trash_Item"},
     {static_cast<std::uint32_t>(E_UI_Exchange_Kind::E_UI_Exchange_Bottle), "Sell_Bottle_Item"},
     {static_cast<std::uint32_t>(E_UI_Exchange_Kind::E_UI_Exchange_Stone), "Sell_Stone_Item"}}};
constexpr std::array<Word, 3> kVideoEvents{
    {{static_cast<std::uint32_t>(E_PICTURE_ADDRESS_LOCATION::square), "Play_Youtube_Square"},
     {static_cast<std::uint32_t>(E_PICTURE_ADDRESS_LOCATION::bank), "Play_Youtube_Bank"},
     {static_cast<std::uint32_t>(E_PICTURE_ADDRESS_LOCATION::quest), "Play_Youtube_Quest"}}};

// The quest-man's answer flags turned into the number of right answers.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kQuizAnswers{
    {{"0;0;", "0"}, {"1;0;", "1"}, {"0;1;", "1"}, {"1;1;", "2"}}};

// The device's local midnight of today in its general date-and-time form; a
// marker only has to differ between days.
std::string TodayText() { return Util::DateText::General(engine::Engine::Current().clock().Now().Date()); }

struct GiftCount {
  std::uint32_t id = 0;
  std::int64_t count = 0;
};

// The id and added count of an item or goods result whose id has a row in its
// table; nothing for any other result.
std::optional<GiftCount> GiftInTable(const Shared::GiftResultBase* gift, bool items_only) {
  // The table manager is dereferenced at once, so the tables must be loaded before a gift is
  // reported, even in the editor, where the event is dropped later.
  const auto& registry = *Table::TableMgr::Instance().game_table_mgr;
  // A null gift fails both casts and yields nothing. An item result that has its item but no row
  // in the table ends here too and is not tried as goods.
  if (const auto* item = dynamic_cast<const Shared::ItemResult*>(gift); item && item->after_item) {
    const auto table = registry.Get<Shared::ItemTableBase>();
    if (table && table->TryGet(item->after_item->id)) return GiftCount{item->after_item->id, item->add_count};
  } else if (const auto* goods = dynamic_cast<const Shared::GoodsResult*>(gift);
             !items_only && goods && goods->after_goods) {
    const auto table = registry.Get<Shared::GoodsTableBase>();
    if (table && table->TryGet(goods->after_goods->id)) return GiftCount{goods->after_goods->id, goods->add_count};
  }
  return std::nullopt;
}

}  // namespace

// Has no platform check of its own; callers in this class go through Raise or RaiseOnceADay, which
// have one.
void AdBrixManager::CallCustomEvent(std::string_view event_name) {
  device::Services::Get<device::AnalyticsSink>().LogEvent(std::string(event_name), {});
}

void AdBrixManager::CallCustomDictionaryEvent(std::string_view event_name, device::AnalyticsParameters event_dic) {
  device::Services::Get<device::AnalyticsSink>().LogEvent(std::string(event_name), std::move(event_dic));
}

// Goes straight to the sink, so a sign-up is logged on every platform, the editor included.
void AdBrixManager::CallSignUpEvent(std::string_view nick) {
  device::Services::Get<device::AnalyticsSink>().LogSignUp(std::string(nick));
}

// False just for the Windows editor, which keeps test play there out of the figures.
bool AdBrixManager::CheckPlatform() const {
  return engine::Application::platform() != engine::RuntimePlatform::WindowsEditor;
}

void AdBrixManager::Raise(std::string_view event_name) {
  if (CheckPlatform()) CallCustomEvent(event_name);
}

void AdBrixManager::RaiseWith(std::string_view event_name, device::AnalyticsParameters event_dic) {
  if (CheckPlatform()) CallCustomDictionaryEvent(event_name, std::move(event_dic));
}

// Sends the event at most once for each local day and marker. The marker, not the event name,
// decides what counts as a repeat, so one event can have many daily counts. A call at 23:50 and
// another at 00:05 both send.
void AdBrixManager::RaiseOnceADay(std::string_view event_name, std::string_view marker,
                                  std::optional<device::AnalyticsParameters> event_dic) {
  // Must come before the marker is written, so that a run in the editor leaves the stored day
  // alone.
  if (!CheckPlatform()) return;
  const std::string today = TodayText();
  // The texts are compared for equality only, so any other stored day, even a later one after the
  // clock was set back, lets the event through.
  if (prefs::PlayerPrefs::HasKey(marker) && prefs::PlayerPrefs::GetString(marker) == today) return;
  // Written before the event goes out and without regard to its outcome: an event lost on the way
  // is not sent again that day.
  prefs::PlayerPrefs::SetString(marker, today);
  if (event_dic) {
    CallCustomDictionaryEvent(event_name, std::move(*event_dic));
  } else {
    CallCustomEvent(event_name);
  }
}

// Raises one event per gift, not one for the whole list. The key names are parameters because the
// events differ: some use item_id and item_cnt, the bike's reward cost_id and cost_cnt.
void AdBrixManager::RaiseGifts(std::string_view event_name, Gifts gifts, bool items_only, std::string_view id_key,
                               std::string_view count_key) {
  for (const auto& gift : gifts) {
    const std::optional<GiftCount> found = GiftInTable(gift.get(), items_only);
    // Only zero is turned down, so a negative count would still be reported.
    if (found && found->id != 0 && found->count != 0) {
      RaiseWith(event_name, {{std::string(id_key), std::to_string(found->id)},
                             {std::string(count_key), std::to_string(found->count)}});
    }
  }
}

// Two events for one blessing. For id 17 they are Use_BlessTemple with the location "east", then
// Reward_BlessTemple_East with the item and its count.
void AdBrixManager::SendBlessTemple(std::uint32_t blessID, std::uint32_t item_id, std::int64_t item_cnt) {
  SendBlessTempleLocation(blessID);
  SendBlessTempleReward(blessID, item_id, item_cnt);
}

void AdBrixManager::SendBlessTempleLocation(std::uint32_t blessID) {
  device::AnalyticsParameters event_dic;
  // An unknown id still counts as a use, just without a location, whereas the reward event below
  // is dropped for such an id.
  if (const auto location = WordOf(kTempleLocations, blessID)) event_dic.emplace_back("location", *location);
  RaiseWith("Use_BlessTemple", std::move(event_dic));
}

void AdBrixManager::SendBlessTempleReward(std::uint32_t blessID, std::uint32_t item_id, std::int64_t item_cnt) {
  if (const auto name = WordOf(kTempleRewards, blessID)) {
    RaiseWith(*name, {{"item_id", std::to_string(item_id)}, {"item_cnt", std::to_string(item_cnt)}});
  }
}

void AdBrixManager::SendLuckyBox(std::uint32_t building_Id) {
  device::AnalyticsParameters event_dic;
  // As with the temple, an unknown building leaves out the location but not the event.
  if (const auto location = WordOf(kLuckyBoxLocations, building_Id)) event_dic.emplace_back("location", *location);
  RaiseWith("Lucky_Box", std::move(event_dic));
}

void AdBrixManager::SendRewardLuckyBox(Gifts gifts, std::uint32_t building_Id) {
  // Goods are reported as well as items here, both under the item keys. A building other than the
  // two in the table raises nothing, whatever the gifts.
  if (const auto name = WordOf(kLuckyBoxRewards, building_Id)) RaiseGifts(*name, gifts, false, "item_id", "item_cnt");
}

void AdBrixManager::SendBuyHook(std::uint32_t hook_id, std::int64_t item_cnt) {
  if (const auto name = WordOf(kBuyHooks, hook_id)) RaiseWith(*name, {{"item_cnt", std::to_string(item_cnt)}});
}

// The hook is required and the spot is optional: building 27 with the gold hook sends type "gold"
// and location "cat", an unknown building sends the type alone, and an unknown hook sends nothing.
void AdBrixManager::SendStartFishing(std::uint32_t building_id, std::uint32_t hook_id) {
  const auto type = WordOf(kHookTypes, hook_id);
  if (!type) return;
  device::AnalyticsParameters event_dic{{"type", std::string(*type)}};
  if (const auto location = WordOf(kSpotLocations, building_id)) event_dic.emplace_back("location", *location);
  RaiseWith("Start_Fishing", std::move(event_dic));
}

void AdBrixManager::SendRewardFishing(const Shared::GiftResultBase* gift, std::uint32_t building_id,
                                      std::uint32_t hook_id) {
  const auto place = WordOf(kSpotWords, building_id);
  const auto hook = WordOf(kHookWords, hook_id);
  // Only items count as a catch; a goods result gives nothing and so ends the method on the next
  // line.
  const std::optional<GiftCount> found = GiftInTable(gift, true);
  // Stricter than the start event: the spot and the hook are both part of the event name, so no
  // name can be formed without either.
  if (!place || !hook || !found || found->id == 0 || found->count == 0) return;
  // Building 31 with the common hook gives "Reward_Fishing_Ice_Common".
  RaiseWith(Util::StringFormat::Format("Reward_Fishing_{0}_{1}", *place, *hook),
            {{"item_id", std::to_string(found->id)}, {"item_cnt", std::to_string(found->count)}});
}

void AdBrixManager::SendFishHitRate(std::span<const std::uint8_t> fish_numbers, std::uint32_t hook_id,
                                    std::int32_t hit_count) {
  const auto name = WordOf(kHitRates, hook_id);
  if (!name) return;
  // A zero number is not a chance. With the numbers 3, 0 and 5 and one hit, the event carries
  // cnt_chance 2 and cnt_hit 1.
  const auto chances = std::ranges::count_if(fish_numbers, [](std::uint8_t number) { return number != 0; });
  RaiseWith(*name, {{"cnt_chance", std::to_string(chances)}, {"cnt_hit", std::to_string(hit_count)}});
}

void AdBrixManager::SendSellFish(std::uint32_t building_id, std::uint32_t cost_id, std::int32_t cost_cnt) {
  if (const auto name = WordOf(kFishShops, building_id)) {
    RaiseWith(*name, {{"cost_id", std::to_string(cost_id)}, {"cost_cnt", std::to_string(cost_cnt)}});
  }
}

void AdBrixManager::SendUseFishSynthetic_Item(std::uint32_t item_id) {
  RaiseWith("Use_FishSynthetic_item", {{"item_id", std::to_string(item_id)}});
}

void AdBrixManager::SendRewardFishSynthetic(std::uint32_t item_id) {
  RaiseWith("Reward_FishSynthetic", {{"item_id", std::to_string(item_id)}});
}

void AdBrixManager::SendSellFishSynthetic(std::uint32_t cost_id, std::int64_t cost_cnt) {
  RaiseWith("RewardGoods_Sell_FishSynthetic",
            {{"cost_id", std::to_string(cost_id)}, {"cost_cnt", std::to_string(cost_cnt)}});
}

void AdBrixManager::SendFishSyntheticCost(std::uint32_t cost_id, std::int64_t cost_cnt) {
  RaiseWith("Use_FishSynthetic_Cost", {{"cost_id", std::to_string(cost_id)}, {"cost_cnt", std::to_string(cost_cnt)}});
}

void AdBrixManager::SendBuySyntheticTool(std::uint32_t tool_id, std::int64_t item_cnt) {
  // The tool's id picks the event name and is not sent itself, so a new tool needs an entry in
  // kSyntheticTools to be reported at all.
  if (const auto name = WordOf(kSyntheticTools, tool_id)) RaiseWith(*name, {{"item_cnt", std::to_string(item_cnt)}});
}

void AdBrixManager::SendUseFishSynthetic_NFT() { Raise("Use_FishSynthetic_NFT"); }

// The arguments come as current then maximum, but the event lists the maximum first, as
// cnt_chance. 5 of 20 is sent as cnt_chance 20 and cnt_hit 5; the two hit rates below work the
// same way.
void AdBrixManager::StartBike(std::int32_t cur_cnt, std::int32_t max_cnt) {
  RaiseWith("Ebike_Start_Game", {{"cnt_chance", std::to_string(max_cnt)}, {"cnt_hit", std::to_string(cur_cnt)}});
}

// Items go out under cost_id and cost_cnt as well, since one pair of keys serves the whole list.
void AdBrixManager::RewardBike(Gifts gifts) { RaiseGifts("Reward_Ebike", gifts, false, "cost_id", "cost_cnt"); }

void AdBrixManager::SendZombieHitRate(std::int32_t cur_cnt, std::int32_t max_cnt) {
  RaiseWith("Ebike_Zombie_HitRate", {{"cnt_chance", std::to_string(max_cnt)}, {"cnt_hit", std::to_string(cur_cnt)}});
}

void AdBrixManager::SendBatteryHitRate(std::int32_t cur_cnt, std::int32_t max_cnt) {
  RaiseWith("Ebike_Battery_HitRate", {{"cnt_chance", std::to_string(max_cnt)}, {"cnt_hit", std::to_string(cur_cnt)}});
}

void AdBrixManager::SendQuestManQuiz(std::uint32_t questman_no, const std::optional<std::string>& quiz_answer) {
  // No answer, or one that is not in kQuizAnswers, raises nothing; the iterator must be checked
  // against the end before its count is read.
  if (!quiz_answer) return;
  const auto answer =
      std::ranges::find(kQuizAnswers, *quiz_answer, &std::pair<std::string_view, std::string_view>::first);
  if (answer == kQuizAnswers.end()) return;
  // The bank's quest-man is told from the others by his number in the game data and gets event
  // names of his own, here and for the reward.
  const bool bank = questman_no == static_cast<std::uint32_t>(Data::GameDatas::Instance().BankQuestManNum);
  RaiseWith(bank ? "QuestMan_Bank_Quiz" : "QuestMan_Quiz", {{"correct_answer", std::string(answer->second)}});
}

// Raises up to two events of the same name, the item's first, and none when both are null. Goods
// are sent under item_id too, so a reader of the event cannot tell them from an item by the key.
void AdBrixManager::RaiseSingleRewards(std::string_view event_name, const Shared::GoodsResult* goods,
                                       const Shared::ItemResult* item) {
  if (item) {
    // A result without its item is still reported, with id 0. Unlike RaiseGifts, this path neither
    // looks in the tables nor drops zero counts.
    RaiseWith(event_name, {{"item_id", std::to_string(item->after_item ? item->after_item->id : 0)},
                           {"item_cnt", std::to_string(item->add_count)}});
  }
  if (goods) {
    RaiseWith(event_name, {{"item_id", std::to_string(goods->after_goods ? goods->after_goods->id : 0)},
                           {"item_cnt", std::to_string(goods->add_count)}});
  }
}

void AdBrixManager::SendRewardVideo(const Shared::GoodsResult* goods, const Shared::ItemResult* item) {
  RaiseSingleRewards("Reward_QuestMan_Video", goods, item);
}

void AdBrixManager::SendRewardQuiz(const Shared::QuestMan_Data& quest_man, const Shared::GoodsResult* goods,
                                   const Shared::ItemResult* item) {
  // Uses the same test as SendQuestManQuiz, so that a quiz and its reward fall under the matching
  // pair of events.
  const bool bank = quest_man.pos == Data::GameDatas::Instance().BankQuestManNum;
  RaiseSingleRewards(bank ? "Reward_QuestMan_Bank_Quiz" : "Reward_QuestMan_Quiz", goods, item);
}

// The argument is ignored: every daily quest raises the same event.
void AdBrixManager::SendCompleteDailyQuest(std::uint32_t) { Raise("Complete_DailyQuest_stone"); }

void AdBrixManager::SendCompleteTrail(std::uint32_t quest_group) {
  RaiseWith("Complete_Trail", {{"quest_group", std::to_string(quest_group)}});
}

void AdBrixManager::SendCompleteVQQuest(std::uint32_t quest_group) {
  RaiseWith("Complete_vq_quest", {{"quest_group", std::to_string(quest_group)}});
}

// In these five the event name doubles as the marker, which gives one sending a day for the whole
// event. Renaming one also starts a new marker, so it could be sent a second time on the day of
// the change.
void AdBrixManager::SendCompleteVQQuestUniq() { RaiseOnceADay("Complete_vq_quest_Uniq", "Complete_vq_quest_Uniq"); }
void AdBrixManager::SendTeleportToRocketOnce() { RaiseOnceADay("Teleport_To_Rocket_Uniq", "Teleport_To_Rocket_Uniq"); }
void AdBrixManager::SendTeleportToBankOnce() { RaiseOnceADay("Teleport_To_Bank_Uniq", "Teleport_To_Bank_Uniq"); }
void AdBrixManager::SendStartGame() { RaiseOnceADay("Count_Click_Start_Uniq", "Count_Click_Start_Uniq"); }
void AdBrixManager::SendEnterBankUniq() { RaiseOnceADay("Enter_To_Bank_Uniq", "Enter_To_Bank_Uniq"); }

void AdBrixManager::SendClickBanner(std::int32_t banner_id) {
  RaiseWith("Click_Bank_Banner", {{"banner_id", std::to_string(banner_id)}});
}

void AdBrixManager::SendClickBannerOnce(std::int32_t banner_id) {
  constexpr std::string_view name = "Click_Bank_Banner_Uniq";
  // The banner's id is part of the marker but not of the event name: banner 7 uses
  // "Click_Bank_Banner_Uniq_7", so each banner is counted once a day, and banner_id tells them
  // apart.
  RaiseOnceADay(name, Util::StringFormat::Format("{0}_{1}", name, banner_id),
                device::AnalyticsParameters{{"banner_id", std::to_string(banner_id)}});
}

void AdBrixManager::SendClickGuide(std::int64_t guide_index) {
  RaiseWith("Click_Guide", {{"guide_index", std::to_string(guide_index)}});
}

void AdBrixManager::SendClickGuideOnce(std::int64_t guide_index) {
  constexpr std::string_view name = "Click_Guide_Uniq";
  // The marker is kept per guide in the same way, so tapping guides 1 and 2 on one day sends two
  // events, and tapping guide 1 again sends no third.
  RaiseOnceADay(name, Util::StringFormat::Format("{0}_{1}", name, guide_index),
                device::AnalyticsParameters{{"guide_index", std::to_string(guide_index)}});
}

void AdBrixManager::SendPlayYoutube(std::string_view url, E_PICTURE_ADDRESS_LOCATION location) {
  // The place where the video was started picks the event; a place outside kVideoEvents is not
  // reported.
  if (const auto name = WordOf(kVideoEvents, static_cast<std::uint32_t>(location))) {
    RaiseWith(*name, {{"youtube_url", std::string(url)}});
  }
}

void AdBrixManager::SendChangeCharacter(std::uint32_t avatar_id) {
  RaiseWith("Change_Character", {{"avatar_id", std::to_string(avatar_id)}});
}

void AdBrixManager::SendInvenUpgrade(std::uint32_t cost_id, std::int64_t cost_cnt) {
  RaiseWith("Upgrade_Inven", {{"cost_id", std::to_string(cost_id)}, {"cost_cnt", std::to_string(cost_cnt)}});
}

void AdBrixManager::SendSellCommonItems(E_UI_Exchange_Kind item_type, std::uint32_t cost_id, std::int32_t cost_cnt) {
  // Covers just the three kinds in kCommonSales. Other kinds of exchange raise nothing here; fish
  // sales have their own events, chosen by shop in SendSellFish.
  if (const auto name = WordOf(kCommonSales, static_cast<std::uint32_t>(item_type))) {
    RaiseWith(*name, {{"cost_id", std::to_string(cost_id)}, {"cost_cnt", std::to_string(cost_cnt)}});
  }
}

// The friend events carry no parameters, so each button has a name of its own. They go through
// Raise and count every click, with no daily limit.
void AdBrixManager::SendFriendClickHUD() { Raise("Click_Friend_HUD_Icon"); }
void AdBrixManager::SendFriendClickHUDChat() { Raise("Click_Friend_HUD_Chat_Icon"); }
void AdBrixManager::SendFriendListSearch() { Raise("Click_Friend_List_Search"); }
void AdBrixManager::SendFriendListChat() { Raise("Click_Friend_List_Chat"); }
void AdBrixManager::SendFriendListDelete() { Raise("Click_Friend_List_Delete"); }
void AdBrixManager::SendFriendRequestSearch() { Raise("Click_Friend_Request_Search"); }
void AdBrixManager::SendFriendRequestRequest() { Raise("Click_Friend_Request_Request"); }
void AdBrixManager::SendFriendRequestDoneCancel() { Raise("Click_Friend_RequestDone_Cancel"); }
void AdBrixManager::SendFriendReceiveOK() { Raise("Click_Friend_Receive_OK"); }
void AdBrixManager::SendFriendReceiveRefuse() { Raise("Click_Friend_Receive_Refuse"); }
void AdBrixManager::SendFriendMiniPopRequest() { Raise("Click_Friend_MiniPop_Request"); }
void AdBrixManager::SendFriendNameTagIconBlue() { Raise("Click_Friend_NameTag_Blue"); }
void AdBrixManager::SendFriendNameTagIconRed() { Raise("Click_Friend_NameTag_Red"); }
void AdBrixManager::SendFriendNameTagIconGreen() { Raise("Click_Friend_NameTag_Green"); }

}  // namespace zarvo::vrell::GameManager
