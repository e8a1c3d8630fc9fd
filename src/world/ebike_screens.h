#pragma once

#include <cstdint>
#include <functional>

namespace engine {
class Camera;
}

namespace zarvo::vrell::World {

// What the world asks of the e-bike screens, which sit above it: the e-bike
// feature installs these at assembly. One not installed does nothing.
struct EBikeScreens {
  // The ready pop-up, for the spot the hub let the player mount, with the
  // rides already used today.
  static inline std::function<void(std::uint32_t obj_id, std::uint32_t building_id, std::int32_t rides)> openReady;
  // The hub ended the own ride: the open ride screen finishes.
  static inline std::function<void()> endRide;
  // One frame of the open ride screen and of the open ready pop-up.
  static inline std::function<void(float dt)> update;
  // The open ride's own camera, which sees its roadside characters; none
  // while no ride is open.
  static inline std::function<engine::Camera*()> rideCamera;
  // A roadside character of the open ride was tapped.
  static inline std::function<void()> characterTouched;
};

}  // namespace zarvo::vrell::World
