#pragma once

#include "platform/engine/component.h"

namespace engine::ui {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// A surface UI elements are drawn on. A root canvas in a screen-space mode
// fills the engine's screen (Screen::width x Screen::height), in screen
// pixels or, with a CanvasScaler, in reference pixels scaled to the screen. A camera
// canvas is laid out and hit as an overlay, as the engine does while its
// camera is unset; world-space canvases keep their own rect and take no
// screen hits.
class CanvasScaler;

class Canvas : public Component {
 public:
  Canvas() : Component(false) {}

  RenderMode renderMode() const { return render_mode_; }
  void set_renderMode(RenderMode mode);
  // Canvases with a higher order are drawn, and hit, above lower ones. A
  // nested canvas uses its own order only when it overrides sorting.
  int sortingOrder() const { return sorting_order_; }
  void set_sortingOrder(int order) { sorting_order_ = order; }
  bool overrideSorting() const { return override_sorting_; }
  void set_overrideSorting(bool value) { override_sorting_ = value; }

  // No enabled canvas above this one.
  bool isRootCanvas() const;
  const Canvas& rootCanvas() const;
  // The canvas whose order this one is drawn with: itself when it is a
  // root or overrides sorting, else the nearest such canvas above.
  const Canvas& sortingCanvas() const;
  // Screen pixels per rect unit of the screen-space canvas this one draws
  // in: its root's scaler's factor for the screen, else 1.
  float scaleFactor() const;
  // The root canvas's scaler when the canvas draws in screen space and the
  // scaler is enabled, else null.
  const CanvasScaler* activeScaler() const;

 protected:
  void OnEnable() override { Relayout(); }
  void OnDisable() override { Relayout(); }

 private:
  // Re-places the rects below when this canvas starts or stops filling the
  // screen.
  void Relayout();

  RenderMode render_mode_ = RenderMode::ScreenSpaceOverlay;
  int sorting_order_ = 0;
  bool override_sorting_ = false;
  bool drives_ = false;  // whether the rects below were placed on the screen
};

// Lets the event system hit the graphics of the canvas on its object; a
// canvas without one (nested ones included) takes no hits.
class GraphicRaycaster : public Component {
 public:
  GraphicRaycaster() : Component(false) {}
};

}  // namespace engine::ui
