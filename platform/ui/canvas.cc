/*
 * Works out how a canvas relates to the enabled canvases above it: its root, its sorting canvas
 * and its scaler. These are found by walking the parents at each call, not cached. Only drives_ is
 * remembered, so that Relayout can tell when the rects below need placing again.
 */
#include "platform/ui/canvas.h"

#include "platform/engine/game_object.h"
#include "platform/engine/screen.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/rect_transform.h"

namespace engine::ui {

namespace {

// Starts at the parent, so the canvas itself is never the answer; disabled canvases are passed
// over.
const Canvas* EnabledCanvasAbove(const Canvas& canvas) {
  for (const Transform* t = canvas.transform().parent(); t != nullptr; t = t->parent()) {
    for (const Canvas* above : t->gameObject().GetComponents<Canvas>()) {
      if (above->enabled()) return above;
    }
  }
  return nullptr;
}

}  // namespace

void Canvas::set_renderMode(RenderMode mode) {
  if (render_mode_ == mode) return;
  render_mode_ = mode;
  Relayout();
}

bool Canvas::isRootCanvas() const { return EnabledCanvasAbove(*this) == nullptr; }

const Canvas& Canvas::rootCanvas() const {
  const Canvas* root = this;
  while (const Canvas* above = EnabledCanvasAbove(*root)) root = above;
  return *root;
}

const Canvas& Canvas::sortingCanvas() const {
  const Canvas* canvas = this;
  while (!canvas->override_sorting_) {
    const Canvas* above = EnabledCanvasAbove(*canvas);
    if (above == nullptr) break;
    canvas = above;
  }
  return *canvas;
}

const CanvasScaler* Canvas::activeScaler() const {
  const Canvas& root = rootCanvas();
  // The root can be this canvas itself, even while it is disabled, so its state is tested here.
  if (!root.enabled() || root.renderMode() == RenderMode::WorldSpace) return nullptr;
  const auto* scaler = root.GetComponent<CanvasScaler>();
  return scaler != nullptr && scaler->enabled() ? scaler : nullptr;
}

float Canvas::scaleFactor() const {
  const CanvasScaler* scaler = activeScaler();
  if (scaler == nullptr) return 1.0f;
  return scaler->ScaleFactorFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

void Canvas::Relayout() {
  // Deactivating the object keeps the canvas enabled and its rect driven;
  // only a change of that moves anything.
  const bool drives = enabled() && render_mode_ != RenderMode::WorldSpace && isRootCanvas();
  // A change from overlay to camera mode stops here, as both fill the screen.
  if (drives == drives_) return;
  drives_ = drives;
  if (auto* rect = dynamic_cast<RectTransform*>(&transform())) rect->PlaceSubtree();
}

}  // namespace engine::ui
