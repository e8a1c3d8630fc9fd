/*
 * Shows the steps of a quest event as reusable rows and lets the player claim the reward once all
 * are done. The screen reads the steps from the player data, gives each a row, and turns the claim
 * on only if every step's own state is complete. A certification row opens its mail pop-up or web
 * page; a successful mail certification makes the screen ask the server for the steps again and
 * refresh the rows. The claim's reply is applied to the player data before the screen closes.
 */
#include "src/quest/ui_quest_event.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/ui/scroll_rect.h"
#include "src/account/pop_certified_mail.h"
#include "src/core/localization_mgr.h"
#include "src/core/string_format.h"
#include "src/data/client_table.h"
#include "src/net/messages/e_quest_type1.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/economy/pop_get_card.h"
#include "src/net/net_protocol_mgr.h"
#include "src/quest/quest_layout.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"
#include "src/webview/web_view_ctr.h"
#include "src/world/actor_form.h"
#include "src/world/actor_form_ui.h"
#include "src/world/game_hud.h"
#include "src/world/world_actor_client.h"
#include "src/world/world_actor_mgr.h"

namespace {

using zarvo::vrell::Player::PlayerData;
using zarvo::vrell::Ui::UiRoot;
using zarvo::vrell::Ui::WidgetBuilder;

// The step state that counts as done, both for a row's check and for the claim.
constexpr std::uint8_t kStepComplete = 2;

std::string Text(const std::string& key) { return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key); }

// Null when there is no UI root, so each caller tests it before use.
UiRoot* Root() { return UiRoot::inst.get(); }

namespace Anchor = zarvo::vrell::Ui::Anchor;
namespace QuestLayout = zarvo::vrell::Ui::QuestLayout;

// The screen's panel and its list of steps, each row as wide as the list.
constexpr engine::Vector2 kPanel{1400, 900};
constexpr engine::Vector2 kList{1300, 560};
constexpr engine::Vector2 kRow{kList.x, 130};
constexpr float kRowSpacing = 14;

// The step's button at the row's right end, its label over it.
engine::ui::Button& HiddenButton(engine::GameObject& root, const char* name, const char* label,
                                 engine::Handle<engine::ui::Text>& text) {
  engine::ui::Button& button = WidgetBuilder::Button(root, name);
  WidgetBuilder::Place(button.gameObject(), Anchor::Right, {-20, 0}, QuestLayout::kRowButton);
  text = &WidgetBuilder::Text(button.gameObject(), label);
  WidgetBuilder::Stretch(text->gameObject(), Anchor::BottomLeft, Anchor::TopRight);
  button.gameObject().SetActive(false);
  return button;
}

bool Certified(Shared::eAuthState state) { return state == Shared::eAuthState::Complete; }

}  // namespace

// ---- Step row

void UiQuestEvent_RawN::Build(engine::GameObject& root) {
  auto& row = root.AddComponent<UiQuestEvent_RawN>();
  // The check on the left, the step's title and progress, and the one
  // button its state shows at the right end.
  WidgetBuilder::Rect(root).set_sizeDelta(kRow);
  row._txtTitle = &WidgetBuilder::Text(root, "_txtTitle");
  WidgetBuilder::Place(row._txtTitle->gameObject(), Anchor::Left, {130, 0}, {700, 90});
  row._txtValue = &WidgetBuilder::Text(root, "_txtValue");
  WidgetBuilder::Place(row._txtValue->gameObject(), Anchor::Right, {-320, 0}, {160, 90});
  row._btnAction = &HiddenButton(root, "_btnAction", "_txtAction", row._txtAction);
  row._btnOnGoing = &HiddenButton(root, "_btnOnGoing", "_txtOnGoing", row._txtOnGoing);
  row._btnComplete = &HiddenButton(root, "_btnComplete", "_txtComplete", row._txtComplete);
  row._checkOn = &WidgetBuilder::Decoration(root, "_checkOn").gameObject();
  row._checkOff = &WidgetBuilder::Decoration(root, "_checkOff").gameObject();
  for (engine::GameObject* check : {row._checkOn.get(), row._checkOff.get()}) {
    WidgetBuilder::Place(*check, Anchor::Left, {30, 0}, {80, 80});
  }
}

