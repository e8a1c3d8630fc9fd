#pragma once

#include <array>
#include <string>

#include "platform/engine/color.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "src/data/player_data.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui::Popup {

// The profile settings (Pop_Option_new), opened from the HUD: the sound
// switches, who sees the friend marks, the copy buttons, the terms and
// privacy texts, the version, the log-out and the withdrawal.
class PopOptionNew : public Common::UiBase {
 public:
  static void Build(engine::GameObject& root);

  void SetInit() override;
  // A reopening on the standard layer runs no SetInit: the pop-up refills here.
  void SetInitData() override { SetInit(); }
  void BackEvent() override { CloseLayer(); }
  void CloseUI() { CloseLayer(); }

  // Each switch sets its sound flag, volume and preference and colours itself.
  void OnValueChangeBGM(bool value);
  void OnValueChangeEffect(bool value);
  void OnClickClipboardService();
  void OnClickClipboardKakao();
  void OnClickClipboardDeepLink();
  // Asks first; its confirm logs out.
  void OnClickLogOut();
  void OnClickWithdrawal();
  void OnClickTerms();
  void OnClickPrivacy();
  void OnClickFriendSetting();
  void OnClickFriendSettingOff();
  // A visibility toggle that turns on sets the value and its preference; one
  // turning off leaves both to the one that turned on.
  void OnValueChangeShowAll(bool isOn);
  void OnValueChangeShowNone(bool isOn);
  void OnValueChangeShowFriend(bool isOn);
  void OnValueChangeShowNotFriend(bool isOn);

  // The layout's colour texts.
  std::string txt_ImgOn = "#FFD54A";
  std::string txt_ImgOff = "#5A5A5A";
  std::string txt_TextOff = "#9A9A9A";
  engine::Color color_ImgOn = engine::Color::black();
  engine::Color color_ImgOff = engine::Color::black();
  engine::Color color_TextOn = engine::Color::white();
  engine::Color color_TextOff = engine::Color::black();

 private:
  void SetSwitchLook(engine::ui::Image& background, engine::ui::Text& label, bool on) const;
  void ShowState(zarvo::vrell::Common::E_Friend_Show_State state, bool isOn);

  engine::Handle<engine::ui::Toggle> toggle_BGM;
  engine::Handle<engine::ui::Toggle> toggle_Effect;
  engine::Handle<engine::ui::Image> img_Bgm;
  engine::Handle<engine::ui::Image> img_Effect;
  engine::Handle<engine::ui::Text> txt_Bgm;
  engine::Handle<engine::ui::Text> txt_Effect;
  engine::Handle<engine::ui::Text> txtCopyValue;
  engine::Handle<engine::ui::Text> txtCopyValueKaKao;
  engine::Handle<engine::ui::Text> txtCopyValueDeepLink;
  engine::Handle<engine::ui::Text> txtVer;
  engine::Handle<engine::GameObject> obj_FriendSetPop;
  std::array<engine::Handle<engine::ui::Toggle>, 4> _showToggles;  // by E_Friend_Show_State
  bool _colorsParsed = false;
};

}  // namespace zarvo::vrell::Ui::Popup
