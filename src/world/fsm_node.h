#pragma once

#include "src/world/world_actor.h"

namespace Shared {

// One state of the actor state machine: what a fixed step does in it and
// which state comes next.
class FSMNode {
 public:
  explicit FSMNode(WorldActor* actor) : world_actor(actor) {}
  FSMNode(const FSMNode&) = delete;
  FSMNode& operator=(const FSMNode&) = delete;
  virtual ~FSMNode() = default;

  virtual void BeginState() {}
  virtual void EndState() {}
  // One step of `dt` seconds; returns the next state.
  virtual ACTOR_STATE DoState(float dt) = 0;

  WorldActor* world_actor;  // the actor driven; not owned

 protected:
  // Drops the pending command and returns the state it asked for.
  ACTOR_STATE TakeCommand();
  // Starts walking the pending move's path from where the actor stands: it
  // heads for point move_progress and gets the catch-up speed that brings it
  // there in the time the segment takes at its nominal speed. False, with
  // nothing changed, when the path has no segment ending at that point.
  bool StartPath();
};

using ActorHook = void (WorldActor::*)();

// A state that no command leaves, with the actor's hooks (if any) run on
// entering and leaving it.
template <ACTOR_STATE kState, ActorHook kBegin = nullptr, ActorHook kEnd = nullptr>
class FSMHoldNode : public FSMNode {
 public:
  using FSMNode::FSMNode;

  void BeginState() override {
    if constexpr (kBegin != nullptr) (world_actor->*kBegin)();
  }
  void EndState() override {
    if constexpr (kEnd != nullptr) (world_actor->*kEnd)();
  }
  ACTOR_STATE DoState(float) override { return kState; }
};

// A pose held in place (fishing, riding): only an IDLE or TELEPORT command
// ends it. Any other command, a move included, waits until one replaces it.
template <ACTOR_STATE kState, ActorHook kBegin, ActorHook kEnd>
class FSMPoseNode : public FSMHoldNode<kState, kBegin, kEnd> {
 public:
  using FSMHoldNode<kState, kBegin, kEnd>::FSMHoldNode;

  ACTOR_STATE DoState(float) override {
    switch (this->world_actor->command.actor_state) {
      case ACTOR_STATE::IDLE:
      case ACTOR_STATE::TELEPORT:
        return this->TakeCommand();
      default:
        return kState;
    }
  }
};

using FSMAttack = FSMHoldNode<ACTOR_STATE::ATTACK, &WorldActor::BeginAttack, &WorldActor::EndAttack>;
using FSMAttacked = FSMHoldNode<ACTOR_STATE::ATTACKED>;
using FSMDieDelay = FSMHoldNode<ACTOR_STATE::DEAD_DELAY>;
using FSMReturnHome = FSMHoldNode<ACTOR_STATE::RETURN_HOME>;
// Riding an e-bike is the ladder state.
using FSMFishing = FSMPoseNode<ACTOR_STATE::FISHING, &WorldActor::BeginFishing, &WorldActor::EndFishing>;
using FSMLadder = FSMPoseNode<ACTOR_STATE::LADDER, &WorldActor::BeginLadder, &WorldActor::EndLadder>;

}  // namespace Shared
