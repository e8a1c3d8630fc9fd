/*
 * Takes a pooled player from playing back to idle: Update notices the ended clip, StopAudioSource
 * resets the player and ReturnToPool hands it to the manager's holder.
 */
#include "src/core/sound_object.h"

#include "platform/engine/game_object.h"
#include "src/core/sound_manager.h"

namespace zarvo::vrell::GameManager {

void SoundObject::Awake() {
  engine::AudioSource* source = GetComponent<engine::AudioSource>();
  audioSource_ = source ? source : &gameObject().AddComponent<engine::AudioSource>();
  soundObjectState = SoundObjectState_Wait;
}

void SoundObject::Update() {
  if (soundObjectState == SoundObjectState_Play && !audioSource_->isPlaying()) StopAudioSource();
}

void SoundObject::StopAudioSource() {
  soundObjectState = SoundObjectState_Wait;
  audioSource_->set_clip(nullptr);
  ReturnToPool();
}

void SoundObject::ReturnToPool() {
  // Being the holder's child lets GetSoundObject pick it again; being inactive hides it from Busy.
  transform().SetParent(&SoundManager::Instance().trans_Pool().transform(), false);
  gameObject().SetActive(false);
}

}  // namespace zarvo::vrell::GameManager
