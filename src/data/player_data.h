#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/date_time.h"
#include "src/core/ordered_dictionary.h"
#include "src/core/singleton.h"
#include "src/data/chat_msg.h"
#include "src/data/web_records.h"
#include "src/net/messages/avatar_price_spec.h"
#include "src/net/messages/friend_messages.h"
#include "src/net/messages/friend_records.h"
#include "src/net/messages/gift_result.h"
#include "src/net/messages/item_price_spec.h"
#include "src/net/messages/item_spec.h"
#include "src/net/messages/quest_messages.h"
#include "src/net/messages/session_messages.h"

namespace zarvo::vrell::Data {

// The device's and the server's country and language.
struct LocalInfo {
  std::string str_device_local_country = "KR";
  std::string str_device_local_Language = "ko";
  std::string str_server_Local_Country = "KR";
  std::string str_server_Local_Language = "ko";
};

}  // namespace zarvo::vrell::Data

namespace zarvo::vrell::Common {

// Whose friend buttons the nameplates show; the settings screen chooses.
enum class E_Friend_Show_State : std::int32_t {
  Show_All = 0,
  Show_None = 1,
  Show_Friend = 2,
  Show_Not_Friend = 3,
};

}  // namespace zarvo::vrell::Common

namespace zarvo::vrell::Player {

// Where the e-mail re-certification that an integration login asks for stands.
enum class E_Email_State : std::int32_t {
  none = 0,
  Email_LoginState_none = 1,
  Email_LoginState_ReCerti = 2,
  Email_LoginState_ReCertiComplete = 3,
};

// The signed-in player: filled at world login, then changed by replies,
// notifications and screens. The server is the authority: changes are
// mirrored as they come, with no lower bounds.
class PlayerData : public Util::Singleton<PlayerData> {
 public:
  // The two currencies among the goods.
  static constexpr std::uint32_t kQel = 4000;
  static constexpr std::uint32_t kRocks = 4001;

  // The player's device preference keys. The password and the sign-in record
  // (which carries it) live only in the protected store.
  static constexpr const char* KEY_FCM = "fcm_token";
  static constexpr const char* KEY_ID = "Key_ID";
  static constexpr const char* KEY_PW = "Key_PW";
  static constexpr const char* KEY_WEBLINK_POP = "Key_WebPop";
  static constexpr const char* KEY_LOGIN = "Key_login";
  // The server nation code that some screens compare with.
  static constexpr const char* KEY_NATION_KR = "KR";

