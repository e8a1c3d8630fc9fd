#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/asset.h"
#include "platform/engine/rect.h"
#include "platform/engine/texture.h"
#include "platform/engine/vector2.h"

namespace engine {

// A rectangle of a texture shown by images and sprite renderers.
class Sprite final : public Asset {
 public:
  // rect is in texture pixels; normalizedPivot is relative to the rect
  // ((0.5, 0.5) is its centre), as the engine's Sprite.Create takes it.
  Sprite(std::string name, std::shared_ptr<Texture2D> texture, const Rect& rect,
         const Vector2& normalizedPivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f)
      : Asset(std::move(name)),
        texture_(std::move(texture)),
        rect_(rect),
        normalized_pivot_(normalizedPivot),
        pixels_per_unit_(pixelsPerUnit) {}

  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  const Rect& rect() const { return rect_; }
  // In pixels from the rect's bottom-left corner, as the engine reports it.
  Vector2 pivot() const { return {normalized_pivot_.x * rect_.width, normalized_pivot_.y * rect_.height}; }
  const Vector2& normalizedPivot() const { return normalized_pivot_; }
  float pixelsPerUnit() const { return pixels_per_unit_; }

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  Vector2 normalized_pivot_;
  float pixels_per_unit_;
};

}  // namespace engine
