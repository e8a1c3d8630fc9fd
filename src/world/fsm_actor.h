#pragma once

#include <functional>
#include <map>
#include <memory>

#include "src/world/fsm_node.h"

namespace Shared {

// The state machine of one actor: a node per state, stepped on the fixed
// step. A state without a node (TELEPORT, for one) is left untouched.
class FSMActor {
 public:
  // Told when the actor turns to RETURN_HOME.
  using ExtraAction = std::function<void(ACTOR_STATE, WorldActor&)>;

  FSMActor() = default;
  FSMActor(const FSMActor&) = delete;
  FSMActor& operator=(const FSMActor&) = delete;
  virtual ~FSMActor() = default;

  // Binds the actor and registers a node for each state that has behaviour.
  void Init(WorldActor& actor);
  // One step: the current node decides the next state, and a change runs the
  // old node's EndState and the new one's BeginState. The new state's work
  // starts on the following step.
  virtual void FrameUpdate(float dt, const ExtraAction& extra_action);
  void SetState(ACTOR_STATE state);

  WorldActor* world_actor = nullptr;  // not owned
  // Idle serves both NONE and IDLE, so nodes are shared between keys.
  std::map<ACTOR_STATE, std::shared_ptr<FSMNode>> dic_fsm;

 private:
  FSMNode* Node(ACTOR_STATE state) const;
};

}  // namespace Shared
