/*
 * Runs the world chat panel: typed text passes the word check and the flood limit before it
 * reaches the send action given to Setint, while lines to show arrive separately through
 * DrawChatUI. Build makes the widgets, and Setint has to follow it, since it wires the buttons and
 * the input and sets the line limit. One stopwatch and one counter serve both the send window and
 * the block that can follow it, and FixedUpdate ends whichever is running. Chat lines are recycled
 * through two queues instead of being made anew for every message.
 */
#include "src/world/game_hud_chat_layer.h"

#include <string_view>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/ui/image.h"
#include "src/core/game_resource_manager.h"
#include "src/core/localization_mgr.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/ui/ui_root.h"
#include "src/ui/ui_type.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui {

namespace {

using zarvo::vrell::Common::UiSystemData;

std::string TextOf(std::string_view key) { return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key); }

// Small and any value outside the enum leave the switch and get 48.
float HeightOf(Chat_Size size) {
  switch (size) {
    case Chat_Size::Chat_Size_Middle:
      return 180;
    case Chat_Size::Chat_Size_Large:
      return 370;
    case Chat_Size::Chat_Size_Small:
      break;
  }
  return 48;
}

template <typename T>
void Bind(engine::ui::Button& button, engine::Handle<T> self, void (T::*call)()) {
  // Clearing first keeps a single handler on the button when Setint runs again. The handle is
  // tested at click time, so a click that comes after the panel is gone does nothing.
  button.onClick.Clear();
  button.onClick.Add([self, call] {
    if (self) (self.get()->*call)();
  });
}

}  // namespace

void Game_Hud_ChatLayer::StopWatch::Restart() { started = engine::Engine::Current().clock().Stopwatch(); }

double Game_Hud_ChatLayer::StopWatch::Elapsed() const {
  return started ? engine::Engine::Current().clock().Stopwatch() - *started : 0.0;
}

Game_Hud_ChatLayer& Game_Hud_ChatLayer::Build(engine::GameObject& parent) {
  engine::GameObject& panel = WidgetBuilder::Panel(parent, "Game_Hud_ChatLayer");
  WidgetBuilder::Rect(panel).set_sizeDelta(kSize);
  auto& chat = panel.AddComponent<Game_Hud_ChatLayer>();
  // The input along the bottom; the lines above it, in a view that grows
  // upward with the chat's size; its size button beside the view.
  engine::GameObject& view = WidgetBuilder::Panel(panel, "_scrollview");
  WidgetBuilder::Place(view, Anchor::BottomLeft, {0, kInputHeight + kGap}, {kLineWidth, HeightOf(Chat_Size::Chat_Size_Small)});
  chat._scrollview = &view.AddComponent<engine::ui::ScrollRect>();
  // The view's back is what a finger touches: it takes the drag that scrolls
  // back through the lines, so the swipe never reaches the world's camera.
  view.AddComponent<engine::ui::Image>().set_color(engine::Color(0, 0, 0, 0.35f));
  chat._rectTransformScrollview = static_cast<engine::ui::RectTransform*>(&view.transform());
  engine::GameObject& lines = WidgetBuilder::ScrollList(*chat._scrollview, ListAxis::Vertical, 0);
  lines.set_name("m_layerChatview");
  // The lines hang from the view's bottom, the newest last.
  engine::ui::RectTransform& content = WidgetBuilder::Rect(lines);
  // Anchors and pivot on the bottom edge make added height push the content's top upward, so older
  // lines move up and the newest keeps its place.
  content.set_anchorMin({0, 0});
  content.set_anchorMax({1, 0});
  content.set_pivot({0.5f, 0});
  chat.m_layerChatview = &content;
  chat._scrollBar = &WidgetBuilder::Panel(view, "_scrollBar");
  WidgetBuilder::Place(*chat._scrollBar, Anchor::Right, {0, 0}, {8, 0});
  WidgetBuilder::Rect(*chat._scrollBar).set_anchorMin({1, 0});
  // Both size buttons sit on the same spot, 550 across and 90 up; ChangeChatLayerSize keeps one of
  // them active at a time.
  chat._btnUp = &WidgetBuilder::Button(panel, "_btnUp");
  WidgetBuilder::Place(chat._btnUp->gameObject(), Anchor::BottomLeft, {kLineWidth + kGap, kInputHeight + kGap}, {80, 80});
  chat._btnDown = &WidgetBuilder::Button(panel, "_btnDown");
  WidgetBuilder::Place(chat._btnDown->gameObject(), Anchor::BottomLeft, {kLineWidth + kGap, kInputHeight + kGap}, {80, 80});
  chat._inputMessage = &WidgetBuilder::Input(panel, "_inputMessage");
  WidgetBuilder::Place(chat._inputMessage->gameObject(), Anchor::BottomLeft, {0, 0}, {kLineWidth, kInputHeight});
  // Over the input, so nothing can be typed while sending is blocked.
  chat._btnReject = &WidgetBuilder::Button(panel, "_btnReject");
  WidgetBuilder::Place(chat._btnReject->gameObject(), Anchor::BottomLeft, {0, 0}, {kLineWidth, kInputHeight});
  return chat;
}

