/*
 * Switches the whole game object, so its children show or hide with it.
 */
#include "src/world/build_house_interior.h"

#include "platform/engine/game_object.h"

namespace zarvo::vrell::World {

void Build_House_Interior::SetObject(bool on) { gameObject().SetActive(on); }

}  // namespace zarvo::vrell::World
