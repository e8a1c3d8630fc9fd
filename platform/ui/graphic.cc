/*
 * Ties each graphic to its place in the UI tree and keeps the engine's list of hit-test
 * candidates, which a graphic joins when enabled and leaves when disabled.
 */
#include "platform/ui/graphic.h"

#include "platform/engine/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

Canvas* Graphic::canvas() const {
  for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
    // A disabled canvas is passed over, so the search goes on to the next one above it.
    for (Canvas* canvas : t->gameObject().GetComponents<Canvas>()) {
      if (canvas->isActiveAndEnabled()) return canvas;
    }
  }
  return nullptr;
}

void Graphic::OnEnable() { GraphicRegistry::current().graphics_.push_back(this); }

void Graphic::OnDisable() { std::erase(GraphicRegistry::current().graphics_, this); }

}  // namespace engine::ui
