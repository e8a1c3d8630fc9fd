/*
 * Makes the bots and ticks them, all sharing one hub loop.
 */
#include "src/net/game_state_dummy.h"

#include <stdexcept>

namespace zarvo::vrell::GameManager {

World::UserClient& GameStateDummy::OnClicUser() {
  if (!world_) throw std::logic_error("the load-test bots need the world installed first");
  // The count rises first, so the first bot is number 1 and a throw above uses up no number.
  ++test_num;
  return *bot_list.emplace_back(std::make_unique<World::UserClient>(test_num, *world_, hubs_));
}

void GameStateDummy::StateUpdate(float dt) {
  for (const auto& bot : bot_list) bot->FrameUpdate(dt);
}

void GameStateDummy::StateUpdate() {
  hubs_->Poll();
  for (const auto& bot : bot_list) bot->Poll();
}

}  // namespace zarvo::vrell::GameManager