void Game_Hud_ChatLayer::Setint(SendAction actSendMessage) {
  m_queueChatData.clear();
  _maxLineCount = UiSystemData::MAX_CHAT_LINE;
  _actSendMessage = std::move(actSendMessage);
  // A panel whose view was not set by Build resizes its own rectangle instead.
  if (!_rectTransformScrollview) _rectTransformScrollview = static_cast<engine::ui::RectTransform*>(&transform());
  const engine::Handle<Game_Hud_ChatLayer> self(this);
  Bind(*_btnUp, self, &Game_Hud_ChatLayer::OnClickSizeUp);
  Bind(*_btnDown, self, &Game_Hud_ChatLayer::OnClickSizeDown);
  Bind(*_btnReject, self, &Game_Hud_ChatLayer::OnClickReject);
  ShowReject(false);
  _inputMessage->onEndEdit.Clear();
  _inputMessage->onEndEdit.Add([self](const std::string& msg) {
    if (self) self->OnClickSendMessage(msg);
  });
  _inputMessage->onPointerDown.Clear();
  _inputMessage->onPointerDown.Add([self] {
    if (self) self->OnTouchInputText();
  });
  ChangeChatLayerSize(Chat_Size::Chat_Size_Small);
  _btnDown->gameObject().SetActive(false);
  ReSetData();
}

// Changes the view's height and keeps its width. Middle touches neither button: coming from Small,
// the up button is still showing, so the next press goes on from 180 to 370, where the down button
// takes over.
void Game_Hud_ChatLayer::ChangeChatLayerSize(Chat_Size size) {
  _chat_Size = size;
  if (_rectTransformScrollview) {
    _rectTransformScrollview->set_sizeDelta({_rectTransformScrollview->sizeDelta().x, HeightOf(size)});
  }
  if (size == Chat_Size::Chat_Size_Small) {
    _btnUp->gameObject().SetActive(true);
    _btnDown->gameObject().SetActive(false);
  } else if (size == Chat_Size::Chat_Size_Large) {
    _btnUp->gameObject().SetActive(false);
    _btnDown->gameObject().SetActive(true);
  }
  if (_scrollBar) _scrollBar->transform().set_localScale(engine::Vector3::one());
  ScrollToBottom();
}

void Game_Hud_ChatLayer::OnClickSizeUp() {
  switch (_chat_Size) {
    case Chat_Size::Chat_Size_Small:
      ChangeChatLayerSize(Chat_Size::Chat_Size_Middle);
      break;
    case Chat_Size::Chat_Size_Middle:
      ChangeChatLayerSize(Chat_Size::Chat_Size_Large);
      break;
    case Chat_Size::Chat_Size_Large:
      ChangeChatLayerSize(Chat_Size::Chat_Size_Small);
      break;
  }
}

void Game_Hud_ChatLayer::AddChatData(const Chat_Msg& msg) {
  auto& list = Player::PlayerData::Instance().chat_list;
  // The test runs before the push: with 20 lines held nothing is dropped and 21 remain; with 21
  // the first goes and the new one makes 21 again.
  if (list.size() > kKeptChatList) list.erase(list.begin());
  list.push_back(msg);
}

