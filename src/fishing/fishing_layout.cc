/*
 * Places the controls that the fishing screens share, using the margins and sizes of the header.
 */
#include "src/fishing/fishing_layout.h"

#include "platform/ui/image.h"
#include "platform/ui/layout_rebuilder.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::Ui::FishingLayout {

void FillScreen(engine::GameObject& root, bool seeThrough) {
  WidgetBuilder::Stretch(root, Anchor::BottomLeft, Anchor::TopRight);
  auto* back = root.GetComponent<engine::ui::Image>();
  // The image is what catches the touches, so a see-through screen keeps it and only clears its
  // colour.
  if (back == nullptr) back = &root.AddComponent<engine::ui::Image>();
  if (seeThrough) back->set_color(engine::Color::clear());
}

// The offset starts at the corner with y pointing up, so -kEnd moves the button 30 down.
void TopLeft(engine::GameObject& button) { WidgetBuilder::Place(button, Anchor::TopLeft, {kSide, -kEnd}, kClose); }

void TopRight(engine::GameObject& button) { WidgetBuilder::Place(button, Anchor::TopRight, {-kSide, -kEnd}, kClose); }

void LayOut(engine::GameObject& list) {
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(WidgetBuilder::Rect(list));
}

}  // namespace zarvo::vrell::Ui::FishingLayout
