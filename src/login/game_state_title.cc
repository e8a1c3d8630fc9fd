/*
 * Carries the start-up from the title page to the lobby as a chain of one-shot actions kept in
 * _titleActionState. StateUpdate takes the stored action and runs its step, and that step, or a
 * callback it left behind, stores the next one: web view, start-up file, notification check,
 * connect info, bundle download, lobby. A step that ends in a warning or an update demand stores
 * nothing, so the chain rests there. Addresses learned on the way go to the shared HttpClient,
 * GameSetMgr and AssetbundleMgr. Callbacks that touch the title hold an engine::Handle and test it
 * first.
 */
#include "src/login/game_state_title.h"

#include <charconv>
#include <iostream>
#include <utility>

#include "platform/device/services.h"
#include "platform/engine/application.h"
#include "platform/http/client.h"
#include "platform/prefs/player_prefs.h"
#include "src/core/game_manager.h"
#include "src/core/game_state_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/core/sound_manager.h"
#include "src/core/string_format.h"
#include "src/data/assetbundle_mgr.h"
#include "src/data/game_set_mgr.h"
#include "src/data/player_data.h"
#include "src/data/str_data_manager.h"
#include "src/data/table_mgr.h"
#include "src/net/http_action_result.h"
#include "src/net/http_client.h"
#include "src/net/messages/session_messages.h"
#include "src/net/trusted_address.h"
#include "src/ui/popup_layer.h"
#include "src/ui/ui_root.h"

