/*
 * Shows a line of text on a back image until a timer or a direct call reaches CloseToast. Both
 * showing methods go through Show; ShowToast adds a delayed close, while ShowToastOn sets
 * _isOnoffToast to mark a persistent toast. Only the back is switched on and off, not the object
 * that holds the component.
 */
#include "src/ui/toast_layer.h"

#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::Common {

void ToastLayer::Build(engine::GameObject& root) {
  auto& toast = root.AddComponent<ToastLayer>();
  engine::ui::Image& back = WidgetBuilder::Image(root, "objBack");
  back.set_raycastTarget(false);  // a toast never takes touches
  // Low in the middle, clear of the edges' controls.
  WidgetBuilder::Place(back.gameObject(), Anchor::Bottom, {0, 260}, {960, 110});
  toast._objBack = &back.gameObject();
  toast._txtMessage = &WidgetBuilder::Text(back.gameObject(), "txtMessage");
  // Insets of 30 at each side leave the text 900 of the back's 960 width.
  WidgetBuilder::Stretch(toast._txtMessage->gameObject(), Anchor::BottomLeft, Anchor::TopRight, {30, 0}, {-30, 0});
  back.gameObject().SetActive(false);
}

void ToastLayer::ShowToast(const std::string& message, float seconds) {
  _isOnoffToast = false;
  Show(message);
  Invoke([self = engine::Handle<ToastLayer>(this)] {
    if (self) self->CloseToast();
  }, seconds);
}

void ToastLayer::ShowToastOn(const std::string& message) {
  _isOnoffToast = true;
  Show(message);
}

void ToastLayer::CloseToast() {
  // Drops the pending closes, so a timer from an earlier toast cannot hide one shown after this
  // call.
  CancelInvoke();
  _objBack->SetActive(false);
  _isOnoffToast = false;
}

void ToastLayer::Show(const std::string& message) {
  _txtMessage->set_text(message);
  _objBack->SetActive(true);
}

}  // namespace zarvo::vrell::Ui::Common
