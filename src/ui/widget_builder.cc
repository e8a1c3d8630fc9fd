/*
 * Builds UI objects in code, from single widgets up to scroll lists and pop-up frames. Panel
 * creates the bare object, the widget methods add components to it, and Place and Stretch set its
 * rect for a fixed size or for a size that follows the parent. The larger helpers are put together
 * from these smaller ones. No state is kept between calls: each method works on the objects passed
 * in and returns what the caller goes on to fill or adjust.
 */
#include "src/ui/widget_builder.h"

#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/horizontal_or_vertical_layout_group.h"
#include "platform/ui/mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace zarvo::vrell::Ui {

engine::GameObject& WidgetBuilder::Panel(engine::GameObject& parent, std::string name) {
  return engine::ui::CreateUiObject(std::move(name), &parent.transform());
}

// Size is the anchor span plus sizeDelta, so anchors from zero to one with a zero delta give
// exactly the parent's size, also after the parent is resized.
engine::GameObject& WidgetBuilder::FullPanel(engine::GameObject& parent, std::string name) {
  engine::GameObject& panel = Panel(parent, std::move(name));
  auto& rect = static_cast<engine::ui::RectTransform&>(panel.transform());
  rect.set_anchorMin(engine::Vector2::zero());
  rect.set_anchorMax(engine::Vector2::one());
  rect.set_sizeDelta(engine::Vector2::zero());
  return panel;
}

engine::ui::Image& WidgetBuilder::Image(engine::GameObject& parent, std::string name) {
  return Panel(parent, std::move(name)).AddComponent<engine::ui::Image>();
}

engine::ui::Text& WidgetBuilder::Text(engine::GameObject& parent, std::string name) {
  auto& text = Panel(parent, std::move(name)).AddComponent<engine::ui::Text>();
  text.set_raycastTarget(false);  // labels never take the press from their button
  return text;
}

engine::ui::Button& WidgetBuilder::Button(engine::GameObject& parent, std::string name, engine::Vector2 position) {
  engine::GameObject& object = Panel(parent, std::move(name));
  static_cast<engine::ui::RectTransform&>(object.transform()).set_anchoredPosition(position);
  // The image gives the button a graphic on its own object, which is what a press can land on.
  object.AddComponent<engine::ui::Image>();
  return object.AddComponent<engine::ui::Button>();
}

engine::ui::InputField& WidgetBuilder::Input(engine::GameObject& parent, std::string name, engine::Vector2 position) {
  engine::GameObject& field = Panel(parent, std::move(name));
  static_cast<engine::ui::RectTransform&>(field.transform()).set_anchoredPosition(position);
  field.AddComponent<engine::ui::Image>();
  auto& input = field.AddComponent<engine::ui::InputField>();
  // The label is made by Text and so ignores presses; they reach the image of the field instead.
  input.set_textComponent(&Text(field, "Text"));
  return input;
}

// The cast is unchecked, so the object must have been created with a RectTransform, as those from
// Panel are.
engine::ui::RectTransform& WidgetBuilder::Rect(engine::GameObject& object) {
  return static_cast<engine::ui::RectTransform&>(object.transform());
}

// One point serves as both anchors and as pivot, so size is the real size and offset is the
// distance between that point of the parent and the same point of the object. With anchor (1, 1),
// offset (-20, -20) and size 100 by 50 in a 1920 by 1080 parent, the object spans 1800 to 1900
// across and 1010 to 1060 up.
engine::ui::RectTransform& WidgetBuilder::Place(engine::GameObject& object, engine::Vector2 anchor,
                                                engine::Vector2 offset, engine::Vector2 size) {
  engine::ui::RectTransform& rect = Rect(object);
  rect.set_anchorMin(anchor);
  rect.set_anchorMax(anchor);
  rect.set_pivot(anchor);
  rect.set_sizeDelta(size);
  rect.set_anchoredPosition(offset);
  return rect;
}

engine::ui::RectTransform& WidgetBuilder::Stretch(engine::GameObject& object, engine::Vector2 anchorMin,
                                                  engine::Vector2 anchorMax, engine::Vector2 offsetMin,
                                                  engine::Vector2 offsetMax) {
  engine::ui::RectTransform& rect = Rect(object);
  rect.set_anchorMin(anchorMin);
  rect.set_anchorMax(anchorMax);
  rect.set_pivot(engine::Vector2(0.5f, 0.5f));
  // Offsets are measured from the anchors, so they are set after them. In a 400 by 300 parent with
  // anchors zero to one, offsets (10, 20) and (-10, -20) leave 380 by 260.
  rect.set_offsetMin(offsetMin);
  rect.set_offsetMax(offsetMax);
  return rect;
}

