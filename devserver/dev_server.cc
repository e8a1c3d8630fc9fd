#include "devserver/dev_server.h"

#include <chrono>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "devserver/dev_tables.h"
#include "devserver/house_answers.h"
#include "platform/engine/date_time.h"
#include "src/net/protocol_serializer.h"
#include "src/net/messages/economy_messages.h"
#include "src/net/messages/session_messages.h"
#include "src/net/messages/town_messages.h"
#include "src/net/messages/world_messages.h"

namespace devserver {

namespace {

engine::DateTime UtcNow() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return engine::DateTime::FromUnixTimeMilliseconds(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

// The request of a post, decoded with the client's own codecs.
template <class T>
std::optional<T> Decoded(const ReceivedPost& post) {
  auto decoded = Shared::ProtocolSerializer::Deserialize<T>(std::span(post.body));
  if (!decoded) return std::nullopt;
  return std::move(decoded.value());
}

template <class T>
T Stamped(T reply) {
  reply.server_time = UtcNow();
  return reply;
}

// A code check: the typed code against the one the default script accepts.
template <class TReq, class TAck>
PostAnswer CodeCheck(const ReceivedPost& post) {
  const auto req = Decoded<TReq>(post);
  if (!req) return PostAnswer::Status(400);
  const Shared::eError error = req->auth_no == kDevAuthCode ? Shared::eError::None : Shared::eError::Auth_Number_Different;
  return PostAnswer::Of(Stamped(TAck(engine::DateTime(), error)));
}

// An unsigned 32-bit member of a hub request; none when absent or out of range.
std::optional<std::uint32_t> Uint32Of(const nlohmann::json& request, const char* key) {
  const auto it = request.find(key);
  if (it == request.end() || !it->is_number_unsigned() ||
      it->get<std::uint64_t>() > std::numeric_limits<std::uint32_t>::max()) {
    return std::nullopt;
  }
  return it->get<std::uint32_t>();
}

// A signed-in player of the world hub as the hub keeps it.
struct WorldPlayer {
  std::int64_t usn = 0;
  std::string nick;
  std::uint32_t avatar_id = 0;
  float pos_x = 0;  // where the last walk ends
  float pos_y = 0;
  float pos_z = 0;
};

// Every player keeps a full gauge: the devserver spends no energy.
constexpr double kDevEnergy = 100;
// The open world, and the area of it a player enters first.
constexpr std::uint32_t kWorldBuilding = 11;
constexpr std::uint32_t kFirstArea = 1;

// The player coming into view in a room of the given kind.
Shared::Player_EnterNoti EnterNotiOf(const WorldPlayer& player, Shared::eRoomtype room_type) {
  Shared::Player_EnterNoti noti;
  noti.user_id = player.usn;
  noti.pos_x = player.pos_x;
  noti.pos_y = player.pos_y;
  noti.pos_z = player.pos_z;
  noti.action_type = Shared::eActionType::Idle;
  noti.avatar_id = player.avatar_id;
  Shared::ActorStat& stat = noti.actor_stat.emplace();
  stat.nick = player.nick;
  stat.level = 1;
  stat.room_type = room_type;
  stat.curr_energy = kDevEnergy;
  stat.max_energy = kDevEnergy;
  noti.actor_state = Shared::ACTOR_STATE::IDLE;
  return noti;
}

// The path of a move request into the notification: three number lists of one
// length with a start and at least one more point. False when malformed.
bool ReadPath(const nlohmann::json& request, Shared::Player_MoveNoti& noti) {
  const std::pair<const char*, std::optional<std::vector<float>>*> lists[] = {
      {"move_pos_x_list", &noti.move_pos_x_list},
      {"move_pos_y_list", &noti.move_pos_y_list},
      {"move_pos_z_list", &noti.move_pos_z_list}};
  for (const auto& [key, list] : lists) {
    const auto it = request.find(key);
    if (it == request.end() || !it->is_array()) return false;
    list->emplace();
    for (const nlohmann::json& value : *it) {
      if (!value.is_number()) return false;
      (*list)->push_back(value.get<float>());
    }
  }
  const std::size_t points = noti.move_pos_x_list->size();
  return points >= 2 && noti.move_pos_y_list->size() == points && noti.move_pos_z_list->size() == points;
}

}  // namespace

DevServer::DevServer(const std::filesystem::path& content_folder)
    : manager(Shared::eServer::Manager), login(Shared::eServer::Login) {
  if (content_folder.empty()) return;
  // Installed before the folder is mounted: the mount takes the folder as it finds it.
  InstallContent(content_folder);
  content_.ServeFiles("", content_folder);
}

void DevServer::Start(const ServerPorts& ports) {
  manager.Start(ports.manager);
  login.Start(ports.login);
  world.Start(ports.world);
  chat.Start(ports.chat);
  content_.Start(ports.content);
  upload.Start(ports.upload);
}

void DevServer::Stop() {
  manager.Stop();
  login.Stop();
  world.Stop();
  chat.Stop();
  content_.Stop();
  upload.Stop();
}

std::string DevServer::StartUpFile(bool maintenance) const {
  return "key,value\nmaintenance," + std::string(maintenance ? "1" : "0") + "\nmanager," + manager.url() + "\n";
}

void DefaultScript(DevServer& server) {
  const std::string login_url = server.login.url();
  const std::string bundle_url = server.bundle_url();
  const std::string world_url = server.world.url();
  const std::string chat_url = server.chat.url();

  server.manager.Script("Connect/ConnectInfo", [=](const ReceivedPost&) {
    Shared::Connect_InfoAck ack;
    ack.server_address = login_url;
    ack.aos_bundle_addr = bundle_url;
    ack.ios_bundle_addr = bundle_url;
    ack.kr_time = UtcNow();
    return PostAnswer::Of(Stamped(std::move(ack)));
  });

  DevAccounts& accounts = server.accounts;
  server.login.Script("Account/Login", [=, &accounts](const ReceivedPost& post) {
    const auto req = Decoded<Shared::LoginReq>(post);
    if (!req) return PostAnswer::Status(400);
    const auto session = accounts.Login(req->id.value_or(""), req->access_token.value_or(""), req->auto_login);
    if (!session) return PostAnswer::Of(Stamped(Shared::LoginAck(engine::DateTime(), Shared::eError::Login_Invalid_Pw)));
    Shared::LoginAck ack;
    // The session key is the user number as decimal text.
    ack.session_key = std::to_string(session->usn);
    ack.session_access_token = session->access_token;
    ack.session_refresh_token = session->refresh_token;
    ack.nick = req->id;
    ack.world_addr = Shared::ServerAddress{world_url, 0};
    ack.chat_addr = Shared::ServerAddress{chat_url, 0};
    ack.tables = DevTables();
    return PostAnswer::Of(Stamped(std::move(ack)));
  });
  server.login.Script("Session/Session_Check", [&accounts](const ReceivedPost& post) {
    const auto req = Decoded<Shared::Session_CheckReq>(post);
    if (!req) return PostAnswer::Status(400);
    const std::string key = req->session_key.value_or("");
    const std::string refresh = req->session_refresh_token.value_or("");
    Shared::Session_CheckAck ack;
    std::optional<DevAccounts::Session> valid;
    if (req->token_req_type == 1) {
      valid = accounts.Reissue(key, refresh);
      ack.token_state = valid ? 0 : 2;
    } else {
      switch (accounts.CheckSession(key, req->session_access_token.value_or(""), refresh)) {
        case DevAccounts::Check::Valid: ack.token_state = 0; break;
        case DevAccounts::Check::AccessExpired: ack.token_state = 1; break;
        case DevAccounts::Check::Ended: ack.token_state = 2; break;
      }
    }
    if (ack.token_state == 0) {
      if (valid) {
        ack.session_access_token = valid->access_token;
        ack.session_refresh_token = valid->refresh_token;
      }
      if (const auto account = accounts.AccountOf(key)) {
        ack.id = account->id;
        ack.pw = account->pw;
      }
    }
    return PostAnswer::Of(Stamped(std::move(ack)));
  });
  // Codes arrive at once; the code that certifies is always kDevAuthCode.
  server.login.Script("PlatformOAuth/AuthSMS",
                      [](const ReceivedPost&) { return PostAnswer::Of(Stamped(Shared::AuthSMSAck())); });
  server.login.Script("PlatformOAuth/AuthSMSNumber", CodeCheck<Shared::AuthSMSNumberReq, Shared::AuthSMSNumberAck>);
  server.login.Script("PlatformOAuth/AuthMail",
                      [](const ReceivedPost&) { return PostAnswer::Of(Stamped(Shared::AuthMailAck())); });
  server.login.Script("PlatformOAuth/AuthMailNumber", CodeCheck<Shared::AuthMailNumberReq, Shared::AuthMailNumberAck>);
  server.login.Script("Account/FirebaseToken",
                      [](const ReceivedPost&) { return PostAnswer::Of(Stamped(Shared::FirebaseTokenAck())); });
  // The world load asks for the player's town first; a fresh player has no favourites.
  server.login.Script("Town/Info", [](const ReceivedPost&) { return PostAnswer::Of(Stamped(Shared::Town_InfoAck())); });

  // A reply to a request goes out through "common" and, for the load-test
  // bots, also under its own type's name; each client hears one of the two.
  HubServer& world = server.world;
  const auto answer = [&world](const HubCall& call, auto reply, devserver::Replies more = {}) {
    using Reply = decltype(reply);
    reply.server_time = UtcNow();
    world.Push(call.connection_id, MakeReplies(reply), std::string(Reply::kTypeName));
    devserver::Replies replies = MakeReplies(std::move(reply));
    for (auto& extra : more) replies.push_back(std::move(extra));
    return replies;
  };
  // Both hubs take only the sessions the login server opened.
  const auto session_of = [&accounts](const HubCall& call) -> std::optional<std::string> {
    const auto key = call.request.value("session_key", nlohmann::json());
    const auto access = call.request.value("session_access_token", nlohmann::json());
    if (!key.is_string() || !access.is_string()) return std::nullopt;
    if (!accounts.IsValid(key.get<std::string>(), access.get<std::string>())) return std::nullopt;
    return key.get<std::string>();
  };
  // The players signed in on each world-hub connection; they last as long as
  // the devserver.
  const auto players = std::make_shared<std::map<std::string, WorldPlayer>>();
  world.Script("Player_LoginReq", [answer, session_of, &accounts, players](const HubCall& call) {
    const auto key = session_of(call);
    if (!key) return answer(call, Shared::Player_LoginAck(engine::DateTime(), Shared::eError::Invalid_SessionToken));
    const auto account = accounts.AccountOf(*key);
    if (!account) return answer(call, Shared::Player_LoginAck(engine::DateTime(), Shared::eError::Invalid_SessionToken));
    Shared::Player_LoginAck ack;
    ack.user_id = account->usn;
    ack.nick = account->id;
    // Every account owns the first avatar, so the road leads into the world.
    Shared::AvatarData avatar;
    avatar.id = 1;
    avatar.level = 1;
    ack.avatars = std::map<std::uint32_t, Shared::AvatarData>{{avatar.id, avatar}};
    // The balances kept with the account.
    auto& goods = ack.goods.emplace();
    for (const auto& [goods_id, count] : account->goods) {
      goods.emplace(goods_id, Shared::GoodsData(goods_id, count, UtcNow()));
    }
    (*players)[call.connection_id] = WorldPlayer{account->usn, account->id, avatar.id};
    return answer(call, std::move(ack));
  });
  // A portal purchase is booked only on a connection signed in for it; the
  // holdings last as long as the devserver.
  struct PortalShop {
    std::map<std::string, std::int64_t> signed_in;  // connection -> user number
    std::map<std::pair<std::int64_t, std::uint32_t>, std::int64_t> holdings;  // (user, goods) -> amount
  };
  const auto portal = std::make_shared<PortalShop>();
  world.Script("Portal_Shop_LoginReq", [answer, session_of, &accounts, portal](const HubCall& call) {
    const auto key = session_of(call);
    const auto account = key ? accounts.AccountOf(*key) : std::nullopt;
    if (!account) {
      return answer(call, Shared::Portal_Shop_LoginAck(engine::DateTime(), Shared::eError::Invalid_SessionToken));
    }
    portal->signed_in[call.connection_id] = account->usn;
    return answer(call, Shared::Portal_Shop_LoginAck());
  });
  world.Script("Portal_TradeReq", [answer, portal](const HubCall& call) {
    const auto user = portal->signed_in.find(call.connection_id);
    if (user == portal->signed_in.end()) {
      return answer(call, Shared::Portal_TradeAck(engine::DateTime(), Shared::eError::Not_Logined));
    }
    const auto goods_id = Uint32Of(call.request, "goods_id");
    const auto count = call.request.value("count", nlohmann::json());
    if (!goods_id || !count.is_number_integer()) {
      return answer(call, Shared::Portal_TradeAck(engine::DateTime(), Shared::eError::Invalid_Packet_data));
    }
    std::int64_t& held = portal->holdings[{user->second, *goods_id}];
    held += count.get<std::int64_t>();
    return answer(call, Shared::Portal_TradeAck(*goods_id, held, 0, 0));
  });
  // The road into the world: an avatar, a room, then walks. Each needs the
  // connection's world login.
  world.Script("Avatar_SelectReq", [answer, players](const HubCall& call) {
    const auto player = players->find(call.connection_id);
    if (player == players->end()) {
      return answer(call, Shared::Avatar_SelectAck(engine::DateTime(), Shared::eError::Not_In_World));
    }
    const auto avatar_id = Uint32Of(call.request, "avatar_id");
    if (!avatar_id) return answer(call, Shared::Avatar_SelectAck(engine::DateTime(), Shared::eError::Invalid_Avatar));
    player->second.avatar_id = *avatar_id;
    return answer(call, Shared::Avatar_SelectAck());
  });
  // Entering a room brings the player into its own view. A plot names a
  // home; every building but the open world counts as a plain building.
  world.Script("Room_EnterRoomReq", [answer, players](const HubCall& call) {
    const auto player = players->find(call.connection_id);
    if (player == players->end()) {
      return answer(call, Shared::Room_EnterRoomAck(engine::DateTime(), Shared::eError::Not_In_World));
    }
    const auto building_id = Uint32Of(call.request, "building_id");
    if (!building_id) {
      return answer(call, Shared::Room_EnterRoomAck(engine::DateTime(), Shared::eError::Invalid_Request_Param1));
    }
    const auto plot = call.request.find("town_Position");
    const Shared::eRoomtype room_type = plot != call.request.end() && !plot->is_null() ? Shared::eRoomtype::Home
                                        : *building_id == kWorldBuilding             ? Shared::eRoomtype::Field
                                                                                     : Shared::eRoomtype::Building;
    Shared::Room_EnterRoomAck ack(room_type, *building_id,
                                  room_type == Shared::eRoomtype::Field ? kFirstArea : *building_id, 0);
    ack.curr_energy = kDevEnergy;
    return answer(call, std::move(ack), MakeReplies(Stamped(EnterNotiOf(player->second, room_type))));
  });
  // A walk is told to everyone on the hub, from the path's first point on.
  world.Script("Player_MoveReq", [answer, players, &world](const HubCall& call) {
    const auto player = players->find(call.connection_id);
    if (player == players->end()) {
      return answer(call, Shared::Player_MoveAck(engine::DateTime(), Shared::eError::Not_In_World));
    }
    Shared::Player_MoveNoti moved;
    if (!ReadPath(call.request, moved)) {
      return answer(call, Shared::Player_MoveAck(engine::DateTime(), Shared::eError::Invalid_Request_Param1));
    }
    moved.user_id = player->second.usn;
    moved.pos_x = moved.move_pos_x_list->front();
    moved.pos_y = moved.move_pos_y_list->front();
    moved.pos_z = moved.move_pos_z_list->front();
    moved.move_progress = 1;
    player->second.pos_x = moved.move_pos_x_list->back();
    player->second.pos_y = moved.move_pos_y_list->back();
    player->second.pos_z = moved.move_pos_z_list->back();
    const Replies pushed = MakeReplies(Stamped(std::move(moved)));
    for (const std::string& id : world.Connections()) world.Push(id, pushed);
    return answer(call, Shared::Player_MoveAck());
  });
  // A yard-shop purchase, paid by the player signed in on the connection.
  world.Script("House_BuyReq", [players, &accounts, &world](const HubCall& call) {
    const auto player = players->find(call.connection_id);
    HousePurchase purchase;
    if (player == players->end()) {
      purchase.error = Shared::eError::Not_In_World;
    } else {
      purchase = HousePurchase::Make(call.request, player->second.usn, accounts);
    }
    world.Push(call.connection_id, MakeReplies(purchase.Ack(UtcNow())), std::string(Shared::House_BuyAck::kTypeName));
    return MakeReplies(purchase.Ack(UtcNow()));
  });
  server.chat.Script("Chat_LoginReq", [session_of](const HubCall& call) {
    const Shared::eError error = session_of(call) ? Shared::eError::None : Shared::eError::Invalid_SessionToken;
    return MakeReplies(Stamped(Shared::Chat_LoginAck(engine::DateTime(), error)));
  });
}

}  // namespace devserver
