#include "src/account/pop_option_new.h"

#include <cstddef>
#include <tuple>
#include <utility>

#include "platform/prefs/player_prefs.h"
#include "platform/ui/toggle_group.h"
#include "src/account/account_layout.h"
#include "src/account/pop_option_common.h"
#include "src/core/localization_mgr.h"
#include "src/core/sound_manager.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::Popup {

namespace {

using GameManager::SoundManager;
using Player::PlayerData;
using zarvo::vrell::Common::E_Friend_Show_State;

// The member names the preference keeps, by value.
constexpr std::array<const char*, 4> kShowNames{"Show_All", "Show_None", "Show_Friend", "Show_Not_Friend"};

std::string TextOf(const std::string& key) {
  return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key);
}

engine::ui::Toggle& Switch(engine::GameObject& parent, const std::string& name, engine::Vector2 position) {
  engine::GameObject& object = WidgetBuilder::Panel(parent, name);
  WidgetBuilder::AtCentre(object, position, AccountLayout::kButton);
  object.AddComponent<engine::ui::Image>();
  return object.AddComponent<engine::ui::Toggle>();
}

// A label whose text is the layout's, by key.
engine::ui::Text& ContactText(engine::GameObject& parent, const char* name, const char* contact) {
  engine::ui::Text& text = WidgetBuilder::Text(parent, name);
  text.set_text(contact);
  return text;
}

}  // namespace

