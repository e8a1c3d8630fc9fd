#pragma once

// A second player of the shared world beside the assembled client: its own
// HTTP road and hub connections, speaking the protocol as a client does. It
// signs in with an account, logs into both hubs, enters a room and then does
// what a test tells it, keeping everything the hubs push.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/vector3.h"
#include "src/net/http_client1.h"
#include "src/net/messages/friend_messages.h"
#include "src/net/messages/session_messages.h"
#include "src/net/network_info.h"
#include "src/net/messages/social_messages.h"
#include "src/net/messages/world_messages.h"
#include "src/net/messages/world_requests.h"
#include "src/net/signalr_client1.h"

namespace zarvo::vrell::testing {

class WirePlayer {
 public:
  // The owner of the player's HTTP routine.
  class Owner : public engine::Component {};

  WirePlayer(std::string login_url, std::string id) : id_(std::move(id)) {
    road_.road.SetAddress({Shared::eServer::Login, std::move(login_url)});
  }

  // Signs in over HTTP, then logs into the world hub and, after it, the chat hub.
  void Start() {
    owner_ = &engine::GameObject::Create("WirePlayer " + id_).AddComponent<Owner>();
    Shared::LoginReq login;
    login.id = id_;
    login.access_token = "wire-pw";
    road_.Post<Shared::LoginReq, Shared::LoginAck>(
        *owner_, std::move(login),
        [this](const std::string&, Shared::LoginAck& ack, Shared::HttpActionResult&) { OnLogin(ack); });
  }
  // Once a frame.
  void Poll() {
    road_.road.Poll();
    if (world_) world_->Poll();
    if (chat_) chat_->Poll();
  }

  bool SignedIn() const { return usn_ != 0 && chat_ready_; }
  std::int64_t usn() const { return usn_; }

  bool EnterRoom(std::uint32_t building_id) {
    Shared::Room_EnterRoomReq req(building_id, std::nullopt);
    return world_->Send<Shared::Room_EnterRoomReq, Shared::Room_EnterRoomAck>(req);
  }
  bool Move(const std::vector<engine::Vector3>& corners) {
    Shared::Player_MoveReq req(corners, usn_);
    return Move(req);
  }
  // A request as built, well-formed or not.
  bool Move(Shared::Player_MoveReq& req) { return world_->Send(req); }
  // Any other request of the world hub, awaiting its reply type.
  template <class TReq, class TAck>
  bool Send(TReq req) {
    return world_->template Send<TReq, TAck>(req);
  }
  // `user_id` is what the request claims; the hub goes by the session.
  bool Ani(std::uint16_t ani_id, std::optional<std::int64_t> user_id = std::nullopt) {
    Shared::Player_AniReq req(user_id.value_or(usn_), ani_id);
    return world_->Send(req);
  }
  bool SelectAvatar(std::uint32_t avatar_id) {
    Shared::Avatar_SelectReq req(avatar_id);
    return world_->Send<Shared::Avatar_SelectReq, Shared::Avatar_SelectAck>(req);
  }
  bool Pickup(std::int64_t obj_id) {
    Shared::Item_PickupReq req(obj_id);
    return world_->Send<Shared::Item_PickupReq, Shared::Item_PickupAck>(req);
  }
  // `user_id` and `name` are what the line claims; the hub goes by the session.
  bool Say(const std::string& msg, const engine::Vector3& at, std::int64_t user_id = 0, std::string name = {}) {
    Shared::Chat_MsgReq req(user_id, std::move(name), msg, at.x, at.y, at.z);
    return chat_->Send(req);
  }
  // A wish at a temple; the reply is not kept, the room hears the wish.
  bool Wish(std::uint32_t building_id, const std::string& msg) {
    Shared::Bless_TempleReq req(building_id, msg);
    return world_->Send<Shared::Bless_TempleReq, Shared::Bless_TempleAck>(req);
  }
  // A one-to-one message; `send_id` is what it claims, the hub goes by the session.
  bool Write(const std::string& msg, std::int64_t receive_id, std::optional<std::int64_t> send_id = std::nullopt) {
    Shared::Chat_DbWriteMsgReq req(send_id.value_or(usn_), msg, receive_id);
    return chat_->Send(req);
  }
  // A login-server request under this player's own session: the road stamps
  // the shared session as it starts, so this player's is lent to it for that.
  template <class TReq, class TAck>
  void Ask(TReq req, std::function<void(TAck&)> done) {
    auto& info = Network::NetworkInfo::Instance();
    const std::string key = info.session_key;
    const std::string token = info.session_access_token;
    info.session_key = key_;
    info.session_access_token = token_;
    road_.Post<TReq, TAck>(*owner_, std::move(req), [done = std::move(done)](const std::string&, TAck& ack,
                                                                               Shared::HttpActionResult&) { done(ack); });
    info.session_key = key;
    info.session_access_token = token;
  }
  void Leave() {
    world_.reset();
    chat_.reset();
  }

