/*
 * Runs the dialogue box: opening looks up the text of each id, types the first page and bobs the
 * chosen mark; each tap then shows the next page or closes the box. next_Dialog holds that choice:
 * set while pages wait, empty on the last. The rest positions must be read by SetParentTransform
 * before the first tap, because each tap puts the marks back there. Closing by tap runs the end
 * step after the box is cleared and hidden.
 */
#include "src/quest/ui_dialog.h"

#include <utility>

#include "platform/tween/text_tweener.h"
#include "platform/tween/transform_tweens.h"
#include "platform/ui/button.h"
#include "src/core/localization_mgr.h"
#include "src/core/sound_manager.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::Common {

namespace {

constexpr float kBobHeight = -60.0f;  // from the middle of the cursor's place
constexpr float kPagesBobSeconds = 0.7f;
constexpr float kPageBobSeconds = 0.3f;
// The box the words are read in, along the screen's foot.
constexpr engine::Vector2 kBox{1500, 320};
constexpr float kBoxBottom = 30;

std::string DialogText(const std::string& id) { return zarvo::vrell::Common::LocalizationMgr::Instance().GetDialogTextOfId(id); }

}  // namespace

void UIDialog::Build(engine::GameObject& root) {
  auto& box = root.AddComponent<UIDialog>();
  // A talk holds the world: a touch anywhere on the screen turns the page,
  // read in the box along the foot with its cursor at the box's corner.
  WidgetBuilder::Stretch(root, Anchor::BottomLeft, Anchor::TopRight);
  engine::ui::Button& tap = WidgetBuilder::Button(root, "btnDialog");
  WidgetBuilder::Stretch(tap.gameObject(), Anchor::BottomLeft, Anchor::TopRight);
  tap.onClick.Add([self = engine::Handle<UIDialog>(&box)] {
    if (self) self->OnClickDialog();
  });
  engine::GameObject& page = WidgetBuilder::Decoration(root, "img_Box").gameObject();
  WidgetBuilder::Place(page, Anchor::Bottom, {0, kBoxBottom}, kBox);
  box.text_Contens = &WidgetBuilder::Text(root, "text_Contens");
  WidgetBuilder::Place(box.text_Contens->gameObject(), Anchor::Bottom, {0, kBoxBottom + 30}, {kBox.x - 160, kBox.y - 60});
  // Each cursor bobs down from the middle of its place at the box's corner.
  const auto cursor = [&root](const char* place, const char* name, float x) -> engine::Transform& {
    engine::GameObject& at = WidgetBuilder::Panel(root, place);
    WidgetBuilder::Place(at, Anchor::Bottom, {x, kBoxBottom + 20}, {60, 120});
    engine::GameObject& mark = WidgetBuilder::Decoration(at, name).gameObject();
    WidgetBuilder::Place(mark, Anchor::Centre, {0, 0}, {60, 60});
    return mark.transform();
  };
  box.trans_Left_Cursor = &cursor("_cursor_Left", "trans_Left_Cursor", -kBox.x / 2 + 60);
  box.trans_Right_Cursor = &cursor("_cursor_Right", "trans_Right_Cursor", kBox.x / 2 - 60);
}

void UIDialog::OpenUI(const std::vector<std::string>& ids, Temp_D_Cursor_Type cursor, float typing, Action end) {
  // With no page to show, the box stays as it was and the end step is dropped unrun.
  if (ids.empty() && dialog_List.empty()) return;
  // Pages still waiting stay ahead of the new ones.
  for (const std::string& id : ids) dialog_List.push_back(DialogText(id));
  cursor_Type = cursor;
  typing_Speed = typing;
  end_Callback = std::move(end);
  SetDialogs();
  Show();
}

void UIDialog::OpenUI(const std::string& id, Temp_D_Cursor_Type cursor, float typing, Action end) {
  text_dialog = DialogText(id);
  cursor_Type = cursor;
  typing_Speed = typing;
  end_Callback = std::move(end);
  // A single page has no successor, so the first tap closes the box.
  next_Dialog = nullptr;
  SetDialog();
  Show();
}

void UIDialog::Show() {
  transform().SetAsLastSibling();
  gameObject().SetActive(true);
}

