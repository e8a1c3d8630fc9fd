#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/tween/ease.h"

namespace engine {
class Object;
}

namespace engine::tween {

// How a tween with several loops plays them: each from the start, back and
// forth, or each continuing from where the previous one ended (for values
// that add up: numbers, vectors, colours; the others start over).
enum class LoopType { Restart, Yoyo, Incremental };

namespace detail {
class TweenNode;
}

// A handle to a tween or a sequence. The tween belongs to the engine's tween
// manager; a handle only watches it. Once the tween is killed (by hand, or by
// itself when it completes with auto-kill on) the handle reads as inactive and
// every call on it does nothing. A default handle is inactive.
//
// Settings chain: tween::Move(t, end, 1).SetEase(Ease::Linear).SetLoops(-1).
// Loops and delay are taken only before the tween starts and before it goes
// into a sequence; relative and From only before it starts. The controls
// (Play, Pause, Restart, Rewind, Complete, Kill) act on top-level tweens only,
// as a tween in a sequence follows its sequence.
class Tween {
 public:
  using Callback = std::function<void()>;

  Tween() = default;
  // The handle of a tween that the factories made.
  explicit Tween(const std::shared_ptr<detail::TweenNode>& node) : node_(node) {}

  Tween& SetEase(Ease ease);
  // loops: -1 for endless (played once inside a sequence). 0 counts as 1.
  Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);
  Tween& SetDelay(float seconds);
  // With auto-kill off a completed tween stays, so it can be restarted.
  Tween& SetAutoKill(bool autoKill);
  // Advances with the frame time unaffected by the time scale.
  Tween& SetUnscaledTime(bool unscaledTime = true);
  // The end value is an offset from the start value.
  Tween& SetRelative(bool relative = true);
  // Starts at the given value (now, at once) and goes back to the current one.
  Tween& From(bool relative = false);
  Tween& SetId(std::string id);
  // Kill and Complete by target find the tween; once the target is destroyed
  // the tween is dropped without touching it or calling its callbacks.
  Tween& SetTarget(Object& target);

  // When it first starts, after its delay.
  Tween& OnStart(Callback callback);
  // When it starts, and each time it resumes playing.
  Tween& OnPlay(Callback callback);
  // Each time its values are updated.
  Tween& OnUpdate(Callback callback);
  // At the end of each loop.
  Tween& OnStepComplete(Callback callback);
  Tween& OnComplete(Callback callback);
  Tween& OnKill(Callback callback);

  void Play();
  void Pause();
  // Back to the start values and playing; the delay is waited again when asked.
  void Restart(bool includeDelay = true);
  // Back to the start values, paused.
  void Rewind(bool includeDelay = true);
  // Jumps to the end, firing the callbacks it passes; endless tweens ignore it.
  void Complete();
  void Kill(bool complete = false);

  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  int CompletedLoops() const;
  // Seconds without the delay; with loops, infinity when endless.
  float Duration(bool includeLoops = true) const;

 protected:
  // The tween unless it is gone or killed.
  detail::TweenNode* Live() const;
  // The tween while its timing can still be set: top level and not started.
  detail::TweenNode* Unstarted() const;

 private:
  friend class Sequence;

  std::weak_ptr<detail::TweenNode> node_;
};

}  // namespace engine::tween