  // The errors of every reply of one type the hubs pushed, in order; for the
  // replies not kept whole.
  template <class T>
  std::vector<Shared::eError> ErrorsOf() const {
    std::vector<Shared::eError> errors;
    for (const auto& [type, error] : errors_) {
      if (type == std::type_index(typeid(T))) errors.push_back(error);
    }
    return errors;
  }

  // What the hubs pushed, in order, of one type.
  template <class T>
  std::vector<T> Heard() const {
    std::vector<T> heard;
    for (const auto& message : heard_) {
      if (const auto* typed = dynamic_cast<const T*>(message.get())) heard.push_back(*typed);
    }
    return heard;
  }

 private:
  template <class T>
  void Keep(Shared::ActionResultBase& message) {
    if (auto* typed = dynamic_cast<T*>(&message)) heard_.push_back(std::make_unique<T>(*typed));
  }
  void OnPushed(Shared::ActionResultBase& message) {
    errors_.emplace_back(typeid(message), message.error);
    Keep<Shared::Player_EnterNoti>(message);
    Keep<Shared::Player_RemoveNoti>(message);
    Keep<Shared::Player_MoveNoti>(message);
    Keep<Shared::Player_MoveAck>(message);
    Keep<Shared::Player_AniNoti>(message);
    Keep<Shared::Sector_EnterNoti>(message);
    Keep<Shared::Sector_LeaveNoti>(message);
    Keep<Shared::Item_RegenNoti>(message);
    Keep<Shared::Item_PickupNoti>(message);
    Keep<Shared::Item_PickupAck>(message);
    Keep<Shared::Room_EnterRoomAck>(message);
    Keep<Shared::Chat_MsgNoti>(message);
    Keep<Shared::Avatar_SelectNoti>(message);
    Keep<Shared::Bless_TempleMsgNoti>(message);
    Keep<Shared::Friend_ReceiveNoti>(message);
    Keep<Shared::Friend_AddNoti>(message);
    Keep<Shared::Chat_DbWriteMsgNoti>(message);
    if (auto* login = dynamic_cast<Shared::Player_LoginAck*>(&message)) {
      usn_ = login->user_id;
      chat_->NetStart();
    }
    if (dynamic_cast<Shared::Chat_LoginAck*>(&message) != nullptr) chat_ready_ = message.error == Shared::eError::None;
  }
  void OnLogin(Shared::LoginAck& ack) {
    key_ = ack.session_key.value_or("");
    token_ = ack.session_access_token.value_or("");
    world_ = std::make_unique<SignalrClient1>();
    world_->Init(ack.world_addr && ack.world_addr->ip ? *ack.world_addr->ip : std::string());
    chat_ = std::make_unique<SignalrClient1>();
    chat_->Init(ack.chat_addr && ack.chat_addr->ip ? *ack.chat_addr->ip : std::string());
    world_->AddCallback_ForMsgPack("common", [this](Shared::ActionResultBase& message, bool) { OnPushed(message); });
    chat_->AddCallback_ForMsgPack("common", [this](Shared::ActionResultBase& message, bool) { OnPushed(message); });
    world_->Event_OnConnected.Add([this] {
      Shared::Player_LoginReq req(Shared::Player_LoginReq::kProtocolVersion, "Linux", "test", key_, token_);
      world_->Send<Shared::Player_LoginReq, Shared::Player_LoginAck>(req);
    });
    chat_->Event_OnConnected.Add([this] {
      Shared::Chat_LoginReq req(usn_, key_, token_);
      chat_->Send<Shared::Chat_LoginReq, Shared::Chat_LoginAck>(req);
    });
    world_->NetStart();
  }

  std::string id_;
  Network::HttpClient1 road_;
  Owner* owner_ = nullptr;
  std::unique_ptr<SignalrClient1> world_;
  std::unique_ptr<SignalrClient1> chat_;
  std::string key_;
  std::string token_;
  std::int64_t usn_ = 0;
  bool chat_ready_ = false;
  std::vector<std::unique_ptr<Shared::ActionResultBase>> heard_;
  std::vector<std::pair<std::type_index, Shared::eError>> errors_;
};

}  // namespace zarvo::vrell::testing
