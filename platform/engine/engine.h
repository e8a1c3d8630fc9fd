#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/engine/clock.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_template.h"
#include "platform/engine/routine.h"

namespace engine {

// Per-engine state of a module (physics world, event system, tweens). Made on
// first use, destroyed with the engine after the scene.
class EngineService {
 public:
  virtual ~EngineService() = default;
};

// Owns the scene and the clock and runs the frame loop. One engine is current
// at a time (the app's, or a test's); static helpers reach it.
//
// One Tick(frameSeconds):
//   pending Start steps;
//   the due fixed steps of 0.02 s, each: fixedStep event (physics contacts
//   first), then FixedUpdate of active components;
//   Update of active components, then the update event (tweens);
//   routines that are due, then delayed calls that are due;
//   LateUpdate, then the late-update event;
//   end-of-frame waits; then the destructions asked for during the frame.
class Engine {
 public:
  explicit Engine(Clock::Mode mode = Clock::Mode::Virtual);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static Engine& Current();
  static Engine* CurrentOrNull();

  Clock& clock() { return clock_; }

  // Runs one frame of `frameSeconds` (unscaled). A virtual clock advances by it.
  void Tick(float frameSeconds);
  // Runs one frame measured by the clock's stopwatch since the previous one.
  void TickRealtime();

  // Time of the frame loop, as the game code reads it.
  float deltaTime() const { return in_fixed_step_ ? fixed_delta_time_ : delta_time_; }
  float unscaledDeltaTime() const { return unscaled_delta_time_; }
  float fixedDeltaTime() const { return fixed_delta_time_; }
  void set_fixedDeltaTime(float seconds) { fixed_delta_time_ = seconds; }
  float maximumDeltaTime() const { return maximum_delta_time_; }
  void set_maximumDeltaTime(float seconds) { maximum_delta_time_ = seconds; }
  float timeScale() const { return time_scale_; }
  void set_timeScale(float scale) { time_scale_ = scale < 0 ? 0 : scale; }
  double time() const { return in_fixed_step_ ? fixed_time_ : time_; }
  double unscaledTime() const { return unscaled_time_; }
  double fixedTime() const { return fixed_time_; }
  std::uint64_t frameCount() const { return frame_; }
  bool inFixedTimeStep() const { return in_fixed_step_; }
  double realtimeSinceStartup() const { return clock_.Stopwatch(); }

  // Scene.
  GameObject& CreateObject(std::string name, Transform* parent = nullptr,
                           std::unique_ptr<Transform> transform = nullptr);
  const std::vector<Transform*>& roots() const { return roots_; }
  // Visits every object depth first in scene order.
  void ForEachObject(const std::function<void(GameObject&)>& visit, bool includeInactive = true) const;
  template <typename T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

  // Destruction happens at the end of the current frame; outside a frame, at once.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  void DestroyImmediate(GameObject& object);
  void DestroyImmediate(Component& component);

  // Builds a copy of a template, named as the engine names copies
  // ("name(Clone)"); it is active when the template is.
  GameObject& Instantiate(const ObjectTemplate& objectTemplate, Transform* parent = nullptr);

  // Routines.
  RoutineHandle StartRoutine(Component& owner, Routine routine);
  void StopRoutine(const RoutineHandle& routine);
  void StopRoutines(const Component& owner);
  std::size_t routineCount() const;

  // Delayed calls; an owner's calls are cancelled when it is destroyed.
  std::uint64_t DelayedCall(float delaySeconds, std::function<void()> call, bool unscaledTime = false,
                            Component* owner = nullptr, float repeatSeconds = -1);
  bool CancelDelayedCall(std::uint64_t id);
  void CancelDelayedCalls(const Component& owner);
  void CancelAllDelayedCalls();
  bool HasDelayedCalls(const Component& owner) const;

  // Application events: components get their callbacks, listeners the events.
  void SetApplicationPaused(bool paused);
  void SetApplicationFocus(bool focused);
  void Quit();
  bool quitRequested() const { return quit_requested_; }
  bool isPaused() const { return paused_; }
  bool isFocused() const { return focused_; }

  Event<bool> applicationPaused;
  Event<bool> applicationFocused;
  Event<> applicationQuitting;

  // Hooks of the modules into the frame loop.
  Event<> fixedStep;   // at the start of every fixed step
  Event<> update;      // after the components' Update
  Event<> lateUpdate;  // after the components' LateUpdate