namespace zarvo::vrell::GameManager {

namespace {

using Common::LocalizationMgr;
using Data::GameSetMgr;
using Player::PlayerData;
using State = TitleActionState;

constexpr const char* kCommonTitle = "Popup_Iayerback_Common_Title";

// A device build is always live; so is a scene without settings.
bool IsGameLive() {
  const GameSetMgr* settings = GameSetMgr::Instance();
  return settings == nullptr || settings->IsGameLive();
}

std::string Text(std::string_view key) { return LocalizationMgr::Instance().GetTextOfId(key); }

// The piece at `index` of `text` split at `separator`; none past the last one.
std::optional<std::string_view> Piece(std::string_view text, char separator, std::size_t index) {
  // `index` counts down while `start` moves past one separator a turn. For "a,b,c" and index 1 the
  // first turn sets start to 2, the second finds the comma at 3 and returns "b".
  for (std::size_t start = 0;; --index) {
    const std::size_t end = text.find(separator, start);
    // Has to come before the test for a missing separator, because the last piece has none behind
    // it: in "a,b" index 1 gives "b" and index 2 gives none. A text that ends in the separator has
    // an empty last piece.
    if (index == 0) return text.substr(start, end == std::string_view::npos ? end : end - start);
    if (end == std::string_view::npos) return std::nullopt;
    start = end + 1;
  }
}

// Without surrounding whitespace, so a file saved with CRLF line ends reads the same.
std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::optional<std::int32_t> ParseInt32(std::string_view text) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number: "1x" stops before its end, an empty text holds no digits
  // and 2147483648 is out of range, so all three give none. from_chars skips no leading
  // whitespace, which is why callers trim first.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<CdnGameData> GameStateTitle::ParseCdnGameData(std::string_view text, std::string& why) {
  // Pieces count from zero, so index 1 is the second line and index 0, the header, is not read.
  // Lines after the third are ignored.
  const std::optional<std::string_view> flagLine = Piece(text, '\n', 1);
  const std::optional<std::string_view> managerLine = Piece(text, '\n', 2);
  if (!flagLine || !managerLine) {
    why = "fewer than three lines";
    return std::nullopt;
  }
  const std::optional<std::string_view> flagField = Piece(*flagLine, ',', 1);
  if (!flagField) {
    why = "line 2 has no second field";
    return std::nullopt;
  }
  const std::optional<std::string_view> managerField = Piece(*managerLine, ',', 1);
  if (!managerField) {
    why = "line 3 has no second field";
    return std::nullopt;
  }
  const std::optional<std::int32_t> flag = ParseInt32(Trim(*flagField));
  if (!flag) {
    why = "the maintenance flag is not a 32-bit integer";
    return std::nullopt;
  }
  // Any integer but 1, such as 0 or 2, means the service is open. The address is copied because
  // the pieces are views into `text`; whether it may be used is decided in ManagerServerSetting.
  return CdnGameData{*flag == 1, std::string(Trim(*managerField))};
}

void GameStateTitle::Init() {
  _titleActionState = State::none;
  // Texts must show before any bundle is loaded.
  Data::StrDataManager::Instance().ReadLocalFileCSV();
  GameSetMgr* settings = GameSetMgr::Instance();
  if (settings != nullptr) settings->SetInitServer();
  SetManagerHost(addresses.release_manager);
  // A first patch address from the settings; OnCompleteConnectInfo replaces it with the one the
  // manager server names.
  if (auto* patcher = Data::AssetbundleMgr::Instance(); patcher != nullptr && settings != nullptr) {
    patcher->SetPatchUrl(settings->BundleURL);
  }
  // Cleared before the link receiver is added, so that a link delivered from then on is not wiped.
  PlayerData::Instance().strDeepLinkValue.clear();

  // Links and pushes arriving in any later state are recorded too.
  const engine::Handle<GameStateTitle> self(this);
  // The tokens of both receivers are dropped, so nothing here removes them again. The handle turns
  // a delivery after the title's end into a no-op.
  device::Services::Get<device::DynamicLinks>().LinkReceived.Add([self](const std::string& url) {
    if (self) self->OnDynamicLink(url);
  });
  device::Services::Get<device::PushMessaging>().MessageReceived.Add([self](const device::PushMessage& message) {
    if (self) self->OnMessageReceived(message);
  });
}

void GameStateTitle::EnterState() {
  GameStateBase::EnterState();
  SetScreenAutorotateLandscape();
  SetScreenPortrait();
  if (Ui::UiRoot* root = Ui::UiRoot::inst.get()) root->SetInitPop();
  if (titleUi) titleUi->SetinitUi();
  // Init pointed the client at the release manager whatever the build; here the kind of build
  // decides. On a live build the start-up file may replace the address once more.
  SetManagerHost(IsGameLive() ? addresses.release_manager : addresses.dev_manager);
  SetVer();

  SoundManager& sound = SoundManager::Instance();
  // A key not stored yet reads as 1, so music and effects are on at first; any value but 0 counts
  // as on.
  sound.isSoundOnoff_Music = prefs::PlayerPrefs::GetInt(SoundManager::PlayerPrefs_Sound_BGM, 1) != 0;
  sound.isSoundOnoff_Effect = prefs::PlayerPrefs::GetInt(SoundManager::PlayerPrefs_Sound_Effect, 1) != 0;
  sound.SetAllVolume();
  sound.PlayBGM(Common::SoundType_BGM, SoundManager::Name_Title_BGM);

  PlayerData::Instance().emaile_State = Player::E_Email_State::none;
  _titleActionState = State::TitleActionState_WebviewSetting;
}

void GameStateTitle::LeaveState() {
  GameStateBase::LeaveState();
  if (_webviewTitle) {
    // The view is hidden but kept, so WebviewSetting finds it on the next entry and shows it again
    // instead of creating another.
    _webviewTitle->SetRenderingEnabled(false);
    _webviewTitle->Hide();
  }
  _titleActionState = State::none;
}

void GameStateTitle::StateUpdate(float dt) {
  if (_titleActionState == State::none) return;
  // The action is cleared before its step runs, not after, because steps such as CheckAlarm store
  // the next action before they return and a later reset would erase it. While a routine or a
  // reply is pending the value stays none and the ticks return at once.
  switch (std::exchange(_titleActionState, State::none)) {
    case State::TitleActionState_CheckAlarm:
      CheckAlarm();
      break;
    case State::TitleActionState_WebviewSetting:
      StartCoroutine(WebviewSetting());
      break;
    case State::TitleActionState_ManagerServerSetting:
      StartCoroutine(ManagerServerSetting());
      break;
    case State::TitleActionState_NW_ConnectInfo:
      ConnectInfo();
      break;
    case State::TitleActionState_BundleDownload:
      BundleDownload();
      break;
    case State::TitleActionState_Go_Lobby:
      GoLobby();
      break;
    default:  // TitleActionState_Init and unknown values run nothing
      break;
  }
}

engine::Routine GameStateTitle::WebviewSetting() {
  if (!_webviewTitle) {
    _webviewTitle = device::Services::Get<device::WebViewFactory>().Create();
    _webviewTitle->SetInitialUrl(addresses.title_page);
  }
  if (!_webviewTitle->IsVisible()) {
    _webviewTitle->SetRenderingEnabled(false);
    _webviewTitle->Show();
  }
  const engine::Completion<> initialised;
  // The callback completes its own copy of the completion, which wakes the routine; the steps
  // below thus run on an initialised view.
  _webviewTitle->WhenInitialized([initialised] { initialised.Complete(); });
  co_await initialised;

  auto& progress = _webviewTitle->LoadProgressChanged;
  // The view outlives one visit to the title, so the handler of the previous visit is taken off
  // first. Otherwise each entry would add one more call per progress report.
  if (_loadProgressToken) progress.Remove(*_loadProgressToken);
  const engine::Handle<GameStateTitle> self(this);
  _loadProgressToken = progress.Add([self](const device::LoadProgress& report) {
    if (self) self->OnCompleteLoadWebview(report);
  });
  // A development build stops here: its server panel drives the start-up.
  if (IsGameLive()) _titleActionState = State::TitleActionState_ManagerServerSetting;
}

// Every report brings the layer up, whatever progress it carries; repeated reports just set the
// same alpha again.
void GameStateTitle::OnCompleteLoadWebview(const device::LoadProgress& progress) { ShowTitleWebview(); }

void GameStateTitle::ShowTitleWebview() {
  if (!_webViewLayer) return;
  // The colour is read, changed in its alpha and written back, so the layer's tint stays as the
  // scene set it.
  engine::Color color = _webViewLayer->color();
  color.a = 1;
  _webViewLayer->set_color(color);
}

engine::Routine GameStateTitle::ManagerServerSetting() {
  // The client lives in this routine, so the request goes with it however the routine ends.
  http::Client client;
  const engine::Completion<http::Response> answer;
  client.Get(addresses.content_host + std::string(kCdnGameDataPath),
             [answer](http::Response response) { answer.Complete(std::move(response)); });
  // The request advances through Poll, once a frame, and the routine yields in between so that the
  // game keeps running while it waits.
  while (!answer.done()) {
    client.Poll();
    co_await engine::NextFrame{};
  }
  const http::Response& response = answer.value();
  // Starts as the transport's error; when the answer did arrive, ParseCdnGameData overwrites it
  // with the reason it found. The log line below thus fits both kinds of failure.
  std::string why = response.error;
  const std::optional<CdnGameData> data = response.Ok() ? ParseCdnGameData(response.Text(), why) : std::nullopt;
  if (!data) {
    std::clog << "title: start-up file " << kCdnGameDataPath << " unusable: " << why << '\n';
    if (!IsGameLive()) co_return;
    // The product servers' own manager address stands in for the file's.
    if (GameSetMgr* settings = GameSetMgr::Instance()) settings->SetServerType(GameSetMgr::ServerType::ServerType_Release);
    // The manager host is not set here: the client still has the release address that EnterState
    // gave it on a live build. The maintenance state is unknown on this road, so the start-up goes
    // on without that check.
    _titleActionState = State::TitleActionState_CheckAlarm;
    co_return;
  }
  // Tested before anything is stored, so a refused address leaves the client's host as it was. It
  // also comes before the maintenance flag: a file with both a refused address and flag 1 shows
  // the version warning.
  if (!Network::TrustedAddress::IsHttpServer(data->strManagerUrl, IsGameLive())) {
    // A manager the build may not talk to is as good as none.
    std::clog << "title: start-up file " << kCdnGameDataPath << " names a manager server this build does not trust\n";
    ShowTitleWarning("Version_Check");
    co_return;
  }
  _isManagerBlick = data->isManagerBlick;
  _strManagerUrl = data->strManagerUrl;
  // The address takes effect even under maintenance, but then no next action is stored and the
  // start-up ends at the warning.
  SetManagerHost(_strManagerUrl);
  if (_isManagerBlick) {
    ShowTitleWarning("Server_Maintenace");
    co_return;
  }
  _titleActionState = State::TitleActionState_CheckAlarm;
}

void GameStateTitle::CheckAlarm() {
  if (engine::Application::platform() != engine::RuntimePlatform::Android) {
    _titleActionState = State::TitleActionState_NW_ConnectInfo;
    return;
  }
  const bool allowed = device::Services::Get<device::AndroidRuntime>().IsCheckAlram();
  // The box is skipped only when notifications are allowed and the access rights were confirmed in
  // an earlier run. A first run shows it even if they are allowed, and a device with notifications
  // off sees it at every start.
  if (allowed && prefs::PlayerPrefs::HasKey(kAccessRightsCheck)) {
    _titleActionState = State::TitleActionState_NW_ConnectInfo;
    return;
  }
  ShowAlram(allowed);
}

void GameStateTitle::ShowAlram(bool allowed) {
  Ui::UiRoot* root = Ui::UiRoot::inst.get();
  // With no box to answer, the start-up goes on as if it were dismissed.
  if (root == nullptr || root->MakePopup(Common::E_Popup_Double_Button_Double_Action) == nullptr) {
    _titleActionState = State::TitleActionState_NW_ConnectInfo;
    return;
  }
  root->SetPopupTitle(Text("Popup_Alarm_title"));
  root->SetPopupText(Util::StringFormat::Format("{0}\n\n{1} {2}", Text("Popup_Alarm_text"), Text("Popup_Alarm_check"),
                                                Text(allowed ? "Popup_Alarm_check_yes" : "Popup_Alarm_check_no")));
  root->SetButtonDoubleLeft(Text("Popup_Alarm_button_ok"));
  root->SetButtonDoubleRight(Text("Popup_Alarm_button_go"));
  const engine::Handle<GameStateTitle> self(this);
  // The first action also opens the notification settings, but both store the same next action.
  // The start-up therefore goes on whatever the answer, without waiting for the player to return
  // from the settings.
  root->SetPopupAction(
      [self] {
        if (Ui::UiRoot* root = Ui::UiRoot::inst.get()) root->UiAllClosePop();
        device::Services::Get<device::AndroidRuntime>().OpenAppNotiSetting();
        if (self) self->_titleActionState = State::TitleActionState_NW_ConnectInfo;
      },
      [self] {
        if (self) self->_titleActionState = State::TitleActionState_NW_ConnectInfo;
      });
  root->ShowPopup();
  // Placing the box in its layer resets its scale.
  root->SetPopupScale(1.5f);
}

void GameStateTitle::ConnectInfo() {
  const engine::Handle<GameStateTitle> self(this);
  OnConnectInfo([self](const std::string& error, Shared::Connect_InfoAck& ack, Shared::HttpActionResult& rest) {
    if (self) self->OnCompleteConnectInfo(error, ack, rest);
  });
}

// Sorts the reply in a fixed order: an error first, then a demanded update, then the addresses.
// The download is stored as the next action only when all three let it pass.
void GameStateTitle::OnCompleteConnectInfo(const std::string& error, Shared::Connect_InfoAck& ack,
                                           Shared::HttpActionResult& rest) {
  Ui::UiRoot* root = Ui::UiRoot::inst.get();
  // Closed before the sorting starts, so the loading display is gone on every road, also under a
  // popup.
  if (root != nullptr) root->CloseLoading();
  if (ack.error != Shared::eError::None) {
    _titleActionState = State::none;
    if (ack.error == Shared::eError::Net_500) {
      ShowTitleWarning("Version_Check");
    } else if (ack.error == Shared::eError::Invalid_Version) {
      // A refused version ends in the same popup as a demanded update further down, since both
      // leave the store page as the way on.
      ShowUpdatePopup();
    } else if (root != nullptr) {
      root->ShowNetErrorPopup(ack.error);
    }
    return;
  }
  // Recorded before the early return, so the flag is also set when the update popup stops the
  // start-up.
  GameManager::Instance().isAppUpdate = ack.IsUpdateDemanded();
  if (ack.IsUpdateDemanded()) {
    ShowUpdatePopup();
    return;
  }
  const bool ios = engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer;
  const std::string bundle = ack.BundleAddress(ios).value_or(std::string());
  // A missing address becomes an empty one, so that the single check below covers missing and
  // refused addresses alike.
  const std::string serverAddress = ack.server_address.value_or(std::string());
  const std::string portal = ack.PortalAddress(addresses.default_portal);
  // The login server gets the password, the portal shows the sign-in page and
  // the bundles become the game's code and texts: an address this build may
  // not use stops the road as a missing one does.
  if (!Network::TrustedAddress::IsHttpServer(serverAddress, IsGameLive()) ||
      !Network::TrustedAddress::IsHttpServer(portal, IsGameLive()) ||
      !Network::TrustedAddress::IsHttpServer(bundle, IsGameLive())) {
    ShowTitleWarning("Version_Check");
    return;
  }
  // The three addresses are applied after all have passed, so a refused one leaves none of the
  // others in effect.
  if (auto* patcher = Data::AssetbundleMgr::Instance()) patcher->SetPatchUrl(bundle);
  // A development build keeps the login address its client already has, although the one in the
  // reply had to pass the check all the same.
  if (IsGameLive() && Network::HttpClient::client) {
    Network::HttpClient::client->SetAddress({Shared::eServer::Login, serverAddress});
  }
  if (GameSetMgr* settings = GameSetMgr::Instance()) settings->SetWebviewUrl(portal);
  _titleActionState = State::TitleActionState_BundleDownload;
}

void GameStateTitle::SetVer() {
  if (uiVer) uiVer->SetVer();
}

void GameStateTitle::BundleDownload() {
  Data::AssetbundleMgr* patcher = Data::AssetbundleMgr::Instance();
  if (patcher == nullptr || !_bundleUi) {
    std::clog << "title: no bundle patcher in this scene\n";
    return;
  }
  patcher->SetLoadOnly(false);
  _bundleUi->gameObject().SetActive(true);
  const engine::Handle<GameStateTitle> self(this);
  // The chain pauses here with no action stored; it resumes when the panel runs this at the end of
  // the patch run.
  _bundleUi->SetInit([self] {
    if (self) self->OnBundleDownloadEnd();
  });
}

void GameStateTitle::OnBundleDownloadEnd() {
  if (prefs::PlayerPrefs::HasKey(kAccessRightsCheck)) {
    _titleActionState = State::TitleActionState_Go_Lobby;
    return;
  }
  if (!_AccessUI) {
    std::clog << "title: no access-rights panel in this scene\n";
    return;
  }
  const engine::Handle<GameStateTitle> self(this);
  // The key is written even if the title is gone by then, and its presence is what counts, not its
  // text. From the next start on this panel is skipped, and CheckAlarm reads the same key.
  _AccessUI->SetInit([self] {
    prefs::PlayerPrefs::SetString(kAccessRightsCheck, "true");
    if (self) self->_titleActionState = State::TitleActionState_Go_Lobby;
  });
  _AccessUI->gameObject().SetActive(true);
}

void GameStateTitle::GoLobby() {
  // The lobby later tells by it whether the device's bundles belong to the address the servers name.
  if (const auto* patcher = Data::AssetbundleMgr::Instance()) GameSetMgr::SetSaveBundlePath(patcher->patch_url);
  Table::TableMgr::Instance().SetLocalTable();
  GameStateMgr::Instance().SetGameState(STATE_LOBBY);
  if (uiVer) uiVer->gameObject().SetActive(false);
  if (_bundleUi) _bundleUi->gameObject().SetActive(false);
}

void GameStateTitle::OnDynamicLink(const std::string& url) {
  // The query only, with its '?', and without a fragment.
  const std::string_view link = std::string_view(url).substr(0, url.find('#'));
  // The fragment is cut first so that a '?' inside it is not taken for a query: "page?menu=3#top"
  // gives "?menu=3", while "page#a?b" gives an empty value. A link without a query replaces an
  // earlier one's value too.
  const std::size_t query = link.find('?');
  PlayerData::Instance().strDeepLinkValue = query == std::string_view::npos ? std::string() : std::string(link.substr(query));
}

void GameStateTitle::OnMessageReceived(const device::PushMessage& message) {
  // A message without data leaves the push data saved earlier untouched.
  if (message.data.empty()) return;
  OnFireMessageAction(message.data);
}

void GameStateTitle::OnFireMessageAction(const std::map<std::string, std::string>& data) {
  const auto value = [&data](const char* key) {
    const auto it = data.find(key);
    return it == data.end() ? std::string() : it->second;
  };
  // A key the message lacks is saved as an empty string, so nothing of an earlier push remains in
  // either field.
  PlayerData::Instance().SetSavePushData(Data::webPushReadPage{value("ref-link"), value("ref-menu")});
}

void GameStateTitle::ShowTitleWarning(const char* key) {
  if (Ui::UiRoot* root = Ui::UiRoot::inst.get()) root->ShowSingleWarringPop(Text(kCommonTitle), Text(key));
}

void GameStateTitle::ShowUpdatePopup() {
  Ui::UiRoot* root = Ui::UiRoot::inst.get();
  if (root == nullptr) return;
  // The start-up stops here: the store page is the only way on, however the box is closed.
  if (Ui::Popup::PopupLayer* box =
          root->ShowSingleWarringPop(Text(kCommonTitle), Text("Page_Version_Up_Download"), [] { ShowUpdateView(); })) {
    box->SetCloseRunsConfirm();
  }
}

void GameStateTitle::SetManagerHost(const std::string& address) {
  // Runs from Init, EnterState and ManagerServerSetting, and the latest address stands. Without a
  // client the call does nothing.
  if (Network::HttpClient* http = Network::HttpClient::client.get()) http->Initialize({{Shared::eServer::Manager, address}});
}

}  // namespace zarvo::vrell::GameManager
