/*
 * Fits an image's rect to the pixel size of the texture part it shows, and leaves the rect alone
 * without a texture or rect transform.
 */
#include "platform/ui/raw_image.h"

#include "platform/engine/mathf.h"
#include "platform/ui/rect_transform.h"

namespace engine::ui {

void RawImage::SetNativeSize() {
  RectTransform* rect = rectTransform();
  if (texture_ == nullptr || rect == nullptr) return;
  // A 256 pixel texture with a uv width of 0.5 gives 128.
  const auto width = static_cast<float>(Mathf::RoundToInt(static_cast<float>(texture_->width()) * uv_rect_.width));
  const auto height = static_cast<float>(Mathf::RoundToInt(static_cast<float>(texture_->height()) * uv_rect_.height));
  rect->set_anchorMax(rect->anchorMin());
  rect->set_sizeDelta({width, height});
}

}  // namespace engine::ui