  template <typename S>
  S& Service();

 private:
  friend class Component;
  friend class GameObject;
  friend class Transform;

  struct DelayedCallEntry {
    std::uint64_t id;
    Handle<Component> owner;
    bool owned;
    double due;
    float repeat;
    bool unscaled;
    std::function<void()> call;
  };

  // Activation.
  void RefreshActivation(GameObject& object);
  void Activate(Component& component);
  void Deactivate(Component& component, bool objectDeactivated);
  void SetEnabled(Component& component, bool value);
  void RunPendingStarts();
  template <typename Method>
  void TickComponents(Method method);
  void CompactTickList();

  GameObject& MakeObject(std::string name, Transform* parent, std::unique_ptr<Transform> transform, bool active);
  void Resume(detail::RoutineRecord& record);

  void DestroyNow(GameObject& object);
  void DestroyNow(Component& component);
  void FlushDestroyQueue();

  void ResumeRoutines(bool endOfFrame);
  void RunDelayedCalls();
  void ForEachLiveComponent(const std::function<void(Component&)>& visit);

  Clock clock_;
  float delta_time_ = 0;
  float unscaled_delta_time_ = 0;
  float fixed_delta_time_ = 0.02f;
  float maximum_delta_time_ = 1.0f / 3.0f;
  float time_scale_ = 1;
  double time_ = 0;
  double unscaled_time_ = 0;
  double fixed_time_ = 0;
  double fixed_accumulator_ = 0;
  double last_realtime_ = 0;
  std::uint64_t frame_ = 0;
  bool in_fixed_step_ = false;
  bool in_frame_ = false;
  bool paused_ = false;
  bool focused_ = true;
  bool quit_requested_ = false;

  std::vector<std::unique_ptr<GameObject>> storage_;
  std::vector<Transform*> roots_;
  std::vector<Component*> tick_list_;  // live ticking components; null where removed
  bool tick_list_dirty_ = false;
  int ticking_ = 0;
  std::vector<Handle<Component>> pending_starts_;
  std::vector<Handle<Object>> destroy_queue_;

  std::vector<std::shared_ptr<detail::RoutineRecord>> routines_;
  std::vector<DelayedCallEntry> delayed_calls_;
  std::uint64_t last_delayed_call_id_ = 0;

  std::vector<std::pair<std::type_index, std::unique_ptr<EngineService>>> services_;
};

// The frame loop's time, read through the current engine.
struct Time {
  static float deltaTime() { return Engine::Current().deltaTime(); }
  static float unscaledDeltaTime() { return Engine::Current().unscaledDeltaTime(); }
  static float fixedDeltaTime() { return Engine::Current().fixedDeltaTime(); }
  static float timeScale() { return Engine::Current().timeScale(); }
  static void set_timeScale(float scale) { Engine::Current().set_timeScale(scale); }
  static double time() { return Engine::Current().time(); }
  static double unscaledTime() { return Engine::Current().unscaledTime(); }
  static double realtimeSinceStartup() { return Engine::Current().realtimeSinceStartup(); }
  static std::uint64_t frameCount() { return Engine::Current().frameCount(); }
};

template <typename TransformT>
GameObject& GameObject::CreateWith(std::string name, Transform* parent) {
  return Engine::Current().CreateObject(std::move(name), parent, std::make_unique<TransformT>());
}

template <typename T>
T* Engine::FindObjectOfType(bool includeInactive) const {
  for (Transform* root : roots_) {
    if (T* found = root->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (Transform* root : roots_) {
    auto found = root->gameObject().GetComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), found.begin(), found.end());
  }
  return out;
}

template <typename S>
S& Engine::Service() {
  static_assert(std::is_base_of_v<EngineService, S>, "services derive from EngineService");
  for (auto& [type, service] : services_) {
    if (type == std::type_index(typeid(S))) return static_cast<S&>(*service);
  }
  std::unique_ptr<S> service;
  if constexpr (std::is_constructible_v<S, Engine&>) {
    service = std::make_unique<S>(*this);
  } else {
    service = std::make_unique<S>();
  }
  S& ref = *service;
  services_.emplace_back(std::type_index(typeid(S)), std::move(service));
  return ref;
}

}  // namespace engine
