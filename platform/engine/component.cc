/*
 * Forwards a component's calls to its object and to the current engine, which runs the routines
 * and delayed calls. Passing the component along as their owner is what lets StopAllCoroutines,
 * CancelInvoke and IsInvoking later ask by component instead of by handle or id.
 */
#include "platform/engine/component.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace engine {

Component::~Component() = default;

// game_object_ starts out null, so this and name() may be called only once it has been set.
Transform& Component::transform() const { return game_object_->transform(); }

const std::string& Component::name() const { return game_object_->name(); }

void Component::set_enabled(bool value) { Engine::Current().SetEnabled(*this, value); }

RoutineHandle Component::StartCoroutine(Routine routine) {
  return Engine::Current().StartRoutine(*this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& routine) { Engine::Current().StopRoutine(routine); }

void Component::StopAllCoroutines() { Engine::Current().StopRoutines(*this); }

std::uint64_t Component::Invoke(std::function<void()> call, float delaySeconds) {
  return Engine::Current().DelayedCall(delaySeconds, std::move(call), false, this);
}

std::uint64_t Component::InvokeRepeating(std::function<void()> call, float delaySeconds, float repeatSeconds) {
  return Engine::Current().DelayedCall(delaySeconds, std::move(call), false, this, repeatSeconds);
}

void Component::CancelInvoke() { Engine::Current().CancelDelayedCalls(*this); }

// Goes by the id from Invoke or InvokeRepeating alone; the component itself is not passed.
void Component::CancelInvoke(std::uint64_t id) { Engine::Current().CancelDelayedCall(id); }

bool Component::IsInvoking() const { return Engine::Current().HasDelayedCalls(*this); }

}  // namespace engine
