/*
 * Builds the title screen and runs its start: a tap on the start control asks for connect info,
 * checks the addresses in the reply, then opens the loading view, whose end callback reads texts
 * and tables and enters the login state. The same screen carries a development panel that picks a
 * server preset, sets a bundle path, or runs recording, web page and upload tests. Build wires the
 * callbacks and leaves the start control, loading view and panel hidden until SetinitUi shows what
 * the build allows. _isConnectInfoPass joins the two halves of the start: it turns true only when
 * a reply has passed the checks.
 */
#include "src/login/title_ui.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "platform/device/services.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/prefs/player_prefs.h"
#include "platform/prefs/protected_prefs.h"
#include "src/core/game_state_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/data/assetbundle_mgr.h"
#include "src/data/game_set_mgr.h"
#include "src/data/str_data_manager.h"
#include "src/data/table_mgr.h"
#include "src/login/game_state_login.h"
#include "src/login/game_state_title.h"
#include "src/login/login_layout.h"
#include "src/net/http_client.h"
#include "src/net/trusted_address.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"
#include "src/webview/web_view_ui_mgr.h"

namespace zarvo::vrell::GameManager {

namespace {

using Data::GameSetMgr;
using Ui::WidgetBuilder;

constexpr const char* kCommonTitle = "Popup_Iayerback_Common_Title";

std::string Text(std::string_view key) { return Common::LocalizationMgr::Instance().GetTextOfId(key); }

// Percent-escapes a name for the path of an address: letters, digits and
// "-._~" stay, so no name can step into another folder or end the path.
std::string PathSegment(std::string_view name) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : name) {
    // A plain char may be signed, so a byte such as 0xC3 could be negative and index kHex out of
    // range; as unsigned it gives %C3. In the same way a space, 0x20, gives %20 and a slash, 0x2F,
    // gives %2F.
    const auto b = static_cast<unsigned char>(c);
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
        c == '_' || c == '~') {
      out += c;
    } else {
      out += '%';
      out += kHex[b >> 4];
      out += kHex[b & 0x0F];
    }
  }
  return out;
}

std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path) {
  std::error_code ec;
  // The error_code overload returns false for a missing path instead of throwing, so an absent
  // file or a folder ends here as nullopt. An empty file is no error: it gives an empty vector.
  if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
  if (in.bad()) return std::nullopt;
  return bytes;
}

// The device's local time now as yyyyMMddHHmmss.
std::string LocalTimeStamp() {
  const engine::DateTime now = engine::Engine::Current().clock().Now();
  char text[32];
  // Month 3 is padded to 03, so with a four-digit year the stamp is 14 characters long and names
  // made from it sort by time.
  std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", now.Year(), now.Month(), now.Day(), now.Hour(),
                now.Minute(), now.Second());
  return text;
}

bool IsLive() {
  const GameSetMgr* settings = GameSetMgr::Instance();
  // Missing settings count as a live build. PanelActs takes the same side, so without settings the
  // panel stays shut too.
  return settings == nullptr || settings->IsGameLive();
}

// The login server gets the password: it is set only to an address this build
// may use, as every other server address is. False when it is not.
bool SetLoginHost(const std::string& address) {
  if (!Network::TrustedAddress::IsHttpServer(address, IsLive())) {
    std::clog << "title panel: a login server this build does not trust is not used\n";
    return false;
  }
  if (Network::HttpClient* http = Network::HttpClient::client.get()) http->SetAddress({Shared::eServer::Login, address});
  return true;
}

void ShowVersionCheck() {
  if (Ui::UiRoot* root = Ui::UiRoot::inst.get()) root->ShowSingleWarringPop(Text(kCommonTitle), Text("Version_Check"));
}

}  // namespace

