/*
 * Runs the quest book: a daily, a trail and a bank tab, each a scrolling list drawn from records
 * in the player data joined with rows of the quest table. Opening it sets the red dots, fills the
 * open tab and starts the countdown; quests stored on another day are fetched before the fill. A
 * reward button sends its request, writes the reply into the player data and calls the refresh its
 * tab handed down, which redraws from there. The player data is thus the shared state, and a row
 * holds a copy of its record.
 */
#include "src/quest/ui_quest_main.h"

#include <cstdlib>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle_group.h"
#include "src/analytics/ad_brix_manager.h"
#include "src/core/game_state_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/core/sound_manager.h"
#include "src/core/string_format.h"
#include "src/data/client_table.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/net/net_protocol_mgr.h"
#include "src/quest/quest_layout.h"
#include "src/quest/quest_man_manager.h"
#include "src/ui/popup_close_action.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"
#include "src/world/game_state_world.h"

namespace zarvo::vrell::Ui::Common {

namespace {

using Player::PlayerData;

// The records carry their state as a number, so the enum values are cast once here and can serve
// as case labels.
constexpr std::uint8_t kOngoing = static_cast<std::uint8_t>(Shared::eQuestState::Ongoing);
constexpr std::uint8_t kRewardWait = static_cast<std::uint8_t>(Shared::eQuestState::RewardWait);
constexpr std::uint8_t kComplete = static_cast<std::uint8_t>(Shared::eQuestState::Complete);

std::string Text(const std::string& key) { return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key); }

UiRoot* Root() { return UiRoot::inst.get(); }

engine::DateTime UtcNow() { return engine::Engine::Current().clock().UtcNow(); }

// A failed reply shows its error; true when it did.
bool Failed(const Shared::ActionResultBase& ack) {
  if (ack.error == Shared::eError::None) return false;
  // Without a UI root no pop-up shows, but the caller still learns of the failure.
  if (UiRoot* ui = Root()) ui->IsErrorPopOn(ack.error);
  return true;
}

void PlayClick() {
  GameManager::SoundManager::Instance().PlayOneShot(zarvo::vrell::Common::SoundType_Effect, "Click", 1.0f);
}

// The row of a step: the last in table order with that group and number.
const Shared::quest_spec* StepRow(const QuestRows& rows, std::int32_t group, std::int16_t step) {
  // The scan runs to the end on purpose, since a later duplicate replaces an earlier one. The
  // result points into the caller's rows and must not outlive them.
  const Shared::quest_spec* found = nullptr;
  for (const Shared::quest_spec& row : rows) {
    if (row.quest_group == group && row.quest_continue_num == step) found = &row;
  }
  return found;
}

// A trail's row: the last in table order of its group.
const Shared::quest_spec* GroupRow(const QuestRows& rows, std::int32_t group) {
  const Shared::quest_spec* found = nullptr;
  for (const Shared::quest_spec& row : rows) {
    if (row.quest_group == group) found = &row;
  }
  return found;
}

// While the table is not loaded this gives an empty list. Each row then finds no quest and hides
// itself, so the book shows empty lists rather than failing.
QuestRows AllQuestRows() {
  const auto& tables = Table::TableMgr::Instance().game_table_mgr;
  const auto quests = tables ? tables->Get<Table::QuestTable>() : nullptr;
  return quests ? quests->List() : QuestRows();
}

// Works on the stored records alone, so it can set the dot of a tab whose list has not been filled
// yet.
template <class TDic>
bool AnyRewardWait(const TDic& dic) {
  for (const auto& [group, record] : dic) {
    if (record.state == kRewardWait) return true;
  }
  return false;
}

// Progress 3 of 5 reads "(3/5)".
std::string Progress(std::int64_t value, std::int64_t count) {
  return Util::StringFormat::Format("({0}/{1})", value, count);
}

// The book's panel, its lists and their rows: a row is as wide as its list,
// its texts on the left and its button at its right end.
constexpr engine::Vector2 kPanel{1600, 960};
constexpr engine::Vector2 kList{1520, 780};
constexpr engine::Vector2 kRow{kList.x, 170};
// Four rows take 4 x 170 + 3 x 16 = 728 of the list's 780, so a fifth one makes the list scroll.
constexpr float kRowSpacing = 16;
constexpr float kRowInset = 30;

void RowSize(engine::GameObject& root) { WidgetBuilder::Rect(root).set_sizeDelta(kRow); }

// The row's title along its top and its description under it.
engine::ui::Text& RowText(engine::GameObject& root, const char* name, bool top) {
  engine::ui::Text& text = WidgetBuilder::Text(root, name);
  // The offsets point into the row from either edge. Margins and texts add up to the row's height,
  // 15 + 60 + 80 + 15 = 170, so a taller text would run into the other.
  WidgetBuilder::Place(text.gameObject(), top ? Anchor::TopLeft : Anchor::BottomLeft, {kRowInset, top ? -15.0f : 15.0f},
                       {620, top ? 60.0f : 80.0f});
  return text;
}

// The reward and the experience, one over the other, left of the progress.
void RewardTexts(engine::GameObject& root, engine::Handle<engine::ui::Text>& reward,
                 engine::Handle<engine::ui::Text>& exp) {
  reward = &WidgetBuilder::Text(root, "_txt_Reward");
  // The centres lie 56 apart and each text is 50 high, which leaves a gap of 6 between them.
  WidgetBuilder::Place(reward->gameObject(), Anchor::Right, {-560, 28}, {220, 50});
  exp = &WidgetBuilder::Text(root, "_txt_Exp");
  WidgetBuilder::Place(exp->gameObject(), Anchor::Right, {-560, -28}, {220, 50});
}

// Where the row's button stands: its right end.
void AtRowEnd(engine::GameObject& object) {
  WidgetBuilder::Place(object, Anchor::Right, {-kRowInset, 0}, QuestLayout::kRowButton);
}

engine::ui::Button& RowButton(engine::GameObject& root, const char* name, const char* label,
                              engine::Handle<engine::ui::Text>& labelText) {
  engine::ui::Button& button = WidgetBuilder::Button(root, name);
  AtRowEnd(button.gameObject());
  labelText = &WidgetBuilder::Text(button.gameObject(), label);
  WidgetBuilder::Stretch(labelText->gameObject(), Anchor::BottomLeft, Anchor::TopRight);
  // Hidden until SetDatas finds a state that calls for the button.
  button.gameObject().SetActive(false);
  return button;
}

// These turn an optional into a pointer that is null when empty, as CheckReward takes it. The
// pointer leads into the reply, so it holds no longer than the reply does.
const Shared::GoodsResult* GoodsOf(const std::optional<Shared::GoodsResult>& goods) { return goods ? &*goods : nullptr; }
const Shared::ItemResult* ItemOf(const std::optional<Shared::ItemResult>& item) { return item ? &*item : nullptr; }

}  // namespace

