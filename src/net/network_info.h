#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/date_time.h"
#include "src/core/singleton_mono.h"
#include "src/net/action_result_base.h"
#include "src/net/messages/session_messages.h"
#include "src/net/server_clock.h"

class SignalrClient;

namespace zarvo::vrell::Network {

// The client's network state: the session tokens, the hub addresses, the two
// hub clients, the estimate of the servers' clock and the heartbeat countdowns.
class NetworkInfo : public Util::SingletonMono<NetworkInfo> {
 public:
  static constexpr const char* kTypeName = "zarvo.vrell.Network.NetworkInfo";

  NetworkInfo();
  ~NetworkInfo() override;

  // Registers the codecs, starts the clock and the countdowns and makes both
  // hub clients on the development addresses. Nothing connects.
  void Initialize() override;

  engine::DateTime server_time() const { return clock.Now(); }
  void SetServerTime(const Shared::ActionResultBase& ack) { clock.Set(ack); }

  // The session tokens, read from the protected store; an absent entry is empty.
  void LoadToken();
  // Empties the tokens in memory only.
  void SetInitToken();
  // Takes the tokens of the login reply (storing them) when isSave is true, and
  // its clock in any case.
  void SetNetworkInfo(const Shared::LoginAck& ack, bool isSave);

  void RefreshHeartbeat() { net_time = heartbeat_time; }
  void RefreshHeartbeatChat() { net_time_chat = heartbeat_time_chat; }
  // A heartbeat goes to the hub whose countdown runs out in this step.
  void CalcHeartbeat(float past_time);
  void CalcHeartbeatChat(float past_time);

  // New, unconnected clients on these addresses, bound to the protocol manager.
  void SetServerURl(const std::string& gameUrl, const std::string& chatUrl);
  // Starts closing both connections and rebuilds everything on the stored addresses.
  void CloseServer();
  void CloseGameServer();
  void ResetData();
  // The closed roads: a new client for that hub; the other hub is untouched.
  void ResetGameServerData();
  void ResetChatServerData();

  // New, unconnected clients on the hub addresses of the table manager's
  // address list for the live or the development servers (entries 4 and 5).
  // A list without them changes nothing and gives false.
  bool ResetServerURI(bool isLive);

  const std::string& GetLoginURL() const { return LoginURL; }
  const std::string& GetGameURL() const { return GameURL; }
  const std::string& GetChatURL() const { return ChatURL; }

  std::string session_key;
  std::string session_access_token;
  std::string session_refresh_token;
  ServerClock clock;
  float heartbeat_time = 12.0f;
  float net_time = 12.0f;
  float heartbeat_time_chat = 12.0f;
  float net_time_chat = 12.0f;
  std::unique_ptr<SignalrClient> game_server;
  std::unique_ptr<SignalrClient> chat_server;
  std::string LoginURL = "http://127.0.0.1:8891/";
  // Reloads and returns the table manager's address list; the table manager
  // sits above this library, so the assembly installs it.
  std::function<std::vector<std::string>(bool isLive)> bundleDataLoader;
  std::string GameURL;
  std::string ChatURL;

 protected:
  // Hub connections deliver their events and pushes from here, once a frame.
  void Update() override;

 private:
  // A replaced client is cut off at once, so nothing it still delivers
  // reaches anyone, and is kept until its connection has closed.
  void Replace(std::unique_ptr<SignalrClient>& slot, const std::string& address);

  std::vector<std::unique_ptr<SignalrClient>> retired_;
};

}  // namespace zarvo::vrell::Network