TitleUi& TitleUi::Build(engine::GameObject& root, GameStateTitle& title) {
  auto& screen = root.AddComponent<TitleUi>();
  screen.title_ = &title;
  const engine::Handle<TitleUi> self(&screen);
  // A click comes after Build has returned, so each handler gets its own copy of the handle and
  // tests it before the call; a reference to the local self would dangle by then.
  const auto button = [&self](engine::GameObject& parent, const char* name, void (TitleUi::*handler)()) -> engine::GameObject& {
    engine::ui::Button& made = WidgetBuilder::Button(parent, name);
    made.onClick.Add([self, handler] {
      if (self) (self.get()->*handler)();
    });
    return made.gameObject();
  };

  engine::GameObject& start = WidgetBuilder::FullPanel(root, "objTitlerStart");
  screen.objTitlerStart = &start;
  WidgetBuilder::Place(button(start, "btnStart", &TitleUi::OnClickBundleDownStart), Ui::Anchor::Bottom, {0, 240},
                       {480, 140});
  start.SetActive(false);

  engine::GameObject& loading = WidgetBuilder::FullPanel(root, "_objLoading");
  screen._objLoading = &LoadingView::Build(loading);
  // The loading view reports back in two ways: its end goes on to the login state, a cancel
  // returns to the start control.
  screen._objLoading->SetAssetBundleEndCallBack([self] {
    if (self) self->ActionBundleDownEnd();
  });
  screen._objLoading->SetAssetBundlePopupCancelCallBack([self] {
    if (self) self->SetBundlePopupCancel();
  });
  loading.SetActive(false);

  // The development panel: its controls in a grid from the top, clear of a
  // cut-out; the page rectangle at the foot.
  engine::GameObject& panel = WidgetBuilder::FullPanel(root, "objServerSelect");
  screen.objServerSelect = &panel;
  // bind makes a button and takes the next cell at once, so the order of these calls is the order
  // on the panel: btnServerR gets cell 0, btnInit cell 6, bundleNum cell 7 and btnBundlePath cell
  // 8. A control inserted in between moves those after it.
  const auto bind = [&](const char* name, void (TitleUi::*handler)()) { screen.PlaceInPanel(button(panel, name, handler)); };
  bind("btnServerR", &TitleUi::OnClickServerSettingR);
  bind("btnServerD", &TitleUi::OnClickServerSettingD);
  bind("btnServerEtc", &TitleUi::OnClickServerSettingEtc);
  bind("btnServerAWS", &TitleUi::OnClickServerSettingAWS);
  bind("btnEn151", &TitleUi::OnClickEn151);
  bind("btnWebLobby", &TitleUi::OnClickWebLobby);
  bind("btnInit", &TitleUi::OnClickInit);
  screen.bundleNum = &WidgetBuilder::Input(panel, "bundleNum");
  screen.PlaceInPanel(screen.bundleNum->gameObject());
  bind("btnBundlePath", &TitleUi::SetBundlePath);
  // The test tools.
  bind("btnRecStart", &TitleUi::OnClickRecStart);
  bind("btnRecStop", &TitleUi::OnClickRecStop);
  bind("btnRecOpen", &TitleUi::OnOpenRec);
  bind("btnRecDiscard", &TitleUi::OnDiscardRecording);
  bind("btnUpLoad", &TitleUi::OnClickUpLoad);
  bind("btnRecorderInit", &TitleUi::SetInitRecorded);
  bind("btnRecorderStart", &TitleUi::StartRecorder);
  bind("btnRecorderStop", &TitleUi::StopRecorder);
  bind("btnRecorderSave", &TitleUi::SaveRec);
  bind("btnWebview", &TitleUi::OnClickWebview);
  bind("btnTest", &TitleUi::onClickTest);
  bind("btnTestFtp", &TitleUi::TestFtp);
  bind("btnTestFtpRecorded", &TitleUi::TestFtpRecorded);
  engine::GameObject& page = WidgetBuilder::Panel(panel, "recttTra");
  WidgetBuilder::Stretch(page, Ui::Anchor::BottomLeft, Ui::Anchor::BottomRight, {40, 440}, {-40, 840});
  screen.recttTra = &WidgetBuilder::Rect(page);
  // This copies the set of functions, so one installed after Build does not reach this screen.
  screen._gameRec = installedGameRec;
  panel.SetActive(false);
  return screen;
}

void TitleUi::PlaceInPanel(engine::GameObject& control) {
  constexpr float kTop = 180;  // below a cut-out on the top of a turned phone
  LoginLayout::Cell(control, panelCells_++, kTop);
}

bool TitleUi::PanelActs() {
  const GameSetMgr* settings = GameSetMgr::Instance();
  // True also proves that the settings exist, which OnClickEn151 relies on when it uses the
  // instance without a test.
  return settings != nullptr && !settings->IsGameLive();
}

