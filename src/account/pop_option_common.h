#pragma once

#include <string>

#include "platform/ui/text.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui::Popup {

// What the two settings pop-ups do alike: the version line, the copy
// buttons, the terms and privacy texts, the withdrawal and the log-out.
struct OptionCommon {
  // The support contacts, as the layouts show them.
  static constexpr const char* kServiceContact = "help@vrell.example";
  static constexpr const char* kKakaoContact = "@vrell";

  // "Ver_" and a for Android, i for iPhone, e elsewhere, then the version in
  // brackets: Ver_a[1.2.0].
  static std::string VersionText();
  // The label's text to the clipboard, with its toast.
  static void CopyService(const engine::ui::Text& label);
  // The invite address: the configured base followed by the invite code.
  static void CopyDeepLink(const engine::ui::Text& code);
  // The withdrawal pop-up, opened and started by its type; it belongs to
  // the account's removal.
  static void OpenWithdrawal();
  static void OpenTerms();
  static void OpenPrivacy();
  // Closes both hubs as a log-out; the world then returns to the lobby. The
  // stored sign-in stays: the lobby page offers its own log-out.
  static void LogOut();
};

}  // namespace zarvo::vrell::Ui::Popup
