/*
 * Runs a countdown pop-up whose confirm button, close button and clock all lead to CloseUI. OpenUI
 * stores the texts, type, action and end time, shows the object and starts Countdown, which
 * rewrites the remaining time about once a second until Ended holds. Times are compared in UTC:
 * ToUtc converts the target as it comes in and UtcNow supplies the other side. The confirm action
 * runs from OnClickConfirm, not when the time runs out.
 */
#include "src/ui/pop_time.h"

#include <cstdlib>

#include "src/core/localization_mgr.h"
#include "src/core/string_format.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::Common {

namespace {

engine::DateTime UtcNow() { return engine::Engine::Current().clock().UtcNow(); }

}  // namespace

void PopTime::Build(engine::GameObject& root) {
  auto& pop = root.AddComponent<PopTime>();
  WidgetBuilder::PopupPanel(root, {860, 560});
  const auto at = [](engine::GameObject& object, engine::Vector2 offset, engine::Vector2 size) {
    WidgetBuilder::Place(object, Anchor::Centre, offset, size);
  };
  pop._txt_Title = &WidgetBuilder::Text(root, "txt_Title");
  at(pop._txt_Title->gameObject(), {0, 210}, {620, 80});
  pop._txt_Comment = &WidgetBuilder::Text(root, "txt_Comment");
  at(pop._txt_Comment->gameObject(), {0, 70}, {760, 160});
  pop._text_Remain_Time = &WidgetBuilder::Text(root, "text_Remain_Time");
  at(pop._text_Remain_Time->gameObject(), {0, -60}, {760, 70});
  const engine::Handle<PopTime> self(&pop);
  engine::ui::Button& confirm = WidgetBuilder::Button(root, "btn_Confirm");
  at(confirm.gameObject(), {0, -200}, {300, 100});
  confirm.onClick.Add([self] {
    if (self) self->OnClickConfirm();
  });
  engine::ui::Button& close = WidgetBuilder::Button(root, "btn_Close");
  at(close.gameObject(), {370, 220}, {90, 90});
  close.onClick.Add([self] {
    if (self) self->OnClickClose();
  });
}

void PopTime::OpenUI(engine::DateTime target_time, const std::string& comment_key, const std::string& title_key,
                     PopTime_Type type, Action action) {
  _confirm_Action = nullptr;
  const auto& texts = zarvo::vrell::Common::LocalizationMgr::Instance();
  _txt_Comment->set_text(texts.GetTextOfId(comment_key));
  _txt_Title->set_text(texts.GetTextOfId(title_key.empty() ? "Popup_Common_Title" : title_key));
  _time_Type = type;
  _confirm_Action = std::move(action);
  _end_Time = ToUtc(target_time);
  gameObject().SetActive(true);
  // An earlier countdown is stopped first, so reopening leaves a single loop writing the text and
  // closing the pop-up.
  StopCoroutine(_countdown);
  _countdown = StartCoroutine(Countdown());
}

void PopTime::OnClickConfirm() {
  if (Action confirm = _confirm_Action) confirm();
  CloseUI();
}

void PopTime::CloseUI() {
  CloseLayer();
  StopCoroutine(_countdown);
}

// A span past its end is negative, and the absolute parts keep minus signs out: -5 seconds reads
// 00:00:05. A span of 1 day, 2 hours, 3 minutes and 9 seconds reads 02:03:09.
std::string PopTime::FormatRemain(engine::TimeSpan span) {
  return Util::StringFormat::Format("{0:00}:{1:00}:{2:00}", std::abs(span.Hours()), std::abs(span.Minutes()),
                                    std::abs(span.Seconds()));
}

engine::DateTime PopTime::ToUtc(engine::DateTime time) {
  // Times without a kind are taken as UTC, as the servers send them.
  return time.Kind() == engine::DateTimeKind::Local ? time.ToUniversalTime() : time;
}

// The remaining time is taken from the clock on each pass, not counted down, so late wake-ups do
// not add up and a new end from SetTime shows on the next pass. The check comes before the wait,
// so a target already reached closes the pop-up without a second's delay.
engine::Routine PopTime::Countdown() {
  while (true) {
    const engine::DateTime now = UtcNow();
    _Time_Interval = _end_Time - now;
    _text_Remain_Time->set_text(FormatRemain(_Time_Interval));
    if (Ended(now)) {
      CloseUI();
      co_return;
    }
    co_await engine::WaitSeconds{1};
  }
}

// Check_Date compares UTC days and ignores the hour: with an end of 2 March 15:00 the wait is over
// from 2 March 00:00, while the text still reads 15:00:00. Check_TargetTime ends at the exact
// moment, equality included.
bool PopTime::Ended(engine::DateTime now) const {
  if (_time_Type == PopTime_Type::Check_TargetTime) return _end_Time <= now;
  // A date already past ends the wait too, not only the day itself.
  return _end_Time.Date() <= now.Date();
}

}  // namespace zarvo::vrell::Ui::Common
