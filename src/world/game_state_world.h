#pragma once

#include "src/core/game_state_base.h"

namespace Shared {
struct Auth_InfoNoti;
}

namespace zarvo::vrell::GameManager {

// The state of the shared world (STATE_WORLD).
class GameStateWorld : public GameStateBase {
 public:
  // Registers the world-hub notification handlers.
  void Init() override;

  // The outcome of a certification finished on an outside page: a success
  // marks it Complete, a cancelled one puts it back to Wait; a failed
  // notification changes nothing, and one without a result changes no state.
  void OnAuthPassNoti(Shared::Auth_InfoNoti& noti);
};

}  // namespace zarvo::vrell::GameManager
