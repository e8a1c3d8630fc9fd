#pragma once

#include "src/world/fsm_node.h"

namespace Shared {

// The resting state (NONE and IDLE): starts the commanded move, fishing, ride
// or teleport, and otherwise regains energy. It answers NONE while nothing
// happens, so an actor that enters IDLE rests in NONE one step later.
class FSMIdle : public FSMNode {
 public:
  using FSMNode::FSMNode;

  ACTOR_STATE DoState(float dt) override;
};

}  // namespace Shared
