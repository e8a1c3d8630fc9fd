#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/engine/collider.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "src/world/coll_form_type.h"

namespace zarvo::vrell::World {

// The kind of a trigger contact.
enum class EventType : std::int32_t { None = 0, EnterTrigger = 1, ExitTrigger = 2, Max = 3 };

// A trigger volume with the identity of the object it belongs to, which the
// moving bodies' listeners read on contact.
class CollisionModelBase : public engine::Component {
 public:
  using Listener = std::function<void(engine::Collider& other, EventType type)>;
  using Token = engine::Event<engine::Collider&, EventType>::Token;

  virtual Token AddListener(Listener listener) = 0;
  virtual void RemoveListener(Token token) = 0;
  // Takes the object's collider.
  virtual void Init() { col = GetComponent<engine::Collider>(); }

  // Switches the collider; a volume without one has nothing to switch.
  void SetOperation(bool enable) {
    if (col) col->set_enabled(enable);
  }

  std::int64_t obj_id = 0;   // runtime identity (an item's object id)
  std::int64_t form_id = 0;  // table id (item, building, spot)
  CollFormType coll_form_type = CollFormType::None;
  engine::Handle<engine::Collider> col;

 protected:
  CollisionModelBase() : Component(false) {}
  void Awake() override { Init(); }
};

// A trigger volume that tells its listeners of every body entering or
// leaving it.
class CollisionModel : public CollisionModelBase {
 public:
  Token AddListener(Listener listener) override { return event_collision.Add(std::move(listener)); }
  void RemoveListener(Token token) override { event_collision.Remove(token); }

  void OnTriggerEnter(engine::Collider& other) override { event_collision.Invoke(other, EventType::EnterTrigger); }
  void OnTriggerExit(engine::Collider& other) override { event_collision.Invoke(other, EventType::ExitTrigger); }

  engine::Event<engine::Collider&, EventType> event_collision;
};

}  // namespace zarvo::vrell::World
