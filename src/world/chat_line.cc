#include "src/world/chat_line.h"

#include <string>

#include "src/core/rich_text.h"
#include "src/data/player_data.h"
#include "src/ui/widget_builder.h"
#include "src/world/game_hud_chat_layer.h"

namespace zarvo::vrell::Ui {

namespace {

const char* ColorOf(E_UI_CHAT_KIND kind) {
  return kind == E_UI_CHAT_KIND::E_UI_CHAT_NORMAL_MY ? "#00ff60" : "#FFFFFF";
}

}  // namespace

void ChatLine::Build(engine::GameObject& root) {
  root.AddComponent<ChatLine>();
  // A row as wide as the chat's view, so the view lays the lines one under the other.
  WidgetBuilder::Rect(root).set_sizeDelta({Game_Hud_ChatLayer::kLineWidth, Game_Hud_ChatLayer::kLineHeight});
  WidgetBuilder::Stretch(WidgetBuilder::Text(root, "txtMsg").gameObject(), Anchor::BottomLeft, Anchor::TopRight);
}

void ChatLine::Setinit() {
  _chatData.reset();
  if (engine::Transform* label = transform().Find("txtMsg")) {
    txtMsg = label->gameObject().GetComponent<engine::ui::Text>();
  }
  _transform = &transform();
}

void ChatLine::SetText(const Chat_Msg& msg) {
  _chatData = msg;
  const bool mine = msg.user_id == Player::PlayerData::Instance().id;
  const E_UI_CHAT_KIND kind = mine ? E_UI_CHAT_KIND::E_UI_CHAT_NORMAL_MY : E_UI_CHAT_KIND::E_UI_CHAT_NORMAL_OTHER;
  // Names and lines come from other players: their tags must not take effect.
  if (txtMsg) {
    txtMsg->set_text("<color=" + std::string(ColorOf(kind)) + ">" + Util::EscapeRichText(msg.name) + ":" +
                     Util::EscapeRichText(msg.msg) + "</color>");
  }
}

}  // namespace zarvo::vrell::Ui
