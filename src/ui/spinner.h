#pragma once

#include "platform/engine/engine.h"

namespace zarvo::vrell::Ui {

// Turns its rectangle about the screen normal at a steady speed, as long as
// it is shown.
class Spinner : public engine::Component {
 public:
  engine::Handle<engine::Transform> Progress;
  float RotationSpeed = 100;  // degrees per second

 protected:
  void Update() override;
};

}  // namespace zarvo::vrell::Ui
