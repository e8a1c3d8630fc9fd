/*
 * Builds the table of state components from the scene registry and switches between them. Init
 * reads the registry's state roots once, so they must be set before it runs; a root that is empty
 * or has no state component gets no entry.
 */
#include "src/core/game_state_mgr.h"

#include "src/core/hierarchy_mgr.h"

namespace zarvo::vrell::GameManager {

namespace {

GameStateBase* StateOf(const engine::Handle<engine::GameObject>& root) {
  return root ? root->GetComponent<GameStateBase>() : nullptr;
}

}  // namespace

void GameStateMgr::Init() {
  // Only names the current state: neither EnterState nor StartState runs here, so the title still
  // has to be entered through SetGameState.
  game_state = STATE_TITLE;
  dic_game_state.clear();
  auto& hierarchy = system::HierarchyMgr::Instance();
  const std::pair<GameState, const engine::Handle<engine::GameObject>*> roots[] = {
      {STATE_WORLD, &hierarchy.objStateWorld},   {STATE_LOGIN, &hierarchy.objStateLogin},
      {STATE_TITLE, &hierarchy.objStateTitle},   {STATE_LOBBY, &hierarchy.objStateLobby},
      {STATE_LOBBYWEB, &hierarchy.objStateLoginWeb},
  };
  for (const auto& [state, root] : roots) {
    if (GameStateBase* component = StateOf(*root)) dic_game_state[state] = component;
  }
}

GameStateBase* GameStateMgr::GetState(GameState state) const {
  auto it = dic_game_state.find(state);
  return it == dic_game_state.end() ? nullptr : it->second.get();
}

bool GameStateMgr::SetGameState(GameState state) {
  GameStateBase* next = GetState(state);
  if (next == nullptr) return false;
  if (GameStateBase* current = CurrentState()) current->LeaveState();
  next->EnterState();
  // The old state still counts as current during LeaveState and EnterState. StartState comes after
  // this assignment, so a further SetGameState made inside it is not overwritten on return.
  game_state = state;
  next->StartState();
  return true;
}

void GameStateMgr::CloseSever() {
  if (GameStateBase* current = CurrentState()) current->OnClosedGameServer();
}

}  // namespace zarvo::vrell::GameManager
