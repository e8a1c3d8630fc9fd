#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/input.h"

namespace zarvo::vrell::system {

// Reads the device's touches for the world's touch input, on the same
// object.
class InputHelper : public engine::Component {
 public:
  // The scene layers the world's touches care about.
  enum UserLayerNum : std::int32_t {
    VQ_ADD = 7,
    HEAD = 8,
    BODY = 9,
    LEG = 10,
    WORLD_GROUND = 11,
    UI_Bike_3DCharacter = 13,
    VQ_WithTalk = 15,
  };
  enum UserLayerMask : std::int32_t {
    Mask_VQ_ADD = 1 << VQ_ADD,
    Mask_HEAD = 1 << HEAD,
    Mask_BODY = 1 << BODY,
    Mask_LEG = 1 << LEG,
    Mask_WORLD_GROUND = 1 << WORLD_GROUND,
    Mask_UI_Bike_3DCharacter = 1 << UI_Bike_3DCharacter,
    Mask_VQ_WithTalk = 1 << VQ_WithTalk,
  };

  // The device's count, except 0 while the first finger is being lifted.
  int GetTouchCount() const;
  // Refills the kept list with the current touches.
  const std::vector<engine::Touch>& GetTouches();
  engine::Touch GetTouch(int index) const { return engine::Input::GetTouch(index); }
  // Forgets the last touch's movement.
  void ResetTouch() { last_delta_ = {}; }
  float GetZoom() const { return 0; }

  std::vector<engine::Touch> touches;

 private:
  engine::Vector2 last_delta_;
};

}  // namespace zarvo::vrell::system
