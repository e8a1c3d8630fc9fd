#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "devserver/dev_server.h"
#include "src/net/protocol_serializer.h"
#include "tests/peers/received_posts.h"
#include "tests/ui/ui_fixture.h"

namespace account_test {

// "title: message" of the first message box while it is shown, else empty.
std::string ShownMessageBox();

// A scene with the UI root and the account screens, the HTTP client pointed
// at a devserver on loopback (default script unless a test scripts a path),
// fresh headless device services and a fresh protected store.
class AccountTest : public zarvo::vrell::testing::UiTest {
 protected:
  AccountTest();
  ~AccountTest() override;

  // Ticks frames of 0.02 s until `done`, giving the servers real time to
  // answer; false when it never happens.
  bool RunUntil(const std::function<bool()>& done);
  // Ticks `seconds` of virtual time, giving the servers real time meanwhile.
  void Settle(float seconds = 0.3f);
  // Connects the world hub so that world-hub requests go out.
  void ConnectWorld();

  // What the login server received on a path, decoded as T.
  template <class T>
  std::vector<T> Received(const std::string& path) const {
    return peers::ReceivedOn<T>(server.login, path);
  }
  // The targets of the world-hub calls, in order.
  std::vector<std::string> WorldCalls() const;
  static std::string ShownBox() { return ShownMessageBox(); }
  // The addresses handed to the system browser, in order.
  static const std::vector<std::string>& Opened();

  devserver::DevServer server;
};

}  // namespace account_test
