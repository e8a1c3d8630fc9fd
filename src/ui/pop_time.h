#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/date_time.h"
#include "platform/ui/text.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui::Common {

// What closes the countdown pop-up by itself: the end date arriving (or
// already past), or the end time being reached.
enum class PopTime_Type : std::int32_t { Check_Date = 0, Check_TargetTime = 1 };

// A countdown to a time (UI_PopTime), shown as hh:mm:ss and refreshed every
// second; it closes by itself as its type says.
class PopTime : public UiBase {
 public:
  using Action = std::function<void()>;

  static void Build(engine::GameObject& root);

  // An empty title key shows the text of "Popup_Common_Title".
  void OpenUI(engine::DateTime target_time, const std::string& comment_key, const std::string& title_key,
              PopTime_Type type, Action action);
  void SetTime(engine::DateTime target_time) { _end_Time = ToUtc(target_time); }
  void OnClickConfirm();
  void OnClickClose() { CloseUI(); }
  void CloseUI();

  // The remaining time as the pop-up shows it: hours, minutes and seconds
  // of the span, two digits each; whole days are not shown.
  static std::string FormatRemain(engine::TimeSpan span);

 private:
  static engine::DateTime ToUtc(engine::DateTime time);
  engine::Routine Countdown();
  bool Ended(engine::DateTime now) const;

  engine::Handle<engine::ui::Text> _txt_Title;
  engine::Handle<engine::ui::Text> _txt_Comment;
  engine::Handle<engine::ui::Text> _text_Remain_Time;
  Action _confirm_Action;
  engine::DateTime _end_Time;
  engine::TimeSpan _Time_Interval;
  engine::RoutineHandle _countdown;
  PopTime_Type _time_Type = PopTime_Type::Check_Date;
};

}  // namespace zarvo::vrell::Ui::Common
