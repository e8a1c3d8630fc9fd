#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/engine/color.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "src/net/messages/friend_messages.h"
#include "src/social/friend_scroll_item.h"
#include "src/ui/custom_scroll_rect.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui::Common {

// The friend screen (UI_Friend): the friend list with its filter, the
// nickname search with the request button, the requests sent and the
// requests received. It draws and edits the player data's three lists and
// talks to the login server; every opening renews the friends first.
class UIFriend : public UiBase {
 public:
  static constexpr int kPooledRows = 5;
  // The characters a nickname search refuses.
  static constexpr std::string_view kRefusedSearchChars = "@'{}%";

  static void Build(engine::GameObject& root);

  // Right after the opening: renews the friends, then shows the list, or the
  // request tab with the nickname typed in.
  void OpenFriendUI(const std::string& nick);
  void SetInit() override;
  void FirstSetUI();
  // Also clears the two tab red dots of the player data.
  void CloseLayer() override;
  void BackEvent() override { UiBase::BackEvent(); }
  void OnClickCloseButton() { CloseLayer(); }

  void OnValueChangeFriendList(bool isOn);
  void OnValueChangeFriendRequest(bool isOn);
  void OnValueChangeFriendRequestDone(bool isOn);
  void OnValueChangeFriendReceived(bool isOn);

  void SetDatas(Friend_Tab tab);
  void SetFriendList();
  void SetFriendRequest();
  void SetFriendRequestDone();
  void SetFriendReceived();
  void SetRequestNick(const std::string& nick);
  void SetToggleObject(Friend_Tab tab);
  void SetToggleText(int num);

  void OnClickFriendSearch();
  void OnClickReqSearch();
  void OnResponsesFriend_NickSearch(const Shared::Friend_NickSearchAck& ack);
  void OnResponsesFriendRenewal_Info(const Shared::Friend_Renewal_InfoAck& ack);

  // The replies of the rows' actions.
  void OnResponsesFriend_Request(const Shared::Friend_RequestAck& ack);
  void OnResponsesFriend_RecReqDelReq(const Shared::Friend_RecReqDelAck& ack);
  void OnResponsesFriend_Confirm(const Shared::Friend_ConfirmAck& ack);
  void OnResponsesFriend_DelReq(const Shared::Friend_DelAck& ack);

  // Layout data: the short and the long search lock, and the selected label's colour.
  std::uint32_t _uint_Add_Seconds = 5;
  std::uint32_t _uint_Add_Minutes = 5;
  std::string _txt_TgOn = "#2F80ED";

  std::int32_t friend_list_Max = 0;
  std::int32_t friend_request_Max = 0;
  std::int32_t friend_receive_Max = 0;
  std::int32_t friend_delete_time = 0;  // minutes a request stays valid

 private:
  void Fill(CustomScrollRect& scroll, const Shared::Friend_Info& info, Friend_Tab tab);
  void SetCount(const char* desc_key, std::size_t count, std::int32_t max);
  void DrawPending(CustomScrollRect& scroll, std::optional<std::vector<Shared::Friend_Info>>& list, Friend_Tab tab,
                   int panel, const char* desc_key, std::int32_t max);
  void ShowCountLine(bool count);

  std::array<engine::Handle<engine::ui::Toggle>, 4> _toggles;
  std::array<engine::Handle<engine::GameObject>, 4> _obj_Friend_Contents;
  std::array<engine::Handle<engine::ui::Text>, 4> _obj_Texts;
  engine::Handle<engine::ui::InputField> _input_FriendSearch;
  engine::Handle<engine::ui::InputField> _input_ReqSearch;
  engine::Handle<CustomScrollRect> _scroll_List;
  engine::Handle<CustomScrollRect> _scroll;
  engine::Handle<CustomScrollRect> _scroll_Received;
  engine::Handle<CustomScrollRect> _scroll_Request_Done;
  engine::ObjectTemplate _scroll_Item{"FriendScrollItem", &FriendScrollItem::Build};
  engine::Handle<engine::GameObject> _obj_Count;
  engine::Handle<engine::ui::Text> _txt_Count_Desc;
  engine::Handle<engine::ui::Text> _txt_Count_Num;
  engine::Handle<engine::GameObject> _obj_Request_Text;
  engine::Handle<engine::GameObject> _obj_Reddot_FriendList;
  engine::Handle<engine::GameObject> _obj_Reddot_FriendReceive;
  engine::Color _color_TgOn = engine::Color::blue();
  std::string _open_nick;
};

}  // namespace zarvo::vrell::Ui::Common