engine::ui::Image& WidgetBuilder::Backdrop(engine::GameObject& parent, std::string name) {
  return FullPanel(parent, std::move(name)).AddComponent<engine::ui::Image>();
}

// An image that lets presses through to whatever lies behind it.
engine::ui::Image& WidgetBuilder::Decoration(engine::GameObject& parent, std::string name) {
  engine::ui::Image& image = Image(parent, std::move(name));
  image.set_raycastTarget(false);
  return image;
}

engine::GameObject& WidgetBuilder::OwnCanvas(engine::GameObject& screen) {
  engine::ui::RectTransform& rect = Rect(screen);
  rect.set_anchorMin(engine::Vector2::zero());
  rect.set_anchorMax(engine::Vector2::one());
  rect.set_sizeDelta(engine::Vector2::zero());
  // Components already on the screen are kept, so calling this again does not add a second canvas
  // or raycaster.
  if (screen.GetComponent<engine::ui::Canvas>() == nullptr) screen.AddComponent<engine::ui::Canvas>();
  if (screen.GetComponent<engine::ui::GraphicRaycaster>() == nullptr) screen.AddComponent<engine::ui::GraphicRaycaster>();
  ScaleWithScreen(screen);
  return screen;
}

engine::ui::CanvasScaler& WidgetBuilder::ScaleWithScreen(engine::GameObject& canvas) {
  auto* scaler = canvas.GetComponent<engine::ui::CanvasScaler>();
  if (scaler == nullptr) scaler = &canvas.AddComponent<engine::ui::CanvasScaler>();
  scaler->set_uiScaleMode(engine::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->set_referenceResolution({1920.0f, 1080.0f});
  // Expand uses the smaller of the two ratios, so the canvas is never less than 1920 by 1080
  // units. A 2400 by 1080 window has ratios 1.25 and 1; the scale is 1 and the extra width becomes
  // 480 more units.
  scaler->set_screenMatchMode(engine::ui::CanvasScaler::ScreenMatchMode::Expand);
  scaler->set_turnsWithScreen(true);
  return *scaler;
}

// The content grows along the axis only; its other dimension stays with its rect. Children keep
// their own sizes because the group neither controls nor expands them: three rows 100 high with
// spacing 10 make the content 320 high. Both components are added without a check, so call this
// once per object.
void WidgetBuilder::Rows(engine::GameObject& content, ListAxis axis, float spacing) {
  engine::ui::HorizontalOrVerticalLayoutGroup* group = nullptr;
  auto& fitter = content.AddComponent<engine::ui::ContentSizeFitter>();
  if (axis == ListAxis::Vertical) {
    group = &content.AddComponent<engine::ui::VerticalLayoutGroup>();
    fitter.set_verticalFit(engine::ui::ContentSizeFitter::FitMode::PreferredSize);
  } else {
    group = &content.AddComponent<engine::ui::HorizontalLayoutGroup>();
    fitter.set_horizontalFit(engine::ui::ContentSizeFitter::FitMode::PreferredSize);
  }
  group->set_spacing(spacing);
  group->set_childForceExpandWidth(false);
  group->set_childForceExpandHeight(false);
  group->set_childControlWidth(false);
  group->set_childControlHeight(false);
}

// The column count is fixed and the height follows from the number of cells. Ten cells in 3
// columns take 4 rows; with cells 100 high and spacing 10 that is 430.
void WidgetBuilder::Cells(engine::GameObject& content, engine::Vector2 cellSize, engine::Vector2 spacing,
                          int columns) {
  auto& grid = content.AddComponent<engine::ui::GridLayoutGroup>();
  grid.set_cellSize(cellSize);
  grid.set_spacing(spacing);
  grid.set_constraint(engine::ui::GridLayoutGroup::Constraint::FixedColumnCount);
  grid.set_constraintCount(columns);
  content.AddComponent<engine::ui::ContentSizeFitter>().set_verticalFit(
      engine::ui::ContentSizeFitter::FitMode::PreferredSize);
}

namespace {

// The view of a scroll list filling `scroll`, clipping to it, and the
// content it scrolls along `axis`: hung from the view's top (or left) edge,
// growing down (or right).
engine::GameObject& ScrollContent(engine::ui::ScrollRect& scroll, ListAxis axis) {
  engine::GameObject& view = WidgetBuilder::FullPanel(scroll.gameObject(), "Viewport");
  view.AddComponent<engine::ui::RectMask2D>();
  engine::GameObject& content = WidgetBuilder::Panel(view, "Content");
  engine::ui::RectTransform& rect = WidgetBuilder::Rect(content);
  // The pivot lies on the edge where the list begins, so that edge stays in place when the fitter
  // changes the length. The anchors span the other direction, which keeps the content as wide, or
  // as high, as the view.
  if (axis == ListAxis::Vertical) {
    rect.set_anchorMin(engine::Vector2(0.0f, 1.0f));
    rect.set_anchorMax(engine::Vector2(1.0f, 1.0f));
    rect.set_pivot(engine::Vector2(0.5f, 1.0f));
  } else {
    rect.set_anchorMin(engine::Vector2(0.0f, 0.0f));
    rect.set_anchorMax(engine::Vector2(0.0f, 1.0f));
    rect.set_pivot(engine::Vector2(0.0f, 0.5f));
  }
  rect.set_sizeDelta(engine::Vector2::zero());
  rect.set_anchoredPosition(engine::Vector2::zero());
  scroll.set_viewport(&WidgetBuilder::Rect(view));
  scroll.set_content(&rect);
  // Dragging is limited to the one axis along which the content can grow.
  scroll.set_horizontal(axis == ListAxis::Horizontal);
  scroll.set_vertical(axis == ListAxis::Vertical);
  return content;
}

}  // namespace

// Items belong in the returned content, not in the scroll object, or they would be neither clipped
// nor laid out.
engine::GameObject& WidgetBuilder::ScrollList(engine::ui::ScrollRect& scroll, ListAxis axis, float spacing) {
  engine::GameObject& content = ScrollContent(scroll, axis);
  Rows(content, axis, spacing);
  return content;
}

engine::GameObject& WidgetBuilder::ScrollCells(engine::ui::ScrollRect& scroll, engine::Vector2 cellSize,
                                               engine::Vector2 spacing, int columns) {
  engine::GameObject& content = ScrollContent(scroll, ListAxis::Vertical);
  Cells(content, cellSize, spacing, columns);
  return content;
}

engine::ui::RectTransform& WidgetBuilder::AtCentre(engine::GameObject& object, engine::Vector2 offset,
                                                   engine::Vector2 size) {
  return Place(object, Anchor::Centre, offset, size);
}

// The offset runs from the centre of the parent, so the button's parent must share its centre with
// the panel. For a panel of 800 by 600, a button of 60 by 60 and inset 10 it is (360, 260): the
// button's right edge is at 390, 10 short of the panel's edge at 400.
engine::ui::RectTransform& WidgetBuilder::CornerClose(engine::GameObject& close, engine::Vector2 panel,
                                                      engine::Vector2 size, float inset) {
  return AtCentre(close, {panel.x / 2 - size.x / 2 - inset, panel.y / 2 - size.y / 2 - inset}, size);
}

engine::GameObject& WidgetBuilder::PopupPanel(engine::GameObject& root, engine::Vector2 size) {
  engine::ui::RectTransform& rect = Rect(root);
  rect.set_anchorMin(engine::Vector2::zero());
  rect.set_anchorMax(engine::Vector2::one());
  rect.set_sizeDelta(engine::Vector2::zero());
  rect.set_anchoredPosition(engine::Vector2::zero());
  // The root's image covers the whole layer behind the panel; one that is already there is kept
  // with its settings.
  if (root.GetComponent<engine::ui::Image>() == nullptr) root.AddComponent<engine::ui::Image>();
  engine::GameObject& panel = Decoration(root, "img_Panel").gameObject();
  Place(panel, Anchor::Centre, engine::Vector2::zero(), size);
  // Siblings are drawn in order, so the panel goes first to stay behind content the root already
  // has.
  panel.transform().SetAsFirstSibling();
  return panel;
}

}  // namespace zarvo::vrell::Ui
