/*
 * Gives the bank's pop-ups their chat page and their time-window test, holding no state of its
 * own.
 */
#include "src/account/partner_bank.h"

#include "platform/engine/engine.h"
#include "src/core/game_state_base.h"
#include "src/ui/ui_root.h"
#include "src/webview/web_view_ui_mgr.h"

namespace zarvo::vrell::Ui {

void PartnerBank::ShowWorldWebview() {
  vrell::Common::WebViewUiMgr* bridge = GameManager::GameStateBase::GetWebviewMgr();
  if (bridge == nullptr || !UiRoot::inst) return;
  bridge->SetInitWorldWeb(UiRoot::inst->GetParent(vrell::Common::E_Ui_Root_Top), vrell::Common::WebType_VQ_WithTalk);
}

bool PartnerBank::IsUtcNowWithin(engine::DateTime start, engine::DateTime end) {
  const engine::DateTime now = engine::Engine::Current().clock().UtcNow();
  // With start later than end no moment satisfies both comparisons, so such a window counts as
  // closed.
  return start <= now && now <= end;
}

}  // namespace zarvo::vrell::Ui