// Also activates the button, so a row first hides its button and then calls this for the states
// that show one. The key is a localization id, not the text itself.
void QuestRowLook::SetButton(engine::ui::Button& button, engine::ui::Text& label,
                             const std::shared_ptr<engine::Sprite>& sprite, bool interactable, const std::string& key) {
  button.gameObject().SetActive(true);
  button.set_interactable(interactable);
  if (auto* image = button.gameObject().GetComponent<engine::ui::Image>()) image->set_sprite(sprite);
  label.set_text(Text(key));
}

// ---- Normal quest row

void QuestMainScrollItem::Build(engine::GameObject& root) {
  auto& item = root.AddComponent<QuestMainScrollItem>();
  const engine::Handle<QuestMainScrollItem> self(&item);
  RowSize(root);
  item._txt_Title = &RowText(root, "_txt_Title", true);
  item._txt_Content = &RowText(root, "_txt_Content", false);
  RewardTexts(root, item._txt_Reward, item._txt_Exp);
  item._txt_Progress = &WidgetBuilder::Text(root, "_txt_Progress");
  WidgetBuilder::Place(item._txt_Progress->gameObject(), Anchor::Right, {-320, 0}, {200, 60});
  // "In progress" where the button stands once the quest is done.
  item._txt_quest = &WidgetBuilder::Text(root, "_txt_quest");
  AtRowEnd(item._txt_quest->gameObject());
  item._button_Reward = &RowButton(root, "_button_Reward", "_txt_Button", item._txt_Button);
  // Added once, though the row is refilled for other quests. The click therefore reads the record
  // the row holds at that moment instead of capturing one here.
  item._button_Reward->onClick.Add([self] {
    if (self) self->OnClickButton();
  });
}