void PopOptionNew::Build(engine::GameObject& root) {
  auto& pop = root.AddComponent<PopOptionNew>();
  const engine::Handle<PopOptionNew> self(&pop);
  const auto bind = [&](engine::GameObject& parent, const char* name, engine::Vector2 position,
                        void (PopOptionNew::*click)()) -> engine::ui::Button& {
    engine::ui::Button& button = WidgetBuilder::Button(parent, name);
    WidgetBuilder::AtCentre(button.gameObject(), position, AccountLayout::kButton);
    button.onClick.Add([self, click] {
      if (self) (self.get()->*click)();
    });
    return button;
  };
  const auto onValue = [self](void (PopOptionNew::*change)(bool)) {
    return [self, change](bool value) {
      if (self) (self.get()->*change)(value);
    };
  };
  // The switches and the friend marks' choice along the top, the contacts
  // with their copy buttons under them, the texts, the log-out and the
  // withdrawal along the foot.
  constexpr engine::Vector2 kPanel{1500, 900};
  // A switch's colour fills it and its label lies on it; the switch takes the touch.
  const auto look = [](engine::ui::Toggle& toggle, const char* image, const char* label) {
    engine::ui::Image& back = WidgetBuilder::Decoration(toggle.gameObject(), image);
    WidgetBuilder::Stretch(back.gameObject(), Anchor::BottomLeft, Anchor::TopRight);
    engine::ui::Text& text = WidgetBuilder::Text(toggle.gameObject(), label);
    WidgetBuilder::Stretch(text.gameObject(), Anchor::BottomLeft, Anchor::TopRight);
    return std::pair<engine::ui::Image*, engine::ui::Text*>(&back, &text);
  };
  pop.toggle_BGM = &Switch(root, "toggle_BGM", {-500, 300});
  std::tie(pop.img_Bgm, pop.txt_Bgm) = look(*pop.toggle_BGM, "img_Bgm", "txt_Bgm");
  pop.toggle_BGM->onValueChanged.Add(onValue(&PopOptionNew::OnValueChangeBGM));
  pop.toggle_Effect = &Switch(root, "toggle_Effect", {-160, 300});
  std::tie(pop.img_Effect, pop.txt_Effect) = look(*pop.toggle_Effect, "img_Effect", "txt_Effect");
  pop.toggle_Effect->onValueChanged.Add(onValue(&PopOptionNew::OnValueChangeEffect));
  bind(root, "btn_FriendSetting", {300, 300}, &PopOptionNew::OnClickFriendSetting);

  pop.txtCopyValue = &ContactText(root, "txtCopyValue", OptionCommon::kServiceContact);
  WidgetBuilder::AtCentre(pop.txtCopyValue->gameObject(), {-250, 160}, AccountLayout::kLine);
  pop.txtCopyValueKaKao = &ContactText(root, "txtCopyValueKaKao", OptionCommon::kKakaoContact);
  WidgetBuilder::AtCentre(pop.txtCopyValueKaKao->gameObject(), {-250, 40}, AccountLayout::kLine);
  pop.txtCopyValueDeepLink = &WidgetBuilder::Text(root, "txtCopyValueDeepLink");
  WidgetBuilder::AtCentre(pop.txtCopyValueDeepLink->gameObject(), {-250, -80}, AccountLayout::kLine);
  bind(root, "btn_CopyService", {300, 160}, &PopOptionNew::OnClickClipboardService);
  bind(root, "btn_CopyKakao", {300, 40}, &PopOptionNew::OnClickClipboardKakao);
  bind(root, "btn_CopyDeepLink", {300, -80}, &PopOptionNew::OnClickClipboardDeepLink);
  bind(root, "btn_Terms", {-510, -230}, &PopOptionNew::OnClickTerms);
  bind(root, "btn_Privacy", {-170, -230}, &PopOptionNew::OnClickPrivacy);
  bind(root, "btn_LogOut", {170, -230}, &PopOptionNew::OnClickLogOut);
  bind(root, "btn_Withdrawal", {510, -230}, &PopOptionNew::OnClickWithdrawal);
  pop.txtVer = &WidgetBuilder::Text(root, "txtVer");
  WidgetBuilder::AtCentre(pop.txtVer->gameObject(), {-500, -370}, {400, 60});
  engine::ui::Button& close = WidgetBuilder::Button(root, "btn_Close");
  close.onClick.Add([self] {
    if (self) self->CloseUI();
  });
  AccountLayout::Popup(root, kPanel, close.gameObject());

  // The friend marks' choice stands over the options while open: its back
  // takes the touches meant for them.
  engine::GameObject& friends = WidgetBuilder::Backdrop(root, "obj_FriendSetPop").gameObject();
  pop.obj_FriendSetPop = &friends;
  constexpr engine::Vector2 kChoice{1100, 460};
  WidgetBuilder::AtCentre(WidgetBuilder::Decoration(friends, "img_Panel").gameObject(), {0, 0}, kChoice);
  auto& group = friends.AddComponent<engine::ui::ToggleGroup>();
  // The group never picks a toggle itself: the value comes from the player data.
  group.set_allowSwitchOff(true);
  constexpr std::array<void (PopOptionNew::*)(bool), 4> kShowHandlers{
      &PopOptionNew::OnValueChangeShowAll, &PopOptionNew::OnValueChangeShowNone, &PopOptionNew::OnValueChangeShowFriend,
      &PopOptionNew::OnValueChangeShowNotFriend};
  for (std::size_t i = 0; i < kShowNames.size(); ++i) {
    engine::ui::Toggle& toggle =
        Switch(friends, std::string("toggle_") + kShowNames[i], {-390.0f + 260.0f * static_cast<float>(i), -40});
    WidgetBuilder::Rect(toggle.gameObject()).set_sizeDelta({240, 100});
    toggle.set_group(&group);
    toggle.onValueChanged.Add(onValue(kShowHandlers[i]));
    pop._showToggles[i] = &toggle;
  }
  engine::ui::Button& done = bind(friends, "btn_FriendSettingOff", {0, 0}, &PopOptionNew::OnClickFriendSettingOff);
  AccountLayout::CloseAt(done.gameObject(), kChoice);
}

