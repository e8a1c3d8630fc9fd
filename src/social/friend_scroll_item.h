#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/date_time.h"
#include "platform/engine/routine.h"
#include "platform/engine/vector2.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "src/net/messages/friend_messages.h"

namespace zarvo::vrell::Ui::Common {

class UIFriend;

// The friend screen's tabs; the number indexes the panels, labels and the
// rows' button groups.
enum class Friend_Tab : std::int32_t {
  Friend_List = 0,
  Friend_Request = 1,
  Friend_Request_Done = 2,
  Friend_Received = 3,
};

// One row of the friend screen's four lists: the player's icon, level and
// nickname, plot, online state or last logout, the time left on a pending
// request and the buttons of its tab, which run the friend actions. Rows on
// the two request tabs drop their request once it expires.
class FriendScrollItem : public engine::Component {
 public:
  // A row is as wide as its list.
  static constexpr engine::Vector2 kSize{1560, 150};

  FriendScrollItem() : Component(false) {}
  static void Build(engine::GameObject& root);

  void SetDatas(const Shared::Friend_Info& info, UIFriend* uIFriend, Friend_Tab friend_Tab);
  // The expiry timer of the two request tabs; other tabs run none.
  void StartDeleteTimeCheck(Friend_Tab friend_Tab);
  void StopDeleteTimeCheck();
  void SetButtons(Friend_Tab friend_Tab);

  static std::string GetLogOutTimeText(engine::DateTime logoutTime);
  std::string GetDeleteTime(engine::DateTime regTime) const;
  static std::string GetTownName(std::uint32_t area);

  // The friend actions.
  void OnClickRequestButton();
  void OnClickCancelButton();
  void OnClickAcceptButton();
  void OnClickRefuseButton();
  void ReqRefuse();
  void OnClickFriendDelete();
  void ReqDelete();
  void OnClickFriendChat();

  const Shared::Friend_Info& friend_info() const { return _friend_Info; }

 private:
  engine::Routine DeleteTimeCheck();

  engine::Handle<engine::ui::Image> _img_Icon;
  engine::Handle<engine::ui::Text> _txt_Nick;
  engine::Handle<engine::ui::Text> _txt_Town;
  engine::Handle<engine::ui::Text> _txt_ConnectTime;
  engine::Handle<engine::ui::Text> _txt_RemainTime_Requested;
  engine::Handle<engine::ui::Text> _txt_RemainTime_Received;
  engine::Handle<engine::ui::Text> _txt_Request_Button;
  engine::Handle<engine::ui::Button> _btn_Request;
  std::array<engine::Handle<engine::GameObject>, 4> _objs_ContensBtn;
  Shared::Friend_Info _friend_Info;
  engine::Handle<UIFriend> _UIFriend;
  Friend_Tab _scroll_item_type = Friend_Tab::Friend_List;
  engine::RoutineHandle _deleteTimer;
};

}  // namespace zarvo::vrell::Ui::Common