// Rows are reused and SetQuestState only turns buttons on, so all three are hidden here; a step
// that went from action to complete would otherwise show both buttons.
void UiQuestEvent_RawN::SetInitUI() {
  _btnAction->gameObject().SetActive(false);
  _btnOnGoing->gameObject().SetActive(false);
  _btnComplete->gameObject().SetActive(false);
  _transform = &transform();
  transform().set_localScale(engine::Vector3(1, 1, 1));
}

// Fills the row from one step. A certification step gets a button and no count; other steps get a
// count, such as 3/5 for progress 3 of 5, and no button.
void UiQuestEvent_RawN::SetInit(const Shared::QuestEventItem_Data& step) {
  SetInitUI();
  // Drops what an earlier step left behind: an old listener would report twice, and an old action
  // would open the wrong certification.
  _onCallBackComplete.Clear();
  _rawAction = nullptr;
  _txtAction->set_text(Text("domin_Link_button"));
  _txtOnGoing->set_text(Text("Quest_Button_Get_progress"));
  _txtComplete->set_text(Text("domin_Complete_button"));
  // Null when the group or step number has no row, so each use of it below has a fallback.
  const Shared::quest_spec* row = zarvo::vrell::Ui::UiQuestEvent::StepRow(step.group_id, step.continue_num);
  // A step whose row is missing shows what it can: its progress, unchecked.
  _txtTitle->set_text(row ? Text(row->quest_title.value_or("")) : std::string());
  const PlayerData& player = PlayerData::Instance();
  const auto kind = static_cast<Shared::eQuestType1>(row ? row->quest_type_1 : 0);
  const engine::Handle<UiQuestEvent_RawN> self(this);
  // Wraps a method for the button; the handle makes a click after the row is destroyed do nothing.
  const auto action = [self](void (UiQuestEvent_RawN::*call)()) {
    return [self, call] {
      if (self) (self.get()->*call)();
    };
  };
  // Stays empty unless the step is a certification, and so also decides the row's layout below.
  std::optional<Shared::eAuthState> certified;
  switch (kind) {
    case Shared::eQuestType1::Auth_Mail:
      _rawAction = action(&UiQuestEvent_RawN::ActionEmail);
      certified = player.auth_mailState;
      break;
    case Shared::eQuestType1::Auth_Pass:
      _rawAction = action(&UiQuestEvent_RawN::ActionPass);
      certified = player.auth_passState;
      break;
    case Shared::eQuestType1::Auth_Brightwake:
      _rawAction = action(&UiQuestEvent_RawN::ActionBrightwake);
      certified = player.auth_brightwakeState;
      break;
    case Shared::eQuestType1::Auth_VQ_Halwyn:
      _rawAction = action(&UiQuestEvent_RawN::ActionVqBank);
      certified = player.auth_qvHalwyn;
      break;
    default:
      break;
  }
  if (certified) {
    // Either source is enough: once the player data says certified, the row shows complete even if
    // the step's own state has not caught up. The claim looks at the step's state alone, so it can
    // still be off while this row is checked.
    const bool complete = step.state == kStepComplete || Certified(*certified);
    SetQuestState(complete ? EventQuestState::EventQuestState_Complete : EventQuestState::EventQuestState_Action);
    _txtValue->gameObject().SetActive(false);
    return;
  }
  // Shown again, because the same row may have hidden it for a certification step.
  _txtValue->gameObject().SetActive(true);
  _txtValue->set_text(zarvo::vrell::Util::StringFormat::Format("{0}/{1}", step.progress_value, row ? row->quest_count : 0));
  OnCheck(step.state == kStepComplete);
}

