#pragma once

#include "platform/engine/component.h"

namespace engine::ui {

// A component that tells layout how big its object wants to be. Axis 0 is
// horizontal, 1 vertical. A negative value means "no opinion".
class ILayoutElement {
 public:
  virtual float minSize(int axis) const = 0;
  virtual float preferredSize(int axis) const = 0;
  virtual float flexibleSize(int axis) const = 0;
  // Among the elements of one object, the values of the highest priority win.
  virtual int layoutPriority() const { return 0; }

 protected:
  ~ILayoutElement() = default;
};

// A component that sets the size of its object or the places of its
// children. Horizontal layout runs for a whole tree before vertical.
class ILayoutController {
 public:
  virtual void SetLayout(int axis) = 0;

 protected:
  ~ILayoutController() = default;
};

// A controller of its own object's size; it runs before the object's other
// controllers.
class ILayoutSelfController : public ILayoutController {
 protected:
  ~ILayoutSelfController() = default;
};

// Sizes given by hand, overriding what the object's other elements say.
class LayoutElement : public Component, public ILayoutElement {
 public:
  LayoutElement() : Component(false) {}

  // An ignored object is left out of its parent's layout group.
  bool ignoreLayout() const { return ignore_layout_; }
  void set_ignoreLayout(bool value) { ignore_layout_ = value; }
  float minWidth() const { return min_[0]; }
  void set_minWidth(float value) { min_[0] = value; }
  float minHeight() const { return min_[1]; }
  void set_minHeight(float value) { min_[1] = value; }
  float preferredWidth() const { return preferred_[0]; }
  void set_preferredWidth(float value) { preferred_[0] = value; }
  float preferredHeight() const { return preferred_[1]; }
  void set_preferredHeight(float value) { preferred_[1] = value; }
  float flexibleWidth() const { return flexible_[0]; }
  void set_flexibleWidth(float value) { flexible_[0] = value; }
  float flexibleHeight() const { return flexible_[1]; }
  void set_flexibleHeight(float value) { flexible_[1] = value; }
  void set_layoutPriority(int value) { priority_ = value; }

  float minSize(int axis) const override { return min_[axis]; }
  float preferredSize(int axis) const override { return preferred_[axis]; }
  float flexibleSize(int axis) const override { return flexible_[axis]; }
  int layoutPriority() const override { return priority_; }

 private:
  bool ignore_layout_ = false;
  float min_[2] = {-1, -1};
  float preferred_[2] = {-1, -1};
  float flexible_[2] = {-1, -1};
  int priority_ = 1;
};

}  // namespace engine::ui
