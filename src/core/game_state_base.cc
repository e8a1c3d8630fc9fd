#include "src/core/game_state_base.h"

namespace zarvo::vrell::GameManager {

void GameStateBase::EnterState() {
  gameObject().SetActive(true);
  _serverState = ServerState_none;
}

void GameStateBase::LeaveState() { gameObject().SetActive(false); }

bool GameStateBase::IsCheckBlock(const engine::DateTime& serverTime, const engine::DateTime& blockTime,
                                 const engine::DateTime& blockEndTime) {
  return (serverTime - blockTime).TotalSeconds() > 0 && (serverTime - blockEndTime).TotalSeconds() < 0;
}

}  // namespace zarvo::vrell::GameManager
