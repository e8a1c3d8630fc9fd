#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "devserver/dev_server.h"
#include "platform/engine/engine.h"
#include "src/core/game_state_base.h"

namespace net_test {

// A game state that records the world-hub closes it is told of.
class RecordingState : public zarvo::vrell::GameManager::GameStateBase {
 public:
  void OnClosedGameServer() override;
  int closed = 0;
  bool log_out_mark_seen = false;  // the log-out mark as the state saw it
};

// A test against the devserver over loopback: its own engine on a virtual
// clock, a scene with the current state's root, a fresh protected store, and
// what the roads asked the screen for.
class NetworkTest : public ::testing::Test {
 protected:
  NetworkTest();
  ~NetworkTest() override;

  // Ticks frames of 0.02 s until `done`, waiting in real time for the servers;
  // false when it never happens.
  bool RunUntil(const std::function<bool()>& done);
  // Ticks `seconds` of virtual time, in frames of 0.02 s, giving the servers
  // real time to answer meanwhile.
  void RunFor(float seconds);
  // Points both hub clients at the devserver and connects them.
  void ConnectHubs();

  engine::Engine engine;
  devserver::DevServer server;
  RecordingState* state = nullptr;
  std::vector<std::string> screen;  // "loading", "closeLoading", "error <code>", "warning <title>: <text>"
};

}  // namespace net_test
