#include "devserver/dev_server.h"

#include <atomic>
#include <charconv>
#include <chrono>
#include <memory>

#include "platform/engine/date_time.h"
#include "src/net/messages/session_messages.h"
#include "src/net/messages/world_messages.h"

namespace devserver {

namespace {

engine::DateTime UtcNow() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return engine::DateTime::FromUnixTimeMilliseconds(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

template <class T>
T Stamped(T reply) {
  reply.server_time = UtcNow();
  return reply;
}

}  // namespace

DevServer::DevServer(const std::filesystem::path& content_folder)
    : manager(Shared::eServer::Manager), login(Shared::eServer::Login) {
  if (!content_folder.empty()) content_.ServeFiles("", content_folder);
}

void DevServer::Start(const ServerPorts& ports) {
  manager.Start(ports.manager);
  login.Start(ports.login);
  world.Start(ports.world);
  chat.Start(ports.chat);
  content_.Start(ports.content);
}

void DevServer::Stop() {
  manager.Stop();
  login.Stop();
  world.Stop();
  chat.Stop();
  content_.Stop();
}

void DefaultScript(DevServer& server) {
  const std::string login_url = server.login.url();
  const std::string content_url = server.content_url();
  const std::string world_url = server.world.url();
  const std::string chat_url = server.chat.url();

  server.manager.Script("Connect/ConnectInfo", [=](const ReceivedPost&) {
    Shared::Connect_InfoAck ack;
    ack.server_address = login_url;
    ack.aos_bundle_addr = content_url;
    ack.ios_bundle_addr = content_url;
    ack.kr_time = UtcNow();
    return PostAnswer::Of(Stamped(std::move(ack)));
  });

  auto next_user = std::make_shared<std::atomic<std::int64_t>>(1000);
  server.login.Script("Account/Login", [=](const ReceivedPost&) {
    const std::int64_t usn = (*next_user)++;
    Shared::LoginAck ack;
    ack.session_key = std::to_string(usn);
    ack.session_access_token = "access-" + std::to_string(usn);
    ack.session_refresh_token = "refresh-" + std::to_string(usn);
    ack.world_addr = Shared::ServerAddress{world_url, 0};
    ack.chat_addr = Shared::ServerAddress{chat_url, 0};
    return PostAnswer::Of(Stamped(std::move(ack)));
  });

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
  world.Script("Player_LoginReq", [answer](const HubCall& call) {
    Shared::Player_LoginAck ack;
    // The login server's session key is the user number as decimal text.
    const auto key = call.request.value("session_key", nlohmann::json());
    if (key.is_string()) {
      const std::string& text = key.get_ref<const std::string&>();
      std::from_chars(text.data(), text.data() + text.size(), ack.user_id);
    }
    return answer(call, std::move(ack));
  });
  world.Script("Avatar_SelectReq", [answer](const HubCall& call) { return answer(call, Shared::Avatar_SelectAck()); });
  // Entering a room brings the player into view.
  world.Script("Room_EnterRoomReq", [answer](const HubCall& call) {
    return answer(call, Shared::Room_EnterRoomAck(), MakeReplies(Stamped(Shared::Player_EnterNoti())));
  });
  world.Script("Player_MoveReq", [answer, &world](const HubCall& call) {
    const Replies moved = MakeReplies(Stamped(Shared::Player_MoveNoti()));
    for (const std::string& id : world.Connections()) world.Push(id, moved);
    return answer(call, Shared::Player_MoveAck());
  });
  server.chat.Script("Chat_LoginReq", [](const HubCall&) { return MakeReplies(Stamped(Shared::Chat_LoginAck())); });
}

}  // namespace devserver
