#include "src/login/game_state_login_web.h"

#include <utility>

#include "platform/engine/application.h"
#include "src/core/game_manager.h"
#include "src/core/game_state_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/data/game_datas.h"
#include "src/data/game_set_mgr.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/data/web_records.h"
#include "src/net/http_client.h"
#include "src/net/network_info.h"
#include "src/net/trusted_address.h"
#include "src/ui/ui_root.h"
#include "src/webview/web_view_ui_mgr.h"

namespace zarvo::vrell::GameManager {

namespace {

using Player::PlayerData;

// The page function that receives the login record of an integration step.
constexpr const char* kLoginCallBack = "callBackAppLogIn";

Shared::eProvider DeviceProvider() {
  switch (engine::Application::platform()) {
    case engine::RuntimePlatform::Android:
      return Shared::eProvider::Aos;
    case engine::RuntimePlatform::IPhonePlayer:
      return Shared::eProvider::Ios;
    default:
      return Shared::eProvider::Etc;
  }
}

}  // namespace

void GameStateLoginWeb::OnConnectLogin(const std::string& id, const std::string& pw, const std::string& func,
                                       bool isAuto) {
  strId = id;
  strFunc = func;
  _isAuto = isAuto;
  PlayerData::Instance().platform = Shared::ePlatform::ID_Pass;
  if (Ui::UiRoot::inst) Ui::UiRoot::inst->ShowLoading();

  Shared::LoginReq req(false, Shared::ePlatform::ID_Pass, id, id, pw, "", DeviceProvider(), "82", "", "");
  req.auto_login = isAuto;
  const engine::Handle<GameStateLoginWeb> self(this);
  auto done = [self](const std::string& error, Shared::LoginAck& ack, Shared::HttpActionResult& rest) {
    if (self) self->OnLoginComplete(error, ack, rest);
  };
  Network::HttpClient::PostOrFail<Shared::LoginReq, Shared::LoginAck>(std::move(req), std::move(done));
}

void GameStateLoginWeb::OnLoginComplete(const std::string& error, Shared::LoginAck& ack,
                                        Shared::HttpActionResult& rest) {
  if (ack.error != Shared::eError::None) {
    OnLoginFailed(ack);
  } else {
    OnLoginSucceeded(ack);
  }
  GameStateMgr::Instance().SetGameState(STATE_LOBBY);
}

void GameStateLoginWeb::OnLoginFailed(const Shared::LoginAck& ack) {
  if (Ui::UiRoot::inst) Ui::UiRoot::inst->CloseLoading();
  Common::WebViewUiMgr* web = GetWebviewMgr();
  if (web) web->CloseLoading();
  const auto& texts = Common::LocalizationMgr::Instance();
  switch (ack.error) {
    case Shared::eError::Login_Fail_Intergration_LoginState: {
      // The page takes the account through its integration step.
      Data::callAppLogIn record;
      record.propose_no = ack.my_recommender_code.value_or(std::string());
      record.loginState = static_cast<std::int32_t>(ack.login_state);
      if (web) web->SendWebviewData(kLoginCallBack, record);
      break;
    }
    case Shared::eError::Net_500:
      ShowWebviewPop(texts.GetTextOfId("Version_Check"));
      break;
    default:
      if (Ui::UiRoot::inst) Ui::UiRoot::inst->ShowNetErrorPopup(ack.error);
      break;
  }
  PlayerData& player = PlayerData::Instance();
  if (static_cast<std::int32_t>(ack.error) < 0) {
    // The request never reached a verdict: the stored session may well be
    // good, so only the sign-in in memory is dropped and the next start
    // tries again.
    player.webLoginData = Data::callAppLogIn{};
    player.IsLoginOn = false;
    return;
  }
  // A refused sign-in forgets the stored session too.
  player.SetInitLoginData();
}

void GameStateLoginWeb::OnLoginSucceeded(Shared::LoginAck& ack) {
  const Data::GameSetMgr* settings = Data::GameSetMgr::Instance();
  const bool live = settings == nullptr || settings->IsGameLive();
  // The session goes to the hubs the reply names: a hub this build may not
  // use stops the sign-in as a failed transfer does, before anything is kept.
  // (A reply that names none leaves the hub road to fail when it is taken.)
  if (live && !Network::TrustedAddress::AreHubsOrNone(ack.world_addr, ack.chat_addr, true)) {
    ack.error = Shared::eError::Net_500;
    OnLoginFailed(ack);
    return;
  }
  PlayerData& player = PlayerData::Instance();
  player.SetLoginState(ack.login_state);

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
  // A table set that does not register fails the sign-in: nothing after it
  // may read half a set, and no session of it is kept for the world login.
  if (ack.tables && !Table::TableMgr::Instance().SetGameTableAllUpdate(*ack.tables)) {
    ack.error = Shared::eError::StaticTable_Error;
    OnLoginFailed(ack);
    return;
  }
  // An automatic sign-in keeps the session it was started from.
  network.SetNetworkInfo(ack, !_isAuto);
  // Both read the tables just registered.
  player.SetConfigQuestTable();
  datas.SetTileInfo();

  Data::callAppLogIn record;
  record.webFunName = strFunc;
  // The password went out in the request only: no record the page gets carries it.
  record.id = strId;
  record.isSuccess = true;
  record.propose_no = ack.my_recommender_code.value_or(std::string());
  record.is_new = !GameManager::Instance().isAppUpdate;
  record.app_version = engine::Application::version();
  record.nick = ack.nick.value_or(std::string());
  record.isLinkVQ = ack.auth_vqhalwyn;
  record.is_brightwa = ack.auth_brightwak;
  record.is_First = ack.login_state == Shared::eLoginState::Intergration_Login_SMS_NewPass_First;
  record.isMove = true;
  record.loginState = static_cast<std::int32_t>(ack.login_state);
  record.language_cd = ack.language_cd.value_or(std::string());
  record.nation_no = ack.nation_cd.value_or(std::string());
  player.SetLoginLanguage_cd(record.language_cd);
  player.SetLoginNation_cd(record.nation_no);
  player.SetWebLoginData(record);
}

}  // namespace zarvo::vrell::GameManager
