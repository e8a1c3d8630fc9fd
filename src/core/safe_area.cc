/*
 * Polls the safe area and the screen size, and writes the rectangle's anchors only when one of
 * them has changed.
 */
#include "src/core/safe_area.h"

#include "platform/engine/screen.h"
#include "platform/engine/vector2.h"
#include "platform/ui/rect_transform.h"
#include "src/core/android_safe_area.h"

void SafeArea::Refresh() {
  auto* rect = dynamic_cast<engine::ui::RectTransform*>(&transform());
  const int width = engine::Screen::width();
  const int height = engine::Screen::height();
  if (rect == nullptr || width <= 0 || height <= 0) return;
  const engine::Rect area = AndroidSafeArea::safeArea();
  // The stored size starts at 0, which the check above rules out, so the first usable pass always
  // writes.
  if (area == _applied && width == _screenWidth && height == _screenHeight) return;
  _applied = area;
  _screenWidth = width;
  _screenHeight = height;
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  // On a screen 2000 high, an area from y 100 to 1900 gives anchors 0.05 and 0.95.
  rect->set_anchorMin(engine::Vector2(area.xMin() / w, area.yMin() / h));
  rect->set_anchorMax(engine::Vector2(area.xMax() / w, area.yMax() / h));
  rect->set_offsetMin(engine::Vector2::zero());
  rect->set_offsetMax(engine::Vector2::zero());
}
