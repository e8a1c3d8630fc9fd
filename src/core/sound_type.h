/*
 * Numbers the sound types, which index the sound manager's per-type arrays.
 */
#pragma once

#include <cstdint>

namespace zarvo::vrell::Common {

enum SoundType : std::int32_t {
  SoundType_BGM = 0,
  SoundType_Effect = 1,
  SoundType_Voice = 2,
  SoundType_Run = 3,  // footsteps
};

// Sizes those arrays, so it must exceed every type number.
inline constexpr int kSoundTypeCount = 4;

}  // namespace zarvo::vrell::Common
