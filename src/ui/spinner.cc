/*
 * Turns Progress by RotationSpeed times the frame's seconds, so the speed does not depend on the
 * frame rate: 100 degrees per second over 0.02 seconds gives 2 degrees.
 */
#include "src/ui/spinner.h"

namespace zarvo::vrell::Ui {

void Spinner::Update() {
  if (Progress) Progress->Rotate(engine::Vector3(0, 0, RotationSpeed * engine::Time::deltaTime()));
}

}  // namespace zarvo::vrell::Ui
