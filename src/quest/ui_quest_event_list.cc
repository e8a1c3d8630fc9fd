/*
 * Fills the older event-quest list from a server reply and keeps its rows for reuse. Opening the
 * screen hides the rows of the last fill, queues them as ready and sends the request. The reply
 * goes into the player data, then each step takes a ready row or a newly made one. Tall rows for
 * certifications and short rows for counted steps have their own templates, lists and queues, so a
 * row comes back with the kind it was built as. The card button follows from the completion of all
 * steps in the reply.
 */
#include "src/quest/ui_quest_event_list.h"

#include <memory>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "src/core/localization_mgr.h"
#include "src/core/string_format.h"
#include "src/data/player_data.h"
#include "src/net/messages/e_quest_type1.h"
#include "src/net/net_protocol_mgr.h"
#include "src/quest/quest_layout.h"
#include "src/quest/ui_quest_event.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"
#include "src/webview/web_view_ctr.h"

namespace zarvo::vrell::Ui {

namespace {

// A missing quest row is read as type 0, so callers may pass the lookup's result without testing
// it for null first.
bool IsCertification(const Shared::quest_spec* row) {
  const auto kind = static_cast<Shared::eQuestType1>(row ? row->quest_type_1 : 0);
  return kind == Shared::eQuestType1::Auth_Mail || kind == Shared::eQuestType1::Auth_Pass;
}

std::string Text(const std::string& key) { return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key); }

constexpr engine::Vector2 kPanel{1400, 900};
constexpr engine::Vector2 kList{1300, 640};

}  // namespace

void UiQuest_Event_Raw::Build(engine::GameObject& root, bool isLong) {
  auto& row = root.AddComponent<UiQuest_Event_Raw>();
  // As wide as the list: the title and the progress on the left, the step's
  // button at the right end.
  WidgetBuilder::Rect(root).set_sizeDelta({kList.x, isLong ? 150.0f : 110.0f});
  row._txtTitle = &WidgetBuilder::Text(root, "_txtTitle");
  WidgetBuilder::Place(row._txtTitle->gameObject(), Anchor::Left, {30, 0}, {760, 90});
  row._txtValue = &WidgetBuilder::Text(root, "_txtValue");
  WidgetBuilder::Place(row._txtValue->gameObject(), Anchor::Right, {-320, 0}, {160, 90});
  // Both buttons get the same place, so they lie on top of each other and SetButtonState has to
  // leave one of them hidden. The label's handle is filled through the reference, the button's
  // through the return value.
  const auto button = [&root](const char* name, const char* label, engine::Handle<engine::ui::Text>& text) {
    engine::ui::Button& made = WidgetBuilder::Button(root, name);
    WidgetBuilder::Place(made.gameObject(), Anchor::Right, {-20, 0}, QuestLayout::kRowButton);
    text = &WidgetBuilder::Text(made.gameObject(), label);
    WidgetBuilder::Stretch(text->gameObject(), Anchor::BottomLeft, Anchor::TopRight);
    return &made;
  };
  // One of the two shows, by the step's state.
  row._btnQuestAction = button("_btnQuestAction", "_txtQuestAction", row._txtQuestAction);
  row._btnNonAction = button("_btnNonAction", "_txtNoneAction", row._txtNoneAction);
}

// A reused row still holds the listener of its last fill. Without the clear, one tap would run the
// old action and the new one. An empty action leaves the button with no listener.
void UiQuest_Event_Raw::SetQuestAction(std::function<void()> action) {
  _btnQuestAction->onClick.Clear();
  if (action) _btnQuestAction->onClick.Add(std::move(action));
}

