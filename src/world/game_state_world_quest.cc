// The world's quest load, its daily reset and the quest progress push.

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/engine.h"
#include "src/core/localization_mgr.h"
#include "src/core/sound_manager.h"
#include "src/data/client_table.h"
#include "src/data/game_datas.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/net/messages/quest_messages.h"
#include "src/net/messages/town_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/ui_root.h"
#include "src/world/game_state_world.h"
#include "src/world/world_actor_mgr.h"

namespace zarvo::vrell::GameManager {

namespace {

// The quest-men the world keeps: quest groups up to this one.
constexpr std::int32_t kQuestManGroupMax = 101;

Ui::UiRoot* Root() { return Ui::UiRoot::inst.get(); }

void PlayQuestComplete() {
  SoundManager::Instance().PlayOneShot(Common::SoundType_Effect, SoundManager::Name_Quest_Complete, 1.0f);
}

void CheckHUDQuest() {
  if (GameStateWorld::checkHUDQuest) GameStateWorld::checkHUDQuest();
}

double Stopwatch() { return engine::Engine::Current().clock().Stopwatch(); }

// A failed reply shows its error; true when it did.
bool Failed(const Shared::ActionResultBase& ack) {
  // Callers test this before the type of the reply, so a server error reaches the player even when
  // the reply is of another type; a wrong type alone shows nothing.
  if (ack.error == Shared::eError::None) return false;
  if (Ui::UiRoot* ui = Root()) ui->IsErrorPopOn(ack.error);
  return true;
}

}  // namespace

// The time of day is cut off, so 23:59 and 00:01 two minutes later count as different days.
engine::DateTime GameStateWorld::UtcToday() { return engine::Engine::Current().clock().UtcNow().Date(); }

void GameStateWorld::ReqQuestInfo() {
  // Set before sending, so that a reply handled at once is not overwritten by this state
  // afterwards.
  _questState = QuestState_Data_Get_QuestInfoData;
  const engine::Handle<GameStateWorld> self(this);
  // A reload: the quest book's own ask may be on its way, and the reset must
  // read the server after it.
  const bool sent = net::NetProtocolMgr::Instance().Reload<Shared::Quest_InfoReq, Shared::Quest_InfoAck>(
      Shared::Quest_InfoReq(), [self](Shared::ActionResultBase& ack) {
        if (self) self->OnQuestInfoAck(ack);
      });
  // Refused only when the connection cannot take it: no reply will come.
  if (!sent) _questState = QuestState_DataError_QuestInfo;
}

void GameStateWorld::OnQuestInfoAck(Shared::ActionResultBase& ack) {
  // Null for a reply of another type, which is then treated like a failed one.
  const auto* info = dynamic_cast<const Shared::Quest_InfoAck*>(&ack);
  if (Failed(ack) || info == nullptr) {
    if (Ui::UiRoot* ui = Root()) ui->CloseLoading();
    // Set before the quest-men are asked for: that step sees this state and keeps it, so the daily
    // check stays off.
    _questState = QuestState_DataError_QuestInfo;
    // The quest-men and the event quest do not depend on the quests.
    ReqQuestManInfo();
    return;
  }
  Player::PlayerData& player = Player::PlayerData::Instance();
  player.UpdateAllQuest(info);
  player.UpdateQuestReddot();
  // The hook runs after the quests are in the player data, so it can read the new ones.
  if (setTrailSpots) setTrailSpots();
  // With the server's day at 10, a client on day 9 needs no further check, while on day 10 or 11
  // CheckQuestInfoDate looks again and settles it.
  _quesetOverState =
      UtcToday() < info->daily_init_date ? QuesetOverTimeCheck_None : QuesetOverTimeCheck_ReOverCheck;
  ReqQuestManInfo();
}

void GameStateWorld::ReqQuestManInfo() {
  // A failed quest step is remembered through the rest of the load and is not covered over by the
  // progress state.
  if (_questState != QuestState_DataError_QuestInfo) _questState = QuestState_Data_Get_QuestManInfoData;
  const engine::Handle<GameStateWorld> self(this);
  const bool sent = net::NetProtocolMgr::Instance().Reload<Shared::QuestMan_InfoReq, Shared::QuestMan_InfoAck>(
      Shared::QuestMan_InfoReq(), [self](Shared::ActionResultBase& ack) {
        if (self) self->OnQuestManInfoAck(ack);
      });
  if (!sent) {
    _questState = QuestState_DataError_QuestManInfo;
    // No reply will come to end the load, so the waiting actions are let go here.
    EndQuestMenLoad();
  }
}

// The state before the first request counts as loading too, so an action handed in early waits and
// does not run against an empty list.
bool GameStateWorld::IsLoadingQuestMen() const {
  return _questState == QuestState_Init || _questState == QuestState_Data_Get_QuestInfoData ||
         _questState == QuestState_Data_Get_QuestManInfoData;
}

// Runs the action at once when the load is over, else keeps it for EndQuestMenLoad, which also
// runs after a failure. An action must therefore cope with missing quest-men.
void GameStateWorld::AfterQuestMenLoad(std::function<void()> then) {
  if (!IsLoadingQuestMen()) {
    if (then) then();
    return;
  }
  _afterQuestMenLoad.push_back(std::move(then));
}

void GameStateWorld::EndQuestMenLoad() {
  // The list is emptied before the first action runs. An action that queues another one then adds
  // to the fresh list, not to the vector being looped over, and each runs once.
  std::vector<std::function<void()>> waiting = std::exchange(_afterQuestMenLoad, {});
  for (const std::function<void()>& then : waiting) {
    if (then) then();
  }
}

void GameStateWorld::OnQuestManInfoAck(Shared::ActionResultBase& ack) {
  const auto* info = dynamic_cast<const Shared::QuestMan_InfoAck*>(&ack);
  if (Failed(ack) || info == nullptr) {
    if (Ui::UiRoot* ui = Root()) ui->CloseLoading();
    if (_questState != QuestState_DataError_QuestInfo) _questState = QuestState_DataError_QuestManInfo;
    // The state has left loading by now, so an action that calls AfterQuestMenLoad again runs
    // straight away.
    EndQuestMenLoad();
    ConnectQuestEvent();
    return;
  }
  auto& quest_men = Data::GameDatas::Instance()._dic_QuestMan;
  if (info->quest_men) {
    for (const Shared::QuestMan_Data& qman : *info->quest_men) {
      // The limit is inclusive: group 101 is kept, and group 102 gets neither a record nor a pawn.
      if (qman.group_id > kQuestManGroupMax) continue;
      // A reload replaces the record of a quest-man already held. ResetQuestDay has removed the
      // old pawns before the daily reload makes new ones.
      quest_men.insert_or_assign(qman.qman_no, qman);
      CreateQuestMan(qman.qman_no, qman.pos);
    }
  }
  CheckHUDQuest();
  // A failed quest step keeps its error state: the daily check stays off
  // until the next entry or reset.
  if (_questState != QuestState_DataError_QuestInfo) _questState = QuestState_Update_TimeCheck;
  EndQuestMenLoad();
  ConnectQuestEvent();
}

void GameStateWorld::ConnectQuestEvent() {
  // The event screens ask for the same: theirs does not end the load.
  net::NetProtocolMgr::Instance().Reload<Shared::QuestEvent_InfoReq, Shared::QuestEvent_InfoAck>(
      Shared::QuestEvent_InfoReq(), [](Shared::ActionResultBase& ack) {
        const auto* info = dynamic_cast<const Shared::QuestEvent_InfoAck*>(&ack);
        if (Failed(ack) || info == nullptr) return;
        // Only the first group is used; a reply without groups leaves the stored event quest as it
        // was.
        if (info->event_group && !info->event_group->empty()) {
          Player::PlayerData& player = Player::PlayerData::Instance();
          player.SetEventQuestGroup(info->event_group->front().group_id);
          player.SetEventQuestData(info->event_item);
        }
        // The last step of the load, sent after a good reply even when it held no event group.
        net::NetProtocolMgr::Instance().Send(Shared::Town_InfoNotiReq());
      });
}

// Quietly makes nothing when the tables, the kind, the spot or the pawn is lacking, so one bad row
// does not stop the rest of the load.
void GameStateWorld::CreateQuestMan(std::uint8_t qman_no, std::int16_t spot) {
  const auto& tables = Table::TableMgr::Instance();
  if (!tables.game_table_mgr) return;
  const auto kinds = tables.game_table_mgr->Get<Table::QuestManTable>();
  const Shared::quest_man_spec* kind = kinds ? kinds->TryGet(qman_no) : nullptr;
  // The partner bank's quest-man stands in the bank, reached through its NPC.
  if (kind == nullptr || kind->spot_id == Data::GameDatas::Instance().BankQuestManNum) return;
  const auto place = tables.questman_spot_table.find(spot);
  if (place == tables.questman_spot_table.end()) return;
  Shared::WorldPawn* pawn = WorldActorMgr::Instance().CreateQuestMan(kind->prefab_id.value_or(""));
  if (pawn == nullptr) return;
  const engine::Vector3& at = place->second.world_position;
  // The pawn and its world actor hold separate positions, and both have to be set.
  pawn->set_pos_x(at.x);
  pawn->set_pos_y(at.y);
  pawn->set_pos_z(at.z);
  if (pawn->world_actor) pawn->world_actor->InitPosition(at);
}

// Each call makes at most one step. It acts only once a load has ended well, which keeps a reset
// from starting on top of a running load.
void GameStateWorld::CheckQuestInfoDate() {
  if (_questState != QuestState_Update_TimeCheck) return;
  const bool dayPassed = UtcToday() > Player::PlayerData::Instance().daily_init_date;
  if (!dayPassed) {
    // Once the held date has caught up, the check is back at its start and ready for the next day,
    // also after the retries had run out.
    _quesetOverState = QuesetOverTimeCheck_None;
    return;
  }
  switch (_quesetOverState) {
    case QuesetOverTimeCheck_None:
      // The count is filled only here, at the first reset of a day. With n tries that reset can be
      // followed by n more while the held date stays behind.
      _nResetCnt = kQuestResetTries;
      _questState = QuestState_DataUpdate;
      _quesetOverState = QuesetOverTimeCheck_Over;
      ResetQuestDay();
      break;
    case QuesetOverTimeCheck_ReOverCheck_TimeStart:
      // Calls before the wait is over change nothing; the next attempt needs strictly more than
      // the retry time.
      if (_stopwatch && Stopwatch() - *_stopwatch > kQuestResetRetrySeconds) {
        _quesetOverState = QuesetOverTimeCheck_ReOverCheck_TimeEnd;
        _stopwatch.reset();
        ResetQuestDay();
      }
      break;
    case QuesetOverTimeCheck_ReOverCheck:
      _quesetOverState = QuesetOverTimeCheck_Over;
      break;
    case QuesetOverTimeCheck_Over:
      if (_nResetCnt > 0) {
        // One try is used up when the wait begins, not when the request goes out.
        --_nResetCnt;
        _stopwatch = Stopwatch();
        _quesetOverState = QuesetOverTimeCheck_ReOverCheck_TimeStart;
      } else {
        // No case handles this state, so nothing more is asked until the date is no longer behind.
        _quesetOverState = QuesetOverTimeCheck_ReOverCheck_CounterOver;
      }
      break;
    default:
      break;
  }
}

void GameStateWorld::ResetQuestDay() {
  // Today counts as reset before the server has answered, so the day test does not find the same
  // day passed again in the meantime.
  Player::PlayerData::Instance().daily_init_date = UtcToday();
  WorldActorMgr& actors = WorldActorMgr::Instance();
  std::vector<std::int64_t> keys;
  // The ids are gathered first, because removing a quest-man while looping over dic_questman would
  // pull the entry from under the loop.
  for (const auto& [key, pawn] : actors.dic_questman) keys.push_back(pawn->user_id);
  for (const std::int64_t key : keys) actors.RemoveQuestman(key);
  if (Ui::UiRoot* ui = Root()) {
    ui->ShowToast(Common::LocalizationMgr::Instance().GetTextOfId("Toastmessage_questreset"));
    // These screens may still show yesterday's quests, so they are closed before the new ones are
    // asked for.
    for (const auto type : {Common::Ui_Type::Ui_Quest_Quiz, Common::Ui_Type::Ui_QuestMain,
                            Common::Ui_Type::Ui_Quest_Situation}) {
      ui->UiClose(type);
    }
  }
  // Comes last: the old pawns are gone before the reply can create new ones.
  ReqQuestInfo();
}

void GameStateWorld::OnQuestValue_ChangeNoti(Shared::ActionResultBase& ack) {
  const auto* noti = dynamic_cast<const Shared::QuestNoti*>(&ack);
  if (noti == nullptr) return;
  Player::PlayerData& player = Player::PlayerData::Instance();
  if (noti->quest) {
    for (const Shared::QuestProgressValue& value : *noti->quest) {
      const auto held = player._quest_dic.find(value.group_id);
      // The push updates quests the player already holds and never adds one.
      if (held == player._quest_dic.end()) continue;
      held->second.progress_value = value.value;
      held->second.state = value.state;
      if (value.state == static_cast<std::uint8_t>(Shared::eQuestState::RewardWait)) PlayQuestComplete();
    }
  }
  // Done once after the whole list, since the mark depends on the states just written.
  player.UpdateQuestReddot();
  if (noti->quest_men) {
    auto& quest_men = Data::GameDatas::Instance()._dic_QuestMan;
    for (const Shared::QuestManProgressValue& value : *noti->quest_men) {
      // A quest-man number is handled as 8 bits elsewhere: 256 would wrap to 0 and update the
      // wrong one.
      if (value.qman_no < 0 || value.qman_no > 255) continue;
      const auto held = quest_men.find(value.qman_no);
      if (held == quest_men.end()) continue;
      held->second.progress_value = value.value;
      held->second.state = value.state;
      CheckHUDQuest();
      if (value.state == Shared::eQuestManState::RewardWait) PlayQuestComplete();
    }
  }
}

void GameStateWorld::OnVqHalwynBank_DailyQuest_Noti(Shared::ActionResultBase& ack) {
  const auto* noti = dynamic_cast<const Shared::VqHalwynBank_DailyQuest_Noti*>(&ack);
  if (noti == nullptr) return;
  Player::PlayerData& player = Player::PlayerData::Instance();
  // These quests live in a map of their own, and the push carries a state but no progress value.
  if (const auto held = player._VQ_quest_dic.find(noti->groupid); held != player._VQ_quest_dic.end()) {
    held->second.state = noti->state;
    if (noti->state == static_cast<std::uint8_t>(Shared::eQuestState::RewardWait)) PlayQuestComplete();
  }
  player.UpdateQuestReddot();
}

}  // namespace zarvo::vrell::GameManager
