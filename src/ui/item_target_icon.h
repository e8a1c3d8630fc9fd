#pragma once

#include <cstdint>

#include "platform/engine/component.h"
#include "src/core/command_mgr.h"

namespace zarvo::vrell::Ui {

// What the 3D root needs of the HUD's target icon. The world's icon component
// derives from it and its template is the asset "Item_TargetOn", so the UI
// frame knows no world header.
class ItemTargetIcon : public engine::Component {
 public:
  virtual void ShowTarget(const brenn::system::CommandInfo& cmd) = 0;
  virtual void ShowBuildTarget(const brenn::system::CommandInfo& cmd) = 0;
  virtual void ShowBuildingOnTarget(const brenn::system::CommandInfo& cmd) = 0;
  virtual void CloseIcon() = 0;
  virtual void ResetTargetIconPos() = 0;
  virtual void UpDatePos() = 0;

  // The item the icon points at.
  std::int64_t targetItemId = 0;
};

}  // namespace zarvo::vrell::Ui
