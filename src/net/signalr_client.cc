/*
 * Connects named hub methods to callbacks over one hub connection and sends requests the other
 * way. Init creates the connection and has to come first: without it the calls here do nothing,
 * and AddCallback_ForMsgPack drops the handler. A push enters through Receive, which unpacks the
 * shuttle, decodes its elements and hands them to the callback stored in methods_. Dispose empties
 * that map, which also ends a push in progress.
 */
#include "src/net/signalr_client.h"

#include "src/net/message_pack_data_shuttle.h"
#include "src/net/network_info.h"
#include "src/net/protocol_serializer.h"

using zarvo::vrell::Network::NetworkInfo;

SignalrClient::~SignalrClient() = default;

void SignalrClient::Init(const std::string& address, std::shared_ptr<hub::Loop> loop) {
  signalRConnection = std::make_unique<hub::Connection>(address, hub::Connection::Options(), std::move(loop));
  opened_token_ = signalRConnection->opened.Add([this] { Event_OnConnected.Invoke(); });
  // The connection raises its error before it closes, and always closes after
  // one, so the closed event alone tells of every loss.
  closed_token_ = signalRConnection->closed.Add([this](const std::string&) { OnConnectionClosed(); });
}

void SignalrClient::NetStart() {
  if (signalRConnection) signalRConnection->Start();
}

void SignalrClient::NetClose() {
  if (signalRConnection) signalRConnection->Stop();
}

void SignalrClient::Dispose() {
  // The handlers given to On are not removed from the connection; with the map empty, Receive
  // finds no callback and returns.
  methods_.clear();
  if (!signalRConnection) return;
  // Unhooked before Stop, so the close started here does not raise Event_OnClosed.
  signalRConnection->opened.Remove(opened_token_);
  signalRConnection->closed.Remove(closed_token_);
  signalRConnection->Stop();
}

void SignalrClient::Poll() {
  if (signalRConnection) signalRConnection->Poll();
}

bool SignalrClient::IsClosed() const {
  return !signalRConnection || signalRConnection->state() == hub::Connection::State::Disconnected;
}

void SignalrClient::AddCallback_ForMsgPack(const std::string& method, MsgPackCallback callback) {
  if (!signalRConnection) return;
  // The connection gets one handler per method name, and that handler looks the callback up when a
  // push arrives. A second call for the same name therefore replaces the callback and does not
  // cause double delivery.
  const bool bound = methods_.contains(method);
  methods_[method] = std::move(callback);
  if (!bound) {
    signalRConnection->On(method, [this, method](const nlohmann::json& arguments) { Receive(method, arguments); });
  }
}

void SignalrClient::Stamp(Shared::SignalrRequestBase& req) { req.server_now = NetworkInfo::Instance().server_time(); }

bool SignalrClient::Deliver(std::string_view target, nlohmann::json request, bool withCompletion) {
  if (!signalRConnection) return false;
  nlohmann::json arguments = nlohmann::json::array({std::move(request)});
  if (withCompletion) {
    return signalRConnection->Invoke(std::string(target), std::move(arguments), [](const hub::Connection::InvokeResult&) {});
  }
  return signalRConnection->Send(std::string(target), std::move(arguments));
}

void SignalrClient::Receive(const std::string& method, const nlohmann::json& arguments) {
  if (!arguments.is_array() || arguments.empty()) return;
  const auto shuttle = Shared::MessagePackDataShuttle::FromJson(arguments[0]);
  if (!shuttle || !shuttle->list_bytes) return;
  for (const MessagePack::ByteString& element : *shuttle->list_bytes) {
    // A callback may cut this client off; what is left of the push goes nowhere.
    const auto it = methods_.find(method);
    if (it == methods_.end()) return;
    // Copied because the callback may call Dispose, which clears the map and would destroy the
    // stored function while it runs.
    const MsgPackCallback callback = it->second;
    auto decoded = Shared::ProtocolSerializer::Deserialize<Shared::ActionResultBase>(std::span(element));
    if (!decoded || !decoded.value()) continue;
    Shared::ActionResultBase& ack = *decoded.value();
    NetworkInfo::Instance().SetServerTime(ack);
    callback(ack, ack.error != Shared::eError::None);
  }
}
