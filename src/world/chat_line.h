#pragma once

#include <optional>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text.h"
#include "src/data/chat_msg.h"

namespace zarvo::vrell::Ui {

// The kinds of chat line; the world chat draws only the player's own lines
// and everyone else's.
enum class E_UI_CHAT_KIND : std::int32_t {
  E_UI_CHAT_NOTI = 0,
  E_UI_CHAT_NORMAL_MY = 1,
  E_UI_CHAT_NORMAL_OTHER = 2,
  E_UI_CHAT_NORMAL_WHISPER = 3,
  E_UI_CHAT_NORMAL_FRIEND = 4,
  E_UI_CHAT_NORMAL_ETC = 5,
};

// One drawn line of the world chat, made from the template "UI_ChatLine" and
// reused once it scrolls out of the kept lines.
class ChatLine : public engine::Component {
 public:
  // The template's content: the line and its label "txtMsg".
  static void Build(engine::GameObject& root);

  // Forgets the previous line and finds the label and the transform.
  void Setinit();
  // "<color=C>name:msg</color>", green for the player's own lines.
  void SetText(const Chat_Msg& msg);

  engine::Handle<engine::ui::Text> txtMsg;
  engine::Handle<engine::Transform> _transform;
  std::optional<Chat_Msg> _chatData;
};

}  // namespace zarvo::vrell::Ui
