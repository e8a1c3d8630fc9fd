/*
 * Answers the friend requests posted to a login server and the one-to-one messages sent to a chat
 * hub. The post handlers check the session first, work on the shared maps under mutex_, and notify
 * the other player through TellWorld once the lock is released. Friendships and conversations are
 * keyed by PairOf, so either player reaches the same entry, while requests are keyed by sender and
 * receiver in that order. Install registers handlers that hold this object's address, so it must
 * outlive their use.
 */
#include "devserver/friend_answers.h"

#include <algorithm>
#include <charconv>
#include <span>
#include <string>

#include "platform/ui/utf8_char.h"
#include "devserver/post_answers.h"
#include "devserver/request_fields.h"
#include "src/net/protocol_serializer.h"

namespace devserver {

namespace {

// The user number of the request's live session; none without one.
template <class TReq>
std::optional<std::int64_t> SessionUser(const DevAccounts& accounts, const TReq& req) {
  // A request without a key reads as an empty one, which from_chars rejects with an error, so it
  // counts as having no session.
  const std::string key = req.session_key.value_or("");
  std::int64_t usn = 0;
  const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), usn);
  // The whole key must be the number: "42" gives 42, while "42x" stops before the x and is
  // rejected, as is a number too large for 64 bits.
  if (ec != std::errc() || end != key.data() + key.size()) return std::nullopt;
  if (!accounts.IsValid(key, req.session_access_token.value_or(""))) return std::nullopt;
  return usn;
}

// Whether the request acts for its own session's player.
template <class TReq>
bool ActsForSession(const DevAccounts& accounts, const TReq& req) {
  // An empty optional never equals a number, so a request without a live session fails here
  // whatever user number it names.
  return SessionUser(accounts, req) == req.usn;
}

}  // namespace

// Reads the account and the hub anew on each call, so a changed nickname or avatar shows up
// without touching friends_. Callers hold mutex_ meanwhile, so neither lookup may call back into a
// method here that locks it. A user number without an account still gives an entry, with nickname
// and avatar left as constructed.
Shared::Friend_Info FriendAnswers::InfoOf(std::int64_t usn, engine::DateTime reg_date) const {
  Shared::Friend_Info info(usn);
  info.lv = 1;
  info.reg_date = reg_date;
  info.date_logout = ServerNow();
  if (const auto account = accounts_.AccountByUsn(usn)) {
    info.nick = account->name();
    info.avatar_id = account->avatar_id;
  }
  info.state = hub_.Player(usn) ? 1 : 0;
  return info;
}

// Reads friends_ without locking, so the caller must hold mutex_. A friendship is stored once and
// the player may be on either side of it: with the pairs (3, 7) and (7, 9), player 7 gets 3 and 9.
std::vector<Shared::Friend_Info> FriendAnswers::FriendsOf(std::int64_t usn) const {
  std::vector<Shared::Friend_Info> list;
  for (const auto& [pair, since] : friends_) {
    if (pair.first == usn) list.push_back(InfoOf(pair.second, since));
    if (pair.second == usn) list.push_back(InfoOf(pair.first, since));
  }
  return list;
}

// Takes the notification by value so that it can stamp one server time for all connections. A
// player with no world connection is told nothing, and nothing is queued for later.
template <class T>
void FriendAnswers::TellWorld(std::int64_t usn, T noti) {
  noti.server_time = ServerNow();
  for (const std::string& connection : hub_.WorldConnectionsOf(usn)) world_.Push(connection, MakeReplies(noti));
}

// Checks no cap and leaves a waiting request between the two in place. Repeating it for the same
// pair, in either order, only renews the date.
void FriendAnswers::MakeFriends(std::int64_t a, std::int64_t b) {
  const std::lock_guard lock(mutex_);
  friends_[PairOf(a, b)] = ServerNow();
}

