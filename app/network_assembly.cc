/*
 * Connects the network layer to the UI root, the data tables and the game states through
 * callbacks, so that the network code calls hooks instead of the UI directly. Assemble installs
 * the hooks first and only then creates the HTTP client's object and reaches for the protocol
 * manager.
 */
#include "app/network_assembly.h"

#include "platform/engine/game_object.h"
#include "src/core/game_state_base.h"
#include "src/data/game_datas.h"
#include "src/data/table_mgr.h"
#include "src/net/http_client.h"
#include "src/net/net_protocol_mgr.h"
#include "src/net/network_info.h"
#include "src/net/network_ui.h"
#include "src/ui/popup_layer.h"
#include "src/ui/ui_root.h"

namespace zarvo::vrell::app {

void NetworkAssembly::Assemble() {
  InstallUi();
  InstallStatusBar();
  engine::GameObject::Create("HttpClient").AddComponent<Network::HttpClient>();
  Network::NetworkInfo::Instance().bundleDataLoader = [](bool isLive) {
    auto& tables = Table::TableMgr::Instance();
    tables.SetBundleData(isLive);
    return tables.listBundleData;
  };
  net::NetProtocolMgr::Instance();
}

void NetworkAssembly::InstallUi() {
  using Ui::UiRoot;
  auto& ui = Network::NetworkUi::Current();
  // The root is tested at each call and not at installation, so these hooks can be set before it
  // exists; a request made without one is dropped.
  ui.showLoading = [] {
    if (UiRoot::inst) UiRoot::inst->ShowLoading();
  };
  ui.closeLoading = [] {
    if (UiRoot::inst) UiRoot::inst->CloseLoading();
  };
  ui.clearLogOutEvent = [] { Data::GameDatas::Instance()._isLogOutEvent = false; };
  ui.showNetErrorPopup = [](Shared::eError error) {
    if (UiRoot::inst) UiRoot::inst->ShowNetErrorPopup(error);
  };
  ui.showSingleWarringPop = [](const std::string& title, const std::string& message) {
    if (UiRoot::inst) UiRoot::inst->ShowSingleWarringPop(title, message);
  };
  ui.showSingleWarringPopWithAction = [](const std::string& title, const std::string& message,
                                        std::function<void()> action) {
    // Without a root the action is dropped too, and does not run.
    if (!UiRoot::inst) return;
    if (Ui::Popup::PopupLayer* box = UiRoot::inst->ShowSingleWarringPop(title, message, std::move(action))) {
      box->SetCloseRunsConfirm();
    }
  };
  UiRoot::SetCloseServerAction([] { Network::NetworkInfo::Instance().CloseServer(); });
}

void NetworkAssembly::InstallStatusBar() {
  // No configuration row before the login reply's tables: no toggling.
  GameManager::GameStateBase::SetStatusBarConfig([] {
    // The row is looked up at every call, so one that arrives later takes effect without
    // installing again.
    const auto& config = Table::TableMgr::Instance().configData;
    return config && config->isStatusBarOnOff;
  });
}

}  // namespace zarvo::vrell::app
