#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/device/analytics_sink.h"
#include "src/analytics/e_ui_exchange_kind.h"
#include "src/core/singleton.h"
#include "src/data/e_picture_address_location.h"

namespace Shared {
struct GiftResultBase;
struct GoodsResult;
struct ItemResult;
struct QuestMan_Data;
}  // namespace Shared

namespace zarvo::vrell::GameManager {

// The catalogue of analytics events: each operation picks the event name that
// applies, builds its parameters and hands it to one of the three sinks.
// Feature code calls it once an action has succeeded. In a development run
// (the editor on a Windows desktop) no operation raises or stores anything,
// so test sessions do not pollute the figures; the sinks themselves always
// pass the event on.
class AdBrixManager : public Util::Singleton<AdBrixManager> {
 public:
  using Gifts = std::span<const std::unique_ptr<Shared::GiftResultBase>>;

  // Sinks: the seam where an analytics service is attached.
  void CallCustomEvent(std::string_view event_name);
  void CallCustomDictionaryEvent(std::string_view event_name, device::AnalyticsParameters event_dic);
  void CallSignUpEvent(std::string_view nick);

  // False in a development run, true otherwise.
  bool CheckPlatform() const;

  // Blessings and boxes.
  void SendBlessTemple(std::uint32_t blessID, std::uint32_t item_id, std::int64_t item_cnt);
  void SendBlessTempleLocation(std::uint32_t blessID);
  void SendBlessTempleReward(std::uint32_t blessID, std::uint32_t item_id, std::int64_t item_cnt);
  void SendLuckyBox(std::uint32_t building_Id);
  void SendRewardLuckyBox(Gifts gifts, std::uint32_t building_Id);

  // Fishing and fish synthesis.
  void SendBuyHook(std::uint32_t hook_id, std::int64_t item_cnt);
  void SendStartFishing(std::uint32_t building_id, std::uint32_t hook_id);
  void SendRewardFishing(const Shared::GiftResultBase* gift, std::uint32_t building_id, std::uint32_t hook_id);
  // fish_numbers: the fish number of each chance of the attempt, 0 for none;
  // hit_count: the gifts the attempt ended with.
  void SendFishHitRate(std::span<const std::uint8_t> fish_numbers, std::uint32_t hook_id, std::int32_t hit_count);
  void SendSellFish(std::uint32_t building_id, std::uint32_t cost_id, std::int32_t cost_cnt);
  void SendUseFishSynthetic_Item(std::uint32_t item_id);
  void SendRewardFishSynthetic(std::uint32_t item_id);
  void SendSellFishSynthetic(std::uint32_t cost_id, std::int64_t cost_cnt);
  void SendFishSyntheticCost(std::uint32_t cost_id, std::int64_t cost_cnt);
  void SendBuySyntheticTool(std::uint32_t tool_id, std::int64_t item_cnt);
  void SendUseFishSynthetic_NFT();

  // E-bike rides.
  void StartBike(std::int32_t cur_cnt, std::int32_t max_cnt);
  void RewardBike(Gifts gifts);
  void SendZombieHitRate(std::int32_t cur_cnt, std::int32_t max_cnt);
  void SendBatteryHitRate(std::int32_t cur_cnt, std::int32_t max_cnt);

  // Quests. questman_no of the quiz event is compared with the partner bank's
  // quest-man number; the reward takes the spot from the record.
  void SendQuestManQuiz(std::uint32_t questman_no, const std::optional<std::string>& quiz_answer);
  void SendRewardVideo(const Shared::GoodsResult* goods, const Shared::ItemResult* item);
  void SendRewardQuiz(const Shared::QuestMan_Data& quest_man, const Shared::GoodsResult* goods,
                      const Shared::ItemResult* item);
  // Every group of the main quest list counts.
  void SendCompleteDailyQuest(std::uint32_t group_id);
  void SendCompleteTrail(std::uint32_t quest_group);
  void SendCompleteVQQuest(std::uint32_t quest_group);

  // Once a day by the device's local date.
  void SendCompleteVQQuestUniq();
  void SendTeleportToRocketOnce();
  void SendTeleportToBankOnce();
  void SendStartGame();
  void SendEnterBankUniq();

  // World, bank, videos and guide.
  void SendClickBanner(std::int32_t banner_id);
  void SendClickBannerOnce(std::int32_t banner_id);  // once a day per banner
  void SendClickGuide(std::int64_t guide_index);
  void SendClickGuideOnce(std::int64_t guide_index);  // once a day per guide row
  void SendPlayYoutube(std::string_view url, Common::E_PICTURE_ADDRESS_LOCATION location);

  // Account, inventory and shops.
  void SendChangeCharacter(std::uint32_t avatar_id);
  void SendInvenUpgrade(std::uint32_t cost_id, std::int64_t cost_cnt);
  void SendSellCommonItems(Common::E_UI_Exchange_Kind item_type, std::uint32_t cost_id, std::int32_t cost_cnt);

  // Friends.
  void SendFriendClickHUD();
  void SendFriendClickHUDChat();
  void SendFriendListSearch();
  void SendFriendListChat();
  void SendFriendListDelete();
  void SendFriendRequestSearch();
  void SendFriendRequestRequest();
  void SendFriendRequestDoneCancel();
  void SendFriendReceiveOK();
  void SendFriendReceiveRefuse();
  void SendFriendMiniPopRequest();
  void SendFriendNameTagIconBlue();
  void SendFriendNameTagIconRed();
  void SendFriendNameTagIconGreen();

 private:
  friend class Util::Singleton<AdBrixManager>;
  AdBrixManager() = default;

  // The emitters behind every operation; in a development run they do nothing.
  void Raise(std::string_view event_name);
  void RaiseWith(std::string_view event_name, device::AnalyticsParameters event_dic);
  // Raises the event when the preference `marker` does not hold today's local
  // date, and stores it there; parameters go with it when given.
  void RaiseOnceADay(std::string_view event_name, std::string_view marker,
                     std::optional<device::AnalyticsParameters> event_dic = std::nullopt);
  // One event per gift found in its table (items only when `items_only`),
  // with its id and count under the two keys.
  void RaiseGifts(std::string_view event_name, Gifts gifts, bool items_only, std::string_view id_key,
                  std::string_view count_key);
  // The item result first, then the goods result, without a table look-up.
  void RaiseSingleRewards(std::string_view event_name, const Shared::GoodsResult* goods,
                          const Shared::ItemResult* item);
};

}  // namespace zarvo::vrell::GameManager
