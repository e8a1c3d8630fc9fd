/*
 * Runs a tree of game objects: creates and destroys them, sends their components lifecycle
 * callbacks, and drives routines and delayed calls from the frame clock. Tick fixes the order of a
 * frame, from pending starts through fixed steps, updates, routines and delayed calls to late
 * updates and queued destruction. RefreshActivation turns object state into callbacks by way of
 * Activate and Deactivate. Callbacks may change the scene in mid-loop, so many loops walk handles
 * or a count taken beforehand, and dropped entries are blanked first and erased later.
 */
#include "platform/engine/engine.h"

#include <algorithm>
#include <cassert>

namespace engine {

namespace {

Engine* current_engine = nullptr;

// Timers compare with this slack, so frames of 0.02 s given as floats
// (0.0199999996) still add up to the whole steps and waits they were meant as.
constexpr double kTimeSlack = 1e-6;

// Restores a flag or counter however the scope ends.
template <typename T>
class ScopedValue {
 public:
  // The old value is saved rather than assumed, so nested scopes unwind properly: a Tick inside a
  // Tick leaves in_frame_ true for the outer one.
  ScopedValue(T& target, T value) : target_(target), saved_(target) { target_ = value; }
  ~ScopedValue() { target_ = saved_; }
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;

 private:
  T& target_;
  T saved_;
};

}  // namespace

Engine::Engine(Clock::Mode mode) : clock_(mode) {
  assert(current_engine == nullptr && "one engine at a time");
  current_engine = this;
  // Gives the first TickRealtime a starting point, so its frame covers the time since
  // construction.
  last_realtime_ = clock_.Stopwatch();
}

Engine::~Engine() {
  // With the flag off, a Destroy called from a teardown callback acts at once instead of joining a
  // queue that no frame will flush. Objects go before routines, delayed calls and services, and
  // current_engine is cleared last, so OnDisable and OnDestroy can still reach the engine.
  in_frame_ = false;
  while (!roots_.empty()) DestroyNow(roots_.back()->gameObject());
  for (auto& record : routines_) {
    if (record->handle) record->handle.destroy();
  }
  routines_.clear();
  delayed_calls_.clear();
  while (!services_.empty()) services_.pop_back();
  current_engine = nullptr;
}

Engine& Engine::Current() {
  assert(current_engine != nullptr && "no engine is running");
  return *current_engine;
}

Engine* Engine::CurrentOrNull() { return current_engine; }

// ---- Scene ----------------------------------------------------------------

GameObject& Engine::CreateObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform) {
  return MakeObject(std::move(name), parent, std::move(transform), true);
}

GameObject& Engine::MakeObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform,
                               bool active) {
  if (!transform) transform = std::make_unique<Transform>();
  Transform* t = transform.get();
  std::unique_ptr<GameObject> owned(new GameObject(std::move(name), std::move(transform)));
  GameObject& object = *owned;
  object.active_self_ = active;
  // The slot lets DestroyNow find and remove the object without searching storage_.
  object.storage_slot_ = storage_.size();
  storage_.push_back(std::move(owned));
  // The links must be in place before RefreshActivation, which reads the parent to decide whether
  // the new object is active.
  t->parent_ = parent;
  (parent ? parent->children_ : roots_).push_back(t);
  RefreshActivation(object);
  return object;
}

void Engine::ForEachObject(const std::function<void(GameObject&)>& visit, bool includeInactive) const {
  std::function<void(Transform&)> walk = [&](Transform& t) {
    GameObject& object = t.gameObject();
    // An inactive object hides its whole subtree, since nothing below it can be active in the
    // hierarchy.
    if (!includeInactive && !object.activeInHierarchy()) return;
    visit(object);
    for (Transform* child : t.children()) walk(*child);
  };
  for (Transform* root : roots_) walk(*root);
}

GameObject& Engine::Instantiate(const ObjectTemplate& objectTemplate, Transform* parent) {
  // Built inactive, so no component wakes before the copy is complete.
  GameObject& root = MakeObject(objectTemplate.name + "(Clone)", parent,
                                objectTemplate.transform ? objectTemplate.transform() : nullptr, false);
  if (objectTemplate.build) objectTemplate.build(root);
  if (objectTemplate.active) root.SetActive(true);
  return root;
}

// ---- Activation -------------------------------------------------------------

