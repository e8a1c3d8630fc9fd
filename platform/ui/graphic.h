#pragma once

#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/engine.h"

namespace engine::ui {

class Canvas;
class RectTransform;

// Something drawn on a canvas. Nothing is drawn here; a graphic is what the
// event system hits, when it is a raycast target.
class Graphic : public Component {
 public:
  const Color& color() const { return color_; }
  void set_color(const Color& value) { color_ = value; }
  bool raycastTarget() const { return raycast_target_; }
  void set_raycastTarget(bool value) { raycast_target_ = value; }

  // Null when the object has a plain transform (such a graphic is never hit).
  RectTransform* rectTransform() const;
  // The nearest active and enabled canvas at or above the object.
  Canvas* canvas() const;

 protected:
  Graphic() : Component(false) {}

  void OnEnable() override;
  void OnDisable() override;

 private:
  Color color_ = Color::white();
  bool raycast_target_ = true;
};

// The active graphics of one engine, for hit tests.
class GraphicRegistry : public EngineService {
 public:
  static GraphicRegistry& current() { return Engine::Current().Service<GraphicRegistry>(); }

  const std::vector<Graphic*>& graphics() const { return graphics_; }

 private:
  friend class Graphic;

  std::vector<Graphic*> graphics_;
};

}  // namespace engine::ui