void UiQuestEvent_RawN::SetQuestState(EventQuestState state) {
  switch (state) {
    case EventQuestState::EventQuestState_Complete:
      _btnComplete->gameObject().SetActive(true);
      OnCheck(true);
      break;
    case EventQuestState::EventQuestState_OnGoing:
      _btnOnGoing->gameObject().SetActive(true);
      OnCheck(false);
      break;
    case EventQuestState::EventQuestState_Action:
      _btnAction->gameObject().SetActive(true);
      // Cleared so that a row refreshed several times runs its action once per click.
      _btnAction->onClick.Clear();
      if (_rawAction) _btnAction->onClick.Add(_rawAction);
      OnCheck(false);
      break;
    default:
      break;
  }
}

void UiQuestEvent_RawN::OnCheck(bool complete) {
  _checkOn->SetActive(complete);
  _checkOff->SetActive(!complete);
}

void UiQuestEvent_RawN::ActionEmail() {
  UiRoot* ui = Root();
  if (ui == nullptr) return;
  auto* pop = ui->GetOpenUi<zarvo::vrell::Ui::PopCertifiedMail>(zarvo::vrell::Common::Ui_Type::Ui_Pop_Mail);
  if (pop == nullptr) return;
  // A second tap replaces the earlier listener, so one success is not reported twice.
  if (_mailSubscription) pop->callBackComplete.Remove(*_mailSubscription);
  const engine::Handle<UiQuestEvent_RawN> self(this);
  _mailSubscription = pop->callBackComplete.Add([self](bool success) {
    if (self) self->CallBack(success);
  });
}

// Sends the notice to the server first, then opens the page. No reply is handled here, so the row
// changes only when SetInit next reads the player's certification state.
void UiQuestEvent_RawN::AnnounceAndOpen(std::int32_t webviewKind) {
  zarvo::vrell::net::NetProtocolMgr::Instance().Send(Shared::Auth_InfoNotiReq());
  zarvo::vrell::Common::WebViewCtr::Instance().ShowWebview(static_cast<zarvo::vrell::Common::WebviewKind>(webviewKind));
}

void UiQuestEvent_RawN::ActionPass() {
  AnnounceAndOpen(static_cast<std::int32_t>(zarvo::vrell::Common::WebviewKind::WebViewKind_Pass));
}

void UiQuestEvent_RawN::ActionBrightwake() {
  AnnounceAndOpen(static_cast<std::int32_t>(zarvo::vrell::Common::WebviewKind::WebViewKind_Brightwake));
}

void UiQuestEvent_RawN::ActionVqBank() {
  AnnounceAndOpen(static_cast<std::int32_t>(zarvo::vrell::Common::WebviewKind::WebViewKind_VQ_HALWYNBANK));
}

// Success reaches the listener added by SetRow, which asks the server for the steps; a failure
// leaves the row as it is.
void UiQuestEvent_RawN::CallBack(bool success) {
  if (success) _onCallBackComplete.Invoke();
}

// ---- Screen