void Engine::RefreshActivation(GameObject& object) {
  Transform* parent = object.transform_->parent_;
  bool parent_active = parent == nullptr || parent->gameObject().active_in_hierarchy_;
  bool should = object.active_self_ && parent_active && !object.destroying_;
  if (should != object.active_in_hierarchy_) {
    object.active_in_hierarchy_ = should;
    // Callbacks can add or remove components, so the loop walks a copy made of handles and skips
    // those that have gone.
    std::vector<Handle<Component>> components;
    for (const auto& component : object.components_) components.emplace_back(component.get());
    for (const auto& handle : components) {
      // A callback may have flipped the object again; that nested refresh
      // has already brought everything in line.
      if (object.active_in_hierarchy_ != should) break;
      if (Component* component = handle.get()) {
        if (should) {
          Activate(*component);
        } else {
          Deactivate(*component, true);
        }
      }
    }
  }
  // Children follow after the object's own components, so a parent is enabled before its children.
  // They are visited even when this object did not change, each working out its state from its
  // parent's flag.
  std::vector<Handle<Transform>> children(object.transform_->children_.begin(), object.transform_->children_.end());
  for (const auto& child : children) {
    if (Transform* t = child.get()) RefreshActivation(t->gameObject());
  }
}

void Engine::Activate(Component& component) {
  if (component.destroyed_) return;
  if (!component.awoken_) {
    // Set before the call, so that an activation triggered from inside Awake does not run Awake
    // again.
    component.awoken_ = true;
    component.Awake();
    if (component.destroyed_ || !component.game_object_->active_in_hierarchy_) return;
  }
  // A disabled component on an active object still gets Awake, but stops here without OnEnable.
  // The live_ test also covers an Awake that has already led to a nested activation.
  if (!component.enabled_ || component.live_) return;
  component.live_ = true;
  if (component.ticks_) {
    component.tick_slot_ = tick_list_.size();
    tick_list_.push_back(&component);
    // A component switched off and on before its first Start is queued once, thanks to
    // start_pending_.
    if (!component.started_ && !component.start_pending_) {
      component.start_pending_ = true;
      pending_starts_.emplace_back(&component);
    }
  }
  component.OnEnable();
}

void Engine::Deactivate(Component& component, bool objectDeactivated) {
  // Routines outlive a mere disabling and end when the object goes inactive or the component is
  // destroyed. This precedes the live_ test because a disabled component can own running routines
  // too.
  if (objectDeactivated) StopRoutines(component);
  if (!component.live_) return;
  component.live_ = false;
  if (component.ticks_) {
    // The entry is blanked, not erased, because TickComponents may be walking the list by index.
    // CompactTickList closes the gap once no pass is running.
    tick_list_[component.tick_slot_] = nullptr;
    tick_list_dirty_ = true;
    CompactTickList();
  }
  component.OnDisable();
}

void Engine::SetEnabled(Component& component, bool value) {
  if (component.enabled_ == value) return;
  component.enabled_ = value;
  // On an inactive object the flag is just stored; Activate reads it when the object comes alive.
  if (!component.game_object_->active_in_hierarchy_) return;
  if (value) {
    Activate(component);
  } else {
    Deactivate(component, false);
  }
}

void Engine::RunPendingStarts() {
  // A Start may enable further components; they start in the same pass.
  while (!pending_starts_.empty()) {
    auto batch = std::move(pending_starts_);
    pending_starts_.clear();
    for (const auto& handle : batch) {
      Component* component = handle.get();
      if (component == nullptr) continue;
      // Cleared even when the component is no longer live, so that enabling it later can queue its
      // Start again.
      component->start_pending_ = false;
      if (component->live_ && !component->started_) {
        component->started_ = true;
        component->Start();
      }
    }
  }
}

template <typename Method>
void Engine::TickComponents(Method method) {
  {
    ScopedValue<int> ticking(ticking_, ticking_ + 1);
    // Components added during the pass lie beyond this count and wait for a later one. Indexing,
    // unlike iterators, survives the list growing. The started_ test holds back components whose
    // Start has not run.
    const std::size_t count = tick_list_.size();
    for (std::size_t i = 0; i < count; ++i) {
      Component* component = tick_list_[i];
      if (component != nullptr && component->started_) (component->*method)();
    }
  }
  // Must follow the scope above: until ticking_ is restored, compaction returns without doing
  // anything.
  CompactTickList();
}

