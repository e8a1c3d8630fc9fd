/*
 * Places an item by keeping the position in curr_pos and passing it to the scene object and the
 * static visual, each skipped while its handle is empty.
 */
#include "src/world/nc_actor_client.h"

namespace zarvo::vrell::World {

void NCActorClient::SetPosition(const Shared::Vector3& position) {
  curr_pos = position;
  if (actor_object) actor_object->transform().set_position(position);
  if (static_form) static_form->SetPosition(position.x, position.y, position.z);
}

void NCActorClient::InitPosition(const Shared::Vector3& position) {
  curr_pos = position;
  if (actor_object) actor_object->transform().set_position(position);
  if (static_form) static_form->InitPosition(position.x, position.y, position.z);
}

}  // namespace zarvo::vrell::World
