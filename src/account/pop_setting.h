#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/routine.h"
#include "platform/engine/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui::Popup {

// The settings (Pop_Option), opened from the HUD: the four certification
// rows, three tabs (options, customer support, invite link), the copy,
// terms, privacy, version and withdrawal entries, a log-out that does not
// ask, and the nick and character change.
class PopSetting : public Common::UiBase {
 public:
  static void Build(engine::GameObject& root);

  void SetInit() override;
  void ResetUi() override {}
  // Also ends a running lock of the partner-bank button.
  void CloseLayer() override;
  void CloseUI() { CloseLayer(); }

  // Each tab shows its panel with the value it gets and the other two with
  // the opposite one.
  void OnValueChangeOption(bool activation);
  void OnValueChangeCustomerSupport(bool activation);
  void OnValueChangeDeepLink(bool activation);
  void OnClickNickChange();
  void OnClickCharacterChange();
  void ChangeNick() {}
  // The character selection in change mode; the selection closes this
  // pop-up after a change.
  void ChangeCharacter();
  void OnClickLogOut();
  void OnClickWithdrawal();
  void OnClickTerms();
  void OnClickPrivacy();
  void OnClickClipboardService();
  void OnClickClipboardKakao();
  void OnClickClipboardDeepLink();

  // The rows in the order e-mail, PASS, Brightwake, Halwyn: a done
  // certification's button is locked and says so. Also ends the
  // partner-bank button's lock.
  void RefreshAuthGroup();
  void CompleteAuthMail() { SetActivationEMail(); }
  void CompleteAuthPass() { SetActivationPASS(); }
  void OnClickAuthenticationPASS();
  void OnClickAuthenticationBrightwake();
  // Locks the button for the configured time, then starts the link.
  void OnClickAuthenticationVQBank();
  void OnClickAuthenticationEMail();

  std::vector<Ui_Type> uTypes;

 private:
  // A certification row: its button, label and outline.
  struct AuthRow {
    engine::Handle<engine::ui::Button> button;
    engine::Handle<engine::ui::Text> label;
    engine::Handle<engine::ui::Image> outline;
  };
  enum Row : std::size_t { kEMail, kPass, kBrightwake, kHalwyn };

  void SetActivationEMail();
  void SetActivationPASS();
  void SetActivationBrightwake();
  void SetActivationVQBank();
  void SetRow(Row row, bool done);
  void StartHalwynLock();
  void EndHalwynLock();
  engine::Routine HalwynLock(float seconds);

  engine::Handle<engine::ui::Text> txtCopyValue;
  engine::Handle<engine::ui::Text> txtCopyValueKaKao;
  engine::Handle<engine::ui::Text> txtCopyValueDeepLink;
  engine::Handle<engine::ui::Text> txtVer;
  engine::Handle<engine::GameObject> obj_Option;
  engine::Handle<engine::GameObject> obj_CustomerSupport;
  engine::Handle<engine::GameObject> obj_DeepLink;
  std::array<AuthRow, 4> _rows;  // by Row
  std::shared_ptr<engine::Sprite> spr_Enable;
  std::shared_ptr<engine::Sprite> spr_Disable;
  engine::Color color_Enable = engine::Color::black();
  engine::Color color_Disable = engine::Color::black();
  bool _colorParsed = false;
  engine::RoutineHandle _halwynLock;
};

}  // namespace zarvo::vrell::Ui::Popup
