#pragma once

#include <string>

#include "platform/ui/text.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui::Common {

// A short message over the screens: timed, or persistent until closed.
class ToastLayer : public UiBase {
 public:
  static void Build(engine::GameObject& root);

  // Shows the message and closes after the given seconds. An earlier pending
  // close is kept, so the earliest one hides whatever toast shows then.
  void ShowToast(const std::string& message, float seconds);
  // Shows the message until CloseToast.
  void ShowToastOn(const std::string& message);
  // Cancels every pending close and hides the toast.
  void CloseToast();

  bool isOnoffToast() const { return _isOnoffToast; }

 private:
  void Show(const std::string& message);

  engine::Handle<engine::ui::Text> _txtMessage;
  engine::Handle<engine::GameObject> _objBack;
  bool _isOnoffToast = false;
};

}  // namespace zarvo::vrell::Ui::Common