void Game_Hud_ChatLayer::DrawChatUI(const Chat_Msg& msg) {
  engine::Handle<ChatLine> line;
  // A retired line is preferred over a new object. An empty handle in the queue falls through to
  // CreateObject, and if that yields no ChatLine the message is not drawn.
  if (!m_readyChatData.empty()) {
    line = m_readyChatData.front();
    m_readyChatData.pop_front();
  }
  if (!line) {
    engine::GameObject* made =
        Util::GameResourceManager::Instance().CreateObject(std::string(UiSystemData::CHAT_LIME_PATH));
    if (made != nullptr) line = made->GetComponent<ChatLine>();
    if (!line) return;
  }
  line->Setinit();
  engine::Transform& placed = line->transform();
  placed.SetParent(m_layerChatview.get(), false);
  placed.set_localScale(engine::Vector3::one());
  // A reused line still has its old place among the siblings, so it must be moved to the end to
  // show as the newest.
  placed.SetAsLastSibling();
  line->SetText(msg);
  m_queueChatData.push_back(line);
  // Each call takes at most one line from the ready queue and retires at most one, so no more than
  // one waits there. The limit is 0 until Setint has run.
  if (m_queueChatData.size() > static_cast<std::size_t>(_maxLineCount)) {
    m_readyChatData.push_back(m_queueChatData.front());
    m_queueChatData.pop_front();
  }
  ScrollToBottom();
}

void Game_Hud_ChatLayer::OnClickSendMessage(const std::string& msg) {
  if (msg.empty()) return;
  // The word check comes before the counting, so a refused message uses up none of the four sends.
  if (Table::TableMgr::Instance().CheckBadWords(msg)) {
    ClearInput();
    if (UiRoot::inst) {
      UiRoot::inst->ShowSingleWarringPop(TextOf("Popup_Common_Title"), TextOf("Popup_Chat_Forbiddenword"));
    }
    return;
  }
  // The window starts at its first message and does not slide. Sends at 0, 1, 2 and 3 seconds
  // bring the count to 4; a fifth at 3.5 is dropped and starts the block. From 4 seconds on,
  // FixedUpdate clears the count and the next message opens a new window.
  if (_nowSendCnt <= 0) {
    _nowSendCnt = 1;
    _stopWatch.Restart();
  } else if (_nowSendCnt >= kSendsPerWindow && _stopWatch.Elapsed() < kLimitSendSeconds) {
    ClearInput();
    _isReject = true;
    _isRejectPopOn = false;
    // From here the same stopwatch measures the block, so it must start again from zero or the
    // time already spent in the window would shorten the ten seconds.
    _stopWatch.Restart();
    ShowReject(true);
    return;
  } else {
    ++_nowSendCnt;
  }
  if (_actSendMessage) _actSendMessage(msg);
  ClearInput();
}

void Game_Hud_ChatLayer::OnClickReject() {
  // Leaving before the flag is set keeps the pop-up available for a later tap. The first tap in a
  // block gets the pop-up, further taps a toast.
  if (!UiRoot::inst) return;
  if (!_isRejectPopOn) {
    _isRejectPopOn = true;
    UiRoot::inst->ShowSingleWarringPop(TextOf("Popup_Iayerback_Common_Title"), TextOf("Popup_Chat_interval"));
  } else {
    UiRoot::inst->ShowToast(TextOf("Toastmessage_Chat_interval"));
  }
}

void Game_Hud_ChatLayer::ShowReject(bool blocked) {
  _btnReject->gameObject().SetActive(blocked);
  // The input under the cover takes no touch of its own meanwhile.
  _inputMessage->set_interactable(!blocked);
}

// Clears the state but leaves the cover alone; callers that end a block also call
// ShowReject(false).
void Game_Hud_ChatLayer::ReSetData() {
  _stopWatch.started.reset();
  _nowSendCnt = 0;
  _isReject = false;
  _isRejectPopOn = false;
}

// _isReject decides which limit the shared stopwatch is held against. While no window is open the
// stopwatch reads 0, so neither limit is reached and nothing is reset.
void Game_Hud_ChatLayer::FixedUpdate() {
  if (_isReject) {
    if (_stopWatch.Elapsed() >= kLimitRejectSeconds) {
      ReSetData();
      ShowReject(false);
    }
  } else if (_stopWatch.Elapsed() >= kLimitSendSeconds) {
    ReSetData();
  }
}

void Game_Hud_ChatLayer::ScrollToBottom() {
  if (_scrollview) _scrollview->set_verticalNormalizedPosition(0);
}

void Game_Hud_ChatLayer::ClearInput() { _inputMessage->set_text(""); }

}  // namespace zarvo::vrell::Ui
