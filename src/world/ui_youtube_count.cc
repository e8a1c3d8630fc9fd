/*
 * Runs the button over a video, locked behind a countdown or free at once. SetCount and SetGiude
 * store the end action and choose which of the three panels shows; CountStep then reschedules
 * itself each second until EndYoutube frees the button. A click and the back key both run the
 * stored action and then CloseLayer. Build must come first, as the other methods use the widgets
 * it creates.
 */
#include "src/world/ui_youtube_count.h"

#include <string>
#include <utility>

#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui {

namespace {

constexpr float kCountStepSeconds = 1.0f;

engine::GameObject& Hidden(engine::GameObject& parent, const char* name) {
  engine::GameObject& panel = WidgetBuilder::Panel(parent, name);
  panel.SetActive(false);
  return panel;
}

}  // namespace

// The click handler holds a handle, not a bare reference, so a click after the screen is gone does
// nothing.
void UIYoutubeCount::Build(engine::GameObject& root) {
  auto& screen = root.AddComponent<UIYoutubeCount>();
  // Under the video, in the middle of the bottom edge.
  screen._btn_Reward = &WidgetBuilder::Button(root, "_btn_Reward");
  WidgetBuilder::Place(screen._btn_Reward->gameObject(), Anchor::Bottom, {0, 60}, {360, 110});
  screen._img_Button = screen._btn_Reward->GetComponent<engine::ui::Image>();
  screen._txt_Button = &WidgetBuilder::Text(screen._btn_Reward->gameObject(), "_txt_Button");
  screen._obj_Disable = &Hidden(root, "_obj_Disable");
  screen._obj_Enable = &Hidden(root, "_obj_Enable");
  screen._obj_Guide = &Hidden(root, "_obj_Guide");
  screen._btn_Reward->onClick.Add([self = engine::Handle<UIYoutubeCount>(&screen)] {
    if (self) self->OnClickReward();
  });
}

void UIYoutubeCount::SetButton(bool enable) {
  _btn_Reward->set_interactable(enable);
  if (_img_Button) _img_Button->set_sprite(enable ? _spr_Enable : _spr_Disable);
}

void UIYoutubeCount::SetCount(std::int32_t seconds, std::function<void()> endAction) {
  Second = seconds;
  _end_callback = std::move(endAction);
  SetButton(false);
  _txt_Button->set_text(std::to_string(Second));
  _obj_Disable->SetActive(true);
  _obj_Enable->SetActive(false);
  _obj_Guide->SetActive(false);
  StartCount();
}

void UIYoutubeCount::SetGiude(std::function<void()> endAction) {
  _end_callback = std::move(endAction);
  SetButton(true);
  _obj_Disable->SetActive(false);
  _obj_Enable->SetActive(false);
  _obj_Guide->SetActive(true);
}

void UIYoutubeCount::EndYoutube() {
  SetButton(true);
  _obj_Disable->SetActive(false);
  _obj_Enable->SetActive(true);
}

void UIYoutubeCount::StartCount() {
  // Drops a count still pending, so that a second SetCount does not leave two chains taking
  // seconds off together.
  StopCount();
  _countdown = Invoke([this] { CountStep(); }, kCountStepSeconds);
}

void UIYoutubeCount::StopCount() {
  if (_countdown) CancelInvoke(*_countdown);
  _countdown.reset();
}

void UIYoutubeCount::CountStep() {
  // This call has already fired, so its id is forgotten before StopCount could try to cancel it.
  _countdown.reset();
  // Tested before the decrement: a count of 2 shows 2, then 1 and 0 after one and two seconds, and
  // the button is freed after three.
  if (Second <= 0) {
    EndYoutube();
    return;
  }
  --Second;
  _txt_Button->set_text(std::to_string(Second));
  _countdown = Invoke([this] { CountStep(); }, kCountStepSeconds);
}

void UIYoutubeCount::OnClickReward() {
  if (!_btn_Reward->interactable()) return;
  // A copy: the action closes every screen, this one among them.
  if (std::function<void()> action = _end_callback) action();
  CloseLayer();
}

void UIYoutubeCount::SetInit() {
  UiBase::SetInit();
  gameObject().SetActive(true);
}

void UIYoutubeCount::CloseLayer() {
  // Stopped first, so no pending step changes the text or the panels after the close.
  StopCount();
  EndYoutube();
  UiBase::CloseLayer();
}

void UIYoutubeCount::BackEvent() {
  UiBase::BackEvent();
  // While the count runs the back key gets no further than the base handling: no end action, no
  // close.
  if (!_btn_Reward->interactable()) return;
  if (std::function<void()> action = _end_callback) action();
  CloseLayer();
}

void UIYoutubeCount::OnDisable() { StopCount(); }

}  // namespace zarvo::vrell::Ui