// An empty action leaves the button's listeners as they are, which suits the short rows: MakeRaw
// gets none for them.
void UiQuest_Event_Raw::SetInitUi(const Shared::QuestEventItem_Data& item, std::function<void()> action) {
  if (action) SetQuestAction(std::move(action));
  _transform = &transform();
  const Shared::quest_spec* row = UiQuestEvent::StepRow(item.group_id, item.continue_num);
  _txtTitle->set_text(row ? Text(row->quest_title.value_or("")) : std::string());
  // A certification has no count to show. Progress 1 means done; any other value, 0 or 2 alike,
  // keeps the action button.
  if (IsCertification(row)) {
    _txtValue->set_text(std::string());
    SetButtonState(item.progress_value == 1 ? QuestButtonState::QuestButtonState_Action_Complete
                                            : QuestButtonState::QuestButtonState_Action);
    return;
  }
  // With a count of 5, progress 3 shows "3 / 5" and stays in progress, while 5 or more turns the
  // row complete. Without a quest row the count is 0.
  const std::int32_t count = row ? row->quest_count : 0;
  _txtValue->set_text(Util::StringFormat::Format("{0} / {1}", item.progress_value, count));
  SetButtonState(item.progress_value >= count ? QuestButtonState::QuestButtonState_Complete
                                              : QuestButtonState::QuestButtonState_Ing);
}

void UiQuest_Event_Raw::SetButtonState(QuestButtonState state) {
  // A value past the last state leaves the row's look as it was.
  if (static_cast<std::int32_t>(state) > 3) return;
  // The action button belongs to one state; the other three share the second button.
  const bool action = state == QuestButtonState::QuestButtonState_Action;
  _btnQuestAction->gameObject().SetActive(action);
  _txtQuestAction->gameObject().SetActive(action);
  _btnNonAction->gameObject().SetActive(!action);
  _txtNoneAction->gameObject().SetActive(!action);
  (action ? _txtQuestAction : _txtNoneAction)->set_text(std::string());
}

void UiQuest_Event::Build(engine::GameObject& root) {
  auto& screen = root.AddComponent<UiQuest_Event>();
  // A pop-up: the steps in a list that scrolls, the close at the panel's
  // corner, the card's claim at its foot.
  WidgetBuilder::PopupPanel(root, kPanel);
  // Set before MakeRaw first instantiates a row, because the row's Build sizes its root through a
  // rect.
  for (engine::ObjectTemplate* raw : {&screen._rawLong, &screen._rawShort}) {
    raw->transform = [] { return std::make_unique<engine::ui::RectTransform>(); };
  }
  engine::GameObject& list = WidgetBuilder::Panel(root, "_contents");
  WidgetBuilder::AtCentre(list, {0, 10}, kList);
  list.AddComponent<engine::ui::Image>();
  screen._contentsView =
      &WidgetBuilder::ScrollList(list.AddComponent<engine::ui::ScrollRect>(), ListAxis::Vertical, 14);
  screen._btnClose = &WidgetBuilder::Button(root, "_btnClose");
  QuestLayout::CloseAt(screen._btnClose->gameObject(), kPanel);
  screen._btnGetIDCard = &WidgetBuilder::Button(root, "_btnGetIDCard");
  WidgetBuilder::AtCentre(screen._btnGetIDCard->gameObject(), {0, -370}, QuestLayout::kMainButton);
  // The button stays off until a reply has been checked step by step.
  screen._btnGetIDCard->set_interactable(false);
}

// SetInitUi applies the same two tests to choose a row's look, so a change here must be made there
// too, or the card button and the rows would disagree. Progress beyond the count still passes: 4
// of 3 is complete.
bool UiQuest_Event::IsCheckComplete(const Shared::QuestEventItem_Data& item, const Shared::quest_spec* row) {
  if (IsCertification(row)) return item.progress_value == 1;
  return item.progress_value >= (row ? row->quest_count : 0);
}

void UiQuest_Event::SetInit() {
  UiBase::SetInit();
  const engine::Handle<UiQuest_Event> self(this);
  // SetInit may run more than once; clearing first keeps a single close listener. The listener
  // holds a handle, so it does nothing once the screen is gone.
  _btnClose->onClick.Clear();
  _btnClose->onClick.Add([self] {
    if (self) self->CloseLayer();
  });
}

void UiQuest_Event::BackEvent() {
  UiBase::BackEvent();
  CloseLayer();
}