void Engine::CompactTickList() {
  if (ticking_ > 0 || !tick_list_dirty_) return;
  std::erase(tick_list_, nullptr);
  // Erasing shifts the later entries, so slots are renumbered; a stale slot would make Deactivate
  // blank another component's entry.
  for (std::size_t i = 0; i < tick_list_.size(); ++i) tick_list_[i]->tick_slot_ = i;
  tick_list_dirty_ = false;
}

// ---- Frame loop -------------------------------------------------------------

void Engine::Tick(float frameSeconds) {
  if (frameSeconds < 0) frameSeconds = 0;
  ScopedValue<bool> in_frame(in_frame_, true);
  clock_.Advance(frameSeconds);
  ++frame_;
  unscaled_delta_time_ = frameSeconds;
  unscaled_time_ += frameSeconds;
  // The cap applies before the scale, and to scaled time alone. With a maximum of 0.1 and a scale
  // of 2, a frame of 0.5 s adds 0.2 to time_ and 0.5 to unscaled_time_.
  delta_time_ = std::min(frameSeconds, maximum_delta_time_) * time_scale_;
  time_ += delta_time_;

  RunPendingStarts();
  fixed_accumulator_ += delta_time_;
  // Leftover time carries over: with steps of 0.02, a delta of 0.05 runs two steps and keeps 0.01.
  // The slack can leave the remainder slightly below zero, which the next frame absorbs. A step of
  // zero or less turns fixed updates off instead of looping forever.
  while (fixed_delta_time_ > 0 && fixed_accumulator_ + kTimeSlack >= fixed_delta_time_) {
    fixed_accumulator_ -= fixed_delta_time_;
    fixed_time_ += fixed_delta_time_;
    ScopedValue<bool> in_fixed(in_fixed_step_, true);
    RunPendingStarts();
    fixedStep.Invoke();
    TickComponents(&Component::FixedUpdate);
  }

  RunPendingStarts();
  TickComponents(&Component::Update);
  update.Invoke();
  ResumeRoutines(false);
  RunDelayedCalls();
  TickComponents(&Component::LateUpdate);
  lateUpdate.Invoke();
  ResumeRoutines(true);
  // Comes last, so objects passed to Destroy during the frame stay usable through its remaining
  // callbacks. If a callback throws, this is skipped and the queue waits for the next Tick.
  FlushDestroyQueue();
}

void Engine::TickRealtime() {
  double now = clock_.Stopwatch();
  auto frame = static_cast<float>(now - last_realtime_);
  // Stored before the frame runs, so time spent inside Tick counts toward the next frame.
  last_realtime_ = now;
  Tick(frame);
}

// ---- Destruction ------------------------------------------------------------

void Engine::Destroy(GameObject& object) {
  if (!in_frame_) {
    DestroyNow(object);
  } else {
    // Queued as a handle, so an object queued twice, or destroyed before the flush, is skipped
    // when its turn comes. Outside a frame the object is gone on return.
    destroy_queue_.emplace_back(&object);
  }
}

void Engine::Destroy(Component& component) {
  if (!in_frame_) {
    DestroyNow(component);
  } else {
    destroy_queue_.emplace_back(&component);
  }
}

void Engine::DestroyImmediate(GameObject& object) { DestroyNow(object); }

void Engine::DestroyImmediate(Component& component) { DestroyNow(component); }

void Engine::DestroyNow(GameObject& object) {
  // A callback that destroys the same object again during teardown ends here.
  if (object.destroying_) return;
  object.destroying_ = true;
  RefreshActivation(object);  // OnDisable through the whole subtree

  // Children are destroyed first, so their OnDestroy runs before that of their parent.
  std::vector<Handle<Transform>> children(object.transform_->children_.begin(), object.transform_->children_.end());
  for (const auto& child : children) {
    if (Transform* t = child.get()) DestroyNow(t->gameObject());
  }
  std::vector<Handle<Component>> components;
  for (const auto& component : object.components_) components.emplace_back(component.get());
  for (const auto& handle : components) {
    Component* component = handle.get();
    if (component == nullptr || component->destroyed_) continue;
    component->destroyed_ = true;
    StopRoutines(*component);
    CancelDelayedCalls(*component);
    // Components that never had Awake get no OnDestroy.
    if (component->awoken_) component->OnDestroy();
  }

  Transform* t = object.transform_;
  auto& siblings = t->parent_ ? t->parent_->children_ : roots_;
  std::erase(siblings, t);
  // Read this late because destroying the children may have moved the object within storage_. The
  // last object takes over its slot and is told its new index, then pop_back frees this one.
  std::size_t slot = object.storage_slot_;
  if (slot != storage_.size() - 1) {
    std::swap(storage_[slot], storage_.back());
    storage_[slot]->storage_slot_ = slot;
  }
  storage_.pop_back();
}

