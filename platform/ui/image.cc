/*
 * Derives an image's size from its sprite, for layout and on request.
 */
#include "platform/ui/image.h"

#include "platform/engine/mathf.h"
#include "platform/ui/rect_transform.h"

namespace engine::ui {

void Image::set_fillAmount(float value) { fill_amount_ = Mathf::Clamp01(value); }

void Image::SetNativeSize() {
  RectTransform* rect = rectTransform();
  if (sprite_ == nullptr || rect == nullptr) return;
  // With the anchors together, sizeDelta is the rect's full size. A 200 pixel sprite at 50 pixels
  // per unit becomes 200 / 0.5 = 400.
  rect->set_anchorMax(rect->anchorMin());
  rect->set_sizeDelta(sprite_->rect().size() / pixelsPerUnit());
}

float Image::preferredSize(int axis) const {
  if (sprite_ == nullptr || type_ == Type::Sliced || type_ == Type::Tiled) return 0;
  const Vector2 size = sprite_->rect().size() / pixelsPerUnit();
  return axis == 0 ? size.x : size.y;
}

}  // namespace engine::ui
