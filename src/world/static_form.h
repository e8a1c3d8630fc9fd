#pragma once

#include <cstdint>

#include "platform/engine/object.h"
#include "platform/engine/renderer.h"
#include "platform/engine/vector3.h"
#include "src/world/base_object_pool.h"
#include "src/world/collision_model_base.h"

namespace zarvo::vrell::World {

// The body of a world object that does not walk (a dropped item). Its ids
// are written through to its trigger volume, so a contact reports the object
// it shows now, not one it showed before it was pooled.
class StaticForm : public BaseObjectPool {
 public:
  static constexpr const char* kTypeName = "zarvo.vrell.World.StaticForm";

  void set_id(std::int64_t value) override;
  std::int64_t form_id() const { return _form_id; }
  void set_form_id(std::int64_t value);

  void Init() override;
  void ReturnPool() override { SetOperation(false); }
  void ReSetPool() override { SetOperation(true); }

  void SetVisible(bool enable);
  void SetPosition(float x, float y, float z) { curr_pos = {x, y, z}; }
  void InitPosition(float x, float y, float z) { curr_pos = {x, y, z}; }

  std::int64_t _form_id = 0;  // the template may preset it
  engine::Vector3 curr_pos;
  engine::Handle<engine::Renderer> render;
  engine::Handle<CollisionModelBase> collsion_model;  // template data

 private:
  // Renderer and collider together.
  void SetOperation(bool enable);
};

}  // namespace zarvo::vrell::World
