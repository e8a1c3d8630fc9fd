#pragma once

#include <string>

#include "platform/engine/object.h"
#include "src/core/game_state_base.h"
#include "src/data/e_picture_address_location.h"
#include "src/net/http_action_result.h"
#include "src/net/messages/session_messages.h"

namespace zarvo::vrell::GameManager {

class TitleYouTubeController;
class UiLoginMgr;
class UiVer;

// The native login (state LOGIN): the account screens over the title
// background. The screens send their own requests and hand every login reply
// here; a successful one is taken apart as the web login does and its
// session is kept and stored, so the lobby finds it.
class GameStateLogin : public GameStateBase {
 public:
  void Init() override;
  void EnterState() override;
  void LeaveState() override;
  void OnClosedGameServer() override;

  // True when the reply was taken: hub addresses, static tables, the server
  // clock and the session. Otherwise the error is shown and the title
  // screen opens again. The caller decides where the road goes next.
  bool OnLoginComplete(const std::string& error, Shared::LoginAck& ack, Shared::HttpActionResult& rest);
  void CloseVer();
  // The store page on a phone; nothing elsewhere.
  static void ShowUpdateView();
  void ShowYouTubePlayer(Common::E_PICTURE_ADDRESS_LOCATION location);
  // The login banner, inside its window of local time (start <= now < end):
  // made once from the configuration's banner template, stretched over
  // _transformBannerParent. No template, no banner.
  void SetBanner();

  engine::Handle<UiLoginMgr> _uiLoginMgr;
  engine::Handle<engine::GameObject> _uiTitleBack;
  engine::Handle<TitleYouTubeController> titleYouTubeCtr;
  engine::Handle<UiVer> uiVer;
  engine::Handle<engine::Transform> _transformBannerParent;
  bool _isAuthServerCheck = false;
  engine::Handle<engine::GameObject> _banner;

 private:
  void OpenTitle();
  // The world hub an integration account's set-up opened has connected.
  void OnConnectedGameServer();
};

}  // namespace zarvo::vrell::GameManager
