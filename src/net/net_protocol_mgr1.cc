/*
 * Routes a bot's incoming messages: a notification to the handler registered for its exact type, a
 * reply to whichever callback the last waiting request left behind.
 */
#include "src/net/net_protocol_mgr1.h"

namespace zarvo::vrell::net {

void NetProtocolMgr1::OnNotiRoot(Shared::ActionResultBase& ack, bool failed) {
  if (failed) return;
  const auto it = dicAckNotiList.find(typeid(ack));
  if (it == dicAckNotiList.end()) return;
  // A copy, so the callable outlives any change the handler makes to dicAckNotiList.
  const AckAction handler = it->second;
  handler(ack);
}

void NetProtocolMgr1::OnAckRoot(Shared::ActionResultBase& ack, bool failed) {
  // Both are taken out and cleared before either runs, because a callback may send the next
  // request, which needs the mute flags down and stores its own pair here.
  const AckAction success = std::move(eventCallback);
  const ErrorAction error = std::move(errorCallback);
  Mute = false;
  ChatMute = false;
  eventCallback = nullptr;
  errorCallback = nullptr;
  if (failed) {
    if (error) error(ack.error);
  } else if (success) {
    success(ack);
  }
}

}  // namespace zarvo::vrell::net
