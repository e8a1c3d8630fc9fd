#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/push_messaging.h"
#include "platform/device/web_view.h"
#include "platform/engine/event.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/ui/image.h"
#include "src/core/game_state_base.h"
#include "src/data/game_set_mgr.h"
#include "src/login/title_ui.h"
#include "src/login/ui_ver.h"
#include "src/login/web_view_asset_bundle_ui.h"

namespace zarvo::vrell::GameManager {

// The title's chart: each value is one action the next fixed tick runs.
enum class TitleActionState : std::int32_t {
  none = 0,
  TitleActionState_Init = 1,  // runs nothing
  TitleActionState_CheckAlarm = 2,
  TitleActionState_WebviewSetting = 3,
  TitleActionState_ManagerServerSetting = 4,
  TitleActionState_NW_ConnectInfo = 5,
  TitleActionState_BundleDownload = 6,
  TitleActionState_Go_Lobby = 7,
};

// What the content server's start-up file "cdn_game_data.csv" says.
struct CdnGameData {
  bool isManagerBlick = false;  // the service is under maintenance
  std::string strManagerUrl;    // the manager server's base address
};

// The title (state TITLE): shows the title page, asks the content server
// whether the service is open and where the manager server is, checks the
// notification permission, asks the manager server for the connect info and
// hands over to the lobby. Its flow is a chart of one-shot actions: handlers,
// replies and finished waits only store the next action, and the next fixed
// tick takes it and runs exactly that one.
//
// It also owns the receivers of dynamic links and push messages, registered
// once for the life of the application.
class GameStateTitle : public GameStateBase {
 public:
  // Built-in addresses of the start-up flow: settings of the build.
  struct Addresses {
    std::string release_manager = Data::GameSetMgr::ReleaseManagerURL();
    std::string dev_manager = "http://dev44.example.com:8890/";
    std::string content_host = "https://cdn.example.com/";  // serves the start-up file
    std::string default_portal = "https://www.example.com/";
    std::string title_page = "https://www.example.com/title";
  };

  static constexpr std::string_view kCdnGameDataPath = "CDN_GameData/cdn_game_data.csv";
  static constexpr const char* kAccessRightsCheck = "AccessRightsCheck";

  // Reads the start-up file: LF-separated lines, ','-separated fields taken
  // without surrounding whitespace, line 1 a header, the maintenance flag (a
  // 32-bit integer, 1 = maintenance) in field 2 of line 2 and the manager
  // address in field 2 of line 3. None when the text does not have that
  // shape; `why` then says what is missing.
  static std::optional<CdnGameData> ParseCdnGameData(std::string_view text, std::string& why);

  void Init() override;
  void EnterState() override;
  void LeaveState() override;
  void StateUpdate(float dt) override;

  // Shows the version label with its text refreshed.
  void SetVer();
  // Asks the manager server for the connect info, answered by OnCompleteConnectInfo.
  void ConnectInfo();
  void OnCompleteConnectInfo(const std::string& error, Shared::Connect_InfoAck& ack, Shared::HttpActionResult& rest);
  // The end action of the patch run: the hand-over follows once the access
  // rights are confirmed, on this device once for all.
  void OnBundleDownloadEnd();

  void OnDynamicLink(const std::string& url);
  void OnMessageReceived(const device::PushMessage& message);

  // The layer the title page is shown on: scene data.
  void SetWebViewLayer(engine::ui::Image* layer) { _webViewLayer = layer; }
  TitleActionState titleActionState() const { return _titleActionState; }

  Addresses addresses;

  // Scene references, set when the title's screens are built.
  engine::Handle<TitleUi> titleUi;
  engine::Handle<UiVer> uiVer;
  engine::Handle<WebViewAssetBundleUi> _bundleUi;
  engine::Handle<UIAccessRights> _AccessUI;

 private:
  void BundleDownload();
  engine::Routine WebviewSetting();
  engine::Routine ManagerServerSetting();
  void CheckAlarm();
  void ShowAlram(bool allowed);
  void GoLobby();
  void OnCompleteLoadWebview(const device::LoadProgress& progress);
  void ShowTitleWebview();
  void OnFireMessageAction(const std::map<std::string, std::string>& data);
  // The single-button warning with the common title over the text of `key`.
  static void ShowTitleWarning(const char* key);
  // The update demand: its button opens the store page.
  static void ShowUpdatePopup();
  void SetManagerHost(const std::string& address);

  std::shared_ptr<device::WebView> _webviewTitle;
  std::optional<engine::Event<const device::LoadProgress&>::Token> _loadProgressToken;
  engine::Handle<engine::ui::Image> _webViewLayer;
  bool _isManagerBlick = false;
  std::string _strManagerUrl;
  TitleActionState _titleActionState = TitleActionState::none;
};

}  // namespace zarvo::vrell::GameManager
