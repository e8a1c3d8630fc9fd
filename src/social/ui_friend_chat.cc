/*
 * Draws the friend chat: a pooled row for each friend, the conversation with the selected one, and
 * the message field. Histories and unread marks stay in PlayerData; this code reads the histories,
 * updates the marks and stores a last-read marker per friend in PlayerPrefs. SetInit fills and
 * sorts the rows and leaves nothing selected, so UpdateFriendChatSelect has to follow before a
 * conversation shows or a message can go out. A sent message goes to the chat hub without being
 * drawn here; lines added later come through AddFriendChatMsg, which expects the message to be in
 * the history already. The selected row is one static handle shared by all rows, and CloseUI
 * empties it.
 */
#include "src/social/ui_friend_chat.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/prefs/player_prefs.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/utf8_char.h"
#include "src/core/date_text.h"
#include "src/core/game_resource_manager.h"
#include "src/core/localization_mgr.h"
#include "src/core/rich_text.h"
#include "src/core/string_format.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/net/messages/friend_messages.h"
#include "src/net/network_info.h"
#include "src/net/signalr_client.h"
#include "src/social/social_layout.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"

using zarvo::vrell::Player::PlayerData;
using zarvo::vrell::Ui::WidgetBuilder;
namespace Anchor = zarvo::vrell::Ui::Anchor;
using zarvo::vrell::Util::EscapeRichText;

