#include "src/login/ui_login_deep_link.h"

#include "platform/engine/game_object.h"
#include "src/core/localization_mgr.h"
#include "src/login/ui_login_child_base.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::GameManager {

UiLoginDeepLink& UiLoginDeepLink::Build(engine::GameObject& root) {
  auto& widget = root.AddComponent<UiLoginDeepLink>();
  widget._txtDeepLink = &Ui::WidgetBuilder::Text(root, "_txtDeepLink");
  LoginLayout::Put(widget._txtDeepLink->gameObject(), LoginLayout::Row(4));
  widget._inputField = &Ui::WidgetBuilder::Input(root, "_inputField");
  LoginLayout::Put(widget._inputField->gameObject(), LoginLayout::Row(5, LoginLayout::Column::Left));
  const engine::Handle<UiLoginDeepLink> self(&widget);
  engine::ui::Button& set = Ui::WidgetBuilder::Button(root, "btnSetDeepLink");
  LoginLayout::Put(set.gameObject(), LoginLayout::Row(5, LoginLayout::Column::Right));
  set.onClick.Add([self] {
    if (self) self->OnClickSetDeepLink();
  });
  return widget;
}

std::string UiLoginDeepLink::GetDeepLink() { return UiLoginChildBase::GetDeepLink(); }

void UiLoginDeepLink::SetInit() {
  strDeepLink = GetDeepLink();
  if (_txtDeepLink) {
    _txtDeepLink->set_text(strDeepLink.empty()
                               ? Common::LocalizationMgr::Instance().GetTextOfId("Popup_Nickname_invite_null")
                               : strDeepLink);
  }
  if (_inputField) _inputField->set_text("");
}

void UiLoginDeepLink::OnClickSetDeepLink() {
  const std::string typed = _inputField ? _inputField->text() : std::string();
  if (typed.empty()) {
    if (Ui::UiRoot* root = Ui::UiRoot::inst.get()) {
      root->ShowToast(Common::LocalizationMgr::Instance().GetTextOfId("Popup_Nickname_invite_edit"));
    }
    return;
  }
  strDeepLink = typed;
  if (_txtDeepLink) _txtDeepLink->set_text(typed);
  if (_inputField) _inputField->set_text("");
}

}  // namespace zarvo::vrell::GameManager
