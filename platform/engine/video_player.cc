/*
 * Runs the player as a small state machine over a clock and a placeholder texture. Prepare enters
 * Preparing, Update counts down the headless delay, FinishPreparing makes the texture, and
 * BeginPlaying lets Update advance the time. A changed source, a stop, a disable and an error all
 * go through Release, which returns to Idle but keeps the clip and the address for another
 * Prepare.
 */
#include "platform/engine/video_player.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/engine.h"

namespace engine {

void VideoPlayer::set_source(VideoSource source) {
  if (source == source_) return;
  Release();
  source_ = source;
}

void VideoPlayer::set_url(std::string url) {
  Release();
  url_ = std::move(url);
}

void VideoPlayer::set_clip(std::shared_ptr<VideoClip> clip) {
  Release();
  clip_ = std::move(clip);
}

bool VideoPlayer::HasSource() const { return source_ == VideoSource::Url ? !url_.empty() : clip_ != nullptr; }

double VideoPlayer::length() const {
  if (source_ == VideoSource::VideoClip) return clip_ ? clip_->length() : 0;
  return prepared_ ? headless_.length : 0;
}

double VideoPlayer::frameRate() const {
  if (source_ == VideoSource::VideoClip) return clip_ ? clip_->frameRate() : 0;
  return prepared_ ? headless_.frameRate : 0;
}

std::int64_t VideoPlayer::frame() const {
  return prepared_ ? static_cast<std::int64_t>(std::floor(time_ * frameRate())) : -1;
}

std::uint64_t VideoPlayer::frameCount() const {
  return static_cast<std::uint64_t>(std::floor(length() * frameRate()));
}

// An address has length 0 until it is prepared, so a seek before that lands on 0; a clip's seek
// survives preparation.
void VideoPlayer::set_time(double seconds) { time_ = std::clamp(seconds, 0.0, length()); }

void VideoPlayer::Prepare() {
  if (!HasSource()) {
    SimulateError("the video player has no source to prepare");
    return;
  }
  if (prepared_ || state_ == State::Preparing) return;
  state_ = State::Preparing;
  prepare_elapsed_ = 0;
}

void VideoPlayer::Play() {
  if (state_ == State::Playing) return;
  if (prepared_) {
    BeginPlaying();
    return;
  }
  // Set before Prepare, because with no source Prepare ends in Release, which must clear the flag
  // again.
  play_when_prepared_ = true;
  Prepare();
}

void VideoPlayer::Pause() {
  if (state_ == State::Playing) {
    state_ = State::Paused;
    return;
  }
  play_when_prepared_ = false;
  if (!prepared_) Prepare();
}

void VideoPlayer::Stop() { Release(); }

void VideoPlayer::SimulateError(const std::string& message) {
  Release();
  errorReceived.Invoke(*this, message);
}

void VideoPlayer::Release() {
  state_ = State::Idle;
  prepared_ = false;
  play_when_prepared_ = false;
  time_ = 0;
  texture_.reset();
}

void VideoPlayer::FinishPreparing() {
  state_ = State::Idle;
  prepared_ = true;
  const bool from_clip = source_ == VideoSource::VideoClip;
  texture_ = std::make_shared<Texture2D>(from_clip ? clip_->name() : url_,
                                         from_clip ? clip_->width() : headless_.width,
                                         from_clip ? clip_->height() : headless_.height);
  // A prepareCompleted listener may destroy the player, stop it or start it itself; the handle and
  // the two flags are tested again for that reason.
  Handle<Component> self(this);
  prepareCompleted.Invoke(*this);
  if (self && play_when_prepared_ && prepared_) BeginPlaying();
}

void VideoPlayer::BeginPlaying() {
  play_when_prepared_ = false;
  // A pass that ran out leaves the time at the end, so playing again rewinds; a paused player
  // continues where it was.
  if (time_ >= length()) time_ = 0;
  state_ = State::Playing;
  started.Invoke(*this);
}

void VideoPlayer::OnEnable() {
  if (play_on_awake_ && HasSource()) Play();
}

void VideoPlayer::OnDisable() { Release(); }

// Video runs on real time: the time scale does not slow it.
void VideoPlayer::Update() {
  const double seconds = Time::unscaledDeltaTime();
  if (state_ == State::Preparing) {
    if (headless_.stalled) return;
    prepare_elapsed_ += seconds;
    if (prepare_elapsed_ >= headless_.prepareSeconds) FinishPreparing();
    return;
  }
  if (state_ != State::Playing) return;
  time_ += seconds * playback_speed_;
  const double total = length();
  if (time_ < total) return;
  if (looping_) {
    // With length 10, a time of 10.5 wraps to 0.5, keeping the overshoot. A zero length is handled
    // apart because fmod by 0 gives NaN.
    time_ = total > 0 ? std::fmod(time_, total) : 0;
  } else {
    time_ = total;
    state_ = State::Idle;
  }
  loopPointReached.Invoke(*this);
}

}  // namespace engine
