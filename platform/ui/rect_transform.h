#pragma once

#include <array>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/rect.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"

namespace engine::ui {

class Canvas;

// The placement of a UI element: a rectangle anchored to its parent's.
// Anchors, pivot, size delta and anchored position are the element's own
// state; its local position follows from them and the parent's rectangle, so
// an element keeps its anchored place when its parent is resized. Code that
// moves the local position directly (or reparents the object keeping its
// world place) moves the anchored position with it.
//
// A root screen-space canvas fills the engine's screen: its rect is the
// screen size (divided by its scaler's factor, its transform scaled by it)
// and its world position the screen centre, so world coordinates under it
// are screen pixels. Reads through this class follow a change of the
// screen's resolution and of the safe area.
class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  // A new rect is 100 x 100, anchored and pivoted at the parent's centre.
  RectTransform() = default;

  const Vector2& anchorMin() const { return anchor_min_; }
  void set_anchorMin(const Vector2& value);
  const Vector2& anchorMax() const { return anchor_max_; }
  void set_anchorMax(const Vector2& value);
  // Relative to the rect: (0, 0) bottom-left, (1, 1) top-right.
  const Vector2& pivot() const { return pivot_; }
  void set_pivot(const Vector2& value);
  // The size minus the span of the anchors over the parent's size.
  const Vector2& sizeDelta() const { return size_delta_; }
  void set_sizeDelta(const Vector2& value);
  // The pivot's place relative to the anchors' reference point.
  Vector2 anchoredPosition() const;
  void set_anchoredPosition(const Vector2& value);
  // The bottom-left and top-right corners relative to the anchors.
  Vector2 offsetMin() const;
  void set_offsetMin(const Vector2& value);
  Vector2 offsetMax() const;
  void set_offsetMax(const Vector2& value);

  // The rectangle in local units, relative to the pivot.
  Rect rect() const;
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // Bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners();

  // Brings the local positions of this rect and its ancestors in line with
  // their anchored state. Reads through this class do it themselves; code
  // that reads the plain transform of a UI element right after its parent
  // changed may call it first.
  void ForceUpdateRectTransforms();

 protected:
  void OnEnable() override;

 private:
  friend class Canvas;
  friend class CanvasScaler;

  const RectTransform* parentRect() const;
  const Canvas* drivingCanvas() const;
  Vector2 anchorReference() const;
  bool movedFromOutside() const;
  // The local place moved inward where a scaled canvas keeps the rect out of
  // a cut-out on the side it is anchored to.
  Vector2 KeptOutOfCutout(Vector2 place) const;

  // Adopt takes over a local position set from outside into the anchored
  // position (measured against the parent's current rect); Place writes the
  // local position the anchored state gives.
  void Adopt();
  void Place();
  void AdoptSubtree();
  // Adopts and places this rect, then its descendants.
  void PlaceSubtree();
  // A change of size, anchors or pivot also moves the children.
  template <typename Change>
  void EditShape(Change change);

  Vector2 anchor_min_{0.5f, 0.5f};
  Vector2 anchor_max_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 size_delta_{100.0f, 100.0f};
  Vector2 anchored_position_;
  Vector2 placed_local_;  // the local x, y last placed or adopted
};

// Screen-point queries against rects. Screen-space canvases map rect
// coordinates to screen pixels directly; a point is tested where the line
// of sight through it meets the rect's plane.
namespace RectTransformUtility {

bool ScreenPointToLocalPointInRectangle(RectTransform& rect, const Vector2& screenPoint, Vector2& localPoint);
bool RectangleContainsScreenPoint(RectTransform& rect, const Vector2& screenPoint);

}  // namespace RectTransformUtility

// Exact equality, where the vectors' own == (approximate) would hide a move.
inline bool ExactlyEqual(const Vector2& a, const Vector2& b) { return a.x == b.x && a.y == b.y; }

// A vector's component along axis 0 (x) or 1 (y), as layout code indexes them.
inline float Along(const Vector2& vector, int axis) { return axis == 0 ? vector.x : vector.y; }
inline float& Along(Vector2& vector, int axis) { return axis == 0 ? vector.x : vector.y; }

// A new active UI object (with a rect transform) under parent.
GameObject& CreateUiObject(std::string name, Transform* parent = nullptr);

}  // namespace engine::ui
