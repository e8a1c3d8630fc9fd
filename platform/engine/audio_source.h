#pragma once

#include <memory>
#include <vector>

#include "platform/engine/audio_clip.h"
#include "platform/engine/component.h"

namespace engine {

enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

// Plays clips. Nothing is heard: playback runs on the engine's unscaled clock
// at the pitch's rate, so isPlaying follows the clip's length, a looping clip
// plays until stopped, and one-shots overlap the main clip. Every one-shot is
// also kept in a record that tests read.
class AudioSource final : public Component {
 public:
  struct OneShot {
    std::shared_ptr<AudioClip> clip = {};
    float volumeScale = 1;
  };

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // Changing the clip stops what was playing.
  void set_clip(std::shared_ptr<AudioClip> clip);
  bool loop() const { return loop_; }
  void set_loop(bool value) { loop_ = value; }
  float volume() const { return volume_; }
  void set_volume(float volume);
  float pitch() const { return pitch_; }
  void set_pitch(float pitch);
  bool mute() const { return mute_; }
  void set_mute(bool value) { mute_ = value; }
  bool playOnAwake() const { return play_on_awake_; }
  void set_playOnAwake(bool value) { play_on_awake_ = value; }
  bool ignoreListenerPause() const { return ignore_listener_pause_; }
  void set_ignoreListenerPause(bool value) { ignore_listener_pause_ = value; }

  // How the sound fades with distance (kept for the game; nothing is mixed).
  float spatialBlend() const { return spatial_blend_; }
  void set_spatialBlend(float blend);
  float minDistance() const { return min_distance_; }
  void set_minDistance(float distance) { min_distance_ = distance; }
  float maxDistance() const { return max_distance_; }
  void set_maxDistance(float distance) { max_distance_ = distance; }
  AudioRolloffMode rolloffMode() const { return rolloff_mode_; }
  void set_rolloffMode(AudioRolloffMode mode) { rolloff_mode_ = mode; }

  // Seconds into the main clip; set within the clip's length.
  float time() const { return static_cast<float>(time_); }
  void set_time(float seconds);

  // Starts the clip at the current time; restarts it when it is playing and
  // resumes it when it is paused.
  void Play();
  // Starts the clip after the delay; the source counts as playing meanwhile.
  void PlayDelayed(float delaySeconds);
  // Plays a clip once beside the main clip.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
  // Stops the main clip and the one-shots; the time goes back to 0.
  void Stop();
  void Pause();
  void UnPause();

  // The main clip or a one-shot is playing or waiting to start.
  bool isPlaying() const;
  const std::vector<OneShot>& playedOneShots() const { return played_one_shots_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Voice {
    std::shared_ptr<AudioClip> clip;
    double time;
  };

  std::shared_ptr<AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  bool mute_ = false;
  bool play_on_awake_ = true;
  bool ignore_listener_pause_ = false;
  float spatial_blend_ = 0.0f;
  float min_distance_ = 1.0f;
  float max_distance_ = 500.0f;
  AudioRolloffMode rolloff_mode_ = AudioRolloffMode::Logarithmic;

  bool playing_ = false;  // the main clip is playing or scheduled
  bool paused_ = false;
  double time_ = 0;
  double delay_ = 0;  // seconds before the main clip starts
  std::vector<Voice> one_shots_;
  std::vector<OneShot> played_one_shots_;
};

}  // namespace engine