void Engine::DestroyNow(Component& component) {
  if (component.destroyed_) return;
  GameObject& object = *component.game_object_;
  // An object's transform goes only with the object.
  if (&component == object.transform_) return;
  // Runs before destroyed_ is set, so OnDisable still sees an ordinary component, and it stops the
  // component's routines as well.
  Deactivate(component, true);
  component.destroyed_ = true;
  CancelDelayedCalls(component);
  if (component.awoken_) component.OnDestroy();
  std::erase_if(object.components_, [&](const auto& owned) { return owned.get() == &component; });
}

void Engine::FlushDestroyQueue() {
  // Anything an OnDestroy queues lands in the emptied list and is handled in this same flush.
  while (!destroy_queue_.empty()) {
    auto batch = std::move(destroy_queue_);
    destroy_queue_.clear();
    for (const auto& handle : batch) {
      Object* target = handle.get();
      if (auto* object = dynamic_cast<GameObject*>(target)) {
        DestroyNow(*object);
      } else if (auto* component = dynamic_cast<Component*>(target)) {
        DestroyNow(*component);
      }
    }
  }
}

// ---- Routines ---------------------------------------------------------------

RoutineHandle Engine::StartRoutine(Component& owner, Routine routine) {
  // From here the engine owns the coroutine frame, so each path must destroy it or hand it to a
  // record.
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  // As the engine does, a routine cannot start on an inactive object.
  if (owner.destroyed_ || !owner.game_object_->active_in_hierarchy_) {
    handle.destroy();
    return {};
  }
  handle.promise().owner = &owner;
  auto record = std::make_shared<detail::RoutineRecord>();
  record->handle = handle;
  record->owner = &owner;
  // Recorded before the first resume, which runs the routine at once up to its first suspension,
  // so the body can already be found and stopped by owner.
  routines_.push_back(record);
  Resume(*record);
  return RoutineHandle(record);
}

void Engine::Resume(detail::RoutineRecord& record) {
  // While this is set StopRoutine only marks the record, since destroying a coroutine that is
  // executing is undefined behaviour.
  record.running = true;
  record.handle.resume();
  record.running = false;
  // The error lives in the promise, so it is copied out before the frame is destroyed and rethrown
  // once the record is settled.
  std::exception_ptr error = record.handle.promise().error;
  if (record.stopped || record.handle.done() || error) {
    record.stopped = true;
    record.handle.destroy();
    record.handle = {};
  }
  if (error) std::rethrow_exception(error);
}

void Engine::StopRoutine(const RoutineHandle& routine) {
  auto record = routine.record_.lock();
  if (!record || record->stopped) return;
  record->stopped = true;
  // A routine that stops itself ends when it next suspends.
  if (!record->running) {
    record->handle.destroy();
    record->handle = {};
  }
}

void Engine::StopRoutines(const Component& owner) {
  for (const auto& record : routines_) {
    if (record->owner == &owner && !record->stopped) StopRoutine(RoutineHandle(record));
  }
}

std::size_t Engine::routineCount() const {
  return static_cast<std::size_t>(
      std::count_if(routines_.begin(), routines_.end(), [](const auto& record) { return !record->stopped; }));
}

void Engine::ResumeRoutines(bool endOfFrame) {
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Holding a shared pointer keeps the record alive while its routine runs, even if new routines
    // make the list reallocate.
    std::shared_ptr<detail::RoutineRecord> record = routines_[i];
    if (record->stopped || record->running) continue;
    const RoutineWait& wait = record->handle.promise().wait;
    bool due = false;
    if (wait.kind == RoutineWait::Kind::EndOfFrame) {
      due = endOfFrame;
    } else if (!endOfFrame && frame_ > wait.frame) {
      switch (wait.kind) {
        case RoutineWait::Kind::NextFrame:
          due = true;
          break;
        case RoutineWait::Kind::Seconds:
          due = time_ + kTimeSlack >= wait.until;
          break;
        case RoutineWait::Kind::RealSeconds:
          due = realtimeSinceStartup() + kTimeSlack >= wait.until;
          break;
        case RoutineWait::Kind::Condition:
          due = !wait.ready || wait.ready();
          break;
        case RoutineWait::Kind::EndOfFrame:
          break;
      }
    }
    if (due) Resume(*record);
  }
  std::erase_if(routines_, [](const auto& record) { return record->stopped && !record->running; });
}

