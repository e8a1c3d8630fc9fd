#pragma once

#include <cstdint>

#include "platform/engine/audio_source.h"
#include "platform/engine/component.h"
#include "src/core/sound_type.h"

namespace zarvo::vrell::GameManager {

enum SoundObjectState : std::int32_t {
  SoundObjectState_None = 0,
  SoundObjectState_Wait = 1,
  SoundObjectState_Play = 2,
  SoundObjectState_Pause = 3,
};

// A pooled sound player of the sound manager: idle while inactive under the
// pool holder, busy while active. A player whose clip has ended goes back to
// the pool by itself on its next frame.
class SoundObject : public engine::Component {
 public:
  engine::AudioSource& audioSource() const { return *audioSource_; }

  Common::SoundType soundType = Common::SoundType_Effect;
  SoundObjectState soundObjectState = SoundObjectState_None;

  // Forgets the clip and goes back to the pool.
  void StopAudioSource();
  void ReturnToPool();

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Handle<engine::AudioSource> audioSource_;
};

}  // namespace zarvo::vrell::GameManager
