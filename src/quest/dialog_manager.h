#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "src/core/singleton_mono.h"
#include "src/quest/ui_dialog.h"

namespace zarvo::vrell::GameManager {

// Where the characters' dialogues start: splits a dialogue key into its
// pages and drives the one dialogue box.
class DialogManager : public Util::SingletonMono<DialogManager> {
 public:
  static constexpr const char* kTypeName = "zarvo.vrell.GameManager.DialogManager";
  using Cursor = Ui::Common::Temp_D_Cursor_Type;
  using Action = std::function<void()>;

  void Initialize() override { CheckUIDialog(); }

  // Opens the box (on top when already open) and records the marks' rest
  // positions.
  void CheckUIDialog();
  // Pages are text ids joined by "&"; empty pieces are pages too.
  void StartDialog(const std::string& key, Cursor cursor, float typing, Action end);
  void StartDialog(const std::vector<std::string>& keys, Cursor cursor, Action end, float typing);

  engine::Handle<Ui::Common::UIDialog> uI_Dialog;
};

}  // namespace zarvo::vrell::GameManager
