#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/services.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_template.h"
#include "platform/prefs/protected_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "src/core/game_manager.h"
#include "src/core/game_state_base.h"
#include "src/core/game_state_mgr.h"
#include "src/core/hierarchy_mgr.h"
#include "src/data/game_set_mgr.h"
#include "src/data/player_data.h"
#include "src/webview/canvas_web_view.h"
#include "src/webview/web_view_assembly.h"
#include "src/data/table_mgr.h"
#include "src/webview/web_view_ui_mgr.h"
#include "tests/ui/ui_fixture.h"

namespace zarvo::vrell::testing {

// A state that records where it was asked to go.
class GoWorldState : public GameManager::GameStateBase {
 public:
  void GoWorld(const std::string& location) override { locations.push_back(location); }
  std::vector<std::string> locations;
};

// The client scene as the bridge sees it: the UI root, the lobby and world states with LOBBY
// current, the start-up settings, fresh headless devices, and the bridge as the assembly puts it
// into the scene. The world page resources are in the content bundle.
class WebViewTest : public UiTest {
 protected:
  using WebViewUiMgr = Common::WebViewUiMgr;

  WebViewTest()
      : UiTest({WebViewUiMgr::kWorldWebviewResource, WebViewUiMgr::kExchangeWebviewResource,
                WebViewUiMgr::kCloseWebviewResource}) {
    device::Services::Reset();
    prefs::ProtectedPrefs::OpenInMemory();

    auto& hierarchy = system::HierarchyMgr::Instance();
    engine::GameObject::Create(hierarchy.WebviewMgr_Path, &hierarchy.objStateCommon->transform());
    title = &StateRoot("objStateTitle", hierarchy.objStateTitle);
    lobby = &StateRoot("objStateLobby", hierarchy.objStateLobby);
    world = &StateRoot("objStateWorld", hierarchy.objStateWorld);
    settings = &engine::GameObject::Create("GameSetMgr").AddComponent<Data::GameSetMgr>();
    settings->SetWebviewUrl("https://portal.test/home");

    WebViewUiMgr::SetLobbyPageRoutes({});
    auto config = std::make_shared<Data::ConfigData>();
    config->webLangUrl = "{0}?lang={1}&country={2}";
    config->webVqUrl = "https://bank.test/talk";
    config->webVqUrl_Dev = "https://bank-dev.test/talk";
    config->webVqExchangeUrl = "https://bank.test/exchange";
    config->webVqExchangeUrl_Dev = "https://bank-dev.test/exchange";
    config->strVqQuestUrl = "https://bank.test/quest?user={0}&group={1}&step={2}";
    config->strDevVqQuestUrl = "https://bank-dev.test/quest?user={0}&group={1}&step={2}";
    Table::TableMgr::Instance().configData = std::move(config);
    WebViewUiMgr::devHomeUrl() = "https://dev.test/home";
    Common::WebViewAssembly::Assemble();
    bridge = GameManager::GameStateBase::GetWebviewMgr();
    GameManager::GameStateMgr::Instance().SetGameState(GameManager::STATE_LOBBY);
  }

  // The views the device made, oldest first: the lobby page's, then the world pages'.
  static device::HeadlessWebView& View(std::size_t index) {
    return *device::Services::Headless().web_views.Views().at(index);
  }
  static device::HeadlessWebView& LobbyView() { return View(0); }
  static const std::vector<std::string>& Scripts() { return LobbyView().scripts(); }

  // A lobby visit up to the shown page, with the application root's message handler.
  void OpenLobby() {
    bridge->SetInit(
        nullptr, [](GameManager::PageOrigin origin, const std::string& message) {
          GameManager::GameManager::Instance().OnResWebviewMessage(message, origin);
        });
    bridge->LoadWebview(nullptr);
    LobbyView().FinishInitializing();
    LobbyView().ReportLoadProgress(device::LoadProgressType::Finished, 1.0f);
  }
  // A sign-in through the lobby page, as the lobby keeps it.
  static void SignIn() {
    Data::callAppLogIn record;
    record.id = "01012345678";
    record.webFunName = "callBackAppLogIn";
    Player::PlayerData::Instance().SetWebLoginData(record);
  }
  // A page message from the lobby page.
  static void Post(const std::string& text) { LobbyView().PostPageMessage(text); }
  // Both world pages open and shown: the chat page is View(1), the exchange page View(2).
  void OpenWorldPages() {
    bridge->SetInitWorldWeb(root->GetParent(Common::E_Ui_Root_Top), Common::WebType_VQ_WithTalk);
    View(1).FinishInitializing();
    View(1).ReportLoadProgress(device::LoadProgressType::Finished, 1.0f);
    bridge->SetInitVerticalWorldWeb(root->GetParent(Common::E_Ui_Root_Top));
    View(2).FinishInitializing();
  }

  GoWorldState* title = nullptr;
  GoWorldState* lobby = nullptr;
  GoWorldState* world = nullptr;
  Data::GameSetMgr* settings = nullptr;
  WebViewUiMgr* bridge = nullptr;

 private:
  static GoWorldState& StateRoot(const char* name, engine::Handle<engine::GameObject>& slot) {
    engine::GameObject& root = engine::GameObject::Create(name);
    root.SetActive(false);
    slot = &root;
    return root.AddComponent<GoWorldState>();
  }
};

}  // namespace zarvo::vrell::testing
