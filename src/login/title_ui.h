#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/device/screen_recorder.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/http/client.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "src/data/game_set_mgr.h"
#include "src/login/web_view_asset_bundle_ui.h"
#include "src/net/http_action_result.h"
#include "src/net/messages/session_messages.h"

namespace zarvo::vrell::Common {
class WebViewUiMgr;
}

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
  // The screen-recording manager the panel's recording tests drive. It
  // belongs to the recording feature above this one, which the assembly
  // installs in installedGameRec before the screen is built; without it the
  // tests do nothing.
  struct GameRec {
    // Requests the recorder's start, stop, opening or discarding for its next step.
    std::function<void()> requestStart;
    std::function<void()> requestStop;
    std::function<void()> requestOpen;
    std::function<void()> requestDiscard;
    // Starts the upload of the current recording at once.
    std::function<void()> upLoadFile;
  };
  static inline GameRec installedGameRec;

  // The development file server of the upload tests: development settings.
  // The password is never logged or shown.
  struct DevFileServer {
    std::string host = "127.0.0.1";
    std::int32_t port = 21;
    std::string user;
    std::string password;
    // The fixed local test video that TestFtp sends.
    std::string testFile;
  };
  static constexpr const char* kFtpTestFolder = "FTP_TEST";

  // Under `root`: the start control "objTitlerStart", the loading view
  // "_objLoading" and the development panel "objServerSelect" with its
  // buttons and the bundle number "bundleNum".
  static TitleUi& Build(engine::GameObject& root, GameStateTitle& title);

  void SetinitUi();
  // Puts a control of the development panel in the panel's next free cell.
  void PlaceInPanel(engine::GameObject& control);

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

  // Recording tests, through the recording manager.
  void OnClickRecStart();
  void StartRecorder();
  void OnClickRecStop();
  void StopRecorder();
  void OnOpenRec();
  void OnDiscardRecording();
  void OnClickUpLoad();
  // The panel's own recorder: made afresh, and its recording saved.
  void SetInitRecorded();
  void Cleanup();
  void SaveRec();
  // The partner bank's chat page in the panel's rectangle.
  void OnClickWebview();
  // Reads the content server's start-up file from the development content
  // address; only a failure shows anything.
  void onClickTest();
  // Uploads the fixed test video to the development file server.
  void TestFtp();
  // Uploads the file named by _recordedFilePath, when it exists, as
  // "TestFTP_" and the local date and time.
  void TestFtpRecorded();

  engine::Handle<LoadingView> _objLoading;
  engine::Handle<engine::GameObject> objTitlerStart;
  engine::Handle<engine::GameObject> objServerSelect;
  engine::Handle<engine::ui::InputField> bundleNum;
  GameRec _gameRec;
  engine::Handle<Common::WebViewUiMgr> _gameWebview;
  engine::Handle<engine::ui::RectTransform> recttTra;
  bool _isConnectInfoPass = false;
  std::string _recordedFilePath;
  std::string _recordedFileName;
  std::shared_ptr<device::ScreenRecorder> m_recorder;
  DevFileServer devFileServer;
  // Where onClickTest reads the start-up file: a development setting; while
  // empty, the title's content server.
  std::string devContentHost;

 protected:
  // Moves the test transfers on.
  void Update() override;

 private:
  // The panel acts only in a development build.
  static bool PanelActs();
  void SelectServer(Data::GameSetMgr::ServerType type, bool refreshVersion);
  void ConnectInfoStep();
  void OnCompleteConnectInfo(const std::string& error, Shared::Connect_InfoAck& ack, Shared::HttpActionResult& rest);
  static void ShowUpdatePopup();

  // Stores `bytes` as `name` in the test folder of the file server.
  void UploadToFileServer(std::vector<std::uint8_t> bytes, const std::string& name);

  engine::Handle<GameStateTitle> title_;
  http::Client transfers_;
  int panelCells_ = 0;  // the development panel's cells taken
};

}  // namespace zarvo::vrell::GameManager
