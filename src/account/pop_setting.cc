#include "src/account/pop_setting.h"

#include <algorithm>
#include <string>

#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "src/account/pop_my_info.h"
#include "src/account/account_layout.h"
#include "src/account/pop_option_common.h"
#include "src/core/localization_mgr.h"
#include "src/data/game_set_mgr.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"
#include "src/webview/ui_webview_func.h"

namespace zarvo::vrell::Ui::Popup {

namespace {

using Common::PopMyInfo;
using Player::PlayerData;
using zarvo::vrell::Common::WebviewKind;

constexpr const char* kEnableColor = "#1A4461";

std::string TextOf(const std::string& key) {
  return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key);
}

bool Done(Shared::eAuthState state) { return state == Shared::eAuthState::Complete; }

std::shared_ptr<engine::Sprite> LayoutSprite(const std::string& name) {
  return std::make_shared<engine::Sprite>(name, nullptr, engine::Rect(0, 0, 1, 1));
}

engine::ui::Text& ContactText(engine::GameObject& parent, const char* name, const char* contact) {
  engine::ui::Text& text = WidgetBuilder::Text(parent, name);
  text.set_text(contact);
  return text;
}

}  // namespace

void PopSetting::Build(engine::GameObject& root) {
  auto& pop = root.AddComponent<PopSetting>();
  const engine::Handle<PopSetting> self(&pop);
  const auto bind = [&](engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                        engine::Vector2 size, void (PopSetting::*click)()) -> engine::ui::Button& {
    engine::ui::Button& button = WidgetBuilder::Button(parent, name);
    WidgetBuilder::AtCentre(button.gameObject(), position, size);
    button.onClick.Add([self, click] {
      if (self) (self.get()->*click)();
    });
    return button;
  };
  pop.spr_Enable = LayoutSprite("Option_Permission_Enable");
  pop.spr_Disable = LayoutSprite("Option_Permission_Disable");
  // The certification rows side by side along the panel's top, the tabs under
  // them, the open tab's panel under the tabs, the version at the foot.
  constexpr engine::Vector2 kPanel{1500, 940};

  // The certification rows, in the order of Row.
  engine::GameObject& auth = WidgetBuilder::FullPanel(root, "obj_Auth");
  struct RowLayout {
    const char* button;
    const char* label;
    const char* outline;
    void (PopSetting::*click)();
  };
  constexpr std::array<RowLayout, 4> kRows{{
      {"btn_Email", "txt_EMail_Button", "outline_Email", &PopSetting::OnClickAuthenticationEMail},
      {"btn_Pass", "txt_PASS_Button", "outline_Pass", &PopSetting::OnClickAuthenticationPASS},
      {"btn_Brightwake", "txt_Brightwake_Button", "outline_Brightwake", &PopSetting::OnClickAuthenticationBrightwake},
      {"btn_VQHalwyn", "txt_VQHalwyn_Button", "outline_VQHalwyn", &PopSetting::OnClickAuthenticationVQBank},
  }};
  for (std::size_t i = 0; i < kRows.size(); ++i) {
    engine::ui::Button& button = bind(auth, kRows[i].button, {-495.0f + 330.0f * static_cast<float>(i), 270},
                                      AccountLayout::kButton, kRows[i].click);
    engine::ui::Text& label = WidgetBuilder::Text(button.gameObject(), kRows[i].label);
    WidgetBuilder::Stretch(label.gameObject(), Anchor::BottomLeft, Anchor::TopRight);
    // The outline only colours the row: the button under it takes the touch.
    engine::ui::Image& outline = WidgetBuilder::Decoration(button.gameObject(), kRows[i].outline);
    WidgetBuilder::Stretch(outline.gameObject(), Anchor::BottomLeft, Anchor::TopRight);
    pop._rows[i] = {&button, &label, &outline};
  }

  // The tabs and their panels.
  engine::GameObject& tabs = WidgetBuilder::FullPanel(root, "Tabs");
  auto& group = tabs.AddComponent<engine::ui::ToggleGroup>();
  constexpr std::array<const char*, 3> kTabs{"toggle_Option", "toggle_CustomerSupport", "toggle_DeepLink"};
  constexpr std::array<void (PopSetting::*)(bool), 3> kTabHandlers{
      &PopSetting::OnValueChangeOption, &PopSetting::OnValueChangeCustomerSupport, &PopSetting::OnValueChangeDeepLink};
  std::array<engine::ui::Toggle*, 3> toggles{};
  for (std::size_t i = 0; i < kTabs.size(); ++i) {
    engine::GameObject& tab = WidgetBuilder::Panel(tabs, kTabs[i]);
    WidgetBuilder::AtCentre(tab, {-330.0f + 330.0f * static_cast<float>(i), 140}, AccountLayout::kButton);
    tab.AddComponent<engine::ui::Image>();
    engine::ui::Toggle& toggle = tab.AddComponent<engine::ui::Toggle>();
    toggle.set_group(&group);
    toggle.onValueChanged.Add([self, handler = kTabHandlers[i]](bool on) {
      if (self) (self.get()->*handler)(on);
    });
    toggles[i] = &toggle;
  }

  // The options in two rows of three.
  engine::GameObject& option = WidgetBuilder::FullPanel(root, "obj_Option");
  pop.obj_Option = &option;
  constexpr engine::Vector2 kEntry{360, 100};
  bind(option, "btn_NickChange", {-400, 0}, kEntry, &PopSetting::OnClickNickChange);
  bind(option, "btn_CharacterChange", {0, 0}, kEntry, &PopSetting::OnClickCharacterChange);
  bind(option, "btn_Terms", {400, 0}, kEntry, &PopSetting::OnClickTerms);
  bind(option, "btn_Privacy", {-400, -140}, kEntry, &PopSetting::OnClickPrivacy);
  bind(option, "btn_LogOut", {0, -140}, kEntry, &PopSetting::OnClickLogOut);
  bind(option, "btn_Withdrawal", {400, -140}, kEntry, &PopSetting::OnClickWithdrawal);

  // Each contact with its copy button beside it, the community page under them.
  engine::GameObject& support = WidgetBuilder::FullPanel(root, "obj_CustomerSupport");
  pop.obj_CustomerSupport = &support;
  pop.txtCopyValue = &ContactText(support, "txtCopyValue", OptionCommon::kServiceContact);
  WidgetBuilder::AtCentre(pop.txtCopyValue->gameObject(), {-200, 0}, AccountLayout::kLine);
  pop.txtCopyValueKaKao = &ContactText(support, "txtCopyValueKaKao", OptionCommon::kKakaoContact);
  WidgetBuilder::AtCentre(pop.txtCopyValueKaKao->gameObject(), {-200, -120}, AccountLayout::kLine);
  bind(support, "btn_CopyService", {300, 0}, AccountLayout::kButton, &PopSetting::OnClickClipboardService);
  bind(support, "btn_CopyKakao", {300, -120}, AccountLayout::kButton, &PopSetting::OnClickClipboardKakao);
  // The community page, laid out as an address of the build's settings.
  engine::ui::Button& community = WidgetBuilder::Button(support, "btn_Community");
  WidgetBuilder::AtCentre(community.gameObject(), {300, -240}, AccountLayout::kButton);
  const Data::GameSetMgr* settings = Data::GameSetMgr::Instance();
  auto& func = community.gameObject().AddComponent<UiWebviewFunc>(
      settings ? settings->cafeUrl : std::string(Data::GameSetMgr::kDefaultCafeUrl), false);
  community.onClick.Add([link = engine::Handle<UiWebviewFunc>(&func)] {
    if (link) link->FuncCallWebview();
  });

  engine::GameObject& deepLink = WidgetBuilder::FullPanel(root, "obj_DeepLink");
  pop.obj_DeepLink = &deepLink;
  pop.txtCopyValueDeepLink = &WidgetBuilder::Text(deepLink, "txtCopyValueDeepLink");
  WidgetBuilder::AtCentre(pop.txtCopyValueDeepLink->gameObject(), {-200, 0}, AccountLayout::kLine);
  bind(deepLink, "btn_CopyDeepLink", {300, 0}, AccountLayout::kButton, &PopSetting::OnClickClipboardDeepLink);

  pop.txtVer = &WidgetBuilder::Text(root, "txtVer");
  WidgetBuilder::AtCentre(pop.txtVer->gameObject(), {-500, -400}, {400, 60});
  engine::ui::Button& close = WidgetBuilder::Button(root, "btn_Close");
  close.onClick.Add([self] {
    if (self) self->CloseUI();
  });
  AccountLayout::Popup(root, kPanel, close.gameObject());
  toggles[0]->set_isOn(true);
}

