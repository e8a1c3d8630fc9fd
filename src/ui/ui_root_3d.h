#pragma once

#include <cstdint>
#include <optional>

#include "src/core/command_mgr.h"
#include "src/ui/item_target_icon.h"
#include "src/ui/ui_root_base.h"

namespace zarvo::vrell::Ui {

// The root of the five screens that carry their own 3D view. They always go
// under the common pop-up room; while one is shown the world's talk bubbles
// are hidden. It also keeps the HUD's target icon.
class UiRoot3D : public UiRootBase {
 public:
  static constexpr const char* kTargetIconAsset = "Item_TargetOn";

  // Also destroys the target icon at once.
  void SetInit() override;
  // The parent is ignored.
  UiBase* MakeUi(Ui_Type type, engine::Transform* parent) override;
  using UiRootBase::MakeUi;
  // Hides the talk bubbles first.
  void AddLayer(UiBase& ui, engine::Transform* parent, Ui_Type type) override;
  // Then hides the target icon.
  void CloseAllUi() override;
  using UiRootBase::CloseUi;
  // Closes the first shown screen in cache order.
  void CloseUi();

  // In WORLD: the icon, made once and placed last in the target-icon layer.
  // Elsewhere the icon as it is (or none).
  ItemTargetIcon* ShowTargetICon();
  void ShowTarget(const brenn::system::CommandInfo& cmd);
  void ShowBuildTarget(const brenn::system::CommandInfo& cmd);
  void ShowBuildingOnTarget(const brenn::system::CommandInfo& cmd);
  // With an id, only when the icon points at that item.
  void CloseTargetICon(std::optional<std::int64_t> itemId = std::nullopt);
  void ResetPostTargetIcon();
  void UpDateTargetIconPos();

  ItemTargetIcon* targetICon() const { return targetICon_.get(); }

 private:
  engine::Transform* PopupRoom() const;
  void ShowTalkBubbles(bool shown) const;

  engine::Handle<ItemTargetIcon> targetICon_;
};

}  // namespace zarvo::vrell::Ui