  std::int64_t id = 0;  // the user number
  Shared::ePlatform platform = Shared::ePlatform::None;
  std::map<std::uint32_t, Shared::ItemData> items;
  std::map<std::uint32_t, Shared::GoodsData> goods;  // one entry per goods row after login
  std::optional<Shared::Town_Data> _tonw_Data;       // the own town plot
  std::optional<Shared::IDCardData> _myIDCard;
  std::string IDCardKeyWorld;  // the keyword of the identity card's NFT, in memory only
  // In the order the server sent them: the first entry is the current avatar.
  Data::OrderedDictionary<std::uint32_t, Shared::AvatarData> avatars;
  std::string nick;
  Shared::ActorStat actor_stat;
  Shared::eAuthState auth_mailState = Shared::eAuthState::Wait;
  Shared::eAuthState auth_passState = Shared::eAuthState::Wait;
  Shared::eAuthState auth_brightwakeState = Shared::eAuthState::Wait;
  Shared::eAuthState auth_qvHalwyn = Shared::eAuthState::Wait;
  std::optional<Shared::MailInfo_Data> mail_info;
  std::vector<Shared::MailList_Data> mail_list;
  std::map<std::uint32_t, Shared::Bless_BoxStateData> blessbox_dic;  // by building id
  std::uint32_t inventory_Lv = 0;
  std::uint32_t inventory_Size = 0;  // bag capacity
  std::set<std::int64_t> fish_book;  // every fish ever caught; only grows
  std::uint32_t building_id = 0;     // the building the player is in, set by the world
  std::optional<Shared::AchievementData> achievementData;
  std::string strDeepLinkValue;  // the query of a received dynamic link
  // The window in which the identity card may be minted as an NFT; set from
  // the quest configuration when the static tables are registered, empty
  // until then.
  engine::DateTime NFT_start_date;
  engine::DateTime NFT_end_date;
  std::string strMyReCommandID;
  std::uint32_t room_id = 0;  // the room the player is in
  bool isCameraSetting = false;  // the follow camera is already placed for the room
  std::map<std::uint32_t, Shared::Fishing_StateData> fishing_state;  // by fishing spot
  std::map<std::int32_t, Shared::EventStateData> event_state;
  std::map<std::int32_t, Shared::Event_RewardData> event_reward;
  std::vector<Shared::SyntheticFish_Data> syntheticFish_Datas;
  Shared::eLoginState loginState = Shared::eLoginState::None;
  E_Email_State emaile_State = E_Email_State::none;
  std::map<std::uint32_t, Shared::EBike_StateData> _dicEbike_state;  // by e-bike building
  std::int64_t bikeGameTotalScore = 0;
  std::int32_t bikeCount = 0;         // rides today
  std::string FCM_Token;              // the push token; empty until set or loaded
  Data::callAppLogIn webLoginData;    // the last sign-in through the lobby page
  bool IsLoginOn = false;             // from SetWebLoginData until SetInitLoginData
  Data::webPushReadPage webPushData;  // the page an opened push message names
  bool isPushSend = false;            // that page is still to be shown
  std::int32_t saveBuildId = 11;      // the building to return to
  std::vector<Ui::Chat_Msg> chat_list;  // the world chat lines kept since login
  // Friends, requests sent and requests received; none until the friend
  // data has been read.
  std::optional<std::vector<Shared::Friend_Info>> friend_list;
  std::optional<std::vector<Shared::Friend_Info>> friend_request_list;
  std::optional<std::vector<Shared::Friend_Info>> friend_receive_list;
  Common::E_Friend_Show_State friend_Show_State = Common::E_Friend_Show_State::Show_All;
  // Nickname searches left before the long lock, and the time until which
  // searching is locked; -100 until the friend screen first opens in a run.
  std::int32_t friend_search_cnt = -100;
  engine::DateTime friend_search_time;
  // The friend screen's tab red dots: a new friend, a new received request.
  bool reddot_friend_list_tab = false;
  bool reddot_friend_receive_tab = false;
  // Each friend's chat, oldest first, and whether it holds a message not yet seen.
  std::map<std::int64_t, std::vector<Shared::Friend_DbWriteChatData>> friendchat_dic;
  std::map<std::int64_t, bool> friendchat_new_dic;
  bool allow_Zoom_View = true;          // the manual camera setting
  Data::LocalInfo local_info_data;

  // ---- Quests, as the server last reported them; emptied at each world
  // login so that no account sees another's. The maps keep the order of the
  // reply that filled them.
  Data::OrderedDictionary<std::int32_t, Shared::Quest_Data> _quest_dic;  // normal quests, groups up to 100
  Data::OrderedDictionary<std::int32_t, Shared::Quest_TrailData> _trail_dic;
  Data::OrderedDictionary<std::int32_t, Shared::Quest_Data> _VQ_quest_dic;  // the partner bank's daily quests
  // Of the last quest-info reply; the UTC date of the daily one is the quest day.
  engine::DateTime daily_init_date;
  engine::DateTime weekly_init_date;
  engine::DateTime monthly_init_date;
  std::int32_t _eventQuestGroup = 0;
  std::map<std::int32_t, Shared::QuestEventItem_Data> _dic_quest_event_datas;  // by continue_num
  // The HUD's quest red dot, installed at assembly.
  std::function<void(bool on)> setQuestReddot;

