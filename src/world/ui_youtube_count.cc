#include "src/world/ui_youtube_count.h"

#include <string>
#include <utility>

#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui {

void UIYoutubeCount::Build(engine::GameObject& root) {
  auto& screen = root.AddComponent<UIYoutubeCount>();
  screen._txtCount = &WidgetBuilder::Text(root, "txtCount");
  screen._btnReward = &WidgetBuilder::Button(root, "btnReward", {0, -300});
  screen._btnReward->onClick.Add([self = engine::Handle<UIYoutubeCount>(&screen)] {
    if (self) self->OnClickReward();
  });
}

void UIYoutubeCount::SetCount(std::int32_t seconds, std::function<void()> endAction) {
  _endAction = std::move(endAction);
  if (_tick) CancelInvoke(*_tick);
  _tick.reset();
  _leftSeconds = seconds;
  if (_leftSeconds <= 0) {
    SetGiude(std::move(_endAction));
    return;
  }
  if (_btnReward) _btnReward->set_interactable(false);
  if (_txtCount) _txtCount->set_text(std::to_string(_leftSeconds));
  _tick = Invoke([this] { Tick(); }, 1.0f);
}

void UIYoutubeCount::SetGiude(std::function<void()> endAction) {
  _endAction = std::move(endAction);
  if (_tick) CancelInvoke(*_tick);
  _tick.reset();
  _leftSeconds = 0;
  if (_btnReward) _btnReward->set_interactable(true);
  if (_txtCount) _txtCount->set_text(std::string());
}

void UIYoutubeCount::Tick() {
  _tick.reset();
  --_leftSeconds;
  if (_leftSeconds <= 0) {
    SetGiude(std::move(_endAction));
    return;
  }
  if (_txtCount) _txtCount->set_text(std::to_string(_leftSeconds));
  _tick = Invoke([this] { Tick(); }, 1.0f);
}

void UIYoutubeCount::OnClickReward() {
  if (_btnReward && !_btnReward->interactable()) return;
  // A copy: the action closes this screen.
  if (std::function<void()> action = _endAction) action();
}

void UIYoutubeCount::CloseLayer() {
  if (_tick) CancelInvoke(*_tick);
  _tick.reset();
  UiBase::CloseLayer();
}

}  // namespace zarvo::vrell::Ui
