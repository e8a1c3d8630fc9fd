#pragma once

#include "platform/engine/component.h"
#include "platform/ui/canvas_raycast_filter.h"

namespace engine::ui {

// Clips the graphics below its object to its rect: a point outside the rect
// hits none of them.
class Mask : public Component, public ICanvasRaycastFilter {
 public:
  Mask() : Component(false) {}

  // Whether the object's own graphic is drawn (it is hit either way).
  bool showMaskGraphic() const { return show_mask_graphic_; }
  void set_showMaskGraphic(bool value) { show_mask_graphic_ = value; }

  bool IsRaycastLocationValid(const Vector2& screenPoint) override;

 private:
  bool show_mask_graphic_ = true;
};

// The same clipping without a graphic of its own.
class RectMask2D : public Component, public ICanvasRaycastFilter {
 public:
  RectMask2D() : Component(false) {}

  bool IsRaycastLocationValid(const Vector2& screenPoint) override;
};

}  // namespace engine::ui
