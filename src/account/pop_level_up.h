#pragma once

#include <cstdint>
#include <functional>

#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui {

// Compares energy and speed before and after an avatar's level-up
// (Ui_LevelUp).
class PopLevelUp : public Common::UiBase {
 public:
  static void Build(engine::GameObject& root);

  using Common::UiBase::SetInit;
  // The new level in the info text, both levels' energy and speed; the
  // action, when given, runs at once; confirm closes the pop-up.
  void SetInit(std::uint8_t baseLv, std::uint8_t nextLv, const std::function<void()>& action);

 private:
  engine::Handle<engine::ui::Text> txtTitle;
  engine::Handle<engine::ui::Text> txtInfo;
  engine::Handle<engine::ui::Text> txtEnergy;
  engine::Handle<engine::ui::Text> txtEneryName;
  engine::Handle<engine::ui::Text> txtSpeedName;
  engine::Handle<engine::ui::Text> txtBeforeEnergy;
  engine::Handle<engine::ui::Text> txtNextEnergy;
  engine::Handle<engine::ui::Text> txtBeforeSpeed;
  engine::Handle<engine::ui::Text> txtNextSpeed;
  engine::Handle<engine::ui::Text> txtConfirm;
  engine::Handle<engine::ui::Button> btnConfirm;
};

}  // namespace zarvo::vrell::Ui