void TitleUi::SetinitUi() {
  if (objServerSelect) objServerSelect->SetActive(PanelActs());
  // A development build offers the native sign-in beside the panel: the start
  // control runs the screen's own road, whose download ends in LOGIN.
  if (objTitlerStart) objTitlerStart->SetActive(PanelActs());
}

// Applies a preset, then asks for connect info. The type is set before LoginURL is read, and the
// request goes out only once that address has passed. A refused address leaves the login host as
// it was, shows the popup and sends nothing, though the server type stays changed.
void TitleUi::SelectServer(GameSetMgr::ServerType type, bool refreshVersion) {
  GameSetMgr* settings = GameSetMgr::Instance();
  if (!PanelActs() || settings == nullptr) return;
  settings->SetServerType(type);
  if (!SetLoginHost(settings->LoginURL)) {
    ShowVersionCheck();
    return;
  }
  if (refreshVersion && title_) title_->SetVer();
  if (title_) title_->ConnectInfo();
}

void TitleUi::OnClickServerSettingR() { SelectServer(GameSetMgr::ServerType::ServerType_Release, false); }
void TitleUi::OnClickServerSettingD() { SelectServer(GameSetMgr::ServerType::ServerType_151, true); }
void TitleUi::OnClickServerSettingEtc() { SelectServer(GameSetMgr::ServerType::ServerType_44, true); }
void TitleUi::OnClickServerSettingAWS() { SelectServer(GameSetMgr::ServerType::ServerType_AWS_DEV, true); }

void TitleUi::OnClickEn151() {
  if (!PanelActs()) return;
  // The language is set first because SelectServer ends by sending the connect request.
  GameSetMgr::Instance()->SetLanguage(engine::SystemLanguage::English);
  SelectServer(GameSetMgr::ServerType::ServerType_151, true);
}

void TitleUi::OnClickWebLobby() {
  if (title_) title_->ConnectInfo();
}

// Every stored value goes, the sealed ones (session tokens, the remembered
// password) with the plain ones.
void TitleUi::OnClickInit() {
  prefs::PlayerPrefs::DeleteAll();
  prefs::ProtectedPrefs::DeleteAll();
}

void TitleUi::SetBundlePath() {
  GameSetMgr* settings = GameSetMgr::Instance();
  // An empty field leaves the path as it was. BundleURL is read only after SetDevBundlePath, so
  // the patcher gets what the settings hold after the change.
  if (!PanelActs() || settings == nullptr || !bundleNum || bundleNum->text().empty()) return;
  settings->SetDevBundlePath(bundleNum->text());
  if (auto* patcher = Data::AssetbundleMgr::Instance()) patcher->SetPatchUrl(settings->BundleURL);
}

// Runs twice on a fresh start. The first call finds _isConnectInfoPass false and only sends the
// request; when the reply passes, OnCompleteConnectInfo sets the flag and calls again, and this
// time the loading view opens. After a cancel the flag is still true, so the next tap goes
// straight to the loading view.
void TitleUi::OnClickBundleDownStart() {
  if (!_isConnectInfoPass) {
    ConnectInfoStep();
    return;
  }
  if (_objLoading) {
    _objLoading->gameObject().SetActive(true);
    _objLoading->OnClickStart();
  }
  if (objTitlerStart) objTitlerStart->SetActive(false);
}

void TitleUi::ConnectInfoStep() {
  if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
    const engine::Handle<TitleUi> self(this);
    if (Ui::UiRoot* root = Ui::UiRoot::inst.get()) {
      // The popup's callback shows the start control, from which the player can try again.
      root->ShowSingleWarringPop(Text(kCommonTitle), Text("Version_Check"), [self] {
        if (self && self->objTitlerStart) self->objTitlerStart->SetActive(true);
      });
    }
    return;
  }
  const engine::Handle<TitleUi> self(this);
  GameStateBase::OnConnectInfo([self](const std::string& error, Shared::Connect_InfoAck& ack, Shared::HttpActionResult& rest) {
    if (self) self->OnCompleteConnectInfo(error, ack, rest);
  });
}

