#pragma once

#include "platform/engine/color.h"
#include "platform/engine/component.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };

// A light source: its kind, colour and strength; the switch is the
// component's enabled flag. Nothing is lit.
class Light final : public Component {
 public:
  Light() : Component(false) {}

  LightType type() const { return type_; }
  void set_type(LightType type) { type_ = type; }
  const Color& color() const { return color_; }
  void set_color(const Color& color) { color_ = color; }
  float intensity() const { return intensity_; }
  void set_intensity(float intensity) { intensity_ = intensity < 0 ? 0 : intensity; }
  float range() const { return range_; }
  void set_range(float range) { range_ = range; }
  float spotAngle() const { return spot_angle_; }
  void set_spotAngle(float degrees) { spot_angle_ = degrees; }

 private:
  LightType type_ = LightType::Point;
  Color color_ = Color::white();
  float intensity_ = 1.0f;
  float range_ = 10.0f;
  float spot_angle_ = 30.0f;
};

}  // namespace engine
