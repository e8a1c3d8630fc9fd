#pragma once

#include <cstdint>
#include <map>

#include "platform/engine/object.h"
#include "src/core/game_state.h"
#include "src/core/game_state_base.h"
#include "src/core/singleton.h"

namespace zarvo::vrell::GameManager {

// The game-state machine: the table from state number to the state component
// on each state root, and the switch between them.
class GameStateMgr : public zarvo::vrell::Util::Singleton<GameStateMgr> {
 public:
  void Initialize() override { Init(); }
  // TITLE is current from the start; the table takes the state component of
  // each state root of the scene registry.
  void Init();

  // Leave the current state, enter the new one, make it current, start it.
  // Switching to the current state runs all three again. A state without a
  // table entry is refused (returns false) rather than half-switched.
  bool SetGameState(GameState state);
  // Tells the current state that the world-hub connection closed.
  void CloseSever();

  GameStateBase* GetState(GameState state) const;
  GameStateBase* CurrentState() const { return GetState(game_state); }

  GameState game_state = STATE_TITLE;
  std::map<std::int32_t, engine::Handle<GameStateBase>> dic_game_state;

 private:
  friend class zarvo::vrell::Util::Singleton<GameStateMgr>;
  GameStateMgr() = default;
};

}  // namespace zarvo::vrell::GameManager
