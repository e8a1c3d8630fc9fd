#pragma once

#include "platform/engine/component.h"

namespace engine {

// The ears of the scene. The master volume and the pause switch are kept per
// engine; while paused, audio sources hold their place.
class AudioListener final : public Component {
 public:
  AudioListener() : Component(false) {}

  static float volume();
  static void set_volume(float volume);
  static bool pause();
  static void set_pause(bool paused);
};

}  // namespace engine
