#include "src/login/game_state_login.h"

#include <vector>

#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/rect_transform.h"
#include "src/core/game_resource_manager.h"
#include "src/core/game_state_mgr.h"
#include "src/core/hierarchy_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/core/sound_manager.h"
#include "src/data/game_datas.h"
#include "src/data/game_set_mgr.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/login/game_state_lobby.h"
#include "src/login/title_you_tube_controller.h"
#include "src/login/ui_login_mgr.h"
#include "src/login/ui_ver.h"
#include "src/net/net_protocol_mgr.h"
#include "src/net/network_info.h"
#include "src/net/trusted_address.h"
#include "src/ui/ui_root.h"

namespace zarvo::vrell::GameManager {

namespace {

std::string Text(std::string_view key) { return Common::LocalizationMgr::Instance().GetTextOfId(key); }

}  // namespace

void GameStateLogin::Init() {
  // Registered here, not only by the lobby: a development build reaches this
  // state without ever entering the lobby, whose handler is then missing.
  const engine::Handle<GameStateLogin> self(this);
  net::NetProtocolMgr::Instance().GameEvent_OnConnected.Add([self] {
    if (self) self->OnConnectedGameServer();
  });
}

void GameStateLogin::SetBanner() {
  const auto& config = Table::TableMgr::Instance().configData;
  if (!config || _banner || !_transformBannerParent) return;
  const engine::DateTime now = engine::Engine::Current().clock().Now();
  if (now < config->timeLoginBannerStart || !(now < config->timeLoginBannerEnd)) return;
  engine::GameObject* banner = Util::GameResourceManager::Instance().CreateObject(config->strLgoinBannerPath);
  if (banner == nullptr) return;
  banner->transform().SetParent(_transformBannerParent.get(), false);
  if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(&banner->transform())) {
    rect->set_anchorMin(engine::Vector2::zero());
    rect->set_anchorMax(engine::Vector2::one());
    rect->set_offsetMin(engine::Vector2::zero());
    rect->set_offsetMax(engine::Vector2::zero());
  }
  banner->transform().set_localScale(engine::Vector3::one());
  _banner = banner;
}

void GameStateLogin::OnConnectedGameServer() {
  GameStateMgr& states = GameStateMgr::Instance();
  if (states.game_state != STATE_LOGIN) return;
  // The world login and what follows it are the lobby's road.
  if (auto* lobby = dynamic_cast<GameStateLobby*>(states.GetState(STATE_LOBBY))) {
    lobby->TakeOverWorldLogin(UiLoginMgr::strSaveFixedUserPhoneNumber());
  }
}

void GameStateLogin::EnterState() {
  GameStateBase::EnterState();
  // The sign-up opens the terms and privacy texts from the UI root, whose
  // screens are otherwise set up only by the avatar selection or the world:
  // a development build comes here from the title without either.
  if (Ui::UiRoot* root = Ui::UiRoot::inst.get()) root->SetInitUi();
  OpenTitle();
  if (titleYouTubeCtr) titleYouTubeCtr->gameObject().SetActive(false);
  if (uiVer) {
    uiVer->gameObject().SetActive(true);
    uiVer->SetVer();
  }
  // No page may cover the screens.
  if (engine::GameObject* page = system::HierarchyMgr::Instance().common_webviewMgr()) page->SetActive(false);
  SoundManager::Instance().PlayBGM(Common::SoundType_BGM, SoundManager::Name_Title_BGM);
  Player::PlayerData& player = Player::PlayerData::Instance();
  player.isCameraSetting = false;
  player.SetInitState();
}

void GameStateLogin::LeaveState() {
  GameStateBase::LeaveState();
  // Its texts go with it, as the world's screens go with the world.
  if (Ui::UiRoot* root = Ui::UiRoot::inst.get()) root->DestroyUi();
  CloseVer();
}

void GameStateLogin::OpenTitle() {
  if (_uiTitleBack) _uiTitleBack->SetActive(true);
  if (_uiLoginMgr) _uiLoginMgr->OpenUi(UiLoginType::UiLoginType_Title);
}

