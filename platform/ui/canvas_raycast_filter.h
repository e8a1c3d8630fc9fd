#pragma once

#include "platform/engine/vector2.h"

namespace engine::ui {

// A component that can refuse hits on the graphics at or below its object
// (masks clip them, canvas groups block them).
class ICanvasRaycastFilter {
 public:
  virtual bool IsRaycastLocationValid(const Vector2& screenPoint) = 0;

 protected:
  ~ICanvasRaycastFilter() = default;
};

}  // namespace engine::ui