void UiQuest_Event::MakeRaw(bool isLong, const Shared::QuestEventItem_Data& item, std::function<void()> action) {
  auto& ready = isLong ? _readyLongRaws : _readyShortRaws;
  UiQuest_Event_Raw* row = nullptr;
  // A queued handle may have lost its row since it was queued. Such entries are dropped until a
  // live row turns up or the queue is empty.
  while (row == nullptr && !ready.empty()) {
    row = ready.front().get();
    ready.pop_front();
  }
  if (row == nullptr) {
    engine::GameObject& made =
        engine::Engine::Current().Instantiate(isLong ? _rawLong : _rawShort, &_contentsView->transform());
    // A new row alone joins the list. A reused one is in it already, and a second entry would
    // queue it twice on the next request, handing the same row to two steps.
    row = made.GetComponent<UiQuest_Event_Raw>();
    (isLong ? _listLongRaws : _listShortRaws).emplace_back(row);
  }
  row->gameObject().SetActive(true);
  row->SetInitUi(item, std::move(action));
  row->transform().SetParent(&_contentsView->transform(), false);
  // Each row moves to the top, so steps A, B, C end up as C, B, A from top to bottom.
  row->transform().SetAsFirstSibling();
  row->transform().set_localScale(engine::Vector3(1, 1, 1));
}

void UiQuest_Event::ConnectReqQuestEventInfo() {
  // Rows left unused by the last reply are still queued here. Queuing them again without the clear
  // would let two steps share one row.
  _readyLongRaws.clear();
  _readyShortRaws.clear();
  for (const auto& row : _listLongRaws) {
    if (!row) continue;
    // Rows are hidden before the request goes out, so no old step shows while the reply is awaited
    // or after an error.
    row->gameObject().SetActive(false);
    _readyLongRaws.push_back(row);
  }
  for (const auto& row : _listShortRaws) {
    if (!row) continue;
    row->gameObject().SetActive(false);
    _readyShortRaws.push_back(row);
  }
  const engine::Handle<UiQuest_Event> self(this);
  net::NetProtocolMgr::Instance().Send<Shared::QuestEvent_InfoReq, Shared::QuestEvent_InfoAck>(
      Shared::QuestEvent_InfoReq(), [self](Shared::ActionResultBase& ack) {
        if (ack.error != Shared::eError::None) {
          if (UiRoot* ui = UiRoot::inst.get()) {
            ui->CloseLoading();
            ui->ShowNetErrorPopup(ack.error);
          }
          return;
        }
        const auto* info = dynamic_cast<const Shared::QuestEvent_InfoAck*>(&ack);
        // A reply that arrives after the screen is gone is dropped whole, the player data
        // included.
        if (info == nullptr || !self) return;
        Player::PlayerData& player = Player::PlayerData::Instance();
        // The player data takes the first group's id and the reply's items, and is left alone when
        // no group comes back. The rows below are made from the reply either way.
        if (info->event_group && !info->event_group->empty()) {
          player.SetEventQuestGroup(info->event_group->front().group_id);
          player.SetEventQuestData(info->event_item);
        }
        UiQuest_Event& screen = *self;
        screen._listQuestItems = info->event_item.value_or(std::vector<Shared::QuestEventItem_Data>{});
        // One unfinished step is enough to turn this false for good: done, not done, done gives
        // false. With no steps at all it stays true.
        bool all = true;
        for (const Shared::QuestEventItem_Data& item : screen._listQuestItems) {
          const Shared::quest_spec* row = UiQuestEvent::StepRow(item.group_id, item.continue_num);
          const bool complete = IsCheckComplete(item, row);
          const auto kind = static_cast<Shared::eQuestType1>(row ? row->quest_type_1 : 0);
          if (kind == Shared::eQuestType1::Auth_Pass) {
            screen.MakeRaw(true, item, [self] {
              if (self) self->OnActionPass();
            });
          } else if (kind == Shared::eQuestType1::Auth_Mail) {
            screen.MakeRaw(true, item, [self] {
              if (self) self->OnActionMail();
            });
          } else {
            // A counted step has nothing to tap, so it gets a short row and no action.
            screen.MakeRaw(false, item, nullptr);
          }
          all = all && complete;
        }
        screen._btnGetIDCard->set_interactable(all);
      });
}

void UiQuest_Event::OnActionPass() {
  zarvo::vrell::Common::WebViewCtr::Instance().ShowWebview(zarvo::vrell::Common::WebviewKind::WebViewKind_Pass);
}

void UiQuest_Event::OnActionMail() { UiBase::OpenUi(zarvo::vrell::Common::Ui_Type::Ui_Pop_Mail); }

}  // namespace zarvo::vrell::Ui
