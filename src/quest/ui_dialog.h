#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector3.h"
#include "platform/tween/tween.h"
#include "platform/ui/text.h"
#include "src/ui/ui_base.h"

namespace zarvo::vrell::Ui::Common {

// Which speaker mark the dialogue box shows.
enum class Temp_D_Cursor_Type : std::int32_t {
  None = 0,
  Right = 1,
  Left = 2,
};

// The dialogue box (Ui_Dialog): types each page out, bobs the speaker's mark
// and goes on to the next page on a tap. A tap on the last page closes it and
// runs the caller's end step; a close from outside does not.
class UIDialog : public UiBase {
 public:
  using Action = std::function<void()>;

  static void Build(engine::GameObject& root);

  // The pages of the text ids, in order; no page opens nothing.
  void OpenUI(const std::vector<std::string>& ids, Temp_D_Cursor_Type cursor, float typing, Action end);
  // One page.
  void OpenUI(const std::string& id, Temp_D_Cursor_Type cursor, float typing, Action end);
  void OnClickDialog();
  void CloseUI();
  // The marks' rest positions are taken now.
  void SetParentTransform(engine::Transform& parent);
  void MoveToManager();
  void CloseLayer() override;

  // Whether a page waits behind the one on show.
  bool HasNextPage() const { return static_cast<bool>(next_Dialog); }

  engine::Handle<engine::ui::Text> text_Contens;
  engine::Handle<engine::Transform> trans_Left_Cursor;
  engine::Handle<engine::Transform> trans_Right_Cursor;
  float typing_Speed = 1.0f;
  engine::Handle<engine::Transform> trans_Parent;
  Temp_D_Cursor_Type cursor_Type = Temp_D_Cursor_Type::Right;
  std::vector<std::string> dialog_List;
  std::string text_dialog;
  engine::tween::Tween text_tweener;
  engine::tween::Tween cursor_tweener;
  Action next_Dialog;
  Action end_Callback;
  engine::Vector3 vector3_Left_Reset;
  engine::Vector3 vector3_Right_Reset;

 private:
  void SetDialogs();
  void SetDialog();
  void TypePage();
  void ShowCursor(float bob_seconds);
  void ResetCursors();
  void Show();
};

}  // namespace zarvo::vrell::Ui::Common