void PopSetting::SetInit() {
  UiBase::SetInit();
  if (!_colorParsed) {
    _colorParsed = true;
    engine::ColorUtility::TryParseHtmlString(kEnableColor, color_Enable);
  }
  RefreshAuthGroup();
  txtVer->set_text(OptionCommon::VersionText());
  txtCopyValueDeepLink->set_text(PlayerData::Instance().strMyReCommandID);
}

void PopSetting::CloseLayer() {
  EndHalwynLock();
  UiBase::CloseLayer();
}

void PopSetting::OnValueChangeOption(bool activation) {
  obj_Option->SetActive(activation);
  obj_CustomerSupport->SetActive(!activation);
  obj_DeepLink->SetActive(!activation);
}

void PopSetting::OnValueChangeCustomerSupport(bool activation) {
  obj_CustomerSupport->SetActive(activation);
  obj_Option->SetActive(!activation);
  obj_DeepLink->SetActive(!activation);
}

void PopSetting::OnValueChangeDeepLink(bool activation) {
  obj_DeepLink->SetActive(activation);
  obj_Option->SetActive(!activation);
  obj_CustomerSupport->SetActive(!activation);
}

void PopSetting::OnClickNickChange() {
  if (_uiRoot) _uiRoot->ShowSingleWarringPop(TextOf("Popup_Common_Title"), TextOf("Popup_Prepare"));
}

