// The world state's part in friends: the friend list once the world has
// loaded, every friend's chat history, the two 60-second polls and the
// friend notifications of both hubs.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/routine.h"
#include "platform/prefs/player_prefs.h"
#include "src/data/player_data.h"
#include "src/net/http_client.h"
#include "src/net/messages/friend_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/ui_root.h"
#include "src/world/friend_screens.h"
#include "src/world/game_state_world.h"

namespace zarvo::vrell::GameManager {

namespace {

using Player::PlayerData;

// Without a UI root the error is dropped silently; callers carry on either way.
void ShowError(Shared::eError error) {
  if (Ui::UiRoot::inst) Ui::UiRoot::inst->IsErrorPopOn(error);
}

void ShowFriendReddot() {
  if (PlayerData::Instance().activationFriendReddot) PlayerData::Instance().activationFriendReddot(true);
}

// A list that was never received is stored as 0, the same as an empty one.
void StoreSize(const char* key, const std::optional<std::vector<Shared::Friend_Info>>& list) {
  prefs::PlayerPrefs::SetInt(key, list ? static_cast<std::int32_t>(list->size()) : 0);
}

// Sends one chat-history request a frame for the friends as they were when
// the list arrived.
engine::Routine FetchFriendChats(std::vector<std::int64_t> friends) {
  // The routine owns its copy of the ids, so a friend added or removed between two frames can't
  // disturb this loop.
  for (const std::int64_t friend_usn : friends) {
    // Tested for each friend, since the client may change between frames. A friend reached without
    // one is skipped, not retried.
    if (Network::HttpClient::client) {
      Network::HttpClient::client->Send<Shared::Friend_ChatListReq, Shared::Friend_ChatListAck>(
          Shared::Friend_ChatListReq(PlayerData::Instance().id, friend_usn),
          [friend_usn](const std::string&, Shared::Friend_ChatListAck& ack) {
            // A failed reply costs only this friend's history; the loop doesn't wait for replies
            // and has its own pace.
            if (ack.error != Shared::eError::None) {
              ShowError(ack.error);
              return;
            }
            // The id is captured by value because the reply may arrive when the loop is already at
            // another friend.
            PlayerData::Instance().SetFriendChatList(friend_usn, ack);
          });
    }
    // Spreads the load: 30 friends take 30 frames instead of sending 30 requests in one.
    co_await engine::EndOfFrame{};
  }
}

}  // namespace

// The first four listeners go to the world hub's notifications, the last to the chat hub's through
// its own call. The handlers are static, so no listener holds a pointer to this state.
void GameStateWorld::AddFriendNotiHandlers() {
  auto& net = net::NetProtocolMgr::Instance();
  net.AddNetNotiEventListener<Shared::Friend_ReceiveNoti>(&OnFriend_ReceiveNoti);
  net.AddNetNotiEventListener<Shared::Friend_AddNoti>(&OnFriend_AddNoti);
  net.AddNetNotiEventListener<Shared::Friend_DelNoti>(&OnFriend_DelNoti);
  net.AddNetNotiEventListener<Shared::Friend_RecReqDelNoti>(&OnFriend_RecReqDelNoti);
  net.AddNetChatNotiEventListener<Shared::Chat_DbWriteMsgNoti>(&OnFriendChat_MsgNoti);
}

void GameStateWorld::ReqFriendInfo() {
  if (!Network::HttpClient::client) return;
  // The reply comes later, when this state may be gone, so the callback keeps a handle and tests
  // it instead of using a bare this.
  const engine::Handle<GameStateWorld> self(this);
  Network::HttpClient::client->Post<Shared::Friend_InfoReq, Shared::Friend_InfoAck>(
      Shared::Friend_InfoReq(PlayerData::Instance().id),
      [self](const std::string&, Shared::Friend_InfoAck& ack, Shared::HttpActionResult&) {
        if (ack.error != Shared::eError::None) {
          ShowError(ack.error);
          return;
        }
        // The list must be stored first: UpdateFriendChatList reads the friends back from the
        // player data. It is stored even when the state no longer exists.
        PlayerData::Instance().SetFriendList(ack);
        if (self) self->UpdateFriendChatList();
      });
}

void GameStateWorld::UpdateFriendChatList() {
  const auto& friends = PlayerData::Instance().friend_list;
  if (!friends || friends->empty()) return;
  // Only the ids are copied, as the routine outlives this call and the list may change meanwhile.
  std::vector<std::int64_t> usns;
  for (const Shared::Friend_Info& info : *friends) usns.push_back(info.usn);
  StartCoroutine(FetchFriendChats(std::move(usns)));
}

// Counts down by the step and sends on reaching zero or below. With a period of 60 and 0.01 left,
// a step of 0.02 gives -0.01: the request goes out and the countdown restarts at 60, dropping the
// overshoot. The period must be set beforehand, since at its initial 0 a request would go out on
// each step.
void GameStateWorld::CalcFriendRenewalInfo(float dt) {
  _friendrenew_net_time -= dt;
  if (_friendrenew_net_time > 0) return;
  // Restarted before the client test and without waiting for the reply, so a missing client or a
  // failed request waits a full period instead of being retried on the next step.
  _friendrenew_net_time = _friendrenew_net_interval;
  if (!Network::HttpClient::client) return;
  Network::HttpClient::client->Send<Shared::Friend_Renewal_InfoReq, Shared::Friend_Renewal_InfoAck>(
      Shared::Friend_Renewal_InfoReq(PlayerData::Instance().id),
      [](const std::string&, Shared::Friend_Renewal_InfoAck& ack) {
        if (ack.error != Shared::eError::None) {
          ShowError(ack.error);
          return;
        }
        PlayerData::Instance().ApplyFriendRenewal(ack);
      });
}

// Works like the renewal poll but on its own countdown, which RefreshFriendRenew doesn't touch.
// Nothing from a successful reply is used; only an error is shown.
void GameStateWorld::CalcFriendConnect(float dt) {
  _friendConnect_net_time -= dt;
  if (_friendConnect_net_time > 0) return;
  _friendConnect_net_time = _friendConnect_net_interval;
  if (!Network::HttpClient::client) return;
  Network::HttpClient::client->Send<Shared::Friend_ConnectReq, Shared::Friend_ConnectAck>(
      Shared::Friend_ConnectReq(PlayerData::Instance().id), [](const std::string&, Shared::Friend_ConnectAck& ack) {
        if (ack.error != Shared::eError::None) ShowError(ack.error);
      });
}

// ---- Notifications

// A repeated notification for the same player adds nothing.
void GameStateWorld::OnFriend_ReceiveNoti(Shared::ActionResultBase& ack) {
  const auto& noti = static_cast<const Shared::Friend_ReceiveNoti&>(ack);
  if (!noti.req_info) return;
  PlayerData& player = PlayerData::Instance();
  if (PlayerData::FindFriend(player.friend_receive_list, noti.req_info->usn) != nullptr) return;
  // The list is optional and may not have arrived yet; it has to exist before the push below
  // dereferences it.
  if (!player.friend_receive_list) player.friend_receive_list.emplace();
  player.friend_receive_list->push_back(*noti.req_info);
  ShowFriendReddot();
  player.reddot_friend_receive_tab = true;
  // Written after the push, so the stored number includes the new entry: a list of 2 is stored as
  // 3.
  StoreSize(PlayerData::UIFRIEND_Receive_REDDOT_KEY, player.friend_receive_list);
}

void GameStateWorld::OnFriend_AddNoti(Shared::ActionResultBase& ack) {
  const auto& noti = static_cast<const Shared::Friend_AddNoti&>(ack);
  if (!noti.info) return;
  PlayerData& player = PlayerData::Instance();
  // Done before the duplicate test, so the pending request is cleared even when the friend is
  // already in the list.
  PlayerData::RemoveFriend(player.friend_request_list, noti.info->usn);
  if (PlayerData::FindFriend(player.friend_list, noti.info->usn) != nullptr) return;
  if (!player.friend_list) player.friend_list.emplace();
  player.friend_list->push_back(*noti.info);
  ShowFriendReddot();
  player.reddot_friend_list_tab = true;
  StoreSize(PlayerData::UIFRIEND_LIST_REDDOT_KEY, player.friend_list);
}

void GameStateWorld::OnFriend_DelNoti(Shared::ActionResultBase& ack) {
  const auto& noti = static_cast<const Shared::Friend_DelNoti&>(ack);
  PlayerData& player = PlayerData::Instance();
  PlayerData::RemoveFriend(player.friend_list, noti.del_usn);
  // Keeps the stored size in step with the shortened list; no red dot is raised for a removal.
  StoreSize(PlayerData::UIFRIEND_LIST_REDDOT_KEY, player.friend_list);
}

void GameStateWorld::OnFriend_RecReqDelNoti(Shared::ActionResultBase& ack) {
  const auto& noti = static_cast<const Shared::Friend_RecReqDelNoti&>(ack);
  PlayerData& player = PlayerData::Instance();
  // Type 0 takes the user out of the request list, type 1 out of the receive list; other values
  // change nothing.
  if (noti.type == 0) PlayerData::RemoveFriend(player.friend_request_list, noti.del_usn);
  if (noti.type == 1) PlayerData::RemoveFriend(player.friend_receive_list, noti.del_usn);
}

// The hub echoes the player's own message too: it belongs to the receiver's
// conversation. A message that names the player on both sides has no other
// party and is ignored, also by an open chat.
void GameStateWorld::OnFriendChat_MsgNoti(Shared::ActionResultBase& ack) {
  const auto& noti = static_cast<const Shared::Chat_DbWriteMsgNoti&>(ack);
  PlayerData& player = PlayerData::Instance();
  // The conversation is filed under the other party. For player 7, a message from 7 to 9 and one
  // from 9 to 7 both give 9, while one from 7 to 7 gives 7 and is dropped below.
  const std::int64_t other = noti.send_id == player.id ? noti.receive_id : noti.send_id;
  if (other == player.id) return;
  const Shared::Friend_DbWriteChatData chat(noti.send_id, noti.msg, noti.reg_date);
  // Stored whether or not a chat is open. The record keeps the sender's id, so own and received
  // messages stay distinguishable within one conversation.
  player.AddFriendChatMsg(other, chat);
  // The root is tested first because the open check is called on it; the hook must be installed as
  // well.
  if (Ui::UiRoot::inst && Ui::UiRoot::inst->UiIsOpen(Common::Ui_Type::UI_Friend_Chat) &&
      World::FriendScreens::addFriendChatMsg) {
    World::FriendScreens::addFriendChatMsg(other, chat);
  }
  // Comes last, when the message is already in the player data and an open chat has received it.
  player.UpdateFriendChatReddot();
}

}  // namespace zarvo::vrell::GameManager
