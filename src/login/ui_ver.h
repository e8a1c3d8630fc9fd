#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/ui/text.h"

namespace zarvo::vrell::GameManager {

// The version label of the title and the native login: the build kind, the
// platform, the application version and, once the login server is known,
// which preset it belongs to.
class UiVer : public engine::Component {
 public:
  // Under `root`: the label "_txtVer".
  static UiVer& Build(engine::GameObject& root);

  void SetVer();
  // The label's text for a build kind and login address (empty while none is known).
  static std::string VersionText(bool live, const std::string& loginAddress);

  engine::Handle<engine::ui::Text> _txtVer;
};

}  // namespace zarvo::vrell::GameManager
