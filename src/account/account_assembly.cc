/*
 * Connects the account screens to the rest of the UI without building any of them. Assemble hands
 * the UI templates a builder function for each screen type, so a pop-up is constructed only when
 * its type is asked for. It also registers one text pop-up by asset name and installs two
 * callbacks, through which code elsewhere reaches the settings and level-up pop-ups without
 * including their headers. Both callbacks look at live UI objects when they run, not at assembly.
 */
#include "src/account/account_assembly.h"

#include <memory>

#include "platform/engine/object_template.h"
#include "platform/ui/rect_transform.h"
#include "src/account/pop_certified_mail.h"
#include "src/account/pop_financial_advice.h"
#include "src/account/pop_level_up.h"
#include "src/account/pop_my_info.h"
#include "src/account/pop_nft_delete.h"
#include "src/account/pop_option_new.h"
#include "src/account/pop_setting.h"
#include "src/account/pop_slider.h"
#include "src/account/pop_text_agree.h"
#include "src/account/pop_vq_add.h"
#include "src/account/pop_web_link.h"
#include "src/account/pop_withdrawal.h"
#include "src/account/ui_bank.h"
#include "src/account/ui_guide.h"
#include "src/ui/ui_root.h"
#include "src/ui/ui_templates.h"
#include "src/world/account_screens.h"

namespace zarvo::vrell::Ui {

void AccountAssembly::Assemble() {
  using zarvo::vrell::Common::Ui_Type;
  UiTemplates::RegisterUiScreen(Ui_Type::Ui_Pop_MyInfo, &Common::PopMyInfo::Build);
  UiTemplates::RegisterUiScreen(Ui_Type::Ui_Pop_Mail, &PopCertifiedMail::Build);
  UiTemplates::RegisterUiScreen(Ui_Type::Ui_Pop_VQ_AdsDetail, &Popup::PopVqAdd::Build);
  UiTemplates::RegisterUiScreen(Ui_Type::UI_FinancialAdvice, &Common::PopFinancialAdvice::Build);
  UiTemplates::RegisterUiScreen(Ui_Type::Ui_Bank, &Common::UIBank::Build);
  UiTemplates::RegisterUiScreen(Ui_Type::Ui_Pop_UnRegister, &PopWithdrawal::Build);
  UiTemplates::RegisterUiScreen(Ui_Type::UI_Pop_DeleteNFT, &PopNftDelete::Build);
  UiTemplates::RegisterUiScreen(Ui_Type::Ui_Popup_Setting, &Popup::PopSetting::Build);
  UiTemplates::RegisterUiScreen(Ui_Type::Ui_Popup_Option_New, &Popup::PopOptionNew::Build);
  UiTemplates::RegisterUiScreen(Ui_Type::UI_PopSlider, &Common::PopSlider::Build);
  // PopTextAgree serves several screens: the builder passed here, not the class, decides which
  // text is shown.
  UiTemplates::RegisterUiScreen(Ui_Type::Ui_Popup_Text_Agree, &PopTextAgree::BuildPrivacy);
  UiTemplates::RegisterUiScreen(Ui_Type::Ui_Popup_Text_Terms, &PopTextAgree::BuildTerms);
  UiTemplates::RegisterUiScreen(Ui_Type::Ui_Popup_LevelUp, &PopLevelUp::Build);
  UiTemplates::RegisterUiScreen(Ui_Type::Ui_PopWebLink, &PopWebLink::Build);
  UiTemplates::RegisterUiScreen(Ui_Type::UI_Guide, &Common::UIGuide::Build);
  // The text pop-up the UI root keeps by itself.
  engine::ObjectTemplate agree(kTextAgreeAsset, &PopTextAgree::BuildAgree);
  agree.transform = [] { return std::make_unique<engine::ui::RectTransform>(); };
  engine::TemplateRegistry::Instance().Register(std::move(agree));

  // A certification notification refreshes the settings' rows while shown.
  UiRoot::SetRefreshAuthGroupAction([](Common::UiBase& pop) {
    // The callback receives a pop-up of unspecified type; the cast yields null for anything but
    // the settings, which then ignores the notification.
    if (auto* setting = dynamic_cast<Popup::PopSetting*>(&pop)) setting->RefreshAuthGroup();
  });
  World::AccountScreens::showLevelUp = [](std::uint8_t baseLv, std::uint8_t nextLv) {
    // Checked on each call, because this callback is stored now and may run while no UI root
    // exists.
    if (!UiRoot::inst) return;
    // The null action becomes an empty std::function, so SetInit skips it and only fills in the
    // comparison.
    if (auto* pop = UiRoot::inst->GetOpenUi<PopLevelUp>(Ui_Type::Ui_Popup_LevelUp)) pop->SetInit(baseLv, nextLv, nullptr);
  };
}

}  // namespace zarvo::vrell::Ui
