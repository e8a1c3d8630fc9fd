#pragma once

#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/vector2.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace engine::ui {
class CanvasScaler;
class ScrollRect;
}

namespace zarvo::vrell::Ui {

// Where a control stands in its parent: anchors of the screen's (or the
// parent's) edges, corners and centre, as fractions of it.
namespace Anchor {
inline constexpr engine::Vector2 BottomLeft{0.0f, 0.0f};
inline constexpr engine::Vector2 Bottom{0.5f, 0.0f};
inline constexpr engine::Vector2 BottomRight{1.0f, 0.0f};
inline constexpr engine::Vector2 Left{0.0f, 0.5f};
inline constexpr engine::Vector2 Centre{0.5f, 0.5f};
inline constexpr engine::Vector2 Right{1.0f, 0.5f};
inline constexpr engine::Vector2 TopLeft{0.0f, 1.0f};
inline constexpr engine::Vector2 Top{0.5f, 1.0f};
inline constexpr engine::Vector2 TopRight{1.0f, 1.0f};
}  // namespace Anchor

// The direction a list lays its rows out in.
enum class ListAxis { Vertical, Horizontal };

// Building blocks of the screens' widget trees, which are made in code with
// stable object names so a test or a script finds a control by path.
struct WidgetBuilder {
  // A UI object (rect transform) under parent.
  static engine::GameObject& Panel(engine::GameObject& parent, std::string name);
  // The same, filling the parent.
  static engine::GameObject& FullPanel(engine::GameObject& parent, std::string name);
  static engine::ui::Image& Image(engine::GameObject& parent, std::string name);
  static engine::ui::Text& Text(engine::GameObject& parent, std::string name);
  // A button with an image to be hit, at a place of its own in its parent.
  static engine::ui::Button& Button(engine::GameObject& parent, std::string name,
                                    engine::Vector2 position = engine::Vector2::zero());
  // A text entry with its image and its text, at a place of its own.
  static engine::ui::InputField& Input(engine::GameObject& parent, std::string name,
                                       engine::Vector2 position = engine::Vector2::zero());

  static engine::ui::RectTransform& Rect(engine::GameObject& object);
  // Pins the object to one point of its parent: anchors and pivot at
  // `anchor`, its pivot `offset` from there, `size` big. With the pivot on
  // the anchor, an offset is an inset from that edge or corner (negative
  // from the right and the top), so the object keeps its distance from the
  // edge on every screen size.
  static engine::ui::RectTransform& Place(engine::GameObject& object, engine::Vector2 anchor, engine::Vector2 offset,
                                          engine::Vector2 size);
  // Pins the object's centre `offset` from its parent's centre, `size` big:
  // a control of a panel that stands at the screen's centre.
  static engine::ui::RectTransform& AtCentre(engine::GameObject& object, engine::Vector2 offset,
                                             engine::Vector2 size);
  // A pop-up's close, `size` big, inset by `inset` in the top right corner
  // of a `panel` big panel at its parent's centre.
  static engine::ui::RectTransform& CornerClose(engine::GameObject& close, engine::Vector2 panel,
                                                engine::Vector2 size, float inset);
  // Stretches the object between two anchors of its parent, its corners
  // `offsetMin` (bottom left) and `offsetMax` (top right) from them.
  static engine::ui::RectTransform& Stretch(engine::GameObject& object, engine::Vector2 anchorMin,
                                            engine::Vector2 anchorMax,
                                            engine::Vector2 offsetMin = engine::Vector2::zero(),
                                            engine::Vector2 offsetMax = engine::Vector2::zero());
  // A backdrop filling the parent that takes every touch behind it.
  static engine::ui::Image& Backdrop(engine::GameObject& parent, std::string name);
  // An image that only decorates: drawn, never hit.
  static engine::ui::Image& Decoration(engine::GameObject& parent, std::string name);
  // Makes `screen` a root canvas of its own that takes touches: for a screen
  // hung under a plain object (a state root, the 3D room) rather than under
  // the UI root. A root canvas fills the screen; its controls are placed in
  // it as under the UI root's layers.
  static engine::GameObject& OwnCanvas(engine::GameObject& screen);
  // Scales the canvas on `canvas` from the reference resolution every
  // screen is written in (1920 x 1080 in landscape, 1080 x 1920 in
  // portrait) to the screen, to the smaller of the two ratios, so that the
  // canvas is never less than the reference on either axis: what is laid out
  // for the reference fits every phone and tablet, and a wider or taller
  // screen only widens the margins.
  static engine::ui::CanvasScaler& ScaleWithScreen(engine::GameObject& canvas);

  // Makes `content` lay its rows out one after another along `axis`, from
  // the top (or the left), `spacing` apart, and sized to them: a list whose
  // every row stands clear of the others, wherever rows are shown or hidden.
  static void Rows(engine::GameObject& content, ListAxis axis, float spacing);
  // The same as a grid of `cellSize` cells, `columns` to a row.
  static void Cells(engine::GameObject& content, engine::Vector2 cellSize, engine::Vector2 spacing, int columns);
  // A scroll view filling `scroll`: a viewport that clips to the view and
  // a content holding the rows, laid out along `axis` (Rows) and scrolled
  // that way. The scroll view component must be on `scroll` already.
  // Returns the content.
  static engine::GameObject& ScrollList(engine::ui::ScrollRect& scroll, ListAxis axis, float spacing);
  // The same with the content a grid of `cellSize` cells, `columns` to a
  // row, `spacing` apart (Cells), scrolled up and down.
  static engine::GameObject& ScrollCells(engine::ui::ScrollRect& scroll, engine::Vector2 cellSize,
                                         engine::Vector2 spacing, int columns);

  // Makes `root` a pop-up: it fills its parent (the screen, under a layer)
  // and its back takes every touch behind the pop-up, and a panel of `size`
  // stands at its centre, drawn under the pop-up's controls, which are
  // placed from the centre (Place with Anchor::Centre) to stand inside it.
  // Returns the panel.
  static engine::GameObject& PopupPanel(engine::GameObject& root, engine::Vector2 size);
};

}  // namespace zarvo::vrell::Ui
