#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "devserver/dev_accounts.h"
#include "devserver/hub_server.h"
#include "devserver/post_server.h"
#include "devserver/world_hub.h"
#include "src/net/messages/friend_messages.h"

namespace devserver {

// Friends as a login server and a chat hub keep them: the friend lists,
// requests sent and received, nickname search, acceptance, refusal and
// removal, each told to the other player on the world hub; and the stored
// one-to-one chat, relayed by the chat hub to both sides with its stored
// time. A request acts for the player of its session only: one naming
// another user number is refused. Everything lasts as long as the devserver.
// Safe from any thread.
class FriendAnswers {
 public:
  // The caps the servers hold a player to.
  static constexpr std::size_t kMaxFriends = 50;
  static constexpr std::size_t kMaxRequests = 20;
  // The longest one-to-one message, in UTF-16 units, and the messages kept per pair.
  static constexpr std::size_t kMaxChatUnits = 50;
  static constexpr std::size_t kKeptChats = 100;
  static constexpr std::size_t kMaxSearchResults = 20;
  // The days the clients show a request as waiting; the devserver keeps it
  // until it is answered or withdrawn.
  static constexpr std::int32_t kRequestDays = 7;

  FriendAnswers(DevAccounts& accounts, WorldHub& hub, HubServer& world, HubServer& chat)
      : accounts_(accounts), hub_(hub), world_(world), chat_(chat) {}

  // The friend paths of the login server and the chat hub's one-to-one message.
  void Install(PostServer& login);

  // Makes two players friends at once, for tests that start from there.
  void MakeFriends(std::int64_t a, std::int64_t b);
  // The requests waiting for an answer, each as (from, to), in that order.
  std::vector<std::pair<std::int64_t, std::int64_t>> Requests() const;

 private:
  using Pair = std::pair<std::int64_t, std::int64_t>;  // the lower user number first

  static Pair PairOf(std::int64_t a, std::int64_t b) { return a < b ? Pair{a, b} : Pair{b, a}; }
  // The other player as the first player sees it, with the relation's date.
  Shared::Friend_Info InfoOf(std::int64_t usn, engine::DateTime reg_date) const;
  std::vector<Shared::Friend_Info> FriendsOf(std::int64_t usn) const;
  // Pushes a notification to the world connections of a player.
  template <class T>
  void TellWorld(std::int64_t usn, T noti);
  void OnChatWrite(const HubCall& call);

  DevAccounts& accounts_;
  WorldHub& hub_;
  HubServer& world_;
  HubServer& chat_;
  mutable std::mutex mutex_;
  std::map<Pair, engine::DateTime> friends_;                             // since when
  std::map<Pair, engine::DateTime> requests_;                            // (from, to) -> when sent
  std::map<Pair, std::vector<Shared::Friend_DbWriteChatData>> chats_;    // oldest first
};

}  // namespace devserver
