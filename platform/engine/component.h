#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace engine {

class Collider;
class Collider2D;
class Engine;
class GameObject;
class Transform;

// A component attached to a scene object. Lifecycle, as the game code expects:
// Awake on the first activation of its object, OnEnable and OnDisable on every
// change of "active and enabled", Start once before its first tick, and the
// ticks only while active and enabled. Routines it starts stop when its
// object is deactivated or it is destroyed.
class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *game_object_; }
  Transform& transform() const;
  const std::string& name() const;

  // The behaviour's own switch; ticks need both this and an active object.
  bool enabled() const { return enabled_; }
  void set_enabled(bool value);
  bool isActiveAndEnabled() const { return live_; }
  bool destroyed() const { return destroyed_; }

  template <typename T>
  T* GetComponent() const;

  // Starts a routine owned by this component. It runs at once up to its first
  // wait. Starting one on an inactive component refuses it, as the engine does.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(const RoutineHandle& routine);
  void StopAllCoroutines();

  // Delayed calls owned by this component, cancelled when it is destroyed.
  std::uint64_t Invoke(std::function<void()> call, float delaySeconds);
  std::uint64_t InvokeRepeating(std::function<void()> call, float delaySeconds, float repeatSeconds);
  void CancelInvoke();
  void CancelInvoke(std::uint64_t id);
  bool IsInvoking() const;

 protected:
  Component() = default;
  // Components that never tick (transforms, plain data holders) say so, so a
  // busy scene does not call their empty updates every frame.
  explicit Component(bool ticks) : ticks_(ticks) {}

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDestroy() {}

  virtual void OnApplicationPause(bool paused) {}
  virtual void OnApplicationFocus(bool focused) {}
  virtual void OnApplicationQuit() {}

 public:
  // Contact callbacks, raised by the physics step.
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}
  virtual void OnTriggerEnter2D(Collider2D& other) {}
  virtual void OnTriggerExit2D(Collider2D& other) {}

 private:
  friend class Engine;
  friend class GameObject;

  GameObject* game_object_ = nullptr;
  bool ticks_ = true;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // OnEnable has run and OnDisable has not
  bool destroyed_ = false;
  bool start_pending_ = false;
  std::size_t tick_slot_ = 0;  // index in the engine's tick list while live
};

}  // namespace engine