// The copy is sorted by sender and then receiver, the map's key order, not by the time of sending.
std::vector<std::pair<std::int64_t, std::int64_t>> FriendAnswers::Requests() const {
  const std::lock_guard lock(mutex_);
  std::vector<Pair> waiting;
  for (const auto& [pair, sent] : requests_) waiting.push_back(pair);
  return waiting;
}

void FriendAnswers::Install(PostServer& login) {
  login.Script("Friend/Info", [this](const ReceivedPost& post) {
    const auto req = Decoded<Shared::Friend_InfoReq>(post);
    if (!req) return PostAnswer::Status(400);
    if (!ActsForSession(accounts_, *req)) return Refuse<Shared::Friend_InfoAck>(Shared::eError::Invalid_SessionToken);
    // Held over both walks so that the three lists describe one moment: a request accepted
    // meanwhile can't appear both as waiting and as a friend.
    const std::lock_guard lock(mutex_);
    Shared::Friend_InfoAck ack;
    ack.list = FriendsOf(req->usn);
    // The direction of the key picks the list: for player 7, (7, 3) is a request sent to 3 and (3,
    // 7) is one received from 3.
    for (const auto& [pair, sent] : requests_) {
      if (pair.first == req->usn) ack.request_list->push_back(InfoOf(pair.second, sent));
      if (pair.second == req->usn) ack.receive_list->push_back(InfoOf(pair.first, sent));
    }
    return Answer(std::move(ack));
  });
  login.Script("Friend/Renewal_Info", [this](const ReceivedPost& post) {
    const auto req = Decoded<Shared::Friend_Renewal_InfoReq>(post);
    if (!req) return PostAnswer::Status(400);
    if (!ActsForSession(accounts_, *req)) {
      return Refuse<Shared::Friend_Renewal_InfoAck>(Shared::eError::Invalid_SessionToken);
    }
    const std::lock_guard lock(mutex_);
    Shared::Friend_Renewal_InfoAck ack;
    // Built from the same entries as Friend/Info, but without the nickname and the date of the
    // friendship.
    for (const Shared::Friend_Info& info : FriendsOf(req->usn)) {
      Shared::Friend_Renewal_Info renewal;
      renewal.usn = info.usn;
      renewal.lv = info.lv;
      renewal.avatar_id = info.avatar_id;
      renewal.state = info.state;
      renewal.date_logout = info.date_logout;
      ack.list->push_back(renewal);
    }
    return Answer(std::move(ack));
  });
  login.Script("Friend/Connect", [this](const ReceivedPost& post) {
    const auto req = Decoded<Shared::Friend_ConnectReq>(post);
    if (!req) return PostAnswer::Status(400);
    if (!ActsForSession(accounts_, *req)) return Refuse<Shared::Friend_ConnectAck>(Shared::eError::Invalid_SessionToken);
    return Answer(Shared::Friend_ConnectAck());
  });
  // Any account whose name (its nickname, or its id while it has none) holds
  // the text; the client leaves itself out.
  login.Script("Friend/NickSearch", [this](const ReceivedPost& post) {
    const auto req = Decoded<Shared::Friend_NickSearchReq>(post);
    if (!req) return PostAnswer::Status(400);
    if (!ActsForSession(accounts_, *req)) {
      return Refuse<Shared::Friend_NickSearchAck>(Shared::eError::Invalid_SessionToken);
    }
    const std::string text = req->nick.value_or("");
    // Every name contains the empty text, so an empty search has to be turned away before the
    // walk.
    if (text.empty()) return Refuse<Shared::Friend_NickSearchAck>(Shared::eError::Friend_NickSearch_NotFound);
    Shared::Friend_NickSearchAck ack;
    {
      const std::lock_guard lock(mutex_);
      for (const DevAccounts::Account& account : accounts_.Accounts()) {
        // A plain byte comparison, so letter case matters: "ann" finds "Joanna" but not "Ann".
        if (account.name().find(text) == std::string::npos) continue;
        // Reached only by a further match: with 20 entries listed, the 21st match ends the walk.
        if (ack.list->size() == kMaxSearchResults) break;
        ack.list->push_back(InfoOf(account.usn, ServerNow()));
      }
    }
    if (ack.list->empty()) return Refuse<Shared::Friend_NickSearchAck>(Shared::eError::Friend_NickSearch_NotFound);
    return Answer(std::move(ack));
  });
  login.Script("Friend/RequestFriend", [this](const ReceivedPost& post) {
    using Ack = Shared::Friend_RequestAck;
    const auto req = Decoded<Shared::Friend_RequestReq>(post);
    if (!req) return PostAnswer::Status(400);
    if (!ActsForSession(accounts_, *req)) return Refuse<Ack>(Shared::eError::Invalid_SessionToken);
    const std::int64_t me = req->usn;
    const std::int64_t other = req->friend_usn;
    if (other == me || !accounts_.AccountByUsn(other)) return Refuse<Ack>(Shared::eError::Friend_NotFound);
    // Declared outside the locked block so that it can be filled under the lock and sent after it.
    Shared::Friend_ReceiveNoti told;
    Ack ack;
    {
      const std::lock_guard lock(mutex_);
      if (friends_.contains(PairOf(me, other))) return Refuse<Ack>(Shared::eError::Friend_My_Already);
      // Both directions count: if 3 has already asked 7, a request from 7 to 3 is refused rather
      // than taken as an acceptance.
      if (requests_.contains({me, other}) || requests_.contains({other, me})) {
        return Refuse<Ack>(Shared::eError::Friend_Request_Already);
      }
      const auto count = [&](auto pick) {
        return std::ranges::count_if(requests_, [&](const auto& entry) { return pick(entry.first); });
      };
      // Counted before the new request is added, so the 20th is let in and the 21st refused. The
      // sender's cap is looked at before the receiver's.
      if (static_cast<std::size_t>(count([&](const Pair& p) { return p.first == me; })) >= kMaxRequests) {
        return Refuse<Ack>(Shared::eError::Friend_Request_Max_Count);
      }
      if (static_cast<std::size_t>(count([&](const Pair& p) { return p.second == other; })) >= kMaxRequests) {
        return Refuse<Ack>(Shared::eError::Friend_Receive_Max_Count);
      }
      // One time serves the stored request and both entries, so both players see the same date now
      // and in later Friend/Info answers.
      const engine::DateTime now = ServerNow();
      requests_[{me, other}] = now;
      ack.info = InfoOf(other, now);
      told.req_info = InfoOf(me, now);
    }
    TellWorld(other, std::move(told));
    return Answer(std::move(ack));
  });
  login.Script("Friend/Confirm", [this](const ReceivedPost& post) {
    using Ack = Shared::Friend_ConfirmAck;
    const auto req = Decoded<Shared::Friend_ConfirmReq>(post);
    if (!req) return PostAnswer::Status(400);
    if (!ActsForSession(accounts_, *req)) return Refuse<Ack>(Shared::eError::Invalid_SessionToken);
    const std::int64_t me = req->usn;
    const std::int64_t asker = req->request_usn;
    Shared::Friend_AddNoti told;
    Ack ack;
    {
      const std::lock_guard lock(mutex_);
      // Removing the entry is also the check that it exists, so a second confirm of the same
      // request finds nothing. The key runs from asker to confirmer, which keeps a sender from
      // confirming an own request.
      if (!requests_.erase({asker, me})) return Refuse<Ack>(Shared::eError::Friend_Confirm_ReceiveListDel);
      // A player may be the lower or the higher number of a pair, so both sides of the key are
      // compared.
      const auto friends_of = [&](std::int64_t usn) {
        return static_cast<std::size_t>(std::ranges::count_if(
            friends_, [&](const auto& entry) { return entry.first.first == usn || entry.first.second == usn; }));
      };
      // With 50 friends already there is no room for a 51st. When both players are full, the
      // confirming player's own cap is the one reported.
      if (friends_of(me) >= kMaxFriends) return Refuse<Ack>(Shared::eError::Friend_My_MaxCount);
      if (friends_of(asker) >= kMaxFriends) return Refuse<Ack>(Shared::eError::Friend_Other_MaxCount);
      const engine::DateTime now = ServerNow();
      friends_[PairOf(me, asker)] = now;
      ack.info = InfoOf(asker, now);
      ack.request_usn = asker;
      told.info = InfoOf(me, now);
    }
    TellWorld(asker, std::move(told));
    return Answer(std::move(ack));
  });
  // Type 0 withdraws an own request, 1 refuses a received one.
  login.Script("Friend/RecReqDel", [this](const ReceivedPost& post) {
    using Ack = Shared::Friend_RecReqDelAck;
    const auto req = Decoded<Shared::Friend_RecReqDelReq>(post);
    if (!req) return PostAnswer::Status(400);
    if (!ActsForSession(accounts_, *req)) return Refuse<Ack>(Shared::eError::Invalid_SessionToken);
    if (req->type > 1) return Refuse<Ack>(Shared::eError::Invalid_Request_Param1);
    const std::int64_t me = req->usn;
    const std::int64_t other = req->request_usn;
    {
      const std::lock_guard lock(mutex_);
      // With me as 7 and other as 3, type 0 removes (7, 3) and type 1 removes (3, 7).
      const Pair request = req->type == 0 ? Pair{me, other} : Pair{other, me};
      if (!requests_.erase(request)) return Refuse<Ack>(Shared::eError::Friend_NotFound);
    }
    // The other player's side of the same request: a withdrawn one leaves its
    // received list, a refused one its sent list.
    Shared::Friend_RecReqDelNoti told;
    told.del_usn = me;
    told.type = req->type == 0 ? 1 : 0;
    TellWorld(other, told);
    Ack ack;
    ack.usn = me;
    ack.request_usn = other;
    ack.type = req->type;
    return Answer(std::move(ack));
  });
  login.Script("Friend/Del", [this](const ReceivedPost& post) {
    using Ack = Shared::Friend_DelAck;
    const auto req = Decoded<Shared::Friend_DelReq>(post);
    if (!req) return PostAnswer::Status(400);
    if (!ActsForSession(accounts_, *req)) return Refuse<Ack>(Shared::eError::Invalid_SessionToken);
    {
      const std::lock_guard lock(mutex_);
      // PairOf lets either side end the friendship: 7 removing 3 and 3 removing 7 both erase (3,
      // 7).
      if (!friends_.erase(PairOf(req->usn, req->friend_usn))) return Refuse<Ack>(Shared::eError::Friend_NotFound);
    }
    Shared::Friend_DelNoti told;
    told.del_usn = req->usn;
    TellWorld(req->friend_usn, told);
    Ack ack;
    ack.usn = req->usn;
    ack.friend_usn = req->friend_usn;
    return Answer(std::move(ack));
  });
  // The devserver keeps no plots for friends: every player is a traveller.
  login.Script("Friend/Town", [this](const ReceivedPost& post) {
    const auto req = Decoded<Shared::Friend_TownReq>(post);
    if (!req) return PostAnswer::Status(400);
    // The request's usn may name another player here, so a live session of any player is enough;
    // ActsForSession would limit the answer to the caller's own town.
    if (!SessionUser(accounts_, *req)) return Refuse<Shared::Friend_TownAck>(Shared::eError::Invalid_SessionToken);
    if (!accounts_.AccountByUsn(req->usn)) return Refuse<Shared::Friend_TownAck>(Shared::eError::Friend_NotFound);
    Shared::Friend_TownAck ack;
    ack.pos = Shared::Town_Position{};
    return Answer(std::move(ack));
  });
  login.Script("Friend/ChatList", [this](const ReceivedPost& post) {
    using Ack = Shared::Friend_ChatListAck;
    const auto req = Decoded<Shared::Friend_ChatListReq>(post);
    if (!req) return PostAnswer::Status(400);
    if (!ActsForSession(accounts_, *req)) return Refuse<Ack>(Shared::eError::Invalid_SessionToken);
    const std::lock_guard lock(mutex_);
    Ack ack;
    // A pair that never wrote gets an empty list, not an error. Friend/Del leaves chats_ alone, so
    // an earlier conversation is still found afterwards.
    const auto it = chats_.find(PairOf(req->usn, req->friend_usn));
    ack.list = it == chats_.end() ? std::vector<Shared::Friend_DbWriteChatData>{} : it->second;
    return Answer(std::move(ack));
  });
  // Returns no replies because OnChatWrite pushes its own, which may go to both players'
  // connections and not just to the caller.
  chat_.Script("Chat_DbWriteMsgReq", [this](const HubCall& call) {
    OnChatWrite(call);
    return Replies();
  });
}