void PopSetting::OnClickCharacterChange() {
  if (_uiRoot) _uiRoot->ShowSingleWarringPop(TextOf("Popup_Common_Title"), TextOf("Popup_Prepare"));
}

void PopSetting::ChangeCharacter() { PopMyInfo::OpenCharacterChange(*this); }

void PopSetting::OnClickLogOut() { OptionCommon::LogOut(); }

void PopSetting::OnClickWithdrawal() { OptionCommon::OpenWithdrawal(); }

void PopSetting::OnClickTerms() { OptionCommon::OpenTerms(); }

void PopSetting::OnClickPrivacy() { OptionCommon::OpenPrivacy(); }

void PopSetting::OnClickClipboardService() { OptionCommon::CopyService(*txtCopyValue); }

void PopSetting::OnClickClipboardKakao() { OptionCommon::CopyService(*txtCopyValueKaKao); }

void PopSetting::OnClickClipboardDeepLink() { OptionCommon::CopyDeepLink(*txtCopyValueDeepLink); }

// ---- Certification rows

void PopSetting::RefreshAuthGroup() {
  SetActivationEMail();
  SetActivationPASS();
  SetActivationBrightwake();
  SetActivationVQBank();
}

void PopSetting::SetActivationEMail() { SetRow(kEMail, Done(PlayerData::Instance().auth_mailState)); }

void PopSetting::SetActivationPASS() { SetRow(kPass, Done(PlayerData::Instance().auth_passState)); }

void PopSetting::SetActivationBrightwake() { SetRow(kBrightwake, Done(PlayerData::Instance().auth_brightwakeState)); }

void PopSetting::SetActivationVQBank() {
  // The row's state replaces a running lock.
  StopCoroutine(_halwynLock);
  SetRow(kHalwyn, Done(PlayerData::Instance().auth_qvHalwyn));
}

void PopSetting::SetRow(Row row, bool done) {
  const AuthRow& shown = _rows[row];
  const bool halwyn = row == kHalwyn;
  shown.button->set_interactable(!done);
  if (auto* image = shown.button->gameObject().GetComponent<engine::ui::Image>()) {
    image->set_sprite(done ? spr_Disable : spr_Enable);
  }
  const char* key = done ? (halwyn ? "option_halwyn_permission_button_ok" : "option_permission_ok")
                         : (halwyn ? "option_halwyn_permission_button" : "option_permission_button");
  shown.label->set_text(TextOf(key));
  shown.outline->set_color(done ? color_Disable : color_Enable);
}

void PopSetting::OnClickAuthenticationPASS() { PopMyInfo::StartOutsideCertification(WebviewKind::WebViewKind_Pass); }

void PopSetting::OnClickAuthenticationBrightwake() {
  PopMyInfo::StartOutsideCertification(WebviewKind::WebViewKind_Brightwake);
}

void PopSetting::OnClickAuthenticationVQBank() {
  StartHalwynLock();
  PopMyInfo::StartOutsideCertification(WebviewKind::WebViewKind_VQ_HALWYNBANK);
}

void PopSetting::OnClickAuthenticationEMail() { OpenUi(Ui_Type::Ui_Pop_Mail); }

void PopSetting::StartHalwynLock() {
  StopCoroutine(_halwynLock);
  _rows[kHalwyn].button->set_interactable(false);
  const auto& config = Table::TableMgr::Instance().configData;
  // The setting holds whole seconds; 0 or less locks for one.
  const float seconds = config ? static_cast<float>(config->halwynButtonTimeSecond) : 0.0f;
  _halwynLock = StartCoroutine(HalwynLock(std::max(seconds, 1.0f)));
}

void PopSetting::EndHalwynLock() {
  StopCoroutine(_halwynLock);
  _rows[kHalwyn].button->set_interactable(true);
}

engine::Routine PopSetting::HalwynLock(float seconds) {
  co_await engine::WaitSeconds{seconds};
  _rows[kHalwyn].button->set_interactable(true);
}

}  // namespace zarvo::vrell::Ui::Popup
