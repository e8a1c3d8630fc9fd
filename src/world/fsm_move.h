#pragma once

#include "src/world/fsm_node.h"

namespace Shared {

// Walking a path, one fixed step at a time, one path point at most per step.
class FSMMove : public FSMNode {
 public:
  static constexpr float kNoStepYet = 100000;

  using FSMNode::FSMNode;

  void BeginState() override;
  void EndState() override;
  ACTOR_STATE DoState(float dt) override;

  float move_arrival_dist = 0.1f;  // how near a path point counts as reached
  // The distance to the current point after the previous step; a step that
  // would grow it has passed the point.
  float move_last_dist = kNoStepYet;

 private:
  ACTOR_STATE DoMove(float dt);
};

}  // namespace Shared