void QuestMainScrollItem::SetDatas(const Shared::Quest_Data& record, const QuestRows& rows,
                                   std::function<void()> refresh) {
  // The click handler sends the group of this copy, so it must be replaced on every fill.
  _current_Quest_Data = record;
  _refresh_Items = std::move(refresh);
  // A pooled row may still look like the quest it showed before. Both widgets share the row's end,
  // so both go off before the state picks one.
  _txt_quest->gameObject().SetActive(false);
  _button_Reward->gameObject().SetActive(false);
  const Shared::quest_spec* row = StepRow(rows, record.group_id, record.continue_num);
  if (row == nullptr) {
    // FillList looks at this afterwards: a hidden row does not count towards the tab's red dot.
    gameObject().SetActive(false);
    return;
  }
  _txt_Title->set_text(Text(row->quest_title.value_or("")));
  _txt_Content->set_text(Text(row->quest_desc.value_or("")));
  _txt_Reward->set_text(std::to_string(row->reward_quantity));
  _txt_Exp->set_text(std::to_string(row->reward_exp));
  switch (record.state) {
    case kRewardWait:
      QuestRowLook::SetButton(*_button_Reward, *_txt_Button, _sprite_Enable, true, "Quest_Button_Get");
      _txt_Progress->set_text(Progress(record.progress_value, row->quest_count));
      break;
    case kComplete:
      QuestRowLook::SetButton(*_button_Reward, *_txt_Button, _sprite_Disable, false, "Quest_Button_Get_ok");
      // A finished quest shows its count on both sides and ignores the stored progress: with a
      // count of 5 and a stored 0 it reads "(5/5)".
      _txt_Progress->set_text(Progress(row->quest_count, row->quest_count));
      break;
    // Ongoing lands here together with any state not named above.
    default:
      _txt_Progress->set_text(Progress(record.progress_value, row->quest_count));
      _txt_quest->gameObject().SetActive(true);
      _txt_quest->set_text(Text("Quest_Button_Get_progress"));
      break;
  }
}

void QuestMainScrollItem::OnClickButton() {
  PlayClick();
  Shared::Quest_RewardReq request;
  request.group_id = _current_Quest_Data.group_id;
  const std::int32_t group = request.group_id;
  // The reply handler gets copies of the group and the refresh instead of the row. The row may be
  // refilled for another quest, or be gone, by the time the reply arrives.
  const std::function<void()> refresh = _refresh_Items;
  net::NetProtocolMgr::Instance().Send<Shared::Quest_RewardReq, Shared::Quest_RewardAck>(
      request, [group, refresh](Shared::ActionResultBase& ack) {
        const auto* reward = dynamic_cast<const Shared::Quest_RewardAck*>(&ack);
        // Failed runs first so that an error shows its pop-up whatever type the reply has. The
        // refresh still runs, which puts the list back in line with the stored records.
        if (Failed(ack) || reward == nullptr) {
          if (refresh) refresh();
          return;
        }
        PlayerData& player = PlayerData::Instance();
        // Must come before the refresh, which redraws the rows from the player data. In the other
        // order the claimed quest would still offer its reward.
        if (reward->quest) player.UpdateQuest(*reward->quest);
        GameManager::QuestManManager::Instance().CheckReward(GoodsOf(reward->goods), ItemOf(reward->item), reward->level,
                                                             reward->exp, std::string());
        GameManager::AdBrixManager::Instance().SendCompleteDailyQuest(static_cast<std::uint32_t>(group));
        if (refresh) refresh();
        player.UpdateQuestReddot();
      });
}

// ---- Trail row

void QuestTrailScrollItem::Build(engine::GameObject& root) {
  auto& item = root.AddComponent<QuestTrailScrollItem>();
  const engine::Handle<QuestTrailScrollItem> self(&item);
  RowSize(root);
  item._txt_Title = &RowText(root, "_txt_Title", true);
  item._txt_trail = &RowText(root, "_txt_trail", false);
  // The hint is the same for every trail, so it is set once here and SetDatas merely shows or
  // hides it.
  item._txt_trail->set_text(Text("trail_quest_hint"));
  RewardTexts(root, item._txt_Reward, item._txt_Exp);
  item._btn_Get = &RowButton(root, "_btn_Get", "_txt_Button", item._txt_Button);
  item._btn_Get->onClick.Add([self] {
    if (self) self->OnClickButton();
  });
}

void QuestTrailScrollItem::SetDatas(const Shared::Quest_TrailData& record, const QuestRows& rows,
                                    std::function<void()> refresh) {
  _current_Trail_Data = record;
  _refresh_Items = std::move(refresh);
  _txt_trail->gameObject().SetActive(false);
  _btn_Get->gameObject().SetActive(false);
  // A trail record names no step, so its row is looked up by the group alone.
  const Shared::quest_spec* row = GroupRow(rows, record.group_id);
  if (row == nullptr) {
    gameObject().SetActive(false);
    return;
  }
  _txt_Title->set_text(Text(row->quest_title.value_or("")));
  _txt_Reward->set_text(std::to_string(row->reward_quantity));
  _txt_Exp->set_text(std::to_string(row->reward_exp));
  switch (record.state) {
    // The hint stands in for the button while the trail is under way. A state not listed here
    // shows neither.
    case kOngoing:
      _txt_trail->gameObject().SetActive(true);
      break;
    case kRewardWait:
      QuestRowLook::SetButton(*_btn_Get, *_txt_Button, _sprite_Enable, true, "trail_quest_complete_button");
      break;
    case kComplete:
      QuestRowLook::SetButton(*_btn_Get, *_txt_Button, _sprite_Disable, false, "Quest_Button_Get_ok");
      break;
    default:
      break;
  }
}

