#pragma once

#include <string>
#include <utility>

#include "platform/engine/asset.h"

namespace engine {

// A sound. Nothing is heard; its length times playback on the engine clock.
class AudioClip final : public Asset {
 public:
  AudioClip(std::string name, float lengthSeconds)
      : Asset(std::move(name)), length_(lengthSeconds > 0 ? lengthSeconds : 0) {}

  float length() const { return length_; }

 private:
  float length_;
};

}  // namespace engine
