/*
 * Turns a screen size into a canvas scale factor and lays the subtree out again when a setting
 * changes. The setters store their value first and then call Relayout, which places the rects anew
 * if the object has a RectTransform. The safe area comes from one source shared by all scalers, or
 * from Screen while none is set.
 */
#include "platform/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/screen.h"
#include "platform/ui/rect_transform.h"

namespace engine::ui {

namespace {

std::function<Rect()>& SafeAreaSource() {
  static std::function<Rect()> source;
  return source;
}

}  // namespace

void CanvasScaler::set_uiScaleMode(ScaleMode mode) {
  scale_mode_ = mode;
  Relayout();
}

void CanvasScaler::set_scaleFactor(float factor) {
  // The canvas's rect is the screen divided by this factor, so the floor keeps zero and negative
  // values out of that division.
  scale_factor_ = std::max(factor, 0.01f);
  Relayout();
}

void CanvasScaler::set_referenceResolution(const Vector2& resolution) {
  reference_ = resolution;
  Relayout();
}

void CanvasScaler::set_screenMatchMode(ScreenMatchMode mode) {
  match_mode_ = mode;
  Relayout();
}

void CanvasScaler::set_matchWidthOrHeight(float match) {
  match_ = std::clamp(match, 0.0f, 1.0f);
  Relayout();
}

void CanvasScaler::set_turnsWithScreen(bool value) {
  turns_ = value;
  Relayout();
}

float CanvasScaler::ScaleFactorFor(const Vector2& screen) const {
  if (scale_mode_ == ScaleMode::ConstantPixelSize) return scale_factor_;
  Vector2 reference = reference_;
  // A 1080 by 1920 screen against the default 800 by 600 is measured against 600 by 800, giving
  // ratios 1.8 and 2.4.
  if (turns_ && (screen.y > screen.x) != (reference.y > reference.x)) std::swap(reference.x, reference.y);
  // Also keeps zero and negative ratios out of the logarithms below.
  if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
  const float width = screen.x / reference.x;
  const float height = screen.y / reference.y;
  switch (match_mode_) {
    case ScreenMatchMode::Expand:
      return std::min(width, height);
    case ScreenMatchMode::Shrink:
      return std::max(width, height);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // Blended in log space, so that a screen twice as wide and half as high
  // as the reference keeps the factor 1 at an even match.
  return std::exp2(std::lerp(std::log2(width), std::log2(height), match_));
}

Rect CanvasScaler::SafeArea() {
  const auto& source = SafeAreaSource();
  return source ? source() : Screen::safeArea();
}

void CanvasScaler::SetSafeAreaSource(std::function<Rect()> source) { SafeAreaSource() = std::move(source); }

void CanvasScaler::Relayout() {
  if (auto* rect = dynamic_cast<RectTransform*>(&transform())) rect->PlaceSubtree();
}

}  // namespace engine::ui
