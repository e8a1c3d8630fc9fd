#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/ui/input_field.h"
#include "src/data/game_set_mgr.h"
#include "src/login/web_view_asset_bundle_ui.h"
#include "src/net/http_action_result.h"
#include "src/net/messages/session_messages.h"

namespace zarvo::vrell::GameManager {

class GameStateTitle;

// The title screen. A live build keeps its development panel hidden and the
// title state drives the start-up alone; a development build stops after the
// title page and the panel drives it: a server preset (which asks for the
// connect info the title state handles), a development bundle path, clearing
// the preferences, or the web lobby with the addresses as they are. Behind
// the start control lies the screen's own older start road: connect info,
// maintenance window, update demand and the download.
class TitleUi : public engine::Component {
 public:
  // Under `root`: the start control "objTitlerStart", the loading view
  // "_objLoading" and the development panel "objServerSelect" with its
  // buttons and the bundle number "bundleNum".
  static TitleUi& Build(engine::GameObject& root, GameStateTitle& title);

  void SetinitUi();

  void OnClickServerSettingR();
  void OnClickServerSettingD();
  void OnClickServerSettingEtc();
  void OnClickServerSettingAWS();
  void OnClickEn151();
  void OnClickWebLobby();
  void OnClickInit();
  void SetBundlePath();
  void OnClickBundleDownStart();
  void SetBundlePopupCancel();
  void ActionBundleDownEnd();

  engine::Handle<LoadingView> _objLoading;
  engine::Handle<engine::GameObject> objTitlerStart;
  engine::Handle<engine::GameObject> objServerSelect;
  engine::Handle<engine::ui::InputField> bundleNum;
  bool _isConnectInfoPass = false;

 private:
  // The panel acts only in a development build.
  static bool PanelActs();
  void SelectServer(Data::GameSetMgr::ServerType type, bool refreshVersion);
  void ConnectInfoStep();
  void OnCompleteConnectInfo(const std::string& error, Shared::Connect_InfoAck& ack, Shared::HttpActionResult& rest);
  static void ShowUpdatePopup();

  engine::Handle<GameStateTitle> title_;
};

}  // namespace zarvo::vrell::GameManager
