#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/renderer.h"
#include "src/world/base_object.h"
#include "src/world/char_ani_process.h"
#include "src/world/nav_layer_mask.h"

namespace zarvo::vrell::GameManager {

// One piece of walkable ground placed in the scene, on the navigation area
// of its mask.
class WorldGroundForm : public World::BaseObject {
 public:
  // Also takes the animation on its object and the first renderer below it.
  void Init() override;

  NavLayerMask mask = NavLayerMask::Walkable;
  // Carried as the ground's data; the client does not follow them.
  std::vector<std::int32_t> neighbor_id_list;
  engine::Handle<World::CharAniProcess> actorCtrl;
  engine::Handle<engine::Renderer> render;
};

}  // namespace zarvo::vrell::GameManager
