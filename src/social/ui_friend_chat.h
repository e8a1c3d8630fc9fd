#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/engine/date_time.h"
#include "platform/engine/vector2.h"
#include "platform/ui/horizontal_or_vertical_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "src/net/messages/friend_records.h"
#include "src/ui/custom_scroll_rect.h"
#include "src/ui/ui_base.h"

// One friend row of the friend chat: icon, nickname, selection and unread mark.
class FriendChatScrollItem : public engine::Component {
 public:
  using Action = std::function<void(std::int64_t usn)>;
  // A row is as wide as the friend list.
  static constexpr engine::Vector2 kSize{440, 130};

  FriendChatScrollItem() : Component(false) {}
  static void Build(engine::GameObject& root);

  // Shown unselected and without red dot.
  void SetDatas(const Shared::Friend_Info& info, Action action);
  void SetSelect(bool on);
  // This row becomes the one selected row of all.
  void SelectItem();
  static void ClearSelectedItem();
  void SetReddot(bool on);
  void OnClickFriendChatScrollItem();
  bool reddot() const;

  std::int64_t usn = 0;

 private:
  static inline engine::Handle<FriendChatScrollItem> _selected_Item;

  engine::Handle<engine::GameObject> _img_Nomal;
  engine::Handle<engine::GameObject> _img_Selected;
  engine::Handle<engine::ui::Image> _img_Icon;
  engine::Handle<engine::ui::Text> _txt_Nick;
  engine::Handle<engine::GameObject> _img_RedDot;
  Action _friend_Chat_ScrollItem_Action;
};

// One line of a conversation: the friend's message on the left, the
// player's on the right, or a day separator.
class FriendChatScrollMsg : public engine::Component {
 public:
  // A line is as wide as the conversation.
  static constexpr engine::Vector2 kSize{1080, 110};

  FriendChatScrollMsg() : Component(false) {}
  static void Build(engine::GameObject& root);

  void SetReceiveMessage(const std::string& msg, const std::string& time);
  void SetSendMessage(const std::string& msg, const std::string& time);
  void SetTimeLine(const std::string& date);

 private:
  enum class Face { Left, Right, Time };
  void Show(Face face);

  engine::Handle<engine::GameObject> _obj_MsgLeftRoot;
  engine::Handle<engine::ui::Text> _text_MsgLeft;
  engine::Handle<engine::ui::Text> _text_TimeLeft;
  engine::Handle<engine::GameObject> _obj_MsgRightRoot;
  engine::Handle<engine::ui::Text> _text_MsgRight;
  engine::Handle<engine::ui::Text> _text_TimeRight;
  engine::Handle<engine::GameObject> _obj_MsgTimeRoot;
  engine::Handle<engine::ui::Text> _text_Time;
  engine::Handle<engine::ui::HorizontalLayoutGroup> horizontalLayoutGroup;
};

namespace zarvo::vrell::Ui::Common {

// The one-to-one chat (UI_Friend_Chat): a row per friend, the conversation
// with the selected friend and the message field. The histories and unread
// marks live in the player data; a message sent shows when the chat hub's
// echo comes back.
class UIFriendChat : public UiBase {
 public:
  // The longest message sent, in UTF-16 units.
  static constexpr std::size_t MaxChatMsgCount = 50;
  static constexpr int kPooledRows = 5;

  static void Build(engine::GameObject& root);

  // Rebuilds the friend rows on every opening; nothing is selected after it.
  void SetInit() override;
  // Selects the friend; -1, or a friend without a row, selects the top row.
  void UpdateFriendChatSelect(std::int64_t usn);
  // A message the player data has just filed under the friend.
  void AddFriendChatMsg(std::int64_t usn, const Shared::Friend_DbWriteChatData& chatdata);
  // Sends the field's text to the selected friend through the chat hub.
  void OnEndEditFriendChat(const std::string& msg);
  // Sending goes by the end of editing only.
  void OnClickSendFriendChat() {}
  void OnClickCloseButton() { CloseUI(); }
  void CloseUI();

  std::int64_t selectedusn = -1;

  // The texts of the day lines and message times, in the device's local time.
  static std::string DateLine(engine::DateTime utc);
  static std::string TimeText(engine::DateTime utc);

 private:
  void SortRows();
  void DrawConversation();
  void AddLine(const Shared::Friend_DbWriteChatData& chat, const Shared::Friend_DbWriteChatData* previous);
  FriendChatScrollItem* TopRow() const;
  static void StoreLastRead(std::int64_t usn, engine::DateTime time);

  engine::Handle<CustomScrollRect> _scrollFriendList;
  engine::Handle<CustomScrollRect> _scrollFriendMsg;
  engine::Handle<engine::ui::InputField> _inputMessage;
  engine::ObjectTemplate _scroll_Item_Friend{"FriendChatScrollItem", &FriendChatScrollItem::Build};
  engine::ObjectTemplate _scroll_Item_FriendMsg{"FriendChatScrollMsg", &FriendChatScrollMsg::Build};
  std::map<std::int64_t, engine::Handle<FriendChatScrollItem>> _scroll_Item_Friend_Dic;
};

}  // namespace zarvo::vrell::Ui::Common
