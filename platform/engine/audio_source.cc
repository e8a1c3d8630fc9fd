/*
 * Simulates playback by counting time: the play calls only set state, and Update advances it by
 * the unscaled frame time multiplied by the pitch's magnitude. The main clip and the one-shots
 * advance separately, but a single paused_ flag holds both. playing_ is set only when there is a
 * clip and cleared when the clip changes, so Update can use clip_ without a null check.
 */
#include "platform/engine/audio_source.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/audio_listener.h"
#include "platform/engine/engine.h"

namespace engine {

void AudioSource::set_clip(std::shared_ptr<AudioClip> clip) {
  clip_ = std::move(clip);
  playing_ = false;
  time_ = 0;
  delay_ = 0;
  // Paused one-shots stay paused; with none left there is nothing to resume.
  if (one_shots_.empty()) paused_ = false;
}

void AudioSource::set_volume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::set_pitch(float pitch) { pitch_ = std::clamp(pitch, -3.0f, 3.0f); }

void AudioSource::set_spatialBlend(float blend) { spatial_blend_ = std::clamp(blend, 0.0f, 1.0f); }

void AudioSource::set_time(float seconds) {
  time_ = clip_ ? std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(clip_->length())) : 0.0;
}

// A disabled source plays nothing, as in the engine.
void AudioSource::Play() {
  if (!clip_ || !isActiveAndEnabled()) return;
  if (paused_) {
    UnPause();
    return;
  }
  // A source that is not playing keeps the position given to set_time and starts from there.
  if (playing_) time_ = 0;
  playing_ = true;
  delay_ = 0;
}

void AudioSource::PlayDelayed(float delaySeconds) {
  if (!clip_ || !isActiveAndEnabled()) return;
  paused_ = false;
  playing_ = true;
  time_ = 0;
  delay_ = std::max(0.0f, delaySeconds);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  if (!clip || !isActiveAndEnabled()) return;
  // The record must copy the pointer before the next line moves it away.
  played_one_shots_.push_back({clip, volumeScale});
  one_shots_.push_back({std::move(clip), 0.0});
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  time_ = 0;
  delay_ = 0;
  one_shots_.clear();
}

void AudioSource::Pause() {
  if (isPlaying()) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !one_shots_.empty()); }

void AudioSource::OnEnable() {
  if (play_on_awake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

// Audio runs on real time: the time scale does not slow it. A reversed pitch
// plays the clip backwards, which takes as long as forwards.
void AudioSource::Update() {
  if (!isPlaying() || (AudioListener::pause() && !ignore_listener_pause_)) return;
  double seconds = Time::unscaledDeltaTime();
  const double rate = std::abs(pitch_);

  // One-shots advance before the delay is taken off, so the main clip's delay does not hold them
  // back.
  std::erase_if(one_shots_, [&](Voice& voice) {
    voice.time += seconds * rate;
    return voice.time >= voice.clip->length();
  });

  if (!playing_) return;
  if (delay_ > 0) {
    // Frame time beyond the delay goes to the clip: a 0.25 s delay in a 1 s frame leaves 0.75 s.
    const double waited = std::min(delay_, seconds);
    delay_ -= waited;
    seconds -= waited;
  }
  time_ += seconds * rate;
  const double length = clip_->length();
  if (time_ < length) return;
  if (!loop_) {
    playing_ = false;
    time_ = 0;
  } else {
    // Keeps the overshoot: 2.5 s in a 2 s loop continues at 0.5 s.
    time_ = length > 0 ? std::fmod(time_, length) : 0;
  }
}

}  // namespace engine
