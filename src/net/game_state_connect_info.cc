// The connect-info request of the state base: the states share it, and it
// rides the HTTP road, so it is defined here with that road.
#include "platform/engine/application.h"
#include "src/core/game_state_base.h"
#include "src/core/localization_mgr.h"
#include "src/net/http_action_result.h"
#include "src/net/http_client.h"
#include "src/net/messages/session_messages.h"
#include "src/net/network_ui.h"

namespace zarvo::vrell::GameManager {

void GameStateBase::OnConnectInfo(ConnectInfoCallback ack) {
  if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
    auto& texts = Common::LocalizationMgr::Instance();
    Network::NetworkUi::Current().ShowSingleWarringPop(texts.GetTextOfId("Popup_Iayerback_Common_Title"),
                                                       texts.GetTextOfId("Version_Check"),
                                                       [] { engine::Application::Quit(); });
    return;
  }
  Network::HttpClient::PostOrFail<Shared::Connect_InfoReq, Shared::Connect_InfoAck>(
      Shared::Connect_InfoReq(engine::Application::version()), std::move(ack));
}

}  // namespace zarvo::vrell::GameManager