void GameStateLogin::CloseVer() {
  if (uiVer) uiVer->gameObject().SetActive(false);
}

void GameStateLogin::ShowUpdateView() {
  const engine::RuntimePlatform platform = engine::Application::platform();
  if (platform == engine::RuntimePlatform::Android || platform == engine::RuntimePlatform::IPhonePlayer) {
    GameStateBase::ShowUpdateView();
  }
}

void GameStateLogin::ShowYouTubePlayer(Common::E_PICTURE_ADDRESS_LOCATION location) {
  if (!titleYouTubeCtr) return;
  titleYouTubeCtr->gameObject().SetActive(true);
  titleYouTubeCtr->Init();
  titleYouTubeCtr->SetYouTubeURL(location);
  titleYouTubeCtr->OnClickTouch();
}

bool GameStateLogin::OnLoginComplete(const std::string&, Shared::LoginAck& ack, Shared::HttpActionResult&) {
  Ui::UiRoot* root = Ui::UiRoot::inst.get();
  const auto fail = [&](Shared::eError error) {
    if (root != nullptr) root->CloseLoading();
    OpenTitle();
    if (root == nullptr) return;
    if (error == Shared::eError::Net_500) {
      root->ShowSingleWarringPop(Text("Popup_Iayerback_Common_Title"), Text("Version_Check"));
    } else {
      root->ShowNetErrorPopup(error);
    }
  };
  if (ack.error != Shared::eError::None) {
    fail(ack.error);
    return false;
  }
  const Data::GameSetMgr* settings = Data::GameSetMgr::Instance();
  const bool live = settings == nullptr || settings->IsGameLive();
  // The session goes to the hubs the reply names: one this build may not use
  // ends the sign-in as a failed transfer does, before anything is kept.
  if (live && !Network::TrustedAddress::AreHubsOrNone(ack.world_addr, ack.chat_addr, true)) {
    fail(Shared::eError::Net_500);
    return false;
  }
  auto& datas = Data::GameDatas::Instance();
  datas.strGameServer_Addr = ack.world_addr.value_or(Shared::ServerAddress{});
  datas.strChatServer_Addr = ack.chat_addr.value_or(Shared::ServerAddress{});
  auto& network = Network::NetworkInfo::Instance();
  if (live) {
    network.SetServerURl(datas.strGameServer_Addr.ip.value_or(std::string()),
                         datas.strChatServer_Addr.ip.value_or(std::string()));
  } else {
    network.SetServerURl(settings->GameURL, settings->ChatURL);
  }
  // Nothing after a sign-in may read half a table set.
  if (ack.tables && !Table::TableMgr::Instance().SetGameTableAllUpdate(*ack.tables)) {
    fail(Shared::eError::StaticTable_Error);
    return false;
  }
  // The session is kept and stored, so the lobby's session check finds it
  // and the world login can name it.
  network.SetNetworkInfo(ack, true);
  Player::PlayerData& player = Player::PlayerData::Instance();
  player.platform = Shared::ePlatform::ID_Pass;
  player.SetConfigQuestTable();
  datas.SetTileInfo();
  return true;
}

void GameStateLogin::OnClosedGameServer() {
  Ui::UiRoot* root = Ui::UiRoot::inst.get();
  if (root != nullptr) root->CloseLoading();
  _isAuthServerCheck = false;
  if (root != nullptr) {
    root->CloseAllUi();
    // The bubbles of the closed session say nothing to the next one.
    if (engine::GameObject* bubbles = root->uiTalkBokPool()) {
      const std::vector<engine::Transform*> held = bubbles->transform().children();
      for (engine::Transform* bubble : held) bubble->gameObject().SetActive(false);
    }
  }
  if (Data::GameDatas::Instance()._isLogOutEvent || root == nullptr) return;
  root->ShowSingleWarringPop(Text("Popup_Common_Title"), Text("Popup_Network_Error_1"),
                             [] { Network::NetworkInfo::Instance().CloseServer(); });
}

}  // namespace zarvo::vrell::GameManager
