#include "src/world/ui_photo_mode.h"

#include <string>

#include "src/core/localization_mgr.h"
#include "src/ui/broadcast_manager.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"
#include "src/world/game_hud.h"

namespace zarvo::vrell::Ui::Common {

namespace {

std::string TextOf(const char* key) { return zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(key); }

void ShowHud(bool on) {
  if (Game_Hud::inst) Game_Hud::inst->gameObject().SetActive(on);
}

}  // namespace

void UIPhotoMode::Build(engine::GameObject& root) {
  auto& screen = root.AddComponent<UIPhotoMode>();
  // The way out, in the top right corner: the rest of the screen is the picture.
  engine::ui::Button& close = WidgetBuilder::Button(root, "btnClose");
  WidgetBuilder::Place(close.gameObject(), Anchor::TopRight, {-130, -20}, {100, 100});
  close.onClick.Add([self = engine::Handle<UIPhotoMode>(&screen)] {
    if (self) self->OnClickClose();
  });
}

void UIPhotoMode::SetInit() {
  UiBase::SetInit();
  SetPhotoMode();
}

void UIPhotoMode::SetPhotoMode() {
  if (!_uiRoot) return;
  _uiRoot->ShowToast(TextOf("Toastmessage_PhotoMode_Start"));
  ShowHud(false);
  // The players' speech bubbles stay in the picture.
  if (engine::GameObject* bubbles = _uiRoot->uiTalkBokPool()) bubbles->SetActive(true);
  // The banner is not part of the picture; what it waits to show keeps.
  BroadcastManager::Instance().HideBroadcastUI();
}

void UIPhotoMode::CloseUI() {
  ShowHud(true);
  if (_uiRoot) {
    if (engine::GameObject* bubbles = _uiRoot->uiTalkBokPool()) bubbles->SetActive(true);
  }
  BroadcastManager::Instance().ShowBroadcastUI();
  CloseLayer();
  gameObject().SetActive(false);
}

void UIPhotoMode::OnClickClose() {
  if (!_uiRoot) return;
  const engine::Handle<UIPhotoMode> self(this);
  _uiRoot->ShowSingleWarringPop(TextOf("Popup_PhotoMode_Title"), TextOf("Popup_PhotoMode_Desc"), [self] {
    if (self) self->CloseUI();
  });
}

void UIPhotoMode::BackEvent() {
  UiBase::BackEvent();
  CloseUI();
}

}  // namespace zarvo::vrell::Ui::Common
