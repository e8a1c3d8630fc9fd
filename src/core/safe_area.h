#pragma once

#include "platform/engine/component.h"
#include "platform/engine/rect.h"

// Fits its object's rectangle into the device's safe area (the display
// cut-out and the system bars taken out): its anchors sit at the safe area's
// corners as fractions of the screen and its offsets are zero. It follows
// every change of the area or of the screen size, such as a rotation.
class SafeArea : public engine::Component {
 protected:
  void Awake() override { Refresh(); }
  void Update() override { Refresh(); }

 private:
  void Refresh();

  engine::Rect _applied{-1, -1, -1, -1};
  int _screenWidth = 0;
  int _screenHeight = 0;
};
