#pragma once

#include <functional>

#include "platform/engine/component.h"
#include "platform/engine/rect.h"
#include "platform/engine/vector2.h"

namespace engine::ui {

// Scales the root screen-space canvas on its object from a reference
// resolution to the screen, so that a layout written once in reference pixels
// fits every screen: the canvas's rect is the screen divided by the scale
// factor and its transform is scaled by it, so world coordinates under it are
// still screen pixels. A scaler on a nested canvas, or on a disabled one, does
// nothing; a canvas without a scaler lays out in screen pixels.
//
// Under a scaled canvas a rect anchored to one side of a parent that spans
// the screen keeps out of the part of that side the safe area leaves out (a
// display cut-out), on whichever side it is.
class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  // How the width and the height of the screen weigh in the factor:
  // MatchWidthOrHeight blends the two ratios (0 the width's, 1 the
  // height's), Expand takes the smaller, so that the canvas is at least the
  // reference on both axes, and Shrink the larger.
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  CanvasScaler() : Component(false) {}

  ScaleMode uiScaleMode() const { return scale_mode_; }
  void set_uiScaleMode(ScaleMode mode);
  // The factor of ConstantPixelSize.
  float scaleFactor() const { return scale_factor_; }
  void set_scaleFactor(float factor);
  const Vector2& referenceResolution() const { return reference_; }
  void set_referenceResolution(const Vector2& resolution);
  ScreenMatchMode screenMatchMode() const { return match_mode_; }
  void set_screenMatchMode(ScreenMatchMode mode);
  float matchWidthOrHeight() const { return match_; }
  void set_matchWidthOrHeight(float match);
  // Whether the reference turns with the screen: a screen taller than wide
  // is measured against the reference's height by its width.
  bool turnsWithScreen() const { return turns_; }
  void set_turnsWithScreen(bool value);

  // The factor for a screen of the given size in pixels.
  float ScaleFactorFor(const Vector2& screen) const;

  // The part of the screen, in pixels, that no cut-out or system bar covers:
  // the screen's own safe area unless the device layer gives another source.
  static Rect SafeArea();
  static void SetSafeAreaSource(std::function<Rect()> source);

 protected:
  void OnEnable() override { Relayout(); }
  void OnDisable() override { Relayout(); }

 private:
  void Relayout();

  ScaleMode scale_mode_ = ScaleMode::ConstantPixelSize;
  float scale_factor_ = 1.0f;
  Vector2 reference_{800.0f, 600.0f};
  ScreenMatchMode match_mode_ = ScreenMatchMode::MatchWidthOrHeight;
  float match_ = 0.0f;
  bool turns_ = false;
};

}  // namespace engine::ui
