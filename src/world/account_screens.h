#pragma once

#include <cstdint>
#include <functional>

namespace zarvo::vrell::World {

// What the world asks of the account screens, which sit above it: the
// account feature installs these at assembly. One not installed does nothing.
struct AccountScreens {
  // The comparison of the avatar's values before and after a level-up.
  static inline std::function<void(std::uint8_t baseLv, std::uint8_t nextLv)> showLevelUp;
};

}  // namespace zarvo::vrell::World
