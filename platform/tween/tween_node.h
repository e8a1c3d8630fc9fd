#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/object.h"
#include "platform/tween/ease.h"
#include "platform/tween/tween.h"

namespace engine::tween::detail {

// Times this close to a loop end or a sequence mark count as reaching it, so
// frames that add up to a duration in floats land on it.
inline constexpr double kTimeSlack = 1e-6;

// One tween or sequence: its settings, its place in its own time and its
// callbacks. Time runs from 0 to FullDuration() (loops included, delay not);
// a top-level tween is advanced by Update, one inside a sequence by Goto.
class TweenNode {
 public:
  using Callback = std::function<void()>;

  TweenNode(const TweenNode&) = delete;
  TweenNode& operator=(const TweenNode&) = delete;
  virtual ~TweenNode() = default;

  Ease ease = kDefaultEase;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  float delay = 0;
  bool autoKill = true;
  bool unscaledTime = false;
  bool relative = false;
  std::string id;
  Handle<Object> target;
  bool hasTarget = false;
  Callback onStart, onPlay, onUpdate, onStepComplete, onComplete, onKill;

  double duration() const { return duration_; }
  // Loops played: endless ones count as one where they cannot go on for ever.
  int LoopCount() const;
  double FullDuration() const;
  int CompletedLoops() const;

  bool killed() const { return killed_; }
  bool started() const { return started_; }
  bool complete() const { return complete_; }
  bool playing() const { return playing_; }
  bool nested() const { return parent_ != nullptr; }
  const TweenNode& Root() const;
  bool TargetLost() const { return hasTarget && !target; }

  // Top-level controls; those that answer tell whether they changed the tween.
  void Update(float deltaTime);
  bool Play();
  bool Pause();
  void Restart(bool includeDelay);
  void Rewind(bool includeDelay);
  bool Complete();
  bool Kill(bool complete);
  // Kills without callbacks: the target is gone.
  void Drop() { MarkKilled(); }

  // Moves to `elapsed` seconds of its own time, firing callbacks when asked.
  void Goto(double elapsed, bool fire);

  // Takes `value` (or the current value plus it) as the start and the
  // current value as the end, and shows the start at once. Value tweens only.
  virtual void From(bool fromRelative) {}

 protected:
  explicit TweenNode(double duration) : duration_(duration) {}

  // Reads the start values, the first time the tween runs.
  virtual void Startup() {}
  // Shows the state at `time` seconds into loop `loop`.
  virtual void Apply(int loop, double time, bool fire) = 0;
  // Forgets what was passed since the start (Restart, Rewind).
  virtual void Reset() {}
  virtual void MarkKilled() { killed_ = true; }

  // The time to show for `time` into loop `loop`: mirrored on the way back of a yoyo.
  double LoopTime(int loop, double time) const;
  // Whether what a callback did ends this run: the tween (or its sequence)
  // was killed, restarted, rewound or completed, or its target is gone.
  bool Interrupted(std::uint64_t generation);
  // Runs `callback` if set; false when what it did ends this run.
  bool Call(const Callback& callback, std::uint64_t generation);
  std::uint64_t generation() const { return Root().generation_; }

  double duration_;

 private:
  friend class SequenceNode;

  // Runs the startup once; false when a callback interrupted.
  bool Begin(bool fire, std::uint64_t generation);
  // Back to the start as if never played; the start values stay as read.
  void Rewound();

  TweenNode* parent_ = nullptr;
  bool killed_ = false;
  bool started_ = false;
  bool complete_ = false;
  bool shown_ = false;  // Apply has run since the start or the last rewind
  bool playing_ = true;
  bool play_pending_ = true;
  double delay_elapsed_ = 0;
  double elapsed_ = 0;
  // Changes on every jump and kill, so a run can tell it was overtaken.
  std::uint64_t generation_ = 0;
};

// A tween of values: eases its loop time and shows the eased fraction.
class Tweener : public TweenNode {
 protected:
  explicit Tweener(float duration) : TweenNode(duration) {}
  // Shows the eased fraction of loop `loop` (counted for incremental loops).
  virtual void Show(float eased, int loop) = 0;

 private:
  void Apply(int loop, double time, bool fire) final;
};

}  // namespace engine::tween::detail
