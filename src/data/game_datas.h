#pragma once

#include "src/core/singleton.h"

namespace zarvo::vrell::Data {

// The client's world-side data.
class GameDatas : public zarvo::vrell::Util::Singleton<GameDatas> {
 public:
  // Set just before a log-out, exit or withdrawal closes the connection, so
  // the states skip the network-error notice for that close.
  bool isLogOutEvent = false;

 private:
  friend class zarvo::vrell::Util::Singleton<GameDatas>;
  GameDatas() = default;
};

}  // namespace zarvo::vrell::Data
