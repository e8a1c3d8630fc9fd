#pragma once

#include <string>

#include "platform/engine/engine.h"
#include "src/core/game_state.h"

namespace zarvo::vrell::GameManager {

// Base of the state components, one on each state root of the scene. Only the
// current state's object is active, so only it is ticked: the per-frame tick
// reaches StateUpdate(), the fixed-step tick StateUpdate(dt).
class GameStateBase : public engine::Component {
 public:
  virtual void Init() {}
  // Activates the state's object and forgets the last server verdict.
  virtual void EnterState();
  // Deactivates the state's object.
  virtual void LeaveState();
  virtual void StartState() {}
  virtual void StateUpdate(float dt) {}
  virtual void StateUpdate() {}
  virtual void OnClosedGameServer() {}
  virtual void GoWorld(const std::string& location) {}

  ServerState serverState() const { return _serverState; }

  // True strictly inside the window: after its start and before its end.
  static bool IsCheckBlock(const engine::DateTime& serverTime, const engine::DateTime& blockTime,
                           const engine::DateTime& blockEndTime);

 protected:
  // The first activation runs Init, once per component.
  void Awake() override { Init(); }
  void FixedUpdate() override { StateUpdate(engine::Time::fixedDeltaTime()); }
  void Update() override { StateUpdate(); }

  ServerState _serverState = ServerState_none;
};

}  // namespace zarvo::vrell::GameManager
