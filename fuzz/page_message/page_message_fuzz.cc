// Arbitrary text as a page message: cut by the application root, then routed by the web-view
// bridge with the lobby current and the lobby page initialised, so every route and every record
// reader is reached.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/device/services.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "src/core/game_manager.h"
#include "src/core/game_state_base.h"
#include "src/core/game_state_mgr.h"
#include "src/core/hierarchy_mgr.h"
#include "src/core/singleton.h"
#include "src/webview/web_view_assembly.h"
#include "src/webview/web_view_ui_mgr.h"

namespace {

using namespace zarvo::vrell;

void Route(std::string_view text) {
  engine::Engine engine;
  device::Services::Reset();
  auto& hierarchy = system::HierarchyMgr::Instance();
  engine::GameObject& common = engine::GameObject::Create("objStateCommon");
  hierarchy.objStateCommon = &common;
  engine::GameObject::Create(hierarchy.WebviewMgr_Path, &common.transform());
  engine::GameObject& lobby = engine::GameObject::Create("objStateLobby");
  lobby.AddComponent<GameManager::GameStateBase>();
  hierarchy.objStateLobby = &lobby;
  GameManager::GameStateMgr::Instance().SetGameState(GameManager::STATE_LOBBY);

  Common::WebViewUiMgr::SetLobbyPageRoutes({
      .ManualLoginBeforeConnectInfo = [](const Data::callAppLogIn& record) { (void)record.id.size(); },
      .ConnectAuthNumber = [](const Data::callAuthNumber& record) { (void)record.phoneNum.size(); },
      .ConnectAuthNumberCheck = [](const Data::callAuthNumberCheck& record) { (void)record.authNum.size(); },
  });
  Common::WebViewAssembly::Assemble();
  Common::WebViewUiMgr* bridge = GameManager::GameStateBase::GetWebviewMgr();
  bridge->SetInit(nullptr, nullptr);
  device::Services::Headless().web_views.Views().front()->FinishInitializing();

  const auto [name, param] = GameManager::GameManager::SplitPageMessage(text);
  bridge->SetData(name, param);
  engine.Tick(0.02f);
  Util::SingletonRegistry::ReleaseAll();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Route(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
