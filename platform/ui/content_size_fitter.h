#pragma once

#include "platform/engine/component.h"
#include "platform/ui/layout_element.h"

namespace engine::ui {

// Sizes its own object to what its layout elements ask for (a scroll
// view's content to its rows, a label to its text).
class ContentSizeFitter : public Component, public ILayoutSelfController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  ContentSizeFitter() : Component(false) {}

  FitMode horizontalFit() const { return fit_[0]; }
  void set_horizontalFit(FitMode value) { fit_[0] = value; }
  FitMode verticalFit() const { return fit_[1]; }
  void set_verticalFit(FitMode value) { fit_[1] = value; }

  void SetLayout(int axis) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace engine::ui
