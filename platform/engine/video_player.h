#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/asset.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/texture.h"

namespace engine {

// A video shipped as an asset.
class VideoClip final : public Asset {
 public:
  VideoClip(std::string name, double lengthSeconds, int width = 1920, int height = 1080, double frameRate = 30)
      : Asset(std::move(name)),
        length_(lengthSeconds > 0 ? lengthSeconds : 0),
        width_(width),
        height_(height),
        frame_rate_(frameRate > 0 ? frameRate : 30) {}

  double length() const { return length_; }
  int width() const { return width_; }
  int height() const { return height_; }
  double frameRate() const { return frame_rate_; }

 private:
  double length_;
  int width_;
  int height_;
  double frame_rate_;
};

enum class VideoSource { VideoClip = 0, Url = 1 };

// Plays a video clip or an address. Nothing is decoded: preparing takes the
// headless preparation time, playback runs on the engine's unscaled clock, and
// the events come when the clock says so: prepareCompleted, started (at Play
// on a prepared player, else once preparation ends), loopPointReached at the
// end of every pass. An address plays as a video of the headless length; a
// stalled player never finishes preparing, so it never starts.
class VideoPlayer final : public Component {
 public:
  // How an address behaves, since nothing is fetched.
  struct Headless {
    double length = 10;         // seconds of an address's video
    double prepareSeconds = 0;  // from Prepare to prepareCompleted
    bool stalled = false;       // preparation never ends
    int width = 1920;
    int height = 1080;
    double frameRate = 30;
  };

  VideoSource source() const { return source_; }
  void set_source(VideoSource source);
  const std::string& url() const { return url_; }
  void set_url(std::string url);
  const std::shared_ptr<VideoClip>& clip() const { return clip_; }
  void set_clip(std::shared_ptr<VideoClip> clip);
  bool isLooping() const { return looping_; }
  void set_isLooping(bool value) { looping_ = value; }
  bool playOnAwake() const { return play_on_awake_; }
  void set_playOnAwake(bool value) { play_on_awake_ = value; }
  float playbackSpeed() const { return playback_speed_; }
  void set_playbackSpeed(float speed) { playback_speed_ = speed < 0 ? 0 : speed; }

  const Headless& headless() const { return headless_; }
  void set_headless(const Headless& headless) { headless_ = headless; }

  // Starts preparing the current source; errorReceived when there is none.
  void Prepare();
  // Plays, preparing first when needed; resumes when paused.
  void Play();
  void Pause();
  // Ends playback and releases the video: the player is no longer prepared.
  void Stop();
  // Raises errorReceived as a failing source would.
  void SimulateError(const std::string& message);

  bool isPrepared() const { return prepared_; }
  bool isPlaying() const { return state_ == State::Playing; }
  bool isPaused() const { return state_ == State::Paused; }
  // Seconds into the video; set within its length.
  double time() const { return time_; }
  void set_time(double seconds);
  // 0 until the video's length is known (a prepared address, or a clip).
  double length() const;
  std::int64_t frame() const;
  std::uint64_t frameCount() const;
  double frameRate() const;
  // The picture the player shows once prepared, else null.
  const std::shared_ptr<Texture>& texture() const { return texture_; }

  Event<VideoPlayer&> prepareCompleted;
  Event<VideoPlayer&> started;
  Event<VideoPlayer&> loopPointReached;
  Event<VideoPlayer&, const std::string&> errorReceived;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  enum class State { Idle, Preparing, Playing, Paused };

  bool HasSource() const;
  void Release();
  void FinishPreparing();
  void BeginPlaying();

  VideoSource source_ = VideoSource::VideoClip;
  std::string url_;
  std::shared_ptr<VideoClip> clip_;
  bool looping_ = false;
  bool play_on_awake_ = true;
  float playback_speed_ = 1;
  Headless headless_;

  State state_ = State::Idle;
  bool prepared_ = false;
  bool play_when_prepared_ = false;
  double prepare_elapsed_ = 0;
  double time_ = 0;
  std::shared_ptr<Texture> texture_;
};

}  // namespace engine
