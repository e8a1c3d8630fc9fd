/*
 * Steps an actor by asking the node of its current state for the next state, and switches when the
 * answer differs. Init must come first, since it sets the actor that the other methods
 * dereference.
 */
#include "src/world/fsm_actor.h"

#include "src/world/fsm_idle.h"
#include "src/world/fsm_move.h"

namespace Shared {

void FSMActor::Init(WorldActor& actor) {
  world_actor = &actor;
  const auto idle = std::make_shared<FSMIdle>(&actor);
  dic_fsm = {
      {ACTOR_STATE::ATTACK, std::make_shared<FSMAttack>(&actor)},
      {ACTOR_STATE::RETURN_HOME, std::make_shared<FSMReturnHome>(nullptr)},
      {ACTOR_STATE::IDLE, idle},
      {ACTOR_STATE::NONE, idle},
      {ACTOR_STATE::MOVE, std::make_shared<FSMMove>(&actor)},
      {ACTOR_STATE::ATTACKED, std::make_shared<FSMAttacked>(&actor)},
      {ACTOR_STATE::DEAD_DELAY, std::make_shared<FSMDieDelay>(&actor)},
      {ACTOR_STATE::FISHING, std::make_shared<FSMFishing>(&actor)},
      {ACTOR_STATE::LADDER, std::make_shared<FSMLadder>(&actor)},
  };
}

void FSMActor::FrameUpdate(float dt, const ExtraAction& extra_action) {
  FSMNode* node = Node(world_actor->actor_state);
  if (node == nullptr) return;
  const ACTOR_STATE next = node->DoState(dt);
  if (next == world_actor->actor_state) return;
  // Called before the switch, so the listener still sees the old actor_state.
  if (extra_action && next == ACTOR_STATE::RETURN_HOME) extra_action(next, *world_actor);
  SetState(next);
}

// Both hooks run before actor_state is written, so they still read the old state. Going from IDLE
// to NONE ends and begins the same shared node.
void FSMActor::SetState(ACTOR_STATE state) {
  if (FSMNode* old_node = Node(world_actor->actor_state)) old_node->EndState();
  if (FSMNode* new_node = Node(state)) new_node->BeginState();
  world_actor->actor_state = state;
}

FSMNode* FSMActor::Node(ACTOR_STATE state) const {
  const auto found = dic_fsm.find(state);
  return found == dic_fsm.end() ? nullptr : found->second.get();
}

}  // namespace Shared
