/*
 * Opens the screens that carry a 3D view and manages the HUD's target icon. MakeUi reuses a cached
 * screen or has the base create one; both ways pass through AddLayer here, which hides the talk
 * bubbles, and the close action set on the screen shows them again. The icon is made on demand by
 * the Show calls. The bubbles and the icon's layer are reached through the UiRoot on the same
 * object; without one, those steps are skipped.
 */
#include "src/ui/ui_root_3d.h"

#include "platform/ui/canvas.h"
#include "src/core/game_resource_manager.h"
#include "src/core/game_state_mgr.h"
#include "src/core/hierarchy_mgr.h"
#include "src/ui/canvas_order.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui {

void UiRoot3D::SetInit() {
  UiRootBase::SetInit();
  // The base call has just emptied the asset table, so the rows can only be added after it.
  SetAssets([](const zarvo::vrell::Common::UiTypeInfo& info) { return info.root3D; });
  if (targetICon_) engine::Engine::Current().DestroyImmediate(targetICon_->gameObject());
  targetICon_.reset();
}

UiBase* UiRoot3D::MakeUi(Ui_Type type, engine::Transform* parent) {
  // The action holds a handle, so a screen that closes after this root is gone does nothing here.
  const auto showBubbles = [root = engine::Handle<UiRoot3D>(this)] {
    if (root) root->ShowTalkBubbles(true);
  };
  // Reuse has already placed and shown the screen when SetInitData and ResetUi run; a newly made
  // one gets SetInit inside Create instead.
  if (UiBase* ui = Reuse(type, PopupRoom())) {
    ui->set_ActEtcUiClose(showBubbles);
    ui->SetInitData();
    ui->ResetUi();
    return ui;
  }
  UiBase* ui = Create(type, PopupRoom());
  if (ui != nullptr) ui->set_ActEtcUiClose(showBubbles);
  return ui;
}

void UiRoot3D::AddLayer(UiBase& ui, engine::Transform* parent, Ui_Type type) {
  ShowTalkBubbles(false);
  UiRootBase::AddLayer(ui, parent, type);
  // The room is no UI object: each of its screens is a canvas of its own,
  // filling the screen, above the world's markers and under the UI root,
  // whose pop-ups it opens over itself.
  WidgetBuilder::OwnCanvas(ui.gameObject()).GetComponent<engine::ui::Canvas>()->set_sortingOrder(
      CanvasOrder::kRoomScreens);
}

void UiRoot3D::CloseAllUi() {
  UiRootBase::CloseAllUi();
  if (targetICon_) targetICon_->gameObject().SetActive(false);
}

void UiRoot3D::CloseUi() {
  for (const auto& [type, ui] : _dicUis) {
    if (ui && ui->gameObject().activeSelf()) {
      CloseUi(type);
      // Leaves the loop at once, because closing runs the screen's own code, which may change the
      // cache being walked.
      return;
    }
  }
}

ItemTargetIcon* UiRoot3D::ShowTargetICon() {
  // Outside STATE_WORLD nothing is created, shown or moved, but an existing icon is still
  // returned, so the Show calls below still pass their command to it.
  if (GameManager::GameStateMgr::Instance().game_state != GameManager::STATE_WORLD) return targetICon_.get();
  if (!targetICon_) {
    engine::GameObject* object = Util::GameResourceManager::Instance().CreateObject(kTargetIconAsset);
    if (object == nullptr) return nullptr;
    targetICon_ = object->GetComponent<ItemTargetIcon>();
    if (!targetICon_) {
      // Removes the unusable object, so repeated calls do not pile up copies.
      engine::Engine::Current().DestroyImmediate(*object);
      return nullptr;
    }
  }
  engine::GameObject& icon = targetICon_->gameObject();
  icon.SetActive(true);
  if (UiRoot* root = GetComponent<UiRoot>()) {
    icon.transform().SetParent(root->GetParent(zarvo::vrell::Common::E_Ui_Root_TargetItem));
  }
  icon.transform().SetAsLastSibling();
  return targetICon_.get();
}

void UiRoot3D::ShowTarget(const brenn::system::CommandInfo& cmd) {
  if (ItemTargetIcon* icon = ShowTargetICon()) icon->ShowTarget(cmd);
}

void UiRoot3D::ShowBuildTarget(const brenn::system::CommandInfo& cmd) {
  if (ItemTargetIcon* icon = ShowTargetICon()) icon->ShowBuildTarget(cmd);
}

void UiRoot3D::ShowBuildingOnTarget(const brenn::system::CommandInfo& cmd) {
  if (ItemTargetIcon* icon = ShowTargetICon()) icon->ShowBuildingOnTarget(cmd);
}

void UiRoot3D::CloseTargetICon(std::optional<std::int64_t> itemId) {
  if (!targetICon_) return;
  // Given item 7 while the icon points at item 9, nothing happens; without an id the icon closes
  // whatever its target.
  if (itemId && targetICon_->targetItemId != *itemId) return;
  targetICon_->CloseIcon();
}

void UiRoot3D::ResetPostTargetIcon() {
  if (targetICon_) targetICon_->ResetTargetIconPos();
}

void UiRoot3D::UpDateTargetIconPos() {
  if (targetICon_) targetICon_->UpDatePos();
}

engine::Transform* UiRoot3D::PopupRoom() const {
  engine::GameObject* room = system::HierarchyMgr::Instance().common_popuproom();
  return room ? &room->transform() : nullptr;
}

void UiRoot3D::ShowTalkBubbles(bool shown) const {
  if (UiRoot* root = GetComponent<UiRoot>()) {
    if (engine::GameObject* bubbles = root->uiTalkBokPool()) bubbles->SetActive(shown);
  }
}

}  // namespace zarvo::vrell::Ui
