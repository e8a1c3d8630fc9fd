#pragma once

#include <memory>
#include <utility>

#include "platform/engine/sprite.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_element.h"

namespace engine::ui {

// A sprite on a canvas.
class Image : public Graphic, public ILayoutElement {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void set_sprite(std::shared_ptr<Sprite> value) { sprite_ = std::move(value); }
  Type type() const { return type_; }
  void set_type(Type value) { type_ = value; }
  FillMethod fillMethod() const { return fill_method_; }
  void set_fillMethod(FillMethod value) { fill_method_ = value; }
  // The shown part of a filled image, kept within 0 to 1.
  float fillAmount() const { return fill_amount_; }
  void set_fillAmount(float value);
  bool preserveAspect() const { return preserve_aspect_; }
  void set_preserveAspect(bool value) { preserve_aspect_ = value; }

  // Sizes the rect to the sprite and collapses the anchors onto anchorMin.
  void SetNativeSize();

  // A simple or filled image asks for its sprite's size; a sliced or tiled
  // one for its sprite's borders, which sprites here do not have.
  float minSize(int axis) const override { return 0; }
  float preferredSize(int axis) const override;
  float flexibleSize(int axis) const override { return -1; }

 private:
  // Sprite pixels per rect unit, against the engine's reference of 100.
  float pixelsPerUnit() const { return sprite_->pixelsPerUnit() / 100.0f; }

  std::shared_ptr<Sprite> sprite_;
  Type type_ = Type::Simple;
  FillMethod fill_method_ = FillMethod::Radial360;
  float fill_amount_ = 1.0f;
  bool preserve_aspect_ = false;
};

}  // namespace engine::ui
