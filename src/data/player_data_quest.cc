// The player's quest records and the quest red dot.

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "src/data/game_datas.h"
#include "src/data/player_data.h"

namespace zarvo::vrell::Player {

namespace {

// Normal quests above this group are not the quest book's.
constexpr std::int32_t kNormalQuestGroupMax = 100;

// Converted once here because AnyRewardWait compares it with the records' numeric state.
constexpr std::uint8_t kRewardWait = static_cast<std::uint8_t>(Shared::eQuestState::RewardWait);

// The dictionary is emptied before the list is looked at, so an absent list leaves no old records
// behind. The limit is inclusive: with kNormalQuestGroupMax, group 100 is kept and group 101 is
// dropped. When a group occurs twice, its last record wins.
template <class TDic, class TRecord>
void Refill(TDic& dic, const std::optional<std::vector<TRecord>>& list, std::int32_t max_group) {
  dic.clear();
  if (!list) return;
  for (const TRecord& record : *list) {
    if (record.group_id <= max_group) dic.insert_or_assign(record.group_id, record);
  }
}

// Only a group already held is overwritten; a record of an unknown group is ignored. A single
// update therefore cannot bring in a normal quest of group 101 that Refill left out.
template <class TDic, class TRecord>
void Replace(TDic& dic, const TRecord& record) {
  if (const auto it = dic.find(record.group_id); it != dic.end()) it->second = record;
}

template <class TDic>
bool AnyRewardWait(const TDic& dic) {
  for (const auto& [group, record] : dic) {
    if (record.state == kRewardWait) return true;
  }
  return false;
}

}  // namespace

// A null ack passes through here because each of the three calls checks for it. Each also copies
// the same three dates from the same ack, so their order does not matter.
void PlayerData::UpdateAllQuest(const Shared::Quest_InfoAck* ack) {
  UpdateQuestList(ack);
  UpdateTrailList(ack);
  UpdateVQQuestList(ack);
}

// A null ack keeps both the quests and the dates. An ack without a quest list still empties
// _quest_dic and sets the dates.
void PlayerData::UpdateQuestList(const Shared::Quest_InfoAck* ack) {
  if (ack == nullptr) return;
  Refill(_quest_dic, ack->data, kNormalQuestGroupMax);
  daily_init_date = ack->daily_init_date;
  weekly_init_date = ack->weekly_init_date;
  monthly_init_date = ack->monthly_init_date;
}

// The largest 32-bit value as the limit lets each group through, so trail groups above 100 are
// kept.
void PlayerData::UpdateTrailList(const Shared::Quest_InfoAck* ack) {
  if (ack == nullptr) return;
  Refill(_trail_dic, ack->trail, std::numeric_limits<std::int32_t>::max());
  daily_init_date = ack->daily_init_date;
  weekly_init_date = ack->weekly_init_date;
  monthly_init_date = ack->monthly_init_date;
}

void PlayerData::UpdateVQQuestList(const Shared::Quest_InfoAck* ack) {
  if (ack == nullptr) return;
  Refill(_VQ_quest_dic, ack->vqhalwynbank_daily, std::numeric_limits<std::int32_t>::max());
  daily_init_date = ack->daily_init_date;
  weekly_init_date = ack->weekly_init_date;
  monthly_init_date = ack->monthly_init_date;
}

void PlayerData::UpdateQuest(const Shared::Quest_Data& quest) { Replace(_quest_dic, quest); }
void PlayerData::UpdateTrail(const Shared::Quest_TrailData& trail) { Replace(_trail_dic, trail); }
void PlayerData::UpdateVQQuest(const Shared::Quest_Data& quest) { Replace(_VQ_quest_dic, quest); }

// The event quests in _dic_quest_event_datas do not count towards the red dot.
bool PlayerData::HasQuestReward() const {
  return AnyRewardWait(_quest_dic) || AnyRewardWait(_trail_dic) || AnyRewardWait(_VQ_quest_dic);
}

// None of the update or reset methods here calls this, so the dot follows a changed record only
// after the caller does. Without a registered callback nothing happens.
void PlayerData::UpdateQuestReddot() {
  if (setQuestReddot) setQuestReddot(HasQuestReward());
}

void PlayerData::SetEventQuestData(const std::optional<std::vector<Shared::QuestEventItem_Data>>& items) {
  // An absent or empty list keeps the event quests already held; they are cleared only when there
  // is something to read.
  if (!items || items->empty()) return;
  _dic_quest_event_datas.clear();
  for (const Shared::QuestEventItem_Data& item : *items) {
    // _eventQuestGroup has to be set before this runs, since items of other groups are dropped. If
    // no item matches, the dictionary ends up empty.
    if (item.group_id == _eventQuestGroup) _dic_quest_event_datas.insert_or_assign(item.continue_num, item);
  }
}

void PlayerData::UpdateEventQuestData(const std::vector<Shared::QuestEventGroupState>* groups,
                                      const std::vector<Shared::QuestProgressValue>* progress) {
  if (groups != nullptr) {
    for (const Shared::QuestEventGroupState& group : *groups) {
      auto [it, added] = _dic_quest_event_datas.try_emplace(group.group_id);
      if (added) it->second.group_id = group.group_id;
      it->second.state = group.state;
    }
  }
  if (progress != nullptr) {
    for (const Shared::QuestProgressValue& value : *progress) {
      auto [it, added] = _dic_quest_event_datas.try_emplace(value.group_id);
      if (added) it->second.group_id = value.group_id;
      it->second.state = value.state;
      it->second.progress_value = value.value;
    }
  }
}

void PlayerData::ResetQuestData() {
  _quest_dic.clear();
  _trail_dic.clear();
  _VQ_quest_dic.clear();
  daily_init_date = weekly_init_date = monthly_init_date = engine::DateTime();
  _eventQuestGroup = 0;
  _dic_quest_event_datas.clear();
  // This dictionary belongs to the GameDatas singleton, so the reset reaches beyond this object.
  Data::GameDatas::Instance()._dic_QuestMan.clear();
}

}  // namespace zarvo::vrell::Player
