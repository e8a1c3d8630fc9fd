/*
 * Passes calls on a tween handle to the node it watches. The calls look the node up anew through
 * Live(), or through Unstarted() for loops and delay, and do nothing when it returns null. Setters
 * return the handle itself so that they chain, whether or not the setting was taken. The controls
 * leave further checks, such as refusing a nested tween, to the node.
 */
#include "platform/tween/tween.h"

#include <limits>
#include <utility>

#include "platform/engine/object.h"
#include "platform/tween/tween_node.h"

namespace engine::tween {

detail::TweenNode* Tween::Live() const {
  // The lock ends with this statement, so the pointer returned owns nothing: use it at once and do
  // not keep it.
  detail::TweenNode* node = node_.lock().get();
  return node && !node->killed() ? node : nullptr;
}

detail::TweenNode* Tween::Unstarted() const {
  detail::TweenNode* node = Live();
  // started() turns true when the delay is over, not when the tween is made, so a tween still
  // waiting can be changed here.
  return node && !node->started() && !node->nested() ? node : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
  if (auto* node = Live()) node->ease = ease;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType loopType) {
  if (auto* node = Unstarted()) {
    node->loops = loops;
    node->loopType = loopType;
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (auto* node = Unstarted()) node->delay = seconds;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  // The node reads this at the moment it completes. Switching it on for a tween that is already
  // complete does not kill it.
  if (auto* node = Live()) node->autoKill = autoKill;
  return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaledTime) {
  if (auto* node = Live()) node->unscaledTime = unscaledTime;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  // The start-up reads this once, so a later change would have no effect. Unlike loops and delay,
  // it may still be set inside a sequence.
  if (auto* node = Live(); node && !node->started()) node->relative = relative;
  return *this;
}

Tween& Tween::From(bool relative) {
  if (auto* node = Live(); node && !node->started()) node->From(relative);
  return *this;
}

Tween& Tween::SetId(std::string id) {
  if (auto* node = Live()) node->id = std::move(id);
  return *this;
}

Tween& Tween::SetTarget(Object& target) {
  if (auto* node = Live()) {
    node->target = &target;
    // Kept beside the handle to tell a target that was destroyed from one that was never set;
    // TargetLost() needs both.
    node->hasTarget = true;
  }
  return *this;
}

Tween& Tween::OnStart(Callback callback) {
  if (auto* node = Live()) node->onStart = std::move(callback);
  return *this;
}

Tween& Tween::OnPlay(Callback callback) {
  if (auto* node = Live()) node->onPlay = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
  if (auto* node = Live()) node->onUpdate = std::move(callback);
  return *this;
}

Tween& Tween::OnStepComplete(Callback callback) {
  if (auto* node = Live()) node->onStepComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(Callback callback) {
  if (auto* node = Live()) node->onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnKill(Callback callback) {
  if (auto* node = Live()) node->onKill = std::move(callback);
  return *this;
}

void Tween::Play() {
  if (auto* node = Live()) node->Play();
}

void Tween::Pause() {
  if (auto* node = Live()) node->Pause();
}

void Tween::Restart(bool includeDelay) {
  if (auto* node = Live()) node->Restart(includeDelay);
}

void Tween::Rewind(bool includeDelay) {
  if (auto* node = Live()) node->Rewind(includeDelay);
}

void Tween::Complete() {
  if (auto* node = Live()) node->Complete();
}

void Tween::Kill(bool complete) {
  if (auto* node = Live()) node->Kill(complete);
}

bool Tween::IsActive() const { return Live() != nullptr; }

bool Tween::IsPlaying() const {
  const auto* node = Live();
  // Play and Pause refuse nested tweens, so the root's flag decides. Both completions are checked
  // because a nested tween can be finished while its sequence runs on. A tween waiting for its
  // delay counts as playing.
  return node && node->Root().playing() && !node->complete() && !node->Root().complete();
}

bool Tween::IsComplete() const {
  const auto* node = Live();
  // A top-level tween with auto-kill on is killed right after onComplete, and then reads false
  // here.
  return node && node->complete();
}

int Tween::CompletedLoops() const {
  const auto* node = Live();
  return node ? node->CompletedLoops() : 0;
}

float Tween::Duration(bool includeLoops) const {
  const auto* node = Live();
  if (!node) return 0;
  // A duration of 2 with 3 loops gives 6, or 2 without the loops.
  return static_cast<float>(includeLoops ? node->FullDuration() : node->duration());
}

}  // namespace engine::tween