  // Replaces the three quest maps and the reset dates; nothing for no reply.
  void UpdateAllQuest(const Shared::Quest_InfoAck* ack);
  void UpdateQuestList(const Shared::Quest_InfoAck* ack);
  void UpdateTrailList(const Shared::Quest_InfoAck* ack);
  void UpdateVQQuestList(const Shared::Quest_InfoAck* ack);
  // Replace a held record of the same group; an unknown group is dropped.
  void UpdateQuest(const Shared::Quest_Data& quest);
  void UpdateTrail(const Shared::Quest_TrailData& trail);
  void UpdateVQQuest(const Shared::Quest_Data& quest);
  // On while any normal, trail or bank quest waits for its reward.
  void UpdateQuestReddot();
  bool HasQuestReward() const;
  void SetEventQuestGroup(std::int32_t group) { _eventQuestGroup = group; }
  // The steps of the current event-quest group by continue number; no or an
  // empty list keeps the steps held.
  void SetEventQuestData(const std::optional<std::vector<Shared::QuestEventItem_Data>>& items);
  void UpdateEventQuestData(const std::vector<Shared::QuestEventGroupState>* groups,
                            const std::vector<Shared::QuestProgressValue>* progress);
  void UpdateEventQuestData(const std::vector<Shared::QuestEventGroupState>& groups) {
    UpdateEventQuestData(&groups, nullptr);
  }
  void UpdateEventQuestData(const std::vector<Shared::QuestProgressValue>& progress) {
    UpdateEventQuestData(nullptr, &progress);
  }
  // Every quest record and the quest-men of the world data forgotten.
  void ResetQuestData();

  void Initialize() override;

  // What the rules read of the static tables: the goods ids in table order
  // and the item rows by id. The table manager hands them over each time it
  // has registered a login reply's tables in full; before that there are none.
  void SetTableRows(std::vector<std::uint32_t> goods_ids, std::map<std::uint32_t, Shared::item_spec> item_rows);

  // Resets the model, then takes the world-login reply over. Absent parts
  // leave the reset value.
  void SetPlayerData(const Shared::Player_LoginAck& ack);
  void SetInitData();

  // The balance of a currency; a missing entry is first added with count 0.
  std::int64_t GetQelCnt();
  // The bag load: count times storage over the held items of the kinds the
  // bag holds (1, 2, 3 and 6); items without a table row are skipped.
  std::int64_t GetCurrentCapacity() const;
  std::int64_t GetRocksCnt();
  // Currency changes in 64 bits, held at the ends of the range instead of
  // wrapping; each plays the goods sound and redraws the balances.
  void AddQel(std::int64_t n);
  void MinusQel(std::int64_t n);
  void AddRocks(std::int64_t n);
  void MinusRocks(std::int64_t n);
  // The balance becomes n, quietly.
  void AddQelMax(std::int64_t n);
  void AddRocksMax(std::int64_t n);
  // Applies the change of a goods result to Qel or Rocks; other goods stay.
  void AddGoodsResult(const Shared::GoodsResult* result);
  // Adds count to a held goods entry: false, and nothing added, when the id
  // is not held. No sound and no refresh.
  bool GetGoods(std::uint32_t goods_id, std::int64_t count);
  // A shop's side of a trade the server has made: count times the row's
  // price, paid or earned in the row's own goods (Qel or Rocks; other goods,
  // and a price or count of 0 or below, move nothing).
  void BookTrade(const Shared::item_price_spec& price, std::int64_t count, bool earned);

  // The item kinds the bag holds and shows: waste, recyclables, materials, fish.
  static bool CheckInvenShowItem(Shared::eItemType type);
  // The bag's level and size, from an upgrade reply or the world login.
  void UpgradeInventory(std::uint32_t level, std::uint32_t size);
  void SetInventoryData(const Shared::Player_LoginAck& ack);

  // Takes count from a held goods entry: false, and nothing taken, when the
  // id is not held or holds less. No sound and no refresh.
  bool ConsumeGoods(std::uint32_t goods_id, std::int64_t count);
  // Takes an avatar's price: each cost entry from its goods. Affordability is
  // tested first with IsCheckCost; entries without a goods id are skipped.
  void ChangeAvatarGoods(const Shared::avatar_price_spec& row);
  // Whether the held goods cover every cost (an empty list does; no list does
  // not), n times an item's price, or n of one goods id. Goods not held never
  // cover anything.
  bool IsCheckCost(const std::vector<Shared::GoodsData>* costs) const;
  bool IsCheckCost(const Shared::item_price_spec* row, std::int64_t n) const;
  bool IsCheckCost(std::uint32_t goods_id, std::int64_t n) const;

