#pragma once

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"

namespace zarvo::vrell::World {

// A world object's scene component. The engine's creation, first activation
// and destruction reach it as Init, SetStart and Destroy.
class BaseObject : public engine::Component {
 public:
  // The identity of what the object shows (a user id, an item's object id),
  // written by whoever takes it.
  virtual std::int64_t id() const { return _id; }
  virtual void set_id(std::int64_t value) { _id = value; }

  virtual void Init() { tr = &transform(); }
  virtual void SetStart() {}
  virtual void Destroy() {}

  engine::Handle<engine::Transform> tr;

 protected:
  void Awake() override { Init(); }
  void Start() override { SetStart(); }
  void OnDestroy() override { Destroy(); }

  std::int64_t _id = 0;
};

}  // namespace zarvo::vrell::World
