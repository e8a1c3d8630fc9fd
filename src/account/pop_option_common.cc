#include "src/account/pop_option_common.h"

#include "platform/device/services.h"
#include "platform/engine/application.h"
#include "src/core/localization_mgr.h"
#include "src/data/table_mgr.h"
#include "src/ui/ui_root.h"

namespace zarvo::vrell::Ui::Popup {

namespace {

using zarvo::vrell::Common::Ui_Type;

std::string TextOf(const std::string& key) {
  return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key);
}

void Copy(std::string text, const char* toastKey) {
  device::Services::Get<device::Clipboard>().Copy(std::move(text));
  if (UiRoot::inst) UiRoot::inst->ShowToast(TextOf(toastKey));
}

}  // namespace

std::string OptionCommon::VersionText() {
  const char* platform = "e";
  switch (engine::Application::platform()) {
    case engine::RuntimePlatform::Android:
      platform = "a";
      break;
    case engine::RuntimePlatform::IPhonePlayer:
      platform = "i";
      break;
    default:
      break;
  }
  return std::string("Ver_") + platform + "[" + engine::Application::version() + "]";
}

void OptionCommon::CopyService(const engine::ui::Text& label) { Copy(label.text(), "Notice_ClipBoard_Copy_Sucess"); }

void OptionCommon::CopyDeepLink(const engine::ui::Text& code) {
  const auto& config = Table::TableMgr::Instance().configData;
  Copy((config ? config->strDeepLinkUrlBase : std::string()) + code.text(), "Toastmessage_invitecode_ok");
}

void OptionCommon::OpenWithdrawal() {
  if (!UiRoot::inst) return;
  if (Common::UiBase* pop = UiRoot::inst->GetOpenUi(Ui_Type::Ui_Pop_UnRegister)) pop->OpenUi(Ui_Type::Ui_Pop_UnRegister);
}

void OptionCommon::OpenTerms() {
  if (UiRoot::inst) UiRoot::inst->OpenUi(Ui_Type::Ui_Popup_Text_Terms);
}

void OptionCommon::OpenPrivacy() {
  if (UiRoot::inst) UiRoot::inst->OpenUi(Ui_Type::Ui_Popup_Text_Agree);
}

void OptionCommon::LogOut() {
  if (UiRoot::inst) UiRoot::inst->ExitToLobby();
}

}  // namespace zarvo::vrell::Ui::Popup
