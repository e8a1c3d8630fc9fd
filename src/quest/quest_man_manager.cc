/*
 * Takes a touched quest-man through talk, confirmation, server request and reward. CheckQuestMan
 * picks the road from the quest's type and the quest-man's state; the later steps run as callbacks
 * from the dialogue box, the pop-ups and the server's replies. Those callbacks carry copies of the
 * touched data, while the current state lives in GameDatas::_dic_QuestMan, which the replies
 * update. Experience, items and goods gained end up in CheckReward, which applies them to the
 * player and shows them in one pop-up.
 */
#include "src/quest/quest_man_manager.h"

#include <string>
#include <utility>

#include "src/analytics/ad_brix_manager.h"
#include "src/core/localization_mgr.h"
#include "src/core/string_format.h"
#include "src/data/client_table.h"
#include "src/data/game_datas.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/net/net_protocol_mgr.h"
#include "src/quest/dialog_manager.h"
#include "src/quest/ui_quest_quiz.h"
#include "src/ui/picture_address_manager.h"
#include "src/ui/ui_root.h"
#include "src/world/game_hud.h"
#include "src/world/game_world.h"

namespace zarvo::vrell::GameManager {

namespace {

using Shared::eQuestManState;
using Shared::eQuestType1;

// These two go to the reward pop-up as they stand, while Offer's callers pass titles already run
// through GetText.
constexpr const char* kRewardTitle = "Quest_Complete_Attainment";
constexpr const char* kBankQuizTitle = "Popup_VQ_Bank_Quiz_Complete_Title";

Ui::UiRoot* Root() { return Ui::UiRoot::inst.get(); }

const Shared::GameTableManagerBase* Tables() { return Table::TableMgr::Instance().game_table_mgr.get(); }

// A failed reply shows its error; true when it did.
bool Failed(const Shared::ActionResultBase& ack) {
  if (ack.error == Shared::eError::None) return false;
  if (Ui::UiRoot* ui = Root()) ui->IsErrorPopOn(ack.error);
  return true;
}

// Null when the number is not held. The replies look the record up again with this instead of
// keeping a pointer across a request, during which the record may change.
Shared::QuestMan_Data* HeldQuestMan(std::int32_t qman_no) {
  auto& held = Data::GameDatas::Instance()._dic_QuestMan;
  const auto it = held.find(qman_no);
  return it == held.end() ? nullptr : &it->second;
}

Ui::Game_Hud* Hud() { return Ui::Game_Hud::inst ? Ui::Game_Hud::inst.get() : nullptr; }

}  // namespace

std::string QuestManManager::GetText(const std::string& id) { return Common::LocalizationMgr::Instance().GetTextOfId(id); }

// The loop does not stop at a match, so if two rows share the group and step, the later one wins.
// The result points into the table; CheckQuestMan copies the row before it starts anything that
// finishes later.
const Shared::quest_spec* QuestManManager::FindQuest(std::int32_t group, std::int16_t continue_num) {
  const Shared::GameTableManagerBase* tables = Tables();
  const auto quests = tables ? tables->Get<Table::QuestTable>() : nullptr;
  if (!quests) return nullptr;
  const Shared::quest_spec* found = nullptr;
  for (const Shared::quest_spec& row : quests->List()) {
    if (row.quest_group == group && row.quest_continue_num == continue_num) found = &row;
  }
  return found;
}

// Same search as FindQuest, but the quiz table names its group qg_id.
const Shared::quiz_spec* QuestManManager::FindQuiz(std::int32_t group, std::int16_t continue_num) {
  const Shared::GameTableManagerBase* tables = Tables();
  const auto quizzes = tables ? tables->Get<Table::QuizTable>() : nullptr;
  if (!quizzes) return nullptr;
  const Shared::quiz_spec* found = nullptr;
  for (const Shared::quiz_spec& row : quizzes->List()) {
    if (row.qg_id == group && row.quest_continue_num == continue_num) found = &row;
  }
  return found;
}

// Counts the questions of the whole group, whatever their step, as the total shown beside the
// player's progress. Without a table it is 0.
std::int32_t QuestManManager::QuizCount(std::int32_t group) {
  const Shared::GameTableManagerBase* tables = Tables();
  const auto quizzes = tables ? tables->Get<Table::QuizTable>() : nullptr;
  if (!quizzes) return 0;
  std::int32_t count = 0;
  for (const Shared::quiz_spec& row : quizzes->List()) count += row.qg_id == group;
  return count;
}

// Unlike the table searches above, the first row with the group and step answers, provided the
// state is one of the four listed. For another state the break leaves only the switch, the search
// runs on and the result is empty.
std::string QuestManManager::GetDialog(const Shared::QuestMan_Data& questMan) const {
  for (const auto& [no, row] : Table::TableMgr::Instance().questman_dialog_table) {
    if (static_cast<std::int32_t>(row.quest_groupId) != questMan.group_id ||
        static_cast<std::int32_t>(row.quest_continue_num) != questMan.continue_num) {
      continue;
    }
    switch (questMan.state) {
      case eQuestManState::BeforeAccepting: return row.Script_Start;
      case eQuestManState::Ongoing: return row.Script_Process;
      case eQuestManState::RewardWait: return row.Script_Reward;
      case eQuestManState::Complete: return row.Script_End;
      default: break;
    }
  }
  return std::string();
}

// The dialogue may hold several pages joined by "&", which StartDialog splits. The end action
// carries the next step of the touch, so if no box opens, the touch stops here.
void QuestManManager::Talk(const Shared::QuestMan_Data& questMan, Action end) {
  text_dialog = GetDialog(questMan);
  DialogManager::Instance().StartDialog(text_dialog, Ui::Common::Temp_D_Cursor_Type::Right, kTypingSeconds,
                                        std::move(end));
}

// Must stay static, like GetText: the callbacks in CheckQuestMan call both without capturing this.
// With no UI root the confirm action is dropped and nothing is sent.
void QuestManManager::Offer(const std::string& title, const std::string& message, Action confirm) {
  if (Ui::UiRoot* ui = Root()) {
    ui->ShowPopup(Common::E_Popup_Single_Button_Single_Action, title, message, GetText("Popup_Iayerback_Button_Confirm"),
                  std::string(), std::string(), std::move(confirm), nullptr, 0, true);
  }
}

void QuestManManager::CheckQuestMan(const Shared::QuestMan_Data& touched) {
  const Shared::quest_spec* row = FindQuest(touched.group_id, touched.continue_num);
  if (row == nullptr) return;
  // Every later step of this touch works on what was found now.
  const Shared::QuestMan_Data qman = touched;
  const Shared::quest_spec quest = *row;
  // The callbacks below run after dialogues, pop-ups and replies, by which time the manager may be
  // gone. They capture this handle instead of this, and each tests it before calling a member on
  // it.
  const engine::Handle<QuestManManager> self(this);
  // A finished quest-man only talks, whatever the type of its quest, so this comes before the
  // choice by type.
  if (qman.state == eQuestManState::Complete) {
    Talk(qman, nullptr);
    return;
  }
  const auto kind = static_cast<eQuestType1>(quest.quest_type_1);
  const auto state = qman.state;
  // Only three states pass this point. The last else of the item and quiz branches relies on that
  // and takes what is left as RewardWait.
  if (state != eQuestManState::BeforeAccepting && state != eQuestManState::Ongoing &&
      state != eQuestManState::RewardWait) {
    return;
  }
  switch (kind) {
    // An item quest goes talk, offer, acceptance, then HUD entry. While it is ongoing a touch only
    // repeats the talk, and the reward is asked for once the reward talk ends.
    case eQuestType1::Item_Get:
      if (state == eQuestManState::BeforeAccepting) {
        Talk(qman, [self, qman, quest] {
          if (!self) return;
          Offer(GetText("Quest_Quiz_Popup_Question_Quest_Title"), GetText(quest.quest_title.value_or("")),
                [self, qman, quest] {
                  if (self) self->Accept(qman, [self, qman, quest] {
                    if (self) self->StartNormalQuest(quest, qman);
                  });
                });
        });
      } else if (state == eQuestManState::Ongoing) {
        Talk(qman, nullptr);
      } else {
        Talk(qman, [self, qman] {
          if (self) self->ClaimReward(qman);
        });
      }
      break;
    case eQuestType1::Video_Watch:
      if (state == eQuestManState::RewardWait) {
        Talk(qman, [self, qman] {
          if (self) self->ClaimReward(qman);
        });
        break;
      }
      // BeforeAccepting and Ongoing share the talk and the offer and part only on confirmation: an
      // ongoing quest goes straight to the video, since it was accepted on an earlier touch.
      Talk(qman, [self, qman, quest, state] {
        if (!self) return;
        Offer(GetText("Quest_Quiz_Popup_Question_Picture_Title"), GetText("Quest_Picture"), [self, qman, quest, state] {
          if (!self) return;
          if (state == eQuestManState::Ongoing) {
            self->StartVideo(quest, qman);
          } else {
            self->Accept(qman, [self, qman, quest] {
              if (self) self->StartVideo(quest, qman);
            });
          }
        });
      });
      break;
    case eQuestType1::Quiz: {
      const Shared::quiz_spec* found = FindQuiz(qman.group_id, qman.continue_num);
      // The quiz screen needs its question; a step without one stays silent.
      if (found == nullptr && state != eQuestManState::RewardWait) return;
      // The empty quiz is reached only in RewardWait, where the branch below uses the quest-man
      // record alone.
      const Shared::quiz_spec quiz = found ? *found : Shared::quiz_spec{};
      const std::int32_t count = QuizCount(qman.group_id);
      if (state == eQuestManState::BeforeAccepting) {
        Talk(qman, [self, qman, quiz, count] {
          if (!self) return;
          // With a progress_value of 2 in a group of 5 questions, the message ends in "2/5".
          Offer(GetText("Quest_Quiz_Popup_Question_Quest_Title"),
                Util::StringFormat::Format("{0} {1}/{2}", GetText("Popup_Quest_Quiz_Ask_Desc"), qman.progress_value,
                                           count),
                [self, qman, quiz, count] {
                  if (self) self->Accept(qman, [self, qman, quiz, count] {
                    if (self) self->StartQuiz(quiz, qman, count);
                  });
                });
        });
      } else if (state == eQuestManState::Ongoing) {
        // A quiz under way opens its screen at once, with no talk or offer before it.
        StartQuiz(quiz, qman, count);
      } else {
        Talk(qman, [self, qman] {
          if (self) self->ClaimQuizReward(qman);
        });
      }
      break;
    }
    default:
      break;
  }
}

// Asks the server to accept the quest and runs the next step only on a good reply. The new state
// comes from the reply and is not assumed here. The callback needs no handle, since it uses no
// member; the next step tests its own.
void QuestManManager::Accept(const Shared::QuestMan_Data& questMan, Action then) {
  Shared::QuestMan_AcceptReq request;
  request.qman_no = questMan.qman_no;
  net::NetProtocolMgr::Instance().Send<Shared::QuestMan_AcceptReq, Shared::QuestMan_AcceptAck>(
      request, [then = std::move(then)](Shared::ActionResultBase& ack) {
        const auto* accepted = dynamic_cast<const Shared::QuestMan_AcceptAck*>(&ack);
        // Failed comes first so that an error is shown even when the reply is of another type. The
        // same order holds in the other reply handlers.
        if (Failed(ack) || accepted == nullptr) return;
        // The held record must be updated before the next step runs, because StartNormalQuest
        // reads the state from it.
        if (Shared::QuestMan_Data* held = HeldQuestMan(accepted->qman_no)) held->state = accepted->state;
        if (then) then();
      });
}

void QuestManManager::StartNormalQuest(const Shared::quest_spec& quest, const Shared::QuestMan_Data& questMan) {
  // The record of the touch, with the state its acceptance gave: storing it
  // as touched would put the quest-man back before the acceptance.
  Shared::QuestMan_Data record = questMan;
  // If the touch saw BeforeAccepting and the reply gave Ongoing, the stored record and the HUD
  // both get Ongoing. The other fields stay as touched, and so does the state when no record is
  // held.
  if (const Shared::QuestMan_Data* held = HeldQuestMan(questMan.qman_no)) record.state = held->state;
  Data::GameDatas::Instance()._dic_QuestMan.insert_or_assign(record.qman_no, record);
  if (Ui::Game_Hud* hud = Hud()) hud->SetHUDQuest(quest, record);
}

// Opens the quiz on the screen the UI root returns now. UI_QuestQuiz is filled only while it is
// empty, so the call goes through the local pointer and not through the member.
void QuestManManager::StartQuiz(const Shared::quiz_spec& quiz, const Shared::QuestMan_Data& questMan,
                                std::int32_t quizCount) {
  Ui::UiRoot* ui = Root();
  if (ui == nullptr) return;
  auto* screen = ui->GetOpenUi<Ui::Common::UIQuestQuiz>(Common::Ui_Type::Ui_Quest_Quiz);
  if (screen == nullptr) return;
  if (!UI_QuestQuiz) UI_QuestQuiz = screen;
  screen->OpenUI(quiz, questMan.qman_no, quizCount);
}

void QuestManManager::StartVideo(const Shared::quest_spec& quest, const Shared::QuestMan_Data& questMan) {
  auto& addresses = Common::PictureAddressManager::Instance();
  const std::optional<std::string> url = addresses.GetURL(Common::E_PICTURE_ADDRESS_LOCATION::quest);
  // A missing or blank address, a length of zero or less, or no world ends this without a message.
  // An acceptance made just before is kept, so once the state is Ongoing, another touch offers the
  // video again.
  if (!url || url->find_first_not_of(" \t\r\n") == std::string::npos) return;
  const std::int32_t length = addresses.GetLength(*url, Common::E_PICTURE_ADDRESS_LOCATION::quest);
  if (length <= 0 || !World::Game_World::_inst) return;
  const engine::Handle<QuestManManager> self(this);
  World::Game_World::_inst->ShowYouTubeAd(
      *url, length,
      [self, quest, questMan] {
        if (self) self->OnVideoEnd(quest, questMan);
      },
      true);
}

void QuestManManager::OnVideoEnd(const Shared::quest_spec& quest, const Shared::QuestMan_Data& questMan) {
  Shared::Quest_VideoEndReq request;
  // The request names the quest by group and step, not by quest-man. The number is therefore
  // captured separately, to find the held record when the reply comes.
  request.group_id = questMan.group_id;
  request.continue_num = questMan.continue_num;
  request.category = static_cast<Shared::eQuestCategory>(quest.quest_category);
  const engine::Handle<QuestManManager> self(this);
  const std::int32_t qman_no = questMan.qman_no;
  net::NetProtocolMgr::Instance().Send<Shared::Quest_VideoEndReq, Shared::Quest_VideoEndAck>(
      request, [self, qman_no](Shared::ActionResultBase& ack) {
        const auto* ended = dynamic_cast<const Shared::Quest_VideoEndAck*>(&ack);
        if (!self || Failed(ack) || ended == nullptr) return;
        if (Shared::QuestMan_Data* held = HeldQuestMan(qman_no); held && ended->quest) {
          // Only the state is taken from the reply; the held group and step stay as they are.
          held->state = static_cast<eQuestManState>(ended->quest->state);
        }
        // Both pointers lead into the reply, so they are good only within this callback; null
        // means that the reply had no such part.
        const Shared::GoodsResult* goods = ended->goods ? &*ended->goods : nullptr;
        const Shared::ItemResult* item = ended->item ? &*ended->item : nullptr;
        self->CheckReward(goods, item, ended->level, ended->exp, kRewardTitle);
        AdBrixManager::Instance().SendRewardVideo(goods, item);
      });
}

// Claims the reward of an item or video quest. The touched record is captured because the HUD
// entry to remove belongs to the step being rewarded, and the reply may bring a record for another
// one.
void QuestManManager::ClaimReward(const Shared::QuestMan_Data& questMan) {
  Shared::QuestMan_RewardReq request;
  request.qman_no = questMan.qman_no;
  const engine::Handle<QuestManManager> self(this);
  net::NetProtocolMgr::Instance().Send<Shared::QuestMan_RewardReq, Shared::QuestMan_RewardAck>(
      request, [self, questMan](Shared::ActionResultBase& ack) {
        const auto* reward = dynamic_cast<const Shared::QuestMan_RewardAck*>(&ack);
        if (!self || Failed(ack) || reward == nullptr) return;
        // Removed before the held record is replaced and CheckHUDQuest runs; the other way round,
        // this could take away an entry that had just been set.
        if (Ui::Game_Hud* hud = Hud()) hud->RemoveHUDQuest(questMan);
        if (reward->qman) {
          if (Shared::QuestMan_Data* held = HeldQuestMan(reward->qman->qman_no)) {
            *held = *reward->qman;
            self->CheckHUDQuest();
          }
        }
        self->CheckReward(reward->goods ? &*reward->goods : nullptr, reward->item ? &*reward->item : nullptr,
                          reward->level, reward->exp, kRewardTitle);
      });
}

// Sends the same request as ClaimReward, but the reply must carry the quest-man's record, which is
// stored and reported. There is no HUD entry to remove, as only item quests are given one.
void QuestManManager::ClaimQuizReward(const Shared::QuestMan_Data& questMan) {
  Shared::QuestMan_RewardReq request;
  request.qman_no = questMan.qman_no;
  const engine::Handle<QuestManManager> self(this);
  net::NetProtocolMgr::Instance().Send<Shared::QuestMan_RewardReq, Shared::QuestMan_RewardAck>(
      request, [self](Shared::ActionResultBase& ack) {
        const auto* reward = dynamic_cast<const Shared::QuestMan_RewardAck*>(&ack);
        if (!self || Failed(ack) || reward == nullptr || !reward->qman) return;
        const Shared::GoodsResult* goods = reward->goods ? &*reward->goods : nullptr;
        const Shared::ItemResult* item = reward->item ? &*reward->item : nullptr;
        self->CheckReward(*reward->qman, goods, item, reward->level, reward->exp, std::string());
        AdBrixManager& analytics = AdBrixManager::Instance();
        analytics.SendRewardQuiz(*reward->qman, goods, item);
        // Each rewarded question is reported above; this second report waits until the quest-man
        // as a whole is Complete.
        if (reward->qman->state == eQuestManState::Complete) {
          analytics.SendQuestManQuiz(reward->qman->qman_no, reward->qman->quiz_answer);
        }
      });
}

// Sets the HUD entries from the held records. It only sets them: taking one away is left to
// ClaimReward. Records whose quest row is not in the table are skipped.
void QuestManManager::CheckHUDQuest() {
  Ui::Game_Hud* hud = Hud();
  if (hud == nullptr) return;
  for (const auto& [qman_no, qman] : Data::GameDatas::Instance()._dic_QuestMan) {
    const Shared::quest_spec* quest = FindQuest(qman.group_id, qman.continue_num);
    if (quest == nullptr) continue;
    if (static_cast<eQuestType1>(quest->quest_type_1) == eQuestType1::Item_Get &&
        qman.state != eQuestManState::BeforeAccepting) {
      hud->SetHUDQuest(*quest, qman);
    }
  }
}

// Stores the reply's record before the pop-up is built, adding it if it was not held. The bank's
// quest-man is known by its pos, not by its qman_no, and its title replaces the one passed in.
void QuestManManager::CheckReward(const Shared::QuestMan_Data& qman, const Shared::GoodsResult* goods,
                                  const Shared::ItemResult* item, std::uint8_t level, std::int64_t exp,
                                  const std::string& title) {
  Data::GameDatas& world = Data::GameDatas::Instance();
  world._dic_QuestMan.insert_or_assign(qman.qman_no, qman);
  CheckReward(goods, item, level, exp, qman.pos == world.BankQuestManNum ? std::string(kBankQuizTitle) : title);
}

// Applies the three kinds of gain in turn, each adding a row to reward_Items, and shows the rows
// together. A part missing from the reply adds no row.
void QuestManManager::CheckReward(const Shared::GoodsResult* goods, const Shared::ItemResult* item,
                                  std::uint8_t level, std::int64_t exp, const std::string& title) {
  Player::PlayerData& player = Player::PlayerData::Instance();
  // The level and experience in the reply are new totals, not gains; a zero in either means there
  // is nothing to apply.
  if (level != 0 && exp != 0) {
    const Shared::AvatarData* avatar = player.GetMyAvatar();
    const std::int64_t before = avatar ? avatar->exp : 0;
    // With 1200 held and 1500 in the reply, the row shows 300. The old total has to be read before
    // UpDateExp overwrites it. Experience rows carry the id 0.
    reward_Items.emplace_back(0, exp - before);
    player.UpDateExp(level, exp);
  }
  if (item != nullptr && item->after_item) {
    player.UpdateItem(item->after_item->id, item->add_count);
    reward_Items.emplace_back(item->after_item->id, item->add_count);
  }
  if (goods != nullptr && goods->after_goods) {
    player.AddGoodsResult(goods);
    reward_Items.emplace_back(goods->after_goods->id, goods->add_count);
  }
  if (!reward_Items.empty()) {
    if (Ui::UiRoot* ui = Root()) ui->ShowRewardPopup(reward_Items, title, nullptr);
  }
  // The list is a member, so it is emptied even when no UI root could show it; otherwise the next
  // reward would list these rows again.
  reward_Items.clear();
}

}  // namespace zarvo::vrell::GameManager
