#pragma once

#include <functional>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "src/core/command_mgr.h"
#include "src/ui/item_target_icon.h"

namespace zarvo::vrell::Ui {

// The icon over the item, building or event object the player's avatar
// stands at. It is placed over the point once per show and answers a press
// with the command the scene acts on.
class Game_Hud_ItemTarget : public ItemTargetIcon {
 public:
  static constexpr const char* kMissingSprite = "Ui_Icon_Common_Exit";

  // The template's content: the icon, its button "_btnAction" with the
  // image "_imgICon", and the hidden name "_txtItemName".
  static void Build(engine::GameObject& root);

  Game_Hud_ItemTarget() { targetItemId = -1; }

  void ShowTarget(const brenn::system::CommandInfo& cmd) override;
  void ShowBuildTarget(const brenn::system::CommandInfo& cmd) override;
  void ShowBuildingOnTarget(const brenn::system::CommandInfo& cmd) override;
  void CloseIcon() override;
  // Both place the icon again over the shown command's point, for a camera
  // that has moved since.
  void ResetTargetIconPos() override { UpDatePos(); }
  void UpDatePos() override;

  engine::Handle<engine::ui::Button> _btnAction;
  engine::Handle<engine::ui::Image> _imgICon;
  engine::Handle<engine::ui::Text> _txtItemName;
  engine::Handle<engine::ui::RectTransform> _rectTransform;
  engine::Handle<engine::ui::RectTransform> _canvasRectTransform;
  brenn::system::CommandInfo _recData;

 private:
  // Keeps the command, places the icon, binds the press and shows the sprite.
  void Show(const brenn::system::CommandInfo& cmd, const std::string& sprite, std::function<void()> action);
  void Raise(brenn::system::CommandType type, bool withKind) const;
};

}  // namespace zarvo::vrell::Ui
