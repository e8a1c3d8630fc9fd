/*
 * Runs a scripted hub: it tracks connections, hands each invocation to the script of its target
 * and pushes the replies back. The connection list, scripts, listeners and kept calls share
 * mutex_, which is released before a script or listener runs, so those may call back into the hub.
 * Push encodes replies and passes them to PushElements, which does the counting and sending.
 */
#include "devserver/hub_server.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string_view>

#include "src/net/message_pack_data_shuttle.h"
#include "src/net/messages/session_messages.h"
#include "src/net/messages/world_messages.h"

namespace devserver {

HubServer::HubServer() : hub_(server_.AddHub("/game_hub")) {
  hub_.OnConnected([this](const std::string& id) {
    const std::lock_guard lock(mutex_);
    connections_.push_back(id);
  });
  hub_.OnDisconnected([this](const std::string& id, const std::string&) {
    // The listeners are copied and called without the lock; one that asks for Connections() would
    // otherwise block on the mutex this thread holds.
    std::vector<std::function<void(const std::string&)>> listeners;
    {
      const std::lock_guard lock(mutex_);
      std::erase(connections_, id);
      listeners = closed_listeners_;
    }
    for (const auto& listener : listeners) listener(id);
  });
  hub_.OnInvocation([this](const HubInvocation& invocation) { OnInvocation(invocation); });
}

// Replaces an earlier script for the same target. A call already running keeps the copy it took.
void HubServer::Script(const std::string& target, HubScript script) {
  const std::lock_guard lock(mutex_);
  scripts_[target] = std::move(script);
}

void HubServer::OnClosed(std::function<void(const std::string& connection_id)> listener) {
  const std::lock_guard lock(mutex_);
  closed_listeners_.push_back(std::move(listener));
}

namespace {

// The load-test bots wait for the replies of their way into the world and of
// their walk under the reply's own type name, not on "common".
std::optional<std::string_view> BotMethodOf(const Shared::ActionResultBase& reply) {
  if (dynamic_cast<const Shared::Player_LoginAck*>(&reply)) return Shared::Player_LoginAck::kTypeName;
  if (dynamic_cast<const Shared::Avatar_SelectAck*>(&reply)) return Shared::Avatar_SelectAck::kTypeName;
  if (dynamic_cast<const Shared::Room_EnterRoomAck*>(&reply)) return Shared::Room_EnterRoomAck::kTypeName;
  if (dynamic_cast<const Shared::Player_MoveAck*>(&reply)) return Shared::Player_MoveAck::kTypeName;
  return std::nullopt;
}

}  // namespace

// A reply the bots wait for goes out twice on "common" and is counted twice: a Player_LoginAck
// pushed with one other reply adds 3 to the element count. A null reply is encoded like the rest
// but has no type to look up, so it gets no second push.
void HubServer::Push(const std::string& connection_id, const Replies& replies, const std::string& method) {
  std::vector<MessagePack::ByteString> elements;
  elements.reserve(replies.size());
  for (const auto& reply : replies) elements.push_back(EncodeReply(reply));
  PushElements(connection_id, std::move(elements), method);
  if (method != "common") return;
  for (const auto& reply : replies) {
    if (const auto bot_method = reply ? BotMethodOf(*reply) : std::nullopt) {
      std::vector<MessagePack::ByteString> element;
      element.push_back(EncodeReply(reply));
      PushElements(connection_id, std::move(element), std::string(*bot_method));
    }
  }
}

void HubServer::PushElements(const std::string& connection_id, std::vector<MessagePack::ByteString> elements,
                             const std::string& method) {
  Shared::MessagePackDataShuttle shuttle;
  std::uint64_t bytes = 0;
  for (auto& element : elements) {
    // The size must be read before the element is moved into the shuttle. The vector keeps its
    // moved-from entries, so its own size is still right for the count below.
    bytes += element.size();
    shuttle.AddData(std::move(element));
  }
  pushed_elements_ += elements.size();
  pushed_bytes_ += bytes;
  hub_.Invoke(connection_id, method, nlohmann::json::array({shuttle.ToJson()}));
}

void HubServer::Close(const std::string& connection_id) { hub_.Close(connection_id); }

// Turning this off stops further recording but keeps the calls already recorded.
void HubServer::KeepCalls(bool keep) {
  const std::lock_guard lock(mutex_);
  keep_calls_ = keep;
}

std::vector<HubCall> HubServer::Calls() const {
  const std::lock_guard lock(mutex_);
  return calls_;
}

std::vector<HubCall> HubServer::Calls(const std::string& target) const {
  const std::lock_guard lock(mutex_);
  std::vector<HubCall> calls;
  std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(calls),
               [&](const HubCall& call) { return call.target == target; });
  return calls;
}

std::vector<std::string> HubServer::Connections() const {
  const std::lock_guard lock(mutex_);
  return connections_;
}

void HubServer::OnInvocation(const HubInvocation& invocation) {
  // Only the first argument is kept; a call without arguments gets a null request.
  HubCall call{invocation.connection_id, invocation.target,
               invocation.arguments.is_array() && !invocation.arguments.empty() ? invocation.arguments[0]
                                                                                 : nlohmann::json(),
               invocation.invocation_id.has_value()};
  HubScript script;
  {
    const std::lock_guard lock(mutex_);
    if (keep_calls_) calls_.push_back(call);
    // Copied so that it can run unlocked, even if Script replaces it meanwhile. A target without a
    // script is still recorded and completed.
    if (const auto it = scripts_.find(call.target); it != scripts_.end()) script = it->second;
  }
  if (script) {
    const Replies replies = script(call);
    if (!replies.empty()) Push(call.connection_id, replies);
  }
  // Sent last, so the caller has been pushed its replies before the invocation completes.
  if (invocation.invocation_id) hub_.Complete(call.connection_id, *invocation.invocation_id, nullptr);
}

}  // namespace devserver