void QuestTrailScrollItem::OnClickButton() {
  PlayClick();
  Shared::Quest_TrailRewardReq request;
  request.group_id = _current_Trail_Data.group_id;
  const std::int32_t group = request.group_id;
  // The daily row's handler does without a handle to its row. This one needs it, because the gifts
  // go through the row's own UpdateGiftResult.
  const engine::Handle<QuestTrailScrollItem> self(this);
  const std::function<void()> refresh = _refresh_Items;
  net::NetProtocolMgr::Instance().Send<Shared::Quest_TrailRewardReq, Shared::Quest_TrailRewardAck>(
      request, [self, group, refresh](Shared::ActionResultBase& ack) {
        const auto* reward = dynamic_cast<const Shared::Quest_TrailRewardAck*>(&ack);
        if (Failed(ack) || reward == nullptr) {
          if (refresh) refresh();
          return;
        }
        PlayerData& player = PlayerData::Instance();
        if (reward->quest) player.UpdateTrail(*reward->quest);
        // The row, the results and the list inside them may each be missing, so all three are
        // tested before the list is read.
        if (self && reward->results && reward->results->results) self->UpdateGiftResult(*reward->results->results);
        GameManager::AdBrixManager::Instance().SendCompleteTrail(static_cast<std::uint32_t>(group));
        if (refresh) refresh();
        player.UpdateQuestReddot();
      });
}

void QuestTrailScrollItem::UpdateGiftResult(const std::vector<std::unique_ptr<Shared::GiftResultBase>>& results) {
  // The list is a member and keeps the gifts of the last claim; without the clear they would show
  // again in the next pop-up.
  _reward_Items.clear();
  PlayerData& player = PlayerData::Instance();
  // The reply keeps ownership of the results; the player data is lent a plain pointer to each one
  // and fills the list for the pop-up.
  for (const auto& result : results) player.AddGiftResultBase(result.get(), &_reward_Items);
  if (!_reward_Items.empty()) {
    if (UiRoot* ui = Root()) ui->ShowRewardPopup(_reward_Items, std::string(), nullptr);
  }
}

// ---- Bank row

void QuestVQScrollItem::Build(engine::GameObject& root) {
  auto& item = root.AddComponent<QuestVQScrollItem>();
  const engine::Handle<QuestVQScrollItem> self(&item);
  RowSize(root);
  item._txt_Title = &RowText(root, "_txt_Title", true);
  item._txt_Content = &RowText(root, "_txt_Content", false);
  RewardTexts(root, item._txt_Reward, item._txt_Exp);
  item._button_Reward = &RowButton(root, "_button_Reward", "_txt_RewardButton", item._txt_RewardButton);
  item._button_Reward->onClick.Add([self] {
    if (self) self->OnClickRewardButton();
  });
  // Shown instead of the reward while the bank's quest is under way.
  item._button_Go = &WidgetBuilder::Button(root, "_button_Go");
  // Same place as the reward button, so SetDatas hides both before it shows one.
  AtRowEnd(item._button_Go->gameObject());
  item._button_Go->gameObject().SetActive(false);
  item._button_Go->onClick.Add([self] {
    if (self) self->OnClickGoButton();
  });
}

void QuestVQScrollItem::SetDatas(const Shared::Quest_Data& record, const QuestRows& rows,
                                 std::function<void()> refresh, std::function<void()> closeMain) {
  _current_VQQuest_Data = record;
  _refresh_Items = std::move(refresh);
  _close_MainPop = std::move(closeMain);
  _button_Go->gameObject().SetActive(false);
  _button_Reward->gameObject().SetActive(false);
  const Shared::quest_spec* row = StepRow(rows, record.group_id, record.continue_num);
  if (row == nullptr) {
    gameObject().SetActive(false);
    return;
  }
  // Every bank row has this fixed title; the quest's own text appears in the description alone.
  _txt_Title->set_text(Text("Quest_vq_text_0"));
  _txt_Content->set_text(Text(row->quest_desc.value_or("")));
  _txt_Reward->set_text(std::to_string(row->reward_quantity));
  _txt_Exp->set_text(std::to_string(row->reward_exp));
  // Ongoing offers the way to the bank's page, RewardWait the claim, Complete a disabled button.
  // Another state leaves both buttons hidden.
  switch (record.state) {
    case kOngoing:
      _button_Go->gameObject().SetActive(true);
      break;
    case kRewardWait:
      QuestRowLook::SetButton(*_button_Reward, *_txt_RewardButton, _sprite_Enable, true, "Quest_Button_vq_Get");
      break;
    case kComplete:
      QuestRowLook::SetButton(*_button_Reward, *_txt_RewardButton, _sprite_Disable, false, "Quest_Button_vq_Complete");
      break;
    default:
      break;
  }
}

