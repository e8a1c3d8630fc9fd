#pragma once

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "src/world/collision_model_base.h"

namespace zarvo::vrell::World {

// The trail markers of the world, one slot each: the marker, its trigger
// volume, whose form id is the trail's quest group, and the quest-man figure
// standing beside it. Placed from the player's trails after each quest-info
// reply.
class TrailSpots : public engine::Component {
 public:
  static constexpr int kSlots = 2;

  // The slots under the world's trail-spot root.
  static TrailSpots& Build(engine::GameObject& root, int slots = kSlots);

  void SetTrailSpots();

  std::vector<engine::Handle<engine::Transform>> _trans_Trail_Spots;
  std::vector<engine::Handle<CollisionModelBase>> _cm_Trail_Spots;
  std::vector<engine::Handle<engine::Transform>> _trans_QuestMan;
  float move_x = 1.5f;
  float move_y = 0;
  float move_z = 0;
  float rotaion_y = 180;
};

}  // namespace zarvo::vrell::World