void UIDialog::TypePage() {
  // Stopped first, or the earlier page would go on typing into the same text.
  text_tweener.Kill();
  text_Contens->set_text(std::string());
  text_tweener = engine::tween::TypeText(
      [text = text_Contens](const std::string& shown) {
        if (text) text->set_text(shown);
      },
      text_dialog, typing_Speed, true);
}

void UIDialog::SetDialogs() {
  // The list must hold a page here: OpenUI checks that, and next_Dialog is set only while one
  // remains. With pages A and B, the first call shows A and leaves B; a tap shows B, and the next
  // tap closes.
  text_dialog = dialog_List.front();
  dialog_List.erase(dialog_List.begin());
  TypePage();
  if (dialog_List.empty()) {
    next_Dialog = nullptr;
  } else {
    next_Dialog = [self = engine::Handle<UIDialog>(this)] {
      if (self) self->SetDialogs();
    };
  }
  ShowCursor(kPagesBobSeconds);
}

void UIDialog::SetDialog() {
  TypePage();
  ShowCursor(kPageBobSeconds);
}

void UIDialog::ShowCursor(float bob_seconds) {
  trans_Left_Cursor->gameObject().SetActive(cursor_Type == Temp_D_Cursor_Type::Left);
  trans_Right_Cursor->gameObject().SetActive(cursor_Type == Temp_D_Cursor_Type::Right);
  cursor_tweener.Kill();
  engine::Transform* mark = nullptr;
  if (cursor_Type == Temp_D_Cursor_Type::Left) mark = trans_Left_Cursor.get();
  if (cursor_Type == Temp_D_Cursor_Type::Right) mark = trans_Right_Cursor.get();
  // Without a mark to bob, both stay hidden and no tween is started.
  if (mark == nullptr) return;
  // An endless yoyo: down to -60 in the given seconds, then back up.
  cursor_tweener = engine::tween::LocalMoveY(*mark, kBobHeight, bob_seconds)
                       .SetLoops(-1, engine::tween::LoopType::Yoyo)
                       .SetTarget(*mark);
}

// The tween stops wherever the mark is, so the mark is put back; otherwise the next bob would
// start from there.
void UIDialog::ResetCursors() {
  cursor_tweener.Kill();
  trans_Left_Cursor->set_localPosition(vector3_Left_Reset);
  trans_Right_Cursor->set_localPosition(vector3_Right_Reset);
}

void UIDialog::OnClickDialog() {
  // A tap moves on at once, also while the page is still being typed.
  if (next_Dialog) {
    text_tweener.Kill();
    ResetCursors();
    // Called through a copy, because SetDialogs replaces next_Dialog while it runs.
    Action next = next_Dialog;
    next();
  } else {
    ResetCursors();
    CloseUI();
  }
  GameManager::SoundManager::Instance().PlayOneShot(zarvo::vrell::Common::SoundType_Effect, GameManager::SoundManager::Name_Dialog, 1.0f);
}

void UIDialog::CloseUI() {
  // Taken out first: the end step may call OpenUI, which stores a new end step in the same field.
  Action end = std::move(end_Callback);
  end_Callback = nullptr;
  CloseLayer();
  dialog_List.clear();
  gameObject().SetActive(false);
  // Last: the end step may start the next dialogue in this box.
  if (end) end();
}

void UIDialog::SetParentTransform(engine::Transform& parent) {
  trans_Parent = &parent;
  // Read while no bob is running, or a mark's half-way position would become its rest.
  vector3_Left_Reset = trans_Left_Cursor->localPosition();
  vector3_Right_Reset = trans_Right_Cursor->localPosition();
}

void UIDialog::MoveToManager() {
  if (!trans_Parent) return;
  transform().SetParent(trans_Parent.get(), false);
  transform().SetAsLastSibling();
  transform().set_localPosition(engine::Vector3::zero());
  transform().set_localScale(engine::Vector3::one());
}

// Drops the waiting pages but leaves end_Callback unrun; the next OpenUI that shows a page
// replaces it.
void UIDialog::CloseLayer() {
  text_tweener.Kill();
  cursor_tweener.Kill();
  UiBase::CloseLayer();
  next_Dialog = nullptr;
  dialog_List.clear();
}

}  // namespace zarvo::vrell::Ui::Common
