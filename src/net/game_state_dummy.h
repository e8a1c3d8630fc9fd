#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/hub/connection.h"
#include "src/core/game_state_base.h"
#include "src/net/bot_world.h"
#include "src/net/user_client.h"

namespace zarvo::vrell::GameManager {

// The state of the load-test bots (DUMMY, never registered): it holds the
// bots and ticks them.
class GameStateDummy : public GameStateBase {
 public:
  // The world the bots move in; the world installs it at assembly.
  void SetWorld(World::BotWorld& world) { world_ = &world; }

  // Adds a bot numbered after the bots made so far. Needs the world.
  World::UserClient& OnClicUser();

  std::vector<std::unique_ptr<World::UserClient>> bot_list;
  std::int32_t test_num = 0;

  // The bots' ticks run on the fixed step; their transports deliver every
  // frame, all their hub connections in one poll.
  void StateUpdate(float dt) override;
  void StateUpdate() override;

 private:
  World::BotWorld* world_ = nullptr;
  std::shared_ptr<hub::Loop> hubs_ = std::make_shared<hub::Loop>();
};

}  // namespace zarvo::vrell::GameManager
