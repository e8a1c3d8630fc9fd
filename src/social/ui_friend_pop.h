#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "src/net/messages/friend_messages.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui::Common {

// The relation a nameplate's friend button stands for.
enum class eFriendUIType : std::int32_t { Request = 0, Ing = 1, Friend = 2 };

// The small profile of another player (UI_Friend_Pop): icon, nickname,
// level, its plot as the login server reports it, and one button by the
// relation that leads to the friend screen.
class UIFriendPop : public UiBase {
 public:
  static void Build(engine::GameObject& root);

  void OpenFriendPop(std::int64_t user_usn, std::uint32_t avatar_id, const std::string& nick, std::uint16_t level,
                     eFriendUIType friend_type);
  void SetFriendButton(eFriendUIType friend_type);
  void OnResponsesFriend_TownReq(const Shared::Friend_TownAck& ack);
  static std::string GetTownName(std::uint32_t area);
  void OnClickFriendRequest();
  void OnClickFriendIng();
  void OnClickFriend();
  void SetInit() override;
  void OnClickCloseButton() { CloseLayer(); }

 private:
  void OpenFriendScreen(const std::string& nick);

  engine::Handle<engine::ui::Image> _img_Thumb;
  engine::Handle<engine::ui::Text> _txt_Nick;
  engine::Handle<engine::ui::Text> _txt_Level;
  engine::Handle<engine::ui::Text> _txt_Town;
  engine::Handle<engine::ui::Text> _txt_Location;
  engine::Handle<engine::GameObject> _btn_Request;
  engine::Handle<engine::GameObject> _btn_Ing;
  engine::Handle<engine::GameObject> _btn_Friend;
  engine::Handle<engine::GameObject> _obj_Request;
  engine::Handle<engine::GameObject> _obj_Ing;
  engine::Handle<engine::GameObject> _obj_Friend;
  // The nickname as the server gave it; the label shows it escaped.
  std::string _nick;
};

}  // namespace zarvo::vrell::Ui::Common
