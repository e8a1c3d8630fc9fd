/*
 * Sets the label's text on enabling, leaving it alone without a label or key.
 */
#include "src/core/ui_text_localize.h"

#include "src/core/localization_mgr.h"

namespace zarvo::vrell::Common {

void UITextLocalize::OnEnable() {
  if (targetText && !stringID.empty()) targetText->set_text(LocalizationMgr::Instance().GetTextOfId(stringID));
}

}  // namespace zarvo::vrell::Common