// Takes the first case that applies: server error, refused version, other error, update demand,
// maintenance block, missing address, refused address. Each of them returns with
// _isConnectInfoPass false, so the next tap asks for connect info again. Only a reply that gets
// past them all sets the flag and goes on to the loading view.
void TitleUi::OnCompleteConnectInfo(const std::string& error, Shared::Connect_InfoAck& ack, Shared::HttpActionResult& rest) {
  Ui::UiRoot* root = Ui::UiRoot::inst.get();
  if (root != nullptr) root->CloseLoading();
  _isConnectInfoPass = false;
  if (ack.error == Shared::eError::Net_500) {
    if (root != nullptr) root->ShowSingleWarringPop(Text(kCommonTitle), Text("Version_Check"));
    return;
  }
  if (ack.error == Shared::eError::Invalid_Version) {
    ShowUpdatePopup();
    return;
  }
  if (ack.error != Shared::eError::None) {
    if (root != nullptr) root->ShowNetErrorPopup(ack.error);
    return;
  }
  // The reply carries no error from here on, so the start control is shown before the remaining
  // checks: an update demand, a block or a refused address then leaves the player something to
  // tap.
  if (objTitlerStart) objTitlerStart->SetActive(true);
  if (ack.IsUpdateDemanded()) {
    ShowUpdatePopup();
    return;
  }
  if (ack.IsServerBlocked()) {
    if (root != nullptr) root->ShowSingleWarringPop(Text(kCommonTitle), Text(ack.ServerBlockMessage()));
    return;
  }
  const std::string server = ack.server_address.value_or("");
  if (server.empty()) {
    ShowUpdatePopup();
    return;
  }
  const engine::RuntimePlatform platform = engine::Application::platform();
  // Only a device takes its bundle address from the reply; elsewhere an empty or refused one
  // neither stops the start nor reaches the patcher. On a device it is tested before the login
  // address, and the || stops there, so a refused bundle address leaves the login host untouched.
  const bool device = platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::IPhonePlayer;
  const std::string bundle = ack.BundleAddress(platform == engine::RuntimePlatform::IPhonePlayer).value_or("");
  // A device fetches its bundles from the reply's address, which is checked
  // as every server address is.
  if ((device && !Network::TrustedAddress::IsHttpServer(bundle, IsLive())) || !SetLoginHost(server)) {
    ShowVersionCheck();
    return;
  }
  if (objTitlerStart) objTitlerStart->SetActive(false);
  if (auto* patcher = Data::AssetbundleMgr::Instance(); patcher != nullptr && device) patcher->SetPatchUrl(bundle);
  _isConnectInfoPass = true;
  OnClickBundleDownStart();
}

void TitleUi::ShowUpdatePopup() {
  if (Ui::UiRoot* root = Ui::UiRoot::inst.get()) {
    root->ShowSingleWarringPop(Text(kCommonTitle), Text("Page_Version_Up_Download"), [] { GameStateBase::ShowUpdateView(); });
  }
}

void TitleUi::SetBundlePopupCancel() {
  if (_objLoading) _objLoading->gameObject().SetActive(false);
  if (objTitlerStart) objTitlerStart->SetActive(true);
}

// The texts and the local tables are read before the state changes, so they are in place when the
// login state starts.
void TitleUi::ActionBundleDownEnd() {
  Data::StrDataManager::Instance().ReadFileCSV();
  Table::TableMgr::Instance().SetLocalTable();
  // The native login state comes with its own screens; without it the road stays here.
  if (!GameStateMgr::Instance().SetGameState(STATE_LOGIN)) {
    // _isConnectInfoPass stays true here, so another tap starts the loading again without new
    // connect info.
    SetBundlePopupCancel();
    return;
  }
  // The cast gives null when the state is of another type, and then no banner is set.
  if (auto* login = dynamic_cast<GameStateLogin*>(GameStateMgr::Instance().GetState(STATE_LOGIN))) login->SetBanner();
}

}  // namespace zarvo::vrell::GameManager

