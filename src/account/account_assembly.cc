#include "src/account/account_assembly.h"

#include "src/account/pop_certified_mail.h"
#include "src/account/pop_financial_advice.h"
#include "src/account/pop_my_info.h"
#include "src/account/pop_nft_delete.h"
#include "src/account/pop_vq_add.h"
#include "src/account/pop_withdrawal.h"
#include "src/account/ui_bank.h"
#include "src/ui/ui_templates.h"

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
}

}  // namespace zarvo::vrell::Ui
