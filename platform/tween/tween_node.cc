/*
 * Moves a tween through its own time and fires its callbacks. Update waits out the delay and hands
 * the rest of the frame to Goto, which passes loop ends, applies the new state and handles
 * completion. Callbacks may kill, rewind or restart the tween they run in, so a run remembers the
 * root's generation and stops once Interrupted sees that it changed. Jumps and kills therefore
 * raise the generation before they do their work.
 */
#include "platform/tween/tween_node.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::tween::detail {

int TweenNode::LoopCount() const {
  if (loops == 0) return 1;
  // An endless loop inside a sequence, or of nothing, would never end.
  if (loops < 0 && (nested() || duration_ <= 0)) return 1;
  // A negative result means endless to the callers.
  return loops;
}

double TweenNode::FullDuration() const {
  const int count = LoopCount();
  // With infinity as the end, the clamp and the completion test in Goto need no special case for
  // endless tweens.
  return count < 0 ? std::numeric_limits<double>::infinity() : duration_ * count;
}

int TweenNode::CompletedLoops() const {
  if (!shown_) return 0;
  // Needed for a tween of zero length, where elapsed time cannot tell the loops.
  if (complete_) return LoopCount();
  return duration_ > 0 ? static_cast<int>(std::floor(elapsed_ / duration_)) : 0;
}

const TweenNode& TweenNode::Root() const {
  const TweenNode* node = this;
  while (node->parent_) node = node->parent_;
  return *node;
}

double TweenNode::LoopTime(int loop, double time) const {
  // With a duration of 2, 0.5 seconds into loop 1 of a yoyo shows time 1.5.
  return loopType == LoopType::Yoyo && loop % 2 == 1 ? duration_ - time : time;
}

bool TweenNode::Interrupted(std::uint64_t generation) {
  const TweenNode& root = Root();
  if (root.killed_ || root.generation_ != generation || killed_) return true;
  if (TargetLost()) {
    MarkKilled();
    return true;
  }
  return false;
}

bool TweenNode::Call(const Callback& callback, std::uint64_t generation) {
  if (!callback) return true;
  const Callback call = callback;  // a copy: the callback may replace itself
  call();
  return !Interrupted(generation);
}

bool TweenNode::Begin(bool fire, std::uint64_t generation) {
  if (started_) return true;
  // Set before the start-up and onStart, so a callback that leads back here does not start the
  // tween twice.
  started_ = true;
  Startup();
  return !fire || Call(onStart, generation);
}

void TweenNode::Update(float deltaTime) {
  if (killed_ || !playing_ || complete_) return;
  double step = deltaTime;
  if (delay_elapsed_ < delay) {
    // With a delay of 0.5, 0.4 already waited and a frame of 0.3, the sum is 0.7 and the tween
    // itself moves by 0.2.
    delay_elapsed_ += step;
    if (delay_elapsed_ + kTimeSlack < delay) return;
    // The rest of the frame after the delay already counts.
    step = std::max(0.0, delay_elapsed_ - delay);
    delay_elapsed_ = delay;
  }
  const std::uint64_t run = generation_;
  if (Interrupted(run) || !Begin(true, run)) return;
  if (play_pending_) {
    // Cleared before the call, so a Pause and Play inside the callback asks for onPlay again.
    play_pending_ = false;
    if (!Call(onPlay, run)) return;
  }
  Goto(elapsed_ + step, true);
}