void QuestVQScrollItem::OnClickGoButton() {
  UiRoot* ui = Root();
  if (ui == nullptr) return;
  auto* pop = ui->UiOpen<PopupCloseAction>(zarvo::vrell::Common::Ui_Type::UI_Pop_CloseAction,
                                           ui->GetParent(E_Ui_Root::E_Ui_Root_Popup));
  if (pop == nullptr) return;
  const engine::Handle<QuestVQScrollItem> self(this);
  // A tap on Go opens this question first. Of the last three arguments the middle one alone is
  // set, and it leads on to the web page. It holds a handle because the row may be gone before the
  // player answers.
  pop->OpenDoublePop(Text("Popup_Common_Title"), Text("UI_Vqquest_popup_halwyn_text"),
                     Text("UI_Vqquest_popup_halwyn_button_cancel"), Text("UI_Vqquest_popup_halwyn_button_ok"), nullptr,
                     [self] {
                       if (self) self->ReqQuestWeb();
                     },
                     nullptr);
}

void QuestVQScrollItem::ReqQuestWeb() {
  // The book closes before the world state is looked up, so it stays closed even when no page can
  // be opened.
  if (_close_MainPop) _close_MainPop();
  // Exists is asked first so that Instance is not called without a state manager.
  if (!GameManager::GameStateMgr::Exists()) return;
  // The cast gives null for a missing state as well as for one of another type, so a single test
  // covers both.
  auto* world = dynamic_cast<GameManager::GameStateWorld*>(
      GameManager::GameStateMgr::Instance().GetState(GameManager::STATE_WORLD));
  if (world) world->ShowAllBankQuestWeb(_current_VQQuest_Data.group_id, _current_VQQuest_Data.continue_num);
}

// Runs like the daily claim, but the reply goes into the bank quests and two analytics events
// follow. A change to the claim's order belongs in both methods.
void QuestVQScrollItem::OnClickRewardButton() {
  PlayClick();
  Shared::Quest_RewardReq request;
  request.group_id = _current_VQQuest_Data.group_id;
  const std::int32_t group = request.group_id;
  const std::function<void()> refresh = _refresh_Items;
  net::NetProtocolMgr::Instance().Send<Shared::Quest_RewardReq, Shared::Quest_RewardAck>(
      request, [group, refresh](Shared::ActionResultBase& ack) {
        const auto* reward = dynamic_cast<const Shared::Quest_RewardAck*>(&ack);
        if (Failed(ack) || reward == nullptr) {
          if (refresh) refresh();
          return;
        }
        PlayerData& player = PlayerData::Instance();
        if (reward->quest) player.UpdateVQQuest(*reward->quest);
        GameManager::QuestManManager::Instance().CheckReward(GoodsOf(reward->goods), ItemOf(reward->item), reward->level,
                                                             reward->exp, std::string());
        GameManager::AdBrixManager& analytics = GameManager::AdBrixManager::Instance();
        analytics.SendCompleteVQQuest(static_cast<std::uint32_t>(group));
        analytics.SendCompleteVQQuestUniq();
        if (refresh) refresh();
        player.UpdateQuestReddot();
      });
}

// ---- Screen

namespace {

// A tab's list under the tabs, its rows one under another, scrolled where
// they do not fit.
CustomScrollRect& List(engine::GameObject& root, const char* name) {
  engine::GameObject& scroll = WidgetBuilder::Panel(root, name);
  WidgetBuilder::AtCentre(scroll, {0, -50}, kList);
  scroll.AddComponent<engine::ui::Image>();
  auto& rect = scroll.AddComponent<CustomScrollRect>();
  WidgetBuilder::ScrollList(rect, ListAxis::Vertical, kRowSpacing);
  // All three lists start hidden; ShowList turns on the one whose tab is being filled.
  scroll.SetActive(false);
  return rect;
}

}  // namespace