namespace zarvo::vrell::Ui {

void UiQuestEvent::Build(engine::GameObject& root) {
  auto& screen = root.AddComponent<UiQuestEvent>();
  // A pop-up: the card's notice and the title along the panel's top, with
  // the close at its corner; the steps in a list that scrolls; the claim at
  // the foot, or its greyed look until every step is done.
  WidgetBuilder::PopupPanel(root, kPanel);
  // The rows are UI objects, so the list can lay them out.
  screen._raw.transform = [] { return std::make_unique<engine::ui::RectTransform>(); };
  screen._txtTitle = &WidgetBuilder::Text(root, "_txtTitle");
  WidgetBuilder::AtCentre(screen._txtTitle->gameObject(), {0, 380}, {800, 80});
  screen._txtQuestDay = &WidgetBuilder::Text(root, "_txtQuestDay");
  WidgetBuilder::AtCentre(screen._txtQuestDay->gameObject(), {0, 300}, {1000, 60});
  engine::GameObject& list = WidgetBuilder::Panel(root, "_objScroll");
  WidgetBuilder::AtCentre(list, {0, -20}, kList);
  list.AddComponent<engine::ui::Image>();
  screen._objScrollContent =
      &WidgetBuilder::ScrollList(list.AddComponent<engine::ui::ScrollRect>(), ListAxis::Vertical, kRowSpacing);
  screen._btnGet = &WidgetBuilder::Button(root, "_btnGet");
  WidgetBuilder::AtCentre(screen._btnGet->gameObject(), {0, -370}, QuestLayout::kMainButton);
  screen._txtBtnGetOn = &WidgetBuilder::Text(screen._btnGet->gameObject(), "_txtBtnGetOn");
  WidgetBuilder::Stretch(screen._txtBtnGetOn->gameObject(), Anchor::BottomLeft, Anchor::TopRight);
  screen._objGetNone = &WidgetBuilder::Decoration(root, "_objGetNone").gameObject();
  WidgetBuilder::AtCentre(*screen._objGetNone, {0, -370}, QuestLayout::kMainButton);
  screen._txtBtnGetOff = &WidgetBuilder::Text(*screen._objGetNone, "_txtBtnGetOff");
  WidgetBuilder::Stretch(screen._txtBtnGetOff->gameObject(), Anchor::BottomLeft, Anchor::TopRight);
  screen._btnExit = &WidgetBuilder::Button(root, "_btnExit");
  QuestLayout::CloseAt(screen._btnExit->gameObject(), kPanel);
  const engine::Handle<UiQuestEvent> self(&screen);
  engine::ui::Button& info = WidgetBuilder::Button(root, "btnIDCardInfo");
  // The panel reaches from the centre to -700 on the left and 450 at the top; half the button's
  // size plus 20 keeps the whole button inside that corner.
  WidgetBuilder::AtCentre(info.gameObject(), {-kPanel.x / 2 + QuestLayout::kClose.x / 2 + 20, kPanel.y / 2 - QuestLayout::kClose.y / 2 - 20},
     QuestLayout::kClose);
  info.onClick.Add([self] {
    if (self) self->ShowMorvaIDCardInfoView();
  });
}

// Finds the table row of a step. Step numbers start at 1, so step 1 is index 0 and step 3 is index
// 2. An unknown group, a number below 1 or one past the end gives null, so callers must test the
// result.
const Shared::quest_spec* UiQuestEvent::StepRow(std::int32_t group, std::int16_t continue_num) {
  const auto& groups = Table::TableMgr::Instance().dicQuestSpecDatas;
  const auto it = groups.find(group);
  if (it == groups.end() || continue_num < 1) return nullptr;
  const auto index = static_cast<std::size_t>(continue_num - 1);
  return index < it->second.size() ? it->second[index] : nullptr;
}

std::vector<std::string> UiQuestEvent::PeriodArgs(engine::TimeSpan remaining) {
  return {std::to_string(remaining.Days()), std::to_string(remaining.Hours()), std::to_string(remaining.Minutes())};
}

// Adding the component in Build can already enable it, when _btnExit is still null; after set-up,
// _setUp keeps a later enable from repeating the work.
void UiQuestEvent::OnEnable() {
  // Not while its template is still being built.
  if (!_setUp && _btnExit) SetInit();
}

// Sets the fixed texts and the buttons, then the rows, then the claim. The listeners are cleared
// before they are added, so a repeated call leaves one on each button.
void UiQuestEvent::SetInit() {
  UiBase::SetInit();
  _setUp = true;
  _txtTitle->set_text(Text("Popup_DominTicket_Quest_Title"));
  const auto& tables = Table::TableMgr::Instance().game_table_mgr;
  const auto events = tables ? tables->Get<Table::QuestEventTable>() : nullptr;
  // No table or no end time gives an empty period line.
  const std::optional<engine::DateTime> end = events ? events->GetEventEndAt() : std::nullopt;
  // The period ends at a UTC time: counted on the UTC clock, not the device's
  // local one, so the days left do not shift with the time zone.
  _txtQuestDay->set_text(end ? zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfIdWithArgs(
                                   "domin_period_notice",
                                   PeriodArgs(*end - engine::Engine::Current().clock().UtcNow()))
                             : std::string());
  _txtBtnGetOn->set_text(Text("Popup_DominTicket_Quest_Button_Get"));
  _txtBtnGetOff->set_text(Text("Popup_DominTicket_Quest_Button_Get"));
  const engine::Handle<UiQuestEvent> self(this);
  _btnExit->onClick.Clear();
  _btnExit->onClick.Add([self] {
    if (self) self->CloseLayer();
  });
  _btnGet->onClick.Clear();
  _btnGet->onClick.Add([self] {
    if (self) self->GetMorvaIDCard();
  });
  _listRaws.clear();
  SetQuest();
  // SetQuest leaves the claim button alone, so this call settles it, filling the rows a second
  // time on the way.
  OnRefreshUiData();
}

// Matches the rows to the steps in the order of the map: existing rows are reused, missing ones
// made from the template, and extra ones hidden. With five rows and three steps, the first three
// are filled and two hidden.
void UiQuestEvent::SetQuest() {
  const auto& steps = Player::PlayerData::Instance()._dic_quest_event_datas;
  _listRaws.clear();
  engine::Transform& parent = _objScrollContent->transform();
  for (int i = 0; i < parent.childCount(); ++i) {
    // All rows are collected before any is moved, since SetAsLastSibling would shift the children
    // during the walk. Children without the row component are passed over.
    if (auto* row = parent.GetChild(i)->gameObject().GetComponent<UiQuestEvent_RawN>()) _listRaws.emplace_back(row);
  }
  std::size_t i = 0;
  for (const auto& [number, step] : steps) {
    UiQuestEvent_RawN* row = nullptr;
    if (i < _listRaws.size()) {
      row = _listRaws[i].get();
      // Moving each used row to the end in turn leaves the rows in step order.
      row->transform().SetAsLastSibling();
    } else {
      row = engine::Engine::Current().Instantiate(_raw, &parent).GetComponent<UiQuestEvent_RawN>();
      _listRaws.emplace_back(row);
    }
    row->gameObject().SetActive(true);
    SetRow(*row, step);
    ++i;
  }
  // Rows of an earlier, longer list show nothing of this one.
  for (; i < _listRaws.size(); ++i) _listRaws[i]->gameObject().SetActive(false);
}

void UiQuestEvent::RebuildRows() { SetQuest(); }

void UiQuestEvent::SetRow(UiQuestEvent_RawN& row, const Shared::QuestEventItem_Data& step) {
  // The row's set-up drops its earlier listeners, so it is heard once.
  row.SetInit(step);
  const engine::Handle<UiQuestEvent> self(this);
  row._onCallBackComplete.Add([self] {
    if (self) self->ConnectEventQuestInfo();
  });
}

// Brings the rows and the claim in line with the player data, after a reply or at set-up. Rows are
// counted by their own active flag, so hidden spares do not count.
void UiQuestEvent::OnRefreshUiData() {
  const auto& steps = Player::PlayerData::Instance()._dic_quest_event_datas;
  // A reply with more steps than rows gets its rows made as at set-up.
  if (steps.size() != static_cast<std::size_t>(std::count_if(_listRaws.begin(), _listRaws.end(), [](const auto& row) {
        return row && row->gameObject().activeSelf();
      }))) {
    // Fewer steps than active rows lead here too, so that the spare rows are hidden.
    RebuildRows();
  }
  bool all = !steps.empty();
  std::size_t i = 0;
  for (const auto& [number, step] : steps) {
    if (i < _listRaws.size() && _listRaws[i]) {
      UiQuestEvent_RawN& row = *_listRaws[i];
      row.transform().SetAsLastSibling();
      SetRow(row, step);
    }
    // One open step is enough to keep the claim off: states 2, 2 and 1 give false.
    all = all && step.state == kStepComplete;
    ++i;
  }
  // Without any step there is nothing finished to claim.
  SetIDCardButtonState(all);
}

// The two objects lie in one place, so exactly one must be active.
void UiQuestEvent::SetIDCardButtonState(bool on) {
  _btnGet->gameObject().SetActive(on);
  _objGetNone->SetActive(!on);
}

void UiQuestEvent::ShowMorvaIDCardInfoView() {
  if (UiRoot* ui = Root()) ui->OpenUiPopTextNotice(Text("Popup_DominTicket_Get_Notice_Desc"));
}

// Asks for the steps again and refreshes the rows from the reply. The player data is updated even
// if the screen has been destroyed meanwhile; only the refresh needs the screen.
void UiQuestEvent::ConnectEventQuestInfo() {
  const engine::Handle<UiQuestEvent> self(this);
  net::NetProtocolMgr::Instance().Send<Shared::QuestEvent_InfoReq, Shared::QuestEvent_InfoAck>(
      Shared::QuestEvent_InfoReq(), [self](Shared::ActionResultBase& ack) {
        const auto* info = dynamic_cast<const Shared::QuestEvent_InfoAck*>(&ack);
        // An error ends here: the loading cover is closed, the error shown, and the stored steps
        // stay as they were.
        if (ack.error != Shared::eError::None) {
          if (UiRoot* ui = Root()) {
            ui->CloseLoading();
            ui->ShowNetErrorPopup(ack.error);
          }
          return;
        }
        if (info == nullptr) return;
        Player::PlayerData& player = Player::PlayerData::Instance();
        // Only the first group is taken. Without one, the stored steps are kept and the rows are
        // filled from them again.
        if (info->event_group && !info->event_group->empty()) {
          player.SetEventQuestGroup(info->event_group->front().group_id);
          player.SetEventQuestData(info->event_item);
        }
        if (self) self->OnRefreshUiData();
      });
}

// Claims the reward of the stored event group. A good reply updates card, item, experience and
// goods in the player data first, then closes the screen, renews the HUD and opens the card
// pop-up. The handle guards only the closing, so the reward is applied even if the screen is gone.
void UiQuestEvent::GetMorvaIDCard() {
  Shared::QuestEvent_RewardReq request;
  request.group_id = Player::PlayerData::Instance()._eventQuestGroup;
  const engine::Handle<UiQuestEvent> self(this);
  net::NetProtocolMgr::Instance().Send<Shared::QuestEvent_RewardReq, Shared::QuestEvent_RewardAck>(
      request, [self](Shared::ActionResultBase& ack) {
        // A refused claim says why; the screen stays as it was.
        if (ack.error != Shared::eError::None) {
          if (UiRoot* ui = Root()) ui->IsErrorPopOn(ack.error);
          return;
        }
        const auto* reward = dynamic_cast<const Shared::QuestEvent_RewardAck*>(&ack);
        if (reward == nullptr) return;
        Player::PlayerData& player = Player::PlayerData::Instance();
        if (reward->idcard) {
          player.SetIDCard(*reward->idcard);
          // The own avatar's buff display is refreshed only if the world, the actor, its form and
          // the form's UI are all there.
          if (GameManager::WorldActorMgr::Exists()) {
            const World::WorldActorClient* own = GameManager::WorldActorMgr::Instance().world_user_actor;
            if (own != nullptr && own->actor_form && own->actor_form->actor_form_ui) {
              own->actor_form->actor_form_ui->RefreshBuffe(reward->level, true);
            }
          }
        }
        if (reward->item && reward->item->after_item) {
          player.UpdateItem(reward->item->after_item->id, reward->item->add_count);
        }
        // A zero level or experience means the reward carried none.
        if (reward->level != 0 && reward->exp != 0) player.UpDateExp(reward->level, reward->exp);
        player.AddGoodsResult(reward->goods ? &*reward->goods : nullptr);
        if (self) self->CloseLayer();
        UiRoot* ui = Root();
        if (ui == nullptr) return;
        if (auto* hud = ui->UiGet<Game_Hud>(zarvo::vrell::Common::Ui_Type::Ui_MainHud)) hud->SetEventQuestState();
        if (auto* card = ui->GetOpenUi<PopGetCard>(zarvo::vrell::Common::Ui_Type::Ui_PopGetCard)) card->SetTime(reward->server_time);
      });
}

}  // namespace zarvo::vrell::Ui