  // Adds the change to the held stack, making it when absent.
  void UpdateItem(std::uint32_t item_id, std::int64_t count);

  // Applies one reward result by its kind and, when `lines` is given, appends
  // what it showed (item id 0 stands for experience).
  void AddGiftResultBase(const Shared::GiftResultBase* gift, std::vector<Shared::ItemData>* lines = nullptr);
  // The box rewards: `lines` is refilled with the item and goods results
  // whose row exists, each applied as it is listed; other results are
  // skipped and the fish book is left alone.
  void UpDateItems(const std::vector<std::unique_ptr<Shared::GiftResultBase>>* gifts,
                   std::vector<Shared::ItemData>& lines);

  // Whether a building's box may be used today: never used, last used on
  // another UTC day, or used today with a count of 0. A test build of
  // version 9.0.0 always may.
  bool IsCheckBlessBoxState(std::uint32_t building_id) const;

  // The avatar under the first key, or null.
  Shared::AvatarData* GetMyAvatar();
  // That first key, or 1 when there is no avatar.
  std::uint32_t GetMyAvatarKey() const;
  // The current avatar becomes `avatar_id`, kept under its old key; a player
  // without one gets a new level-1 avatar under the key `avatar_id`.
  void SetMakeAvatart(std::uint8_t slot, std::uint32_t avatar_id);
  // The server told of the own avatar's change.
  void ChangeAvatarID(std::uint32_t avatar_id) { SetMakeAvatart(0, avatar_id); }
  // Sets the current avatar's experience and level. A new level shows the
  // level-up panel, plays the level-up sound and, in the world, refreshes the
  // player's own actor.
  void UpDateExp(std::uint8_t level, std::int64_t exp);
  // The maximum energy and the speed at a level: the base of the avatar
  // skills plus the level's weight, truncated toward zero; the base alone
  // when the level has no row, 0 without the skill table.
  std::int64_t GetEnergy(std::uint8_t level) const;
  std::int64_t GetSpeed(std::uint8_t level) const;

  // What a change shows above this library; the screens and the world
  // install them at assembly, and one not installed shows nothing. A new
  // level shows the level-up panel, experience within the level redraws the
  // experience bar, and every Qel or Rocks change the two balances.
  std::function<void(std::uint8_t level)> showLevelUp;
  std::function<void(std::int64_t user_id, std::uint8_t level)> refreshActorLevel;
  std::function<void()> refreshExp;
  std::function<void()> refreshGoods;

  // Whether an event of the winter-fishing or fishing-contest kind is on now
  // (UTC, both ends included); other kinds never are.
  bool GetEventPeriod(Shared::eEventType type) const;
  // Whether an event row of that kind lists the building, whatever its dates.
  bool CheckEventBuilindID(Shared::eEventType type, std::int32_t building_id) const;

  // Fishing and the fishing events.
  // The free contest hook's record, kept under its own kind at login and by
  // the contest screen alike.
  static constexpr Shared::eEventRewardType kFreeHookReward = Shared::eEventRewardType::WinterFishing;
  static constexpr std::int32_t FreeHookKey() { return static_cast<std::int32_t>(kFreeHookReward); }
  // The running contest: the id of the first contest row in table order
  // whose period holds now (UTC); 0 when none runs.
  std::uint32_t GetFishingContestID() const;
  // The world login's event records: each map the reply carries replaces
  // the held one; of the rewards only the free-hook record is kept.
  void SetFishTournament(const Shared::Player_LoginAck& ack);
  // The world login's synthetic fish, each copied afresh in order; none
  // when the reply carries no list.
  void SetFishSynthetic(const Shared::Player_LoginAck& ack);
  // Removes the first owned synthetic fish named by (fish_id, reg_date);
  // false when none is. Sales and mints name a fish by this pair.
  bool RemoveSyntheticFish(std::uint32_t fish_id, const engine::DateTime& reg_date);
  // A hole's daily state after a game's start: added, or the held one
  // overwritten.
  void AddFishingCount(std::uint32_t building_id, const Shared::Fishing_StateData& state);
  // Games started today (UTC) over all holes.
  std::int64_t GetTodayFishingCount() const;
  bool GetFishGodAchievement() const;
  // The held count of an item becomes the server's remains.
  void UpdateItem_Remains(std::uint32_t item_id, std::int64_t remains);