void UIQuestMain::Build(engine::GameObject& root) {
  auto& book = root.AddComponent<UIQuestMain>();
  const engine::Handle<UIQuestMain> self(&book);
  WidgetBuilder::PopupPanel(root, kPanel);
  // The tabs side by side along the panel's top left, the countdown and the
  // close along its top right, the open tab's list under them.
  engine::GameObject& tabs = WidgetBuilder::Panel(root, "Tabs");
  WidgetBuilder::AtCentre(tabs, {-320, 400}, {900, 100});
  auto& group = tabs.AddComponent<engine::ui::ToggleGroup>();
  // The arrays here run in parallel: index i must mean the same tab in the names, the handlers,
  // the toggles, the dots and the label array. SetToggleText relies on that order too, with 0 for
  // Day, 1 for Trail and 2 for the bank.
  static constexpr std::array<const char*, 3> kTabs{"_toggle_Day", "_toggle_Trail", "_toggle_VQQuest"};
  static constexpr std::array<void (UIQuestMain::*)(bool), 3> kHandlers{
      &UIQuestMain::OnValueChangeDay, &UIQuestMain::OnValueChangeTrail, &UIQuestMain::OnValueChangeVQQuest};
  std::array<engine::Handle<engine::ui::Toggle>*, 3> toggles{&book._toggle_Day, &book._toggle_Trail,
                                                             &book._toggle_VQQuest};
  std::array<engine::Handle<engine::GameObject>*, 3> dots{&book._reddot_Day, &book._reddot_Trail,
                                                          &book._reddot_VQQuest};
  for (std::size_t i = 0; i < kTabs.size(); ++i) {
    engine::GameObject& tab = WidgetBuilder::Panel(tabs, kTabs[i]);
    // The centres come out at -300, 0 and 300. With tabs 280 wide that leaves gaps of 20.
    WidgetBuilder::AtCentre(tab, {(static_cast<float>(i) - 1) * 300, 0}, {280, 100});
    tab.AddComponent<engine::ui::Image>();
    auto& toggle = tab.AddComponent<engine::ui::Toggle>();
    // The group ties the tabs together, so turning one on turns the other off, whose handler then
    // runs with false.
    toggle.set_group(&group);
    // The Day tab is the one on at first.
    toggle.SetIsOnWithoutNotify(i == 0);
    // Added after the starting state is set, so building the book fills no list. That matters
    // because the scroll lists are made further down and their handles are still empty here.
    toggle.onValueChanged.Add([self, handler = kHandlers[i]](bool on) {
      if (self) (self.get()->*handler)(on);
    });
    *toggles[i] = &toggle;
    book._obj_Texts[i] = &WidgetBuilder::Text(tab, "txt_Label");
    WidgetBuilder::Stretch(book._obj_Texts[i]->gameObject(), Anchor::BottomLeft, Anchor::TopRight);
    engine::GameObject& dot = WidgetBuilder::Panel(tab, "_reddot");
    WidgetBuilder::Place(dot, Anchor::TopRight, {-6, -6}, {30, 30});
    dot.SetActive(false);
    *dots[i] = &dot;
  }
  book._Time_Group = &WidgetBuilder::Panel(root, "_Time_Group");
  WidgetBuilder::AtCentre(*book._Time_Group, {420, 400}, {420, 80});
  book._txt_Remain_Time = &WidgetBuilder::Text(*book._Time_Group, "_txt_Remain_Time");
  WidgetBuilder::Stretch(book._txt_Remain_Time->gameObject(), Anchor::BottomLeft, Anchor::TopRight);
  book._Scroll = &List(root, "_Scroll");
  book._trail_Scroll = &List(root, "_trail_Scroll");
  book._VQ_Scroll = &List(root, "_VQ_Scroll");
  engine::ui::Button& close = WidgetBuilder::Button(root, "btn_Close");
  QuestLayout::CloseAt(close.gameObject(), kPanel);
  close.onClick.Add([self] {
    if (self) self->OnClickCloseButton();
  });
}

std::string UIQuestMain::FormatRemain(engine::TimeSpan span) {
  // The absolute values drop the sign, so a target just passed by 3 seconds reads "00D  00:00:03"
  // without minus signs. A span of 5 h 7 min 9 s reads "00D  05:07:09".
  return Util::StringFormat::Format("{0:00}D  {1:00}:{2:00}:{3:00}", std::abs(span.Days()), std::abs(span.Hours()),
                                    std::abs(span.Minutes()), std::abs(span.Seconds()));
}

void UIQuestMain::SetInit() {
  // Guards the one-time setup: a second pass would pool the rows again. OpenUI makes the same test
  // before it calls here.
  if (!_uiRoot) {
    _Scroll->Initialize(&_Scroll_Item);
    _Scroll->PoolingScrollItem(kPooledRows);
    _trail_Scroll->Initialize(&_trail_Scroll_Item);
    _trail_Scroll->PoolingScrollItem(kPooledRows);
    _VQ_Scroll->Initialize(&_VQ_Scroll_Item);
    _VQ_Scroll->PoolingScrollItem(kPooledRows);
    // Fills the colour that SetToggleText gives the chosen tab's label.
    engine::ColorUtility::TryParseHtmlString(_txt_TgOn, _color_TgOn);
  }
  UiBase::SetInit();
}

