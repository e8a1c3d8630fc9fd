/*
 * Numbers the game states and server verdicts shared by the state components and the state
 * machine, whose table uses the state values as keys.
 */
#pragma once

#include <cstdint>

namespace zarvo::vrell::GameManager {

enum GameState : std::int32_t {
  STATE_NONE = 0,
  STATE_WORLD = 1,
  STATE_LOGIN = 2,
  STATE_TITLE = 3,
  STATE_LOBBY = 4,
  STATE_LOBBYWEB = 5,
  STATE_DUMMY = 6,  // never registered
};

enum ServerState : std::int32_t {
  ServerState_none = 0,
  ServerState_Wait = 1,
  ServerState_Pass = 2,
  ServerState_ManagerOff = 3,
  ServerState_LobbyOff = 4,
  ServerState_AllBlock = 5,
};

}  // namespace zarvo::vrell::GameManager
