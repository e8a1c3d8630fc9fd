/*
 * Turns each awaitable into a wait record and leaves it in the routine's promise when the
 * coroutine suspends. Waits on handles, child routines and completions all become a condition to
 * poll. The frame and deadline are filled in at suspension, from the engine current at that
 * moment.
 */
#include "platform/engine/routine.h"

#include "platform/engine/engine.h"

namespace engine {

bool RoutineHandle::running() const {
  auto record = record_.lock();
  // A record that has expired counts as not running, just like a stopped one.
  return record && !record->stopped;
}

void Routine::Awaiter::await_suspend(Handle) noexcept {
  Engine& engine = Engine::Current();
  wait.frame = engine.frameCount();
  // Until here the field holds a duration; adding the clock makes it a deadline. Waiting 2 seconds
  // at time 10 gives 12. Scaled and real time use separate clocks.
  if (wait.kind == RoutineWait::Kind::Seconds) wait.until += engine.time();
  if (wait.kind == RoutineWait::Kind::RealSeconds) wait.until += engine.realtimeSinceStartup();
  promise->wait = std::move(wait);
}

Routine::Awaiter Routine::promise_type::Condition(std::function<bool()> ready) {
  return {this, {RoutineWait::Kind::Condition, 0, 0, std::move(ready)}};
}

Routine::Awaiter Routine::promise_type::await_transform(NextFrame) {
  return {this, {RoutineWait::Kind::NextFrame, 0, 0, nullptr}};
}

Routine::Awaiter Routine::promise_type::await_transform(EndOfFrame) {
  return {this, {RoutineWait::Kind::EndOfFrame, 0, 0, nullptr}};
}

Routine::Awaiter Routine::promise_type::await_transform(WaitSeconds wait) {
  return {this, {RoutineWait::Kind::Seconds, 0, wait.seconds, nullptr}};
}

Routine::Awaiter Routine::promise_type::await_transform(WaitRealtime wait) {
  return {this, {RoutineWait::Kind::RealSeconds, 0, wait.seconds, nullptr}};
}

Routine::Awaiter Routine::promise_type::await_transform(WaitUntil wait) { return Condition(std::move(wait.condition)); }

Routine::Awaiter Routine::promise_type::await_transform(WaitWhile wait) {
  // The inverted condition lets WaitWhile share the WaitUntil path.
  return Condition([condition = std::move(wait.condition)] { return !condition(); });
}

Routine::Awaiter Routine::promise_type::await_transform(RoutineHandle routine) {
  return Condition([routine] { return !routine.running(); });
}

Routine::Awaiter Routine::promise_type::await_transform(Routine routine) {
  // Needs the promise's owner to be set already, since the child is started on it.
  RoutineHandle child = Engine::Current().StartRoutine(*owner, std::move(routine));
  return await_transform(child);
}

Routine::Awaiter Routine::promise_type::await_transform(Completion<void> completion) {
  return Condition([completion] { return completion.done(); });
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    // Frees the old coroutine frame before taking the new one. Without the self-check, a self-move
    // would keep a destroyed handle.
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

}  // namespace engine
