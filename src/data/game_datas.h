#pragma once

#include "src/core/singleton.h"
#include "src/net/messages/shared_records.h"

namespace zarvo::vrell::Data {

// The client's world-side data.
class GameDatas : public zarvo::vrell::Util::Singleton<GameDatas> {
 public:
  // The world and chat hub addresses of the login reply.
  Shared::ServerAddress world_addr;
  Shared::ServerAddress chat_addr;

  // Set just before a log-out, exit or withdrawal closes the connection, so
  // the states skip the network-error notice for that close.
  bool isLogOutEvent = false;

 private:
  friend class zarvo::vrell::Util::Singleton<GameDatas>;
  GameDatas() = default;
};

}  // namespace zarvo::vrell::Data
