#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "src/net/messages/friend_records.h"

namespace zarvo::vrell::World {

// What the world asks of the friend screens, which sit above it: the social
// feature installs these at assembly. One not installed does nothing.
struct FriendScreens {
  // Opens the friend screen; an empty nickname shows the friend list, a
  // nickname the request tab with it typed in.
  static inline std::function<void(const std::string& nick)> openFriendUI;
  // Opens the friend chat and selects the friend (-1: the top row).
  static inline std::function<void(std::int64_t usn)> openFriendChat;
  // Shows a message just filed under the friend, while the chat is open.
  static inline std::function<void(std::int64_t usn, const Shared::Friend_DbWriteChatData& chat)> addFriendChatMsg;
  // The small profile of another player from its nameplate: relation 0 none,
  // 1 a pending request, 2 friends.
  static inline std::function<void(std::int64_t usn, std::uint32_t avatar_id, const std::string& nick,
                                   std::uint16_t level, std::int32_t relation)>
      openFriendPop;
};

}  // namespace zarvo::vrell::World