  // The fishing-god rule: at least 80 % of the fish kinds in the fish book.
  void CheckAchievement();
  // Sets the flag once, stamped with the local time.
  void SetAchievementData(std::uint8_t flag);
  void SetAchievementData(const Shared::AchievementData& data);

  void SetMyTownData(const Shared::Town_Position& position);

  // ---- Identity card
  static constexpr const char* VQHalwyn_KEY = "VQHalwyn_KEY";
  void SetIDCard(const Shared::IDCardData& card) { _myIDCard = card; }
  // A card holder without a town plot may still choose one.
  bool IsMyGroundOwnSelect() const { return _myIDCard.has_value() && !_tonw_Data.has_value(); }
  // The own plot's town letter, "A" to "H" for areas 0 to 7; "없음" without
  // a plot or for another area.
  std::string GetTownName() const;
  // Whether the card's NFT may be requested at `now`: the start belongs to the
  // window, the end does not. Both sides are compared in UTC, so the window
  // does not shift with the device's time zone.
  bool IsNFTIssueTime(engine::DateTime now) const;
  // At world login, after the certification states: the partner bank's app
  // link seen complete after it was last seen waiting raises
  // "Complete_Halwyn" once; the marker keeps what was seen.
  void CheckVQHalwyn();
  // The analytics catalogue's direct event, installed at assembly.
  std::function<void(const std::string& event_name)> callCustomEvent;
  // After the account was withdrawn: the sign-in as at log-out, and every
  // entry of the protected store and every preference of the account, the
  // remembered id and password included. Device settings stay.
  void SetDeleteAccountData();
  void SetBuildingID(std::uint32_t id) { building_id = id; }

  // Takes the identity card's NFT window from the registered quest
  // configuration; without it the window stays as it was.
  void SetConfigQuestTable();

  // ---- E-bike
  void SetBikeData(const std::map<std::uint32_t, Shared::EBike_StateData>& states) { _dicEbike_state = states; }
  // Replaces a building's state; a building without one keeps none.
  void ChangeBikeData(std::uint32_t building, const Shared::EBike_StateData& state);
  void SetBikeCount(std::int32_t count) { bikeCount = count; }
  const Shared::EBike_StateData* GetBikeData(std::uint32_t building) const;
  // Adds to a building's kept score; nothing without a state.
  void SetBikeScore(std::uint32_t building, std::uint32_t score);
  // The e-bike gauge's lit tanks: one more than the steps the total score
  // has passed; past the last step it stays at the top.
  std::int32_t GetGaugeCnt() const;
  // The total score only grows: the larger of the stored and the given one.
  void SetBikeGameTotalScore(std::int64_t score);
  // A developer's shortcut: 30000 more on the e-bike total score.
  void DummyAddGauge();

  void ChangeAuthMail(Shared::eAuthState state);
  void ChangeAuthPass(Shared::eAuthState state);
  void ChangeAuthBrightwake(Shared::eAuthState state);
  void ChangeAuthQVHalwyn(Shared::eAuthState state);
  void SetLoginState(Shared::eLoginState state);
  // A new sign-in starts without the integration state of the last one.
  void SetInitState() { loginState = Shared::eLoginState::None; }

