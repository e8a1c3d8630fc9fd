#pragma once

#include "platform/engine/component.h"

namespace engine {

// An actor's navigation agent. The world keeps a reference to it on every
// actor's object, but routes are asked of NavMesh::CalculatePath and walked
// by the actor's own state machine, so the agent never steers its object.
class NavMeshAgent final : public Component {
 public:
  NavMeshAgent() : Component(false) {}
};

}  // namespace engine