void UIQuestMain::CloseLayer() { UiBase::CloseLayer(); }

void UIQuestMain::OpenUI() {
  if (!_uiRoot) SetInit();
  CheckLoginType();
  SetReddot();
  // May fill the tab at once or send a request first. In the second case the book opens with its
  // lists unfilled and the reply fills them.
  CheckDate();
  transform().SetAsLastSibling();
  // Has to come before the countdown starts: Countdown arranges its next run only while the object
  // is active in the hierarchy, so in the other order it would run once and stop.
  gameObject().SetActive(true);
  StartCountdown();
}

void UIQuestMain::CloseUI() {
  CloseLayer();
  // Cancels the pending run, so a closed book is not called again by its countdown.
  StopCountdown();
  gameObject().SetActive(false);
}

void UIQuestMain::CheckLoginType() {
  // The bank tab is for the Korean server setting. This method hides it for the others and does
  // not turn it back on.
  if (PlayerData::Instance().local_info_data.str_server_Local_Country != PlayerData::KEY_NATION_KR) {
    _toggle_VQQuest->gameObject().SetActive(false);
  }
}

void UIQuestMain::SetReddot() {
  // All three dots are set from the stored records, because just one tab gets filled on opening.
  // That fill then sets its own dot again.
  const PlayerData& player = PlayerData::Instance();
  _reddot_Day->SetActive(AnyRewardWait(player._quest_dic));
  _reddot_Trail->SetActive(AnyRewardWait(player._trail_dic));
  _reddot_VQQuest->SetActive(AnyRewardWait(player._VQ_quest_dic));
}

void UIQuestMain::CheckDate() {
  // Both sides are cut to whole days and the current time is UTC. Quests stored at 23:59 are thus
  // out of date two minutes later, while those stored at 00:01 last the whole day.
  if (PlayerData::Instance().daily_init_date.Date() == UtcNow().Date()) {
    SetDatas();
    return;
  }
  const engine::Handle<UIQuestMain> self(this);
  net::NetProtocolMgr::Instance().Send<Shared::Quest_InfoReq, Shared::Quest_InfoAck>(
      Shared::Quest_InfoReq(), [self](Shared::ActionResultBase& ack) {
        const auto* info = dynamic_cast<const Shared::Quest_InfoAck*>(&ack);
        if (Failed(ack) || info == nullptr) return;
        PlayerData& player = PlayerData::Instance();
        // The player data takes the new quests even if the book is gone by now; the redraw alone
        // depends on the handle.
        player.UpdateAllQuest(info);
        player.UpdateQuestReddot();
        // Fills directly instead of going through CheckDate again, so one reply cannot set off
        // another request.
        if (self) self->SetDatas();
      });
}

void UIQuestMain::SetDatas() {
  // The toggles are read at the time of the call. If the player changes tabs while a reply is
  // under way, the tab open on its arrival gets filled.
  if (_toggle_Day->isOn()) {
    SetDayTab();
  } else if (_toggle_Trail->isOn()) {
    SetTrailTab();
  } else if (_toggle_VQQuest->isOn()) {
    SetVQQuestTab();
  }
}

void UIQuestMain::ShowList(CustomScrollRect& list) {
  _Time_Group->SetActive(true);
  // The lists share one place under the tabs, so the other two must go off.
  for (CustomScrollRect* other : {_Scroll.get(), _trail_Scroll.get(), _VQ_Scroll.get()}) {
    if (other != &list) other->gameObject().SetActive(false);
  }
  // Rows are added from scratch on each fill; without this a refresh would append the same quests
  // again.
  list.ClearItems();
  list.gameObject().SetActive(true);
  // The next midnight in UTC: at 21:30 one day is added and the time of day cut off, which leaves
  // 2 h 30 min to run.
  _Target_Remain_Time = (UtcNow() + engine::TimeSpan::FromDays(1)).Date();
}

template <class TRow, class TRecord, class TFill>
bool UIQuestMain::FillList(CustomScrollRect& list, const TRecord& records, TFill fill) {
  // Clears and shows the list first, then adds one row per record. The result tells whether a
  // visible row has a reward waiting, and the callers pass it on to the tab's dot.
  ShowList(list);
  const QuestRows rows = AllQuestRows();
  bool waiting = false;
  for (const auto& [group, record] : records) {
    // Null means that the list gives no further row, so the remaining records are left out.
    engine::GameObject* object = list.AddScrollItem();
    if (object == nullptr) break;
    TRow* row = object->GetComponent<TRow>();
    if (row == nullptr) continue;
    // Shown first: a row whose quest is missing hides itself.
    object->SetActive(true);
    fill(*row, record, rows);
    // Read after the fill, because a row without a quest has hidden itself by then. A waiting
    // reward the player cannot see must not light the dot.
    waiting = waiting || (object->activeSelf() && record.state == kRewardWait);
  }
  return waiting;
}