namespace {


// A look of the row that takes no touch, filling it.
engine::GameObject& Look(engine::GameObject& row, const char* name) {
  engine::GameObject& look = WidgetBuilder::Decoration(row, name).gameObject();
  zarvo::vrell::Ui::SocialLayout::Fill(look);
  return look;
}

engine::GameObject& HiddenPanel(engine::GameObject& parent, const char* name) {
  engine::GameObject& panel = WidgetBuilder::Panel(parent, name);
  panel.SetActive(false);
  return panel;
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

}  // namespace

// ---- FriendChatScrollItem

void FriendChatScrollItem::Build(engine::GameObject& root) {
  using namespace zarvo::vrell::Ui;
  auto& item = root.AddComponent<FriendChatScrollItem>();
  // The whole row is its button; the looks over it take no touch.
  WidgetBuilder::Rect(root).set_sizeDelta(kSize);
  engine::ui::Button& select = WidgetBuilder::Button(root, "btn_Select");
  SocialLayout::Fill(select.gameObject());
  // The click holds a handle rather than a bare pointer, so a click arriving after the row is gone
  // does nothing.
  select.onClick.Add([self = engine::Handle<FriendChatScrollItem>(&item)] {
    if (self) self->OnClickFriendChatScrollItem();
  });
  item._img_Nomal = &Look(root, "img_Nomal");
  item._img_Selected = &Look(root, "img_Selected");
  item._img_Selected->SetActive(false);
  item._img_Icon = &WidgetBuilder::Decoration(root, "img_Icon");
  WidgetBuilder::Place(item._img_Icon->gameObject(), Anchor::Left, {16, 0}, {100, 100});
  item._txt_Nick = &WidgetBuilder::Text(root, "txt_Nick");
  WidgetBuilder::Place(item._txt_Nick->gameObject(), Anchor::Left, {130, 0}, {kSize.x - 190, 60});
  item._img_RedDot = &WidgetBuilder::Decoration(root, "img_RedDot").gameObject();
  WidgetBuilder::Place(*item._img_RedDot, Anchor::TopRight, {-10, -10}, {30, 30});
  item._img_RedDot->SetActive(false);
}

// Rows come from a pool and may still show their last friend, so selection and red dot are reset
// before the new data goes in. The reset does not touch the shared _selected_Item.
void FriendChatScrollItem::SetDatas(const Shared::Friend_Info& info, Action action) {
  SetSelect(false);
  SetReddot(false);
  usn = info.usn;
  // Escaped so that markup typed into a nickname shows as plain characters instead of styling the
  // label; a missing nickname gives an empty label.
  _txt_Nick->set_text(EscapeRichText(info.nick.value_or("")));
  // The sprite name is built from the avatar id: id 7 asks for "Character_7_Icon".
  _img_Icon->set_sprite(zarvo::vrell::Util::GameResourceManager::Instance().GetSpriteDirect(
      zarvo::vrell::Util::StringFormat::Format("Character_{0}_Icon", std::to_string(info.avatar_id))));
  _friend_Chat_ScrollItem_Action = std::move(action);
}

void FriendChatScrollItem::SetSelect(bool on) {
  SetActive(_img_Selected, on);
  SetActive(_img_Nomal, !on);
}

// Unselects the previous row before taking its place, so at most one row looks selected. Selecting
// the same row again switches it off and on and ends selected.
void FriendChatScrollItem::SelectItem() {
  if (_selected_Item) _selected_Item->SetSelect(false);
  _selected_Item = this;
  SetSelect(true);
}

void FriendChatScrollItem::ClearSelectedItem() {
  if (_selected_Item) _selected_Item->SetSelect(false);
  _selected_Item = nullptr;
}

void FriendChatScrollItem::SetReddot(bool on) { SetActive(_img_RedDot, on); }

bool FriendChatScrollItem::reddot() const { return _img_RedDot && _img_RedDot->activeSelf(); }

// The row does not select itself; it only passes its usn on, and the screen calls SelectItem back
// once it has accepted the choice.
void FriendChatScrollItem::OnClickFriendChatScrollItem() {
  if (_friend_Chat_ScrollItem_Action) _friend_Chat_ScrollItem_Action(usn);
}

// ---- FriendChatScrollMsg

void FriendChatScrollMsg::Build(engine::GameObject& root) {
  using namespace zarvo::vrell::Ui;
  auto& line = root.AddComponent<FriendChatScrollMsg>();
  // A line the width of the conversation; its one shown part stands at the
  // left, the right or across it.
  WidgetBuilder::Rect(root).set_sizeDelta(kSize);
  // The group only positions its children and never resizes them, so each part keeps the size
  // given to it below.
  line.horizontalLayoutGroup = &root.AddComponent<engine::ui::HorizontalLayoutGroup>();
  line.horizontalLayoutGroup->set_childForceExpandWidth(false);
  line.horizontalLayoutGroup->set_childForceExpandHeight(false);
  line.horizontalLayoutGroup->set_childControlWidth(false);
  line.horizontalLayoutGroup->set_childControlHeight(false);
  const auto part = [&root](const char* name, engine::Vector2 size) {
    engine::GameObject& made = HiddenPanel(root, name);
    WidgetBuilder::Rect(made).set_sizeDelta(size);
    return &made;
  };
  // Splits a part into the time, in the bottom 30 units, and the message above it, which leaves
  // the message 80 of the line's 110 units.
  const auto message = [](engine::GameObject& part, const char* text, const char* time) {
    engine::ui::Text& said = WidgetBuilder::Text(part, text);
    WidgetBuilder::Stretch(said.gameObject(), Anchor::BottomLeft, Anchor::TopRight, {0, 30}, {0, 0});
    engine::ui::Text& when = WidgetBuilder::Text(part, time);
    WidgetBuilder::Stretch(when.gameObject(), Anchor::BottomLeft, Anchor::BottomRight, {0, 0}, {0, 30});
    return std::pair{&said, &when};
  };
  // Messages take 70 percent of the line, 756 of 1080 units, so that left and right alignment can
  // be told apart.
  constexpr engine::Vector2 kMessage{kSize.x * 0.7f, kSize.y};
  line._obj_MsgLeftRoot = part("obj_MsgLeftRoot", kMessage);
  std::tie(line._text_MsgLeft, line._text_TimeLeft) = message(*line._obj_MsgLeftRoot, "text_MsgLeft", "text_TimeLeft");
  line._obj_MsgRightRoot = part("obj_MsgRightRoot", kMessage);
  std::tie(line._text_MsgRight, line._text_TimeRight) =
      message(*line._obj_MsgRightRoot, "text_MsgRight", "text_TimeRight");
  line._obj_MsgTimeRoot = part("obj_MsgTimeRoot", kSize);
  line._text_Time = &WidgetBuilder::Text(*line._obj_MsgTimeRoot, "text_Time");
  SocialLayout::Fill(line._text_Time->gameObject());
}

// Turns on exactly one of the three parts. A reused line may last have shown another face, so all
// three are set each time. The alignment matters for the narrower message parts; the day line
// fills the whole width either way.
void FriendChatScrollMsg::Show(Face face) {
  SetActive(_obj_MsgLeftRoot, face == Face::Left);
  SetActive(_obj_MsgRightRoot, face == Face::Right);
  SetActive(_obj_MsgTimeRoot, face == Face::Time);
  horizontalLayoutGroup->set_childAlignment(face == Face::Right ? engine::ui::TextAnchor::UpperRight
                                                                : engine::ui::TextAnchor::UpperLeft);
}

void FriendChatScrollMsg::SetReceiveMessage(const std::string& msg, const std::string& time) {
  Show(Face::Left);
  _text_MsgLeft->set_text(EscapeRichText(msg));
  _text_TimeLeft->set_text(time);
}

void FriendChatScrollMsg::SetSendMessage(const std::string& msg, const std::string& time) {
  Show(Face::Right);
  _text_MsgRight->set_text(EscapeRichText(msg));
  _text_TimeRight->set_text(time);
}

void FriendChatScrollMsg::SetTimeLine(const std::string& date) {
  Show(Face::Time);
  _text_Time->set_text(date);
}

namespace zarvo::vrell::Ui::Common {

namespace {

std::string TextOf(const char* key) { return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key); }

// The friends down the panel's left, the conversation beside them, the
// field and its button under the conversation.
constexpr engine::Vector2 kFriends{FriendChatScrollItem::kSize.x, 860};
constexpr engine::Vector2 kConversation{FriendChatScrollMsg::kSize.x, 640};
// Centres the conversation so that its right edge ends 30 units inside the panel's right edge.
constexpr float kConversationX = SocialLayout::kPanel.x / 2 - 30 - kConversation.x / 2;

CustomScrollRect& Scroll(engine::GameObject& parent, const char* name, engine::Vector2 offset, engine::Vector2 size,
                         float spacing) {
  engine::GameObject& scroll = WidgetBuilder::Panel(parent, name);
  WidgetBuilder::AtCentre(scroll, offset, size);
  scroll.AddComponent<engine::ui::Image>();
  auto& rect = scroll.AddComponent<CustomScrollRect>();
  WidgetBuilder::ScrollList(rect, ListAxis::Vertical, spacing);
  return rect;
}

// Compares calendar days in the device's zone, not in UTC. At UTC+9, 14:30 and 15:30 UTC on one
// date are 23:30 and 00:30 local, so they count as two days. Both arguments must already be marked
// as UTC, or the conversion may not shift them.
bool SameLocalDay(engine::DateTime a, engine::DateTime b) {
  return a.ToLocalTime().Date() == b.ToLocalTime().Date();
}

// Points into the player data without copying. The result is null for a friend with no entry, and
// an entry may also be empty, so callers test for both.
const std::vector<Shared::Friend_DbWriteChatData>* HistoryOf(std::int64_t usn) {
  const auto& chats = PlayerData::Instance().friendchat_dic;
  const auto it = chats.find(usn);
  return it == chats.end() ? nullptr : &it->second;
}

// The wire's dates are UTC whatever kind they were read with.
engine::DateTime AsUtc(engine::DateTime time) { return engine::DateTime(time.Ticks(), engine::DateTimeKind::Utc); }

}  // namespace

void UIFriendChat::Build(engine::GameObject& root) {
  using namespace SocialLayout;
  auto& screen = root.AddComponent<UIFriendChat>();
  WidgetBuilder::PopupPanel(root, kPanel);
  screen._scrollFriendList =
      &Scroll(root, "scrollFriendList", {-kPanel.x / 2 + 30 + kFriends.x / 2, -20}, kFriends, 8);
  screen._scrollFriendMsg = &Scroll(root, "scrollFriendMsg", {kConversationX, 0}, kConversation, 6);
  // Puts the top of the field and button 20 units below the conversation's lower edge.
  const float fieldY = -kConversation.y / 2 - 20 - kMainButton.y / 2;
  constexpr engine::Vector2 kSend{220, kMainButton.y};
  screen._inputMessage = &WidgetBuilder::Input(root, "inputMessage");
  // Field and button share the conversation's width. Measured from its centre, the field is 840
  // wide and runs from -540 to 300, the button from 320 to 540, with a gap of 20 between them.
  WidgetBuilder::AtCentre(screen._inputMessage->gameObject(), {kConversationX - kSend.x / 2 - 10, fieldY},
     {kConversation.x - kSend.x - 20, kMainButton.y});
  const engine::Handle<UIFriendChat> self(&screen);
  screen._inputMessage->onEndEdit.Add([self](const std::string& text) {
    if (self) self->OnEndEditFriendChat(text);
  });
  engine::ui::Button& send = WidgetBuilder::Button(root, "btn_Send");
  WidgetBuilder::AtCentre(send.gameObject(), {kConversationX + kConversation.x / 2 - kSend.x / 2, fieldY}, kSend);
  send.onClick.Add([self] {
    if (self) self->OnClickSendFriendChat();
  });
  engine::ui::Button& close = WidgetBuilder::Button(root, "btn_Close");
  CloseAt(close.gameObject(), kPanel);
  close.onClick.Add([self] {
    if (self) self->OnClickCloseButton();
  });
}

std::string UIFriendChat::DateLine(engine::DateTime utc) { return Util::DateText::LongDate(AsUtc(utc).ToLocalTime()); }

std::string UIFriendChat::TimeText(engine::DateTime utc) {
  return "[" + Util::DateText::LongTime(AsUtc(utc).ToLocalTime()) + "]";
}

void UIFriendChat::SetInit() {
  // The pools are set up only while _uiRoot is unset, and the test comes before the base SetInit.
  // Later openings reuse the same pools and just clear them.
  if (!_uiRoot) {
    _scrollFriendList->Initialize(&_scroll_Item_Friend);
    _scrollFriendList->PoolingScrollItem(kPooledRows);
    _scrollFriendMsg->Initialize(&_scroll_Item_FriendMsg);
    _scrollFriendMsg->PoolingScrollItem(kPooledRows);
  }
  UiBase::SetInit();
  // Besides marking that no friend is chosen, -1 lets the friend of the last opening be selected
  // again; otherwise UpdateFriendChatSelect would return early and leave the cleared conversation
  // empty.
  selectedusn = -1;
  _scrollFriendList->ClearItems();
  _scrollFriendMsg->ClearItems();
  _scroll_Item_Friend_Dic.clear();
  const auto& friends = PlayerData::Instance().friend_list;
  // Without friends there is nobody to write to, so the field is locked; the normal path unlocks
  // it again at the end.
  if (!friends || friends->empty()) {
    _inputMessage->set_interactable(false);
    return;
  }
  const auto& unread = PlayerData::Instance().friendchat_new_dic;
  const engine::Handle<UIFriendChat> self(this);
  for (const Shared::Friend_Info& info : *friends) {
    // A usn listed twice gets one row, made from its first record.
    if (_scroll_Item_Friend_Dic.contains(info.usn)) continue;
    engine::GameObject* object = _scrollFriendList->AddScrollItem();
    if (object == nullptr) break;
    auto* row = object->GetComponent<FriendChatScrollItem>();
    row->SetDatas(info, [self](std::int64_t usn) {
      if (self) self->UpdateFriendChatSelect(usn);
    });
    const auto mark = unread.find(info.usn);
    // The mark is looked up with find, so drawing the rows adds no entries to the player data.
    row->SetReddot(mark != unread.end() && mark->second);
    object->SetActive(true);
    _scroll_Item_Friend_Dic.emplace(info.usn, row);
  }
  SortRows();
  _inputMessage->set_interactable(true);
}

// Friends with chats first, the latest message first; the rest keep the
// friend list's order.
void UIFriendChat::SortRows() {
  // With fewer than two rows there is nothing to order. This also keeps the loop below from
  // reading the friend list when it is absent, as no rows exist then.
  if (_scroll_Item_Friend_Dic.size() < 2) return;
  std::vector<FriendChatScrollItem*> rows;
  for (const Shared::Friend_Info& info : *PlayerData::Instance().friend_list) {
    const auto it = _scroll_Item_Friend_Dic.find(info.usn);
    // A usn repeated in the friend list would find the same row again, so rows already collected
    // are skipped.
    if (it != _scroll_Item_Friend_Dic.end() && std::ranges::find(rows, it->second.get()) == rows.end()) {
      rows.push_back(it->second.get());
    }
  }
  const auto newest = [](const FriendChatScrollItem* row) -> std::optional<engine::DateTime> {
    const auto* history = HistoryOf(row->usn);
    if (history == nullptr || history->empty()) return std::nullopt;
    return history->back().reg_date;
  };
  // A row with a history comes before one without, and two without compare equal, so the stable
  // sort keeps their list order. Rows with latest messages at 10:00, none and 12:00 end as 12:00,
  // 10:00, none.
  std::stable_sort(rows.begin(), rows.end(), [&](const FriendChatScrollItem* a, const FriendChatScrollItem* b) {
    const auto ta = newest(a);
    const auto tb = newest(b);
    if (ta && tb) return *ta > *tb;
    return ta.has_value() && !tb.has_value();
  });
  // Walks from last to first, putting each row at the front: for A, B, C it moves C, then B, then
  // A, which leaves A, B, C on screen.
  for (std::size_t i = rows.size(); i-- > 0;) rows[i]->transform().SetAsFirstSibling();
}

// Reads the display order from the content's children, since the map is ordered by usn. Inactive
// children are skipped, because pooled rows not in use are no friends on show.
FriendChatScrollItem* UIFriendChat::TopRow() const {
  const engine::Transform* content = _scrollFriendList->content();
  if (content == nullptr) return nullptr;
  for (const engine::Transform* child : content->children()) {
    if (child->gameObject().activeSelf()) return child->gameObject().GetComponent<FriendChatScrollItem>();
  }
  return nullptr;
}

void UIFriendChat::UpdateFriendChatSelect(std::int64_t usn) {
  if (_scroll_Item_Friend_Dic.empty()) return;
  if (usn >= 0 && _scroll_Item_Friend_Dic.contains(usn)) {
    // Tapping the open friend again redraws nothing. The fallback to the top row has no such check
    // and always redraws.
    if (usn == selectedusn) return;
    selectedusn = usn;
  } else if (FriendChatScrollItem* top = TopRow()) {
    selectedusn = top->usn;
  } else {
    selectedusn = PlayerData::Instance().friend_list->front().usn;
  }
  const auto it = _scroll_Item_Friend_Dic.find(selectedusn);
  if (it != _scroll_Item_Friend_Dic.end() && it->second) {
    it->second->SelectItem();
    it->second->SetReddot(false);
  }
  auto& unread = PlayerData::Instance().friendchat_new_dic;
  // Clears the stored mark along with the row's dot; if only the dot were cleared, the next
  // SetInit would bring it back.
  if (const auto mark = unread.find(selectedusn); mark != unread.end()) mark->second = false;
  DrawConversation();
}

void UIFriendChat::StoreLastRead(std::int64_t usn, engine::DateTime time) {
  prefs::PlayerPrefs::SetString(PlayerData::FriendChatKey(usn), PlayerData::FriendChatMarker(time));
}

// Adds one message at the end, preceded by a day line when it is the first message or falls on
// another local day than the previous one. Messages must therefore be added oldest first.
void UIFriendChat::AddLine(const Shared::Friend_DbWriteChatData& chat, const Shared::Friend_DbWriteChatData* previous) {
  if (previous == nullptr || !SameLocalDay(AsUtc(previous->reg_date), AsUtc(chat.reg_date))) {
    if (engine::GameObject* object = _scrollFriendMsg->AddScrollItem()) {
      object->GetComponent<FriendChatScrollMsg>()->SetTimeLine(DateLine(chat.reg_date));
      // A pooled object may sit anywhere among the children, so it is moved to the end to keep the
      // lines in order of time.
      object->transform().SetAsLastSibling();
      object->SetActive(true);
    }
  }
  engine::GameObject* object = _scrollFriendMsg->AddScrollItem();
  if (object == nullptr) return;
  auto* line = object->GetComponent<FriendChatScrollMsg>();
  // The sender decides the side: the player's own usn goes right, any other left.
  if (chat.send_usn == PlayerData::Instance().id) {
    line->SetSendMessage(chat.msg.value_or(""), TimeText(chat.reg_date));
  } else {
    line->SetReceiveMessage(chat.msg.value_or(""), TimeText(chat.reg_date));
  }
  object->transform().SetAsLastSibling();
  object->SetActive(true);
}

// Rebuilds all lines from the history and then records its last message as read. An empty history
// leaves the stored marker as it was.
void UIFriendChat::DrawConversation() {
  _scrollFriendMsg->ClearItems();
  const auto* history = HistoryOf(selectedusn);
  if (history == nullptr || history->empty()) return;
  const Shared::Friend_DbWriteChatData* previous = nullptr;
  for (const Shared::Friend_DbWriteChatData& chat : *history) {
    AddLine(chat, previous);
    previous = &chat;
  }
  StoreLastRead(selectedusn, history->back().reg_date);
}

// Friends without a row are ignored. For the open conversation the line is added and counted as
// read at once; for any other friend the red dot goes on instead. Either way the friend's row
// moves to the top.
void UIFriendChat::AddFriendChatMsg(std::int64_t usn, const Shared::Friend_DbWriteChatData& chatdata) {
  const auto it = _scroll_Item_Friend_Dic.find(usn);
  if (it == _scroll_Item_Friend_Dic.end() || !it->second) return;
  auto& unread = PlayerData::Instance().friendchat_new_dic;
  const auto mark = unread.find(usn);
  if (usn == selectedusn) {
    const auto* history = HistoryOf(usn);
    // The new message is already the last entry, so the one before it is at size - 2: with three
    // entries that is index 1. A lone entry has no predecessor and gets a day line.
    const Shared::Friend_DbWriteChatData* previous =
        history != nullptr && history->size() >= 2 ? &(*history)[history->size() - 2] : nullptr;
    AddLine(chatdata, previous);
    it->second->SetReddot(false);
    if (mark != unread.end()) mark->second = false;
    StoreLastRead(usn, chatdata.reg_date);
  } else {
    it->second->SetReddot(true);
    if (mark != unread.end()) mark->second = true;
  }
  if (TopRow() != it->second.get()) it->second->transform().SetAsFirstSibling();
}

void UIFriendChat::OnEndEditFriendChat(const std::string& msg) {
  // The limit counts UTF-16 units, so 50 plain letters pass and 51 do not, while an emoji outside
  // the basic plane uses two. Refused text stays in the field, to be shortened.
  if (selectedusn < 0 || msg.empty() || engine::ui::Utf16Length(msg) > MaxChatMsgCount) return;
  // Text with a forbidden word is never sent: the field is emptied and a popup gives the reason.
  if (Table::TableMgr::Instance().CheckBadWords(msg)) {
    _inputMessage->set_text("");
    if (_uiRoot) _uiRoot->ShowSingleWarringPop(TextOf("Popup_Common_Title"), TextOf("Popup_Chat_Forbiddenword"));
    return;
  }
  // Straight to the chat hub: no reply is waited for and the heartbeat is not restarted.
  auto& chat = Network::NetworkInfo::Instance().chat_server;
  if (chat) {
    Shared::Chat_DbWriteMsgReq req(PlayerData::Instance().id, msg, selectedusn);
    chat->Send(req);
  }
  _inputMessage->set_text("");
}

void UIFriendChat::CloseUI() {
  // The selection is static and would otherwise outlast this screen's closing, so it is emptied
  // before the layer closes.
  FriendChatScrollItem::ClearSelectedItem();
  CloseLayer();
}

}  // namespace zarvo::vrell::Ui::Common
