/*
 * Narrows the engine's touch input to what the world's gesture handling needs.
 */
#include "src/world/input_helper.h"

namespace zarvo::vrell::system {

int InputHelper::GetTouchCount() const {
  const int count = engine::Input::touchCount();
  // Callers thus see the release in the very frame of the lift, even with a second finger still
  // down.
  if (count > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Ended) return 0;
  return count;
}

const std::vector<engine::Touch>& InputHelper::GetTouches() {
  touches = engine::Input::touches();
  if (!touches.empty()) last_delta_ = touches.back().deltaPosition;
  return touches;
}

}  // namespace zarvo::vrell::system
