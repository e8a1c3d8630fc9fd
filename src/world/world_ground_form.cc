#include "src/world/world_ground_form.h"

#include "platform/engine/game_object.h"

namespace zarvo::vrell::GameManager {

void WorldGroundForm::Init() {
  BaseObject::Init();
  actorCtrl = GetComponent<World::CharAniProcess>();
  // Init runs as the object wakes, before its children count as active.
  render = gameObject().GetComponentInChildren<engine::Renderer>(true);
}

}  // namespace zarvo::vrell::GameManager
