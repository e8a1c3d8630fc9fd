#pragma once

#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/renderer.h"
#include "platform/engine/vector3.h"
#include "src/world/actor_ani.h"
#include "src/world/base_object_pool.h"
#include "src/world/char_ani_process.h"

namespace zarvo::vrell::World {

// The renderers of an animated body: those of its direct children, except
// the child named "Sphere", which is never switched.
std::vector<engine::Handle<engine::Renderer>> ChildRenderers(const engine::Transform& root);

// A held item (the fishing rod): its own animated object, hung under an
// actor form's mount point and hidden until the actor fishes.
class EquipmentForm : public BaseObjectPool {
 public:
  static constexpr const char* kTypeName = "zarvo.vrell.World.EquipmentForm";

  void Init() override;
  void ReturnPool() override { SetVisible(false); }

  // Sits at its placement relative to the mount.
  void SetEquipment();
  void SetVisible(bool enable);
  void StartAni(ActorAni ani);

  engine::Handle<CharAniProcess> actorCtrl;
  std::vector<engine::Handle<engine::Renderer>> renders;
  engine::Vector3 local_pos;  // template data
  engine::Vector3 local_rot;  // template data, Euler angles
};

}  // namespace zarvo::vrell::World