  // Log-out, session errors and withdrawal: forgets the sign-in record, the
  // stored one and the session key and tokens, stored and in memory.
  void SetInitLoginData();
  void SetWebLoginData(const Data::callAppLogIn& data);
  // Keeps the record without marking a sign-in.
  void SaveLoginData(const Data::callAppLogIn& data);
  // Stores the record as JSON under KEY_LOGIN in the protected store.
  void SaveLoginData();
  // The server nation and language codes of the login reply.
  void SetLoginNation_cd(const std::string& code);
  void SetLoginLanguage_cd(const std::string& code);
  void SetSavePushData(const Data::webPushReadPage& data);

  // An empty token clears FCM_Token but keeps the stored one, which the next
  // GetToken loads again.
  void SetToken(const std::string& token);
  std::string GetToken();

  // ---- Friends and friend chats

  static constexpr const char* UIFRIEND_LIST_REDDOT_KEY = "UIFriend_List_Reddot_Key";
  static constexpr const char* UIFRIEND_Receive_REDDOT_KEY = "UIFriend_Receive_Reddot_Key";
  static constexpr const char* FRIEND_SHOW_KEY = "Friend_Show_Key";
  // The messages kept per friend when one arrives.
  static constexpr std::size_t kMaxFriendChatMsgs = 50;

  // The HUD's friend and friend-chat red dots; the world installs them.
  std::function<void(bool on)> activationFriendReddot;
  std::function<void(bool on)> setFriendChatReddot;

  // Replaces the three lists with the reply's, then recomputes the tab red dots.
  void SetFriendList(const Shared::Friend_InfoAck& ack);
  // Each tab flag is set when the size stored at the last refresh is below the
  // list's size now; the sizes are stored, and the HUD dot shows either flag.
  void CheckUIFriendReddot();
  // Each renewal entry updates the first friend with its user number; entries
  // of players who are no friend are skipped.
  void ApplyFriendRenewal(const Shared::Friend_Renewal_InfoAck& ack);
  // Drops every request whose reg_date plus the minutes has come.
  void RefreshFriendRequestList(std::int32_t minutes);
  void RefreshFriendReceiveList(std::int32_t minutes);
  // The friend's history becomes the reply's, oldest first, with its unread flag.
  void SetFriendChatList(std::int64_t usn, const Shared::Friend_ChatListAck& ack);
  // Whether a message of that time is new to the player: later than the
  // friend's last-read marker, or there is no readable marker (a missing one
  // is then created with the time).
  bool CheckNewFriendChat(std::int64_t usn, engine::DateTime msg_time);
  // Appends an arriving message to the other party's history and marks it
  // unread; one filed under the player's own number is ignored.
  void AddFriendChatMsg(std::int64_t usn, const Shared::Friend_DbWriteChatData& msg);
  // The HUD chat dot shows while any friend is marked unread.
  void UpdateFriendChatReddot();
  // Reads who may see the player from the preferences.
  void GetFriendShowData();
  // The friend's last-read marker: its key and its text.
  static std::string FriendChatKey(std::int64_t usn);
  static std::string FriendChatMarker(engine::DateTime time);
  static std::optional<engine::DateTime> ParseFriendChatMarker(const std::string& text);
  // The first entry of a list with that user number, or null.
  static Shared::Friend_Info* FindFriend(std::optional<std::vector<Shared::Friend_Info>>& list, std::int64_t usn);
  // Removes the first entry with that user number; false when there is none.
  static bool RemoveFriend(std::optional<std::vector<Shared::Friend_Info>>& list, std::int64_t usn);

  // Whether the date's year, month and day are today's, in UTC or local time;
  // for local time the date is converted to local time first.
  static bool IsSameTimeDayCheck(engine::DateTime date, bool utc);

 private:
  friend class Util::Singleton<PlayerData>;
  PlayerData() = default;

  Shared::GoodsData& Goods(std::uint32_t goods_id);
  // The fish rows of the item table, counted once per run into the world data.
  std::int32_t SetFishCount();
  void ChangeGoods(std::uint32_t goods_id, std::int64_t change);
  // The goods sound and the balances redrawn.
  void Refreshed();

  std::vector<std::uint32_t> goods_ids_;
  std::map<std::uint32_t, Shared::item_spec> item_rows_;
};

}  // namespace zarvo::vrell::Player
