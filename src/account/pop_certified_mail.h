#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/engine/event.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui {

// The e-mail certification pop-up (PopMail): the address is sent first, then
// the code mailed to it. Only an accepted code certifies the address.
class PopCertifiedMail : public Common::UiBase {
 public:
  using CallBackCompete = engine::Event<bool>;

  static void Build(engine::GameObject& root);

  // Every opening starts over on the address side, with empty fields, no
  // outcome listeners and the pop-up in front of its siblings.
  void SetInit() override;

  void OnClickSendMail();
  void OnClickSendCertified();

  // Not empty and exactly one at sign; the address is sent as typed.
  static bool CheckEmailAddress(const std::string& str);
  static std::size_t CountOccurrences(const std::string& input, char target);

  // Address side usable, code side not; SetLockMail the reverse.
  void SetLockCertifeid() { SetSides(true); }
  void SetLockMail() { SetSides(false); }

  // The outcome of the code step; listeners added after an opening stay
  // until the next one.
  CallBackCompete callBackComplete;

  // After an accepted code, whichever screen opened the pop-up: the event
  // quest asks for its state again when its screen exists. The quest feature
  // installs it at assembly.
  static inline std::function<void()> connectEventQuestInfo;

 private:
  void SetSides(bool addressSide);

  engine::Handle<engine::ui::InputField> inputMail;
  engine::Handle<engine::ui::InputField> inputCertified;
  engine::Handle<engine::ui::Button> btnSendMail;
  engine::Handle<engine::ui::Button> btnSendCertified;
};

}  // namespace zarvo::vrell::Ui
