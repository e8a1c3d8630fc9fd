#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "src/data/chat_msg.h"
#include "src/world/chat_line.h"

namespace zarvo::vrell::Ui {

enum class Chat_Size : std::int32_t { Chat_Size_Small = 0, Chat_Size_Middle = 1, Chat_Size_Large = 2 };

// The world chat on the HUD: the lines that came back from the chat hub, an
// input that sends through the HUD's action, three panel heights and a
// flood limit of four messages in four seconds, then a ten-second block.
class Game_Hud_ChatLayer : public engine::Component {
 public:
  using SendAction = std::function<void(const std::string& msg)>;

  static constexpr double kLimitSendSeconds = 4;
  static constexpr double kLimitRejectSeconds = 10;
  static constexpr std::int32_t kSendsPerWindow = 4;
  static constexpr std::size_t kKeptChatList = 20;  // the player data keeps one more
  // The layout: a line is as wide as the view; the input is under the view.
  static constexpr float kLineWidth = 540;
  static constexpr float kLineHeight = 40;
  static constexpr float kInputHeight = 80;
  static constexpr float kGap = 10;
  static constexpr engine::Vector2 kSize{kLineWidth + kGap + 80, kInputHeight + kGap + 370};

  // The panel under parent, in an object named "Game_Hud_ChatLayer": the
  // scroll view "_scrollview" with the lines' parent "m_layerChatview", the
  // buttons "_btnUp" and "_btnDown", the input "_inputMessage", the scroll
  // bar "_scrollBar" and the cover "_btnReject" over the input.
  static Game_Hud_ChatLayer& Build(engine::GameObject& parent);

  void Setint(SendAction actSendMessage);
  // Keeps the line in the player data, dropping the oldest past 21.
  static void AddChatData(const Chat_Msg& msg);
  // Shows the line last; past the most lines the oldest goes for reuse.
  void DrawChatUI(const Chat_Msg& msg);
  void OnClickSendMessage(const std::string& msg);
  void OnClickSizeUp();
  void OnClickSizeDown() { ChangeChatLayerSize(Chat_Size::Chat_Size_Small); }
  // A touch on the input opens the panel at its largest, to read while typing.
  void OnTouchInputText() { ChangeChatLayerSize(Chat_Size::Chat_Size_Large); }
  void OnClickReject();
  // Ends the flood window or block: the stopwatch stopped at zero, no count.
  void ReSetData();
  void ChangeChatLayerSize(Chat_Size size);

  engine::Handle<engine::ui::RectTransform> m_layerChatview;
  engine::Handle<engine::ui::Button> _btnUp;
  engine::Handle<engine::ui::Button> _btnDown;
  engine::Handle<engine::ui::InputField> _inputMessage;
  engine::Handle<engine::ui::ScrollRect> _scrollview;
  engine::Handle<engine::GameObject> _scrollBar;
  engine::Handle<engine::ui::Button> _btnReject;
  engine::Handle<engine::ui::RectTransform> _rectTransformScrollview;
  std::deque<engine::Handle<ChatLine>> m_queueChatData;  // oldest first
  std::deque<engine::Handle<ChatLine>> m_readyChatData;
  int _maxLineCount = 0;
  Chat_Size _chat_Size = Chat_Size::Chat_Size_Small;
  std::int32_t _nowSendCnt = 0;
  bool _isReject = false;
  bool _isRejectPopOn = false;

 protected:
  void FixedUpdate() override;

 private:
  // Real elapsed time, independent of the frame rate; stopped it reads 0.
  struct StopWatch {
    std::optional<double> started;
    void Restart();
    double Elapsed() const;
  };

  void ScrollToBottom();
  void ClearInput();
  // The cover over the input while sending is blocked.
  void ShowReject(bool blocked);

  SendAction _actSendMessage;
  StopWatch _stopWatch;
};

}  // namespace zarvo::vrell::Ui