// ---- Delayed calls ----------------------------------------------------------

std::uint64_t Engine::DelayedCall(float delaySeconds, std::function<void()> call, bool unscaledTime,
                                  Component* owner, float repeatSeconds) {
  std::uint64_t id = ++last_delayed_call_id_;
  double now = unscaledTime ? unscaled_time_ : time_;
  // The separate owned flag tells a call without an owner from one whose owner has died, since
  // both handles come up empty. A negative delay counts as zero.
  delayed_calls_.push_back(DelayedCallEntry{id, Handle<Component>(owner), owner != nullptr,
                                            now + std::max(0.0f, delaySeconds), repeatSeconds, unscaledTime,
                                            std::move(call)});
  return id;
}

bool Engine::CancelDelayedCall(std::uint64_t id) {
  for (auto& entry : delayed_calls_) {
    if (entry.id == id && entry.call) {
      // Blanked rather than erased, as RunDelayedCalls may be partway through the list. A one-shot
      // call that cancels itself gets false, because its entry is already blank.
      entry.call = nullptr;
      return true;
    }
  }
  return false;
}

void Engine::CancelDelayedCalls(const Component& owner) {
  for (auto& entry : delayed_calls_) {
    if (entry.owned && entry.owner.get() == &owner) entry.call = nullptr;
  }
}

void Engine::CancelAllDelayedCalls() {
  for (auto& entry : delayed_calls_) entry.call = nullptr;
}

bool Engine::HasDelayedCalls(const Component& owner) const {
  return std::any_of(delayed_calls_.begin(), delayed_calls_.end(),
                     [&](const auto& entry) { return entry.call && entry.owner.get() == &owner; });
}

void Engine::RunDelayedCalls() {
  const std::size_t count = delayed_calls_.size();
  for (std::size_t i = 0; i < count; ++i) {
    DelayedCallEntry& entry = delayed_calls_[i];
    if (!entry.call) continue;
    if (entry.owned && !entry.owner) {
      entry.call = nullptr;
      continue;
    }
    double now = entry.unscaled ? unscaled_time_ : time_;
    if (now + kTimeSlack < entry.due) continue;
    // Settle the entry before calling: the call may add or cancel calls.
    std::function<void()> call = entry.call;
    if (entry.repeat > 0) {
      // The next time counts from the planned one, so late frames cause no drift: due at 1.0 with
      // a repeat of 0.5, run at 1.2, it is next due at 1.5. An entry fires at most once per pass.
      entry.due += entry.repeat;
    } else {
      entry.call = nullptr;
    }
    // The entry reference may dangle after this, because a new delayed call can reallocate the
    // list; hence the local copy.
    call();
  }
  std::erase_if(delayed_calls_, [](const auto& entry) { return !entry.call; });
}

// ---- Application events -----------------------------------------------------

void Engine::ForEachLiveComponent(const std::function<void(Component&)>& visit) {
  std::vector<Handle<Component>> live;
  // Walks the tick list, so components without ticks_ do not receive application events. The list
  // is copied to handles and live_ is tested again, as one callback may disable or destroy the
  // next component.
  for (Component* component : tick_list_) {
    if (component != nullptr) live.emplace_back(component);
  }
  for (const auto& handle : live) {
    if (Component* component = handle.get(); component != nullptr && component->live_) visit(*component);
  }
}

void Engine::SetApplicationPaused(bool paused) {
  paused_ = paused;
  ForEachLiveComponent([&](Component& component) { component.OnApplicationPause(paused); });
  applicationPaused.Invoke(paused);
}

void Engine::SetApplicationFocus(bool focused) {
  focused_ = focused;
  ForEachLiveComponent([&](Component& component) { component.OnApplicationFocus(focused); });
  applicationFocused.Invoke(focused);
}

void Engine::Quit() {
  // Sets a flag and notifies listeners; the engine keeps ticking for as long as Tick is called.
  quit_requested_ = true;
  ForEachLiveComponent([](Component& component) { component.OnApplicationQuit(); });
  applicationQuitting.Invoke();
}

}  // namespace engine
