#pragma once

#include <memory>
#include <utility>

#include "platform/engine/rect.h"
#include "platform/engine/texture.h"
#include "platform/ui/graphic.h"

namespace engine::ui {

// A texture on a canvas (a video's output, a downloaded picture).
class RawImage : public Graphic {
 public:
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void set_texture(std::shared_ptr<Texture> value) { texture_ = std::move(value); }
  // The part of the texture shown, in texture coordinates.
  const Rect& uvRect() const { return uv_rect_; }
  void set_uvRect(const Rect& value) { uv_rect_ = value; }

  // Sizes the rect to the shown part of the texture, in whole pixels, and
  // collapses the anchors onto anchorMin.
  void SetNativeSize();

 private:
  std::shared_ptr<Texture> texture_;
  Rect uv_rect_{0, 0, 1, 1};
};

}  // namespace engine::ui
