// Arbitrary text as a page message from any of the three views, in the title, the lobby or the
// world: cut by the application root and routed by the web-view bridge through its gate, with
// the lobby page initialised on the portal, so every route, every gate and every record reader
// is reached. The first byte picks the view and the state; the rest is the message.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/device/services.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/prefs/protected_prefs.h"
#include "src/core/game_manager.h"
#include "src/core/game_state_base.h"
#include "src/core/game_state_mgr.h"
#include "src/core/hierarchy_mgr.h"
#include "src/core/singleton.h"
#include "src/data/config_data.h"
#include "src/data/game_set_mgr.h"
#include "src/data/table_mgr.h"
#include "src/webview/web_view_assembly.h"
#include "src/webview/web_view_ui_mgr.h"

namespace {

using namespace zarvo::vrell;
using GameManager::PageOrigin;

engine::GameObject& StateRoot(const char* name, engine::Handle<engine::GameObject>& slot) {
  engine::GameObject& root = engine::GameObject::Create(name);
  root.SetActive(false);
  root.AddComponent<GameManager::GameStateBase>();
  slot = &root;
  return root;
}

void Route(std::uint8_t pick, std::string_view text) {
  engine::Engine engine;
  device::Services::Reset();
  prefs::ProtectedPrefs::OpenInMemory();
  auto& hierarchy = system::HierarchyMgr::Instance();
  engine::GameObject& common = engine::GameObject::Create("objStateCommon");
  hierarchy.objStateCommon = &common;
  engine::GameObject::Create(hierarchy.WebviewMgr_Path, &common.transform());
  StateRoot("objStateTitle", hierarchy.objStateTitle);
  StateRoot("objStateLobby", hierarchy.objStateLobby);
  StateRoot("objStateWorld", hierarchy.objStateWorld);
  engine::GameObject::Create("GameSetMgr").AddComponent<Data::GameSetMgr>().SetWebviewUrl("https://portal.test/home");
  auto config = std::make_shared<Data::ConfigData>();
  config->webLangUrl = "{0}?lang={1}&country={2}";
  Table::TableMgr::Instance().configData = std::move(config);

  Common::WebViewUiMgr::SetLobbyPageRoutes({
      .ManualLoginBeforeConnectInfo = [](const Data::callAppLogIn& record) { (void)record.id.size(); },
      .ConnectAuthNumber = [](const Data::callAuthNumber& record) { (void)record.phoneNum.size(); },
      .ConnectAuthNumberCheck = [](const Data::callAuthNumberCheck& record) { (void)record.authNum.size(); },
  });
  Common::WebViewAssembly::Assemble();
  Common::WebViewUiMgr* bridge = GameManager::GameStateBase::GetWebviewMgr();
  bridge->SetInit(nullptr, [](PageOrigin origin, const std::string& message) {
    GameManager::GameManager::Instance().OnResWebviewMessage(message, origin);
  });
  device::Services::Headless().web_views.Views().front()->FinishInitializing();

  static constexpr GameManager::GameState kStates[] = {GameManager::STATE_TITLE, GameManager::STATE_LOBBY,
                                                       GameManager::STATE_WORLD};
  static constexpr PageOrigin kOrigins[] = {PageOrigin::Lobby, PageOrigin::WorldTalk, PageOrigin::Exchange};
  GameManager::GameStateMgr::Instance().SetGameState(kStates[(pick / 3) % 3]);
  GameManager::GameManager::Instance().OnResWebviewMessage(text, kOrigins[pick % 3]);
  engine.Tick(0.02f);
  Util::SingletonRegistry::ReleaseAll();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  Route(data[0], std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  return 0;
}