void TweenNode::Goto(double to, bool fire) {
  const std::uint64_t run = generation();
  if (Interrupted(run)) return;
  const int count = LoopCount();
  const double full = FullDuration();
  to = std::clamp(to, 0.0, full);
  if (duration_ > 0) {
    const double boundary = std::round(to / duration_) * duration_;
    // Snaps to a near loop end: with a duration of 1, 0.9999995 becomes 1 and the loop counts as
    // finished in this step.
    if (std::abs(to - boundary) < kTimeSlack) to = std::min(boundary, full);
  }
  if (!Begin(fire, run)) return;
  // shown_ lets the first step through even at time 0, where elapsed_ already equals the goal.
  if (shown_ && to == elapsed_) return;

  const auto loopsAt = [&](double time) {
    if (time >= full) return count;
    return duration_ > 0 ? static_cast<int>(std::floor(time / duration_)) : 0;
  };
  if (!shown_ || to > elapsed_) {
    // Each loop end passed on the way shows the loop's last state first.
    const int passed = loopsAt(to);
    // With a duration of 1, 3 loops and a step from 0.5 to 2.2, loops 0 and 1 show their ends
    // here, then loop 2 is applied at 0.2 below.
    for (int loop = shown_ ? loopsAt(elapsed_) : 0; loop < passed; ++loop) {
      elapsed_ = duration_ * (loop + 1);
      Apply(loop, duration_, fire);
      if (Interrupted(run)) return;
      if (fire && !Call(onStepComplete, run)) return;
    }
  }
  elapsed_ = to;
  int loop = loopsAt(to);
  // The very end belongs to the last loop: at time 3 of 3 one-second loops, the index 3 becomes 2
  // and its time 1.
  if (count > 0 && loop >= count) loop = count - 1;
  Apply(loop, to - duration_ * loop, fire);
  shown_ = true;
  if (Interrupted(run)) return;

  const bool wasComplete = complete_;
  complete_ = to >= full;
  if (fire && !Call(onUpdate, run)) return;
  if (complete_ && !wasComplete) {
    // An onComplete that restarts the tween changes the generation, so this returns before
    // auto-kill can kill the restarted tween.
    if (fire && !Call(onComplete, run)) return;
    if (!nested() && autoKill) Kill(false);
  }
}

bool TweenNode::Play() {
  if (killed_ || nested() || playing_ || complete_) return false;
  playing_ = true;
  play_pending_ = true;
  return true;
}

bool TweenNode::Pause() {
  if (killed_ || nested() || !playing_ || complete_) return false;
  playing_ = false;
  return true;
}

void TweenNode::Rewound() {
  // Shows the start state without callbacks. The flags are cleared afterwards because Goto sets
  // them itself. A tween that never started has no start values to show.
  if (started_) Goto(0, false);
  Reset();
  elapsed_ = 0;
  complete_ = false;
  shown_ = false;
}

void TweenNode::Restart(bool includeDelay) {
  Rewind(includeDelay);
  // Play refuses completed or playing tweens; Rewind has just cleared both states.
  Play();
}

void TweenNode::Rewind(bool includeDelay) {
  if (killed_ || nested()) return;
  ++generation_;
  Rewound();
  delay_elapsed_ = includeDelay ? 0 : delay;
  playing_ = false;
}

bool TweenNode::Complete() {
  if (killed_ || nested() || complete_ || LoopCount() < 0) return false;
  ++generation_;
  // Marks the delay as waited, since the jump skips it.
  delay_elapsed_ = delay;
  Goto(FullDuration(), true);
  return true;
}

bool TweenNode::Kill(bool complete) {
  if (killed_ || nested()) return false;
  if (complete) Complete();
  // Complete may already have killed the tween through auto-kill, or a callback may have; onKill
  // must not run a second time.
  if (!killed_) {
    ++generation_;
    // Marked before onKill, so that the callback finds the tween inactive and a Kill from inside
    // it does nothing.
    MarkKilled();
    if (onKill) onKill();
  }
  return true;
}

void Tweener::Apply(int loop, double time, bool /*fire*/) {
  const double t = LoopTime(loop, time);
  // A tween of zero length shows its end state directly, which also avoids dividing by zero.
  Show(duration_ > 0 ? Evaluate(ease, static_cast<float>(t / duration_)) : 1.0f, loop);
}

}  // namespace engine::tween::detail
