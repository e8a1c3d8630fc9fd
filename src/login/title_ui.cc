#include "src/login/title_ui.h"

#include <utility>

#include "platform/engine/application.h"
#include "platform/prefs/player_prefs.h"
#include "src/core/game_state_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/data/assetbundle_mgr.h"
#include "src/data/game_set_mgr.h"
#include "src/data/str_data_manager.h"
#include "src/data/table_mgr.h"
#include "src/login/game_state_login.h"
#include "src/login/game_state_title.h"
#include "src/net/http_client.h"
#include "src/ui/ui_root.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::GameManager {

namespace {

using Data::GameSetMgr;
using Ui::WidgetBuilder;

constexpr const char* kCommonTitle = "Popup_Iayerback_Common_Title";

std::string Text(std::string_view key) { return Common::LocalizationMgr::Instance().GetTextOfId(key); }

void SetLoginHost(const std::string& address) {
  if (Network::HttpClient* http = Network::HttpClient::client.get()) http->SetAddress({Shared::eServer::Login, address});
}

}  // namespace

TitleUi& TitleUi::Build(engine::GameObject& root, GameStateTitle& title) {
  auto& screen = root.AddComponent<TitleUi>();
  screen.title_ = &title;
  const engine::Handle<TitleUi> self(&screen);
  const auto bind = [&self](engine::GameObject& parent, const char* name, engine::Vector2 at, void (TitleUi::*handler)()) {
    WidgetBuilder::Button(parent, name, at).onClick.Add([self, handler] {
      if (self) (self.get()->*handler)();
    });
  };

  engine::GameObject& start = WidgetBuilder::Panel(root, "objTitlerStart");
  screen.objTitlerStart = &start;
  bind(start, "btnStart", {0, -300}, &TitleUi::OnClickBundleDownStart);
  start.SetActive(false);

  engine::GameObject& loading = WidgetBuilder::FullPanel(root, "_objLoading");
  screen._objLoading = &LoadingView::Build(loading);
  screen._objLoading->SetAssetBundleEndCallBack([self] {
    if (self) self->ActionBundleDownEnd();
  });
  screen._objLoading->SetAssetBundlePopupCancelCallBack([self] {
    if (self) self->SetBundlePopupCancel();
  });
  loading.SetActive(false);

  engine::GameObject& panel = WidgetBuilder::FullPanel(root, "objServerSelect");
  screen.objServerSelect = &panel;
  bind(panel, "btnServerR", {-300, 200}, &TitleUi::OnClickServerSettingR);
  bind(panel, "btnServerD", {-100, 200}, &TitleUi::OnClickServerSettingD);
  bind(panel, "btnServerEtc", {100, 200}, &TitleUi::OnClickServerSettingEtc);
  bind(panel, "btnServerAWS", {300, 200}, &TitleUi::OnClickServerSettingAWS);
  bind(panel, "btnEn151", {-300, 0}, &TitleUi::OnClickEn151);
  bind(panel, "btnWebLobby", {-100, 0}, &TitleUi::OnClickWebLobby);
  bind(panel, "btnInit", {100, 0}, &TitleUi::OnClickInit);
  screen.bundleNum = &WidgetBuilder::Input(panel, "bundleNum", {-100, -200});
  bind(panel, "btnBundlePath", {100, -200}, &TitleUi::SetBundlePath);
  panel.SetActive(false);
  return screen;
}

bool TitleUi::PanelActs() {
  const GameSetMgr* settings = GameSetMgr::Instance();
  return settings != nullptr && !settings->IsGameLive();
}

void TitleUi::SetinitUi() {
  if (objServerSelect) objServerSelect->SetActive(PanelActs());
  // A development build offers the native sign-in beside the panel: the start
  // control runs the screen's own road, whose download ends in LOGIN.
  if (objTitlerStart) objTitlerStart->SetActive(PanelActs());
}

void TitleUi::SelectServer(GameSetMgr::ServerType type, bool refreshVersion) {
  GameSetMgr* settings = GameSetMgr::Instance();
  if (!PanelActs() || settings == nullptr) return;
  settings->SetServerType(type);
  SetLoginHost(settings->LoginURL);
  if (refreshVersion && title_) title_->SetVer();
  if (title_) title_->ConnectInfo();
}

void TitleUi::OnClickServerSettingR() { SelectServer(GameSetMgr::ServerType::ServerType_Release, false); }
void TitleUi::OnClickServerSettingD() { SelectServer(GameSetMgr::ServerType::ServerType_151, true); }
void TitleUi::OnClickServerSettingEtc() { SelectServer(GameSetMgr::ServerType::ServerType_44, true); }
void TitleUi::OnClickServerSettingAWS() { SelectServer(GameSetMgr::ServerType::ServerType_AWS_DEV, true); }

void TitleUi::OnClickEn151() {
  if (!PanelActs()) return;
  GameSetMgr::Instance()->SetLanguage(engine::SystemLanguage::English);
  SelectServer(GameSetMgr::ServerType::ServerType_151, true);
}

void TitleUi::OnClickWebLobby() {
  if (title_) title_->ConnectInfo();
}

void TitleUi::OnClickInit() { prefs::PlayerPrefs::DeleteAll(); }

void TitleUi::SetBundlePath() {
  GameSetMgr* settings = GameSetMgr::Instance();
  if (!PanelActs() || settings == nullptr || !bundleNum || bundleNum->text().empty()) return;
  settings->SetDevBundlePath(bundleNum->text());
  if (auto* patcher = Data::AssetbundleMgr::Instance()) patcher->SetPatchUrl(settings->BundleURL);
}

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
  if (objTitlerStart) objTitlerStart->SetActive(true);
  if (ack.IsUpdateDemanded()) {
    ShowUpdatePopup();
    return;
  }
  if (ack.IsServerBlocked()) {
    if (root != nullptr) root->ShowSingleWarringPop(Text(kCommonTitle), Text(ack.server_block_msg.value_or("")));
    return;
  }
  const std::string server = ack.server_address.value_or("");
  if (server.empty()) {
    ShowUpdatePopup();
    return;
  }
  if (objTitlerStart) objTitlerStart->SetActive(false);
  SetLoginHost(server);
  const engine::RuntimePlatform platform = engine::Application::platform();
  if (auto* patcher = Data::AssetbundleMgr::Instance();
      patcher != nullptr && (platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::IPhonePlayer)) {
    patcher->SetPatchUrl(ack.BundleAddress(platform == engine::RuntimePlatform::IPhonePlayer).value_or(""));
  }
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

void TitleUi::ActionBundleDownEnd() {
  Data::StrDataManager::Instance().ReadFileCSV();
  Table::TableMgr::Instance().SetLocalTable();
  // The native login state comes with its own screens; without it the road stays here.
  if (!GameStateMgr::Instance().SetGameState(STATE_LOGIN)) {
    SetBundlePopupCancel();
    return;
  }
  if (auto* login = dynamic_cast<GameStateLogin*>(GameStateMgr::Instance().GetState(STATE_LOGIN))) login->SetBanner();
}

}  // namespace zarvo::vrell::GameManager