void PopOptionNew::SetInit() {
  UiBase::SetInit();
  if (!_colorsParsed) {
    _colorsParsed = true;
    // A text that does not parse leaves the colour as it was.
    engine::ColorUtility::TryParseHtmlString(txt_ImgOn, color_ImgOn);
    engine::ColorUtility::TryParseHtmlString(txt_ImgOff, color_ImgOff);
    engine::ColorUtility::TryParseHtmlString(txt_TextOff, color_TextOff);
  }
  // A switch that changes runs its handler, which colours it; one that keeps
  // its value keeps its look.
  const SoundManager& sound = SoundManager::Instance();
  toggle_BGM->set_isOn(sound.isSoundOnoff_Music);
  toggle_Effect->set_isOn(sound.isSoundOnoff_Effect);
  txtCopyValueDeepLink->set_text(PlayerData::Instance().strMyReCommandID);
  txtVer->set_text(OptionCommon::VersionText());

  obj_FriendSetPop->SetActive(false);
  const auto shown = static_cast<std::size_t>(PlayerData::Instance().friend_Show_State);
  // Showing the value stored changes nothing: no handler runs.
  for (std::size_t i = 0; i < _showToggles.size(); ++i) _showToggles[i]->SetIsOnWithoutNotify(i == shown);
}

void PopOptionNew::SetSwitchLook(engine::ui::Image& background, engine::ui::Text& label, bool on) const {
  background.set_color(on ? color_ImgOn : color_ImgOff);
  label.set_color(on ? color_TextOn : color_TextOff);
}

void PopOptionNew::OnValueChangeBGM(bool value) {
  SoundManager& sound = SoundManager::Instance();
  sound.isSoundOnoff_Music = value;
  sound.SetVolume(zarvo::vrell::Common::SoundType_BGM, value);
  SetSwitchLook(*img_Bgm, *txt_Bgm, value);
  prefs::PlayerPrefs::SetInt(SoundManager::PlayerPrefs_Sound_BGM, value ? 1 : 0);
}

void PopOptionNew::OnValueChangeEffect(bool value) {
  SoundManager& sound = SoundManager::Instance();
  sound.isSoundOnoff_Effect = value;
  for (const auto type : {zarvo::vrell::Common::SoundType_Effect, zarvo::vrell::Common::SoundType_Voice,
                          zarvo::vrell::Common::SoundType_Run}) {
    sound.SetVolume(type, value);
  }
  SetSwitchLook(*img_Effect, *txt_Effect, value);
  prefs::PlayerPrefs::SetInt(SoundManager::PlayerPrefs_Sound_Effect, value ? 1 : 0);
}

void PopOptionNew::OnClickClipboardService() { OptionCommon::CopyService(*txtCopyValue); }

void PopOptionNew::OnClickClipboardKakao() { OptionCommon::CopyService(*txtCopyValueKaKao); }

void PopOptionNew::OnClickClipboardDeepLink() { OptionCommon::CopyDeepLink(*txtCopyValueDeepLink); }

void PopOptionNew::OnClickLogOut() {
  if (!_uiRoot) return;
  _uiRoot->ShowSingleWarringPop(TextOf("Popup_Common_Title"), TextOf("Popup_Iayerback_Endgame"),
                                [] { OptionCommon::LogOut(); });
}

void PopOptionNew::OnClickWithdrawal() { OptionCommon::OpenWithdrawal(); }

void PopOptionNew::OnClickTerms() { OptionCommon::OpenTerms(); }

void PopOptionNew::OnClickPrivacy() { OptionCommon::OpenPrivacy(); }

void PopOptionNew::OnClickFriendSetting() { obj_FriendSetPop->SetActive(true); }

void PopOptionNew::OnClickFriendSettingOff() { obj_FriendSetPop->SetActive(false); }

void PopOptionNew::OnValueChangeShowAll(bool isOn) { ShowState(E_Friend_Show_State::Show_All, isOn); }

void PopOptionNew::OnValueChangeShowNone(bool isOn) { ShowState(E_Friend_Show_State::Show_None, isOn); }

void PopOptionNew::OnValueChangeShowFriend(bool isOn) { ShowState(E_Friend_Show_State::Show_Friend, isOn); }

void PopOptionNew::OnValueChangeShowNotFriend(bool isOn) { ShowState(E_Friend_Show_State::Show_Not_Friend, isOn); }

void PopOptionNew::ShowState(E_Friend_Show_State state, bool isOn) {
  if (!isOn) return;
  PlayerData::Instance().friend_Show_State = state;
  prefs::PlayerPrefs::SetString(PlayerData::FRIEND_SHOW_KEY, kShowNames[static_cast<std::size_t>(state)]);
}

}  // namespace zarvo::vrell::Ui::Popup