namespace zarvo::vrell::GameManager {

void TitleUi::Update() {
  if (transfers_.Pending() > 0) transfers_.Poll();
}

// The recording manager's requests; the manager carries them out on its next step.
void TitleUi::OnClickRecStart() {
  // A request function may be empty, and calling an empty std::function throws, so each handler
  // tests its own first.
  if (_gameRec.requestStart) _gameRec.requestStart();
}
void TitleUi::StartRecorder() { OnClickRecStart(); }
void TitleUi::OnClickRecStop() {
  if (_gameRec.requestStop) _gameRec.requestStop();
}
void TitleUi::StopRecorder() { OnClickRecStop(); }
void TitleUi::OnOpenRec() {
  if (_gameRec.requestOpen) _gameRec.requestOpen();
}
void TitleUi::OnDiscardRecording() {
  if (_gameRec.requestDiscard) _gameRec.requestDiscard();
}
void TitleUi::OnClickUpLoad() {
  if (_gameRec.upLoadFile) _gameRec.upLoadFile();
}

void TitleUi::SetInitRecorded() {
  // The old recorder goes first, so a recording still running is stopped before its pointer is
  // replaced.
  Cleanup();
  m_recorder = device::Services::Get<device::ScreenRecorderFactory>().Create(false);
  m_recorder->RecordingAvailable.Add([](const std::string&) {});
}

// The order matters: a running recording is stopped, the recorder flushed, and only then is the
// pointer cleared. A second call finds no recorder and returns.
void TitleUi::Cleanup() {
  if (!m_recorder) return;
  if (m_recorder->IsRecording()) m_recorder->Stop(false, nullptr);
  m_recorder->Flush();
  m_recorder.reset();
}

void TitleUi::SaveRec() {
  // There is a recorder only after SetInitRecorded; before that a click does nothing.
  if (m_recorder) m_recorder->SaveToGallery(nullptr);
}

void TitleUi::OnClickWebview() {
  // The manager is looked up on first use and kept; should the handle turn empty, the next click
  // looks it up again.
  if (!_gameWebview) _gameWebview = GameStateBase::GetWebviewMgr();
  if (_gameWebview) _gameWebview->SetInitWorldWeb(recttTra.get(), Common::WebType_VQ_WithTalk);
}

void TitleUi::onClickTest() {
  std::string host = devContentHost;
  if (host.empty() && title_) host = title_->addresses.content_host;
  // The callback captures nothing of the screen and finds the UI root anew, so it does not depend
  // on the screen still being there.
  transfers_.Get(host + std::string(GameStateTitle::kCdnGameDataPath), [](http::Response response) {
    if (!response.Ok()) {
      if (Ui::UiRoot* root = Ui::UiRoot::inst.get()) {
        root->ShowSingleWarringPop(Text(kCommonTitle), Text("Version_Check") + "\n[" + response.error + "]");
      }
      return;
    }
    // The file is read as the title reads it; the test keeps nothing.
    std::string why;
    (void)GameStateTitle::ParseCdnGameData(response.Text(), why);
  });
}

void TitleUi::TestFtp() {
  std::optional<std::vector<std::uint8_t>> bytes = ReadFile(devFileServer.testFile);
  if (!bytes) return;
  // Only the last part of the path names the upload: videos/a.mp4 is stored as a.mp4.
  UploadToFileServer(std::move(*bytes), std::filesystem::path(devFileServer.testFile).filename().string());
}

void TitleUi::TestFtpRecorded() {
  std::optional<std::vector<std::uint8_t>> bytes = ReadFile(_recordedFilePath);
  if (!bytes) return;
  // The name changes only once the file has been read, so a failed read keeps the last one. It
  // carries no file extension.
  _recordedFileName = "TestFTP_" + LocalTimeStamp();
  UploadToFileServer(std::move(*bytes), _recordedFileName);
}

void TitleUi::UploadToFileServer(std::vector<std::uint8_t> bytes, const std::string& name) {
  // Only the name is escaped; the host and the folder go in as they stand. A file named "clip
  // 1.mp4" gives a path ending in FTP_TEST/clip%201.mp4.
  const std::string url = "ftp://" + devFileServer.host + ":" + std::to_string(devFileServer.port) + "/" +
                          kFtpTestFolder + "/" + PathSegment(name);
  // User and password are arguments of their own, so the address does not contain them. The
  // callback copies the name because the caller's string, a temporary in TestFtp, may be gone when
  // the transfer ends.
  transfers_.UploadFtp(url, std::move(bytes), devFileServer.user, devFileServer.password,
                       [name](const http::Response& response) {
                         if (response.Ok()) {
                           std::clog << "title: test upload " << name << " stored\n";
                         } else {
                           std::clog << "title: test upload " << name << " failed: " << response.error << '\n';
                         }
                       });
}

}  // namespace zarvo::vrell::GameManager