// The sender is the chat login's player: a message claiming another sender,
// to someone who is no friend, or of a length outside 1 to kMaxChatUnits is
// refused back to the sender alone and kept nowhere.
void FriendAnswers::OnChatWrite(const HubCall& call) {
  const auto sender = hub_.ChatterOn(call.connection_id);
  // Without a chat login on the connection there is no sender to compare with, so the message is
  // dropped without a reply.
  if (!sender) return;
  // Takes no lock itself, so it can also be called while mutex_ is held, as the friendship check
  // below does.
  const auto refuse = [&](Shared::eError error) {
    Shared::Chat_DbWriteMsgNoti refused(engine::DateTime(), error);
    refused.server_time = ServerNow();
    chat_.Push(call.connection_id, MakeReplies(std::move(refused)));
  };
  const auto number = [&](const char* key) { return NumberOf<std::int64_t>(call.request, key); };
  if (number("send_id") != *sender) return refuse(Shared::eError::Invalid_SessionToken);
  const auto receiver = number("receive_id");
  const auto msg = call.request.find("msg");
  // The string test has to come before get, which throws on a value of another type.
  if (!receiver || msg == call.request.end() || !msg->is_string()) return refuse(Shared::eError::Invalid_Packet_data);
  const std::string text = msg->get<std::string>();
  // Units are neither bytes nor characters: 50 Korean syllables take 150 bytes in UTF-8 and still
  // pass, while 26 emoji of two units each make 52 and are refused.
  const std::size_t units = engine::ui::Utf16Length(text);
  if (units == 0 || units > kMaxChatUnits) return refuse(Shared::eError::Invalid_Packet_data);
  Shared::Chat_DbWriteMsgNoti echo(*sender, text, *receiver, ServerNow());
  {
    // The friendship check and the storing share one lock, so a removal can't slip in between
    // them.
    const std::lock_guard lock(mutex_);
    if (!friends_.contains(PairOf(*sender, *receiver))) return refuse(Shared::eError::Friend_NotFound);
    auto& kept = chats_[PairOf(*sender, *receiver)];
    kept.emplace_back(*sender, text, echo.reg_date);
    // Messages are added one at a time, so dropping a single entry is enough: the 101st pushes out
    // the oldest and 100 remain.
    if (kept.size() > kKeptChats) kept.erase(kept.begin());
  }
  // The stored message, reg_date and server_time all carry the same time, so a later
  // Friend/ChatList agrees with what was relayed live.
  echo.server_time = echo.reg_date;
  std::vector<std::string> both = hub_.ChatConnectionsOf(*sender);
  // The sender's connections are in the list too, so the sender gets the message back as its
  // confirmation, on each of its chat connections.
  for (const std::string& id : hub_.ChatConnectionsOf(*receiver)) both.push_back(id);
  for (const std::string& id : both) chat_.Push(id, MakeReplies(echo));
}

}  // namespace devserver