void UIQuestMain::SetDayTab() {
  const engine::Handle<UIQuestMain> self(this);
  // Goes through CheckDate and not straight back to this tab, so a claim made after midnight
  // fetches the new day's quests. It redraws whichever tab is open by then.
  const auto refresh = [self] {
    if (self) self->CheckDate();
  };
  _reddot_Day->SetActive(FillList<QuestMainScrollItem>(
      *_Scroll, PlayerData::Instance()._quest_dic,
      [&](QuestMainScrollItem& row, const Shared::Quest_Data& record, const QuestRows& rows) {
        row.SetDatas(record, rows, refresh);
      }));
}

void UIQuestMain::SetTrailTab() {
  const engine::Handle<UIQuestMain> self(this);
  const auto refresh = [self] {
    if (self) self->CheckDate();
  };
  _reddot_Trail->SetActive(FillList<QuestTrailScrollItem>(
      *_trail_Scroll, PlayerData::Instance()._trail_dic,
      [&](QuestTrailScrollItem& row, const Shared::Quest_TrailData& record, const QuestRows& rows) {
        row.SetDatas(record, rows, refresh);
      }));
}

void UIQuestMain::SetVQQuestTab() {
  const engine::Handle<UIQuestMain> self(this);
  const auto refresh = [self] {
    if (self) self->CheckDate();
  };
  // Handed down to the rows so that the way to the bank's page can close the book, which a row
  // does not know itself.
  const auto close = [self] {
    if (self) self->CloseUI();
  };
  _reddot_VQQuest->SetActive(FillList<QuestVQScrollItem>(
      *_VQ_Scroll, PlayerData::Instance()._VQ_quest_dic,
      [&](QuestVQScrollItem& row, const Shared::Quest_Data& record, const QuestRows& rows) {
        row.SetDatas(record, rows, refresh, close);
      }));
}

void UIQuestMain::SetToggleText(int index) {
  for (int i = 0; i < static_cast<int>(_obj_Texts.size()); ++i) {
    // With index 1 the middle label takes the chosen colour and the outer two turn white. A label
    // that is gone is skipped.
    if (_obj_Texts[i]) _obj_Texts[i]->set_color(i == index ? _color_TgOn : engine::Color::white());
  }
}

void UIQuestMain::OnValueChangeDay(bool on) {
  SetToggleText(0);
  if (on) SetDayTab();
}

void UIQuestMain::OnValueChangeTrail(bool on) {
  SetToggleText(1);
  if (on) SetTrailTab();
}

void UIQuestMain::OnValueChangeVQQuest(bool on) {
  SetToggleText(2);
  if (on) SetVQQuestTab();
}

void UIQuestMain::StartCountdown() {
  // Opening the book while it is already open would otherwise leave two countdowns running side by
  // side.
  StopCountdown();
  // Also while the first fill still waits for the server's quests.
  _Target_Remain_Time = (UtcNow() + engine::TimeSpan::FromDays(1)).Date();
  // Called directly, so the time shows at once and not after the first wait.
  Countdown();
}

void UIQuestMain::StopCountdown() {
  // An empty _countdown means that nothing is pending, which makes a repeated stop harmless.
  if (_countdown) CancelInvoke(*_countdown);
  _countdown.reset();
}

void UIQuestMain::Countdown() {
  // The run that was pending is this one, so its id is spent. Dropping it first keeps CloseUI
  // below from cancelling a run that has already happened.
  _countdown.reset();
  const engine::DateTime now = UtcNow();
  // Worked out from the clock each time instead of counted down, so a late run does not make the
  // display drift.
  _Time_Interval = _Target_Remain_Time - now;
  _txt_Remain_Time->set_text(FormatRemain(_Time_Interval));
  // Compares the day of the month of the stored quests with today's in UTC. Once they differ the
  // book closes, and the return keeps a further run from being arranged.
  if (PlayerData::Instance().daily_init_date.Day() != now.Day()) {
    CloseUI();
    return;
  }
  // Each run arranges just the next one, so the chain ends by itself when the object is no longer
  // active in the hierarchy.
  if (gameObject().activeInHierarchy()) _countdown = Invoke([this] { Countdown(); }, kCountdownSeconds);
}

}  // namespace zarvo::vrell::Ui::Common
