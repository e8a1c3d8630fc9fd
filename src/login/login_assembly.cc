#include "src/login/login_assembly.h"

#include "platform/engine/game_object.h"
#include "src/core/hierarchy_mgr.h"
#include "src/login/game_state_lobby.h"
#include "src/login/game_state_login_web.h"
#include "src/login/game_state_title.h"
#include "src/ui/widget_builder.h"
#include "src/webview/web_view_ui_mgr.h"

namespace zarvo::vrell::GameManager {

void LoginAssembly::Assemble() {
  auto& hierarchy = system::HierarchyMgr::Instance();
  hierarchy.objStateTitle->AddComponent<GameStateTitle>();
  hierarchy.objStateLoginWeb->AddComponent<GameStateLoginWeb>();

  auto& lobby = hierarchy.objStateLobby->AddComponent<GameStateLobby>();
  engine::GameObject& exit = Ui::WidgetBuilder::FullPanel(*hierarchy.objStateLobby, "GameStateLobbyExit");
  lobby._gameStateExit = &GameStateLobbyExit::Build(exit);
  exit.SetActive(false);

  // The page reaches the lobby whichever state is current; the router decides.
  const engine::Handle<GameStateLobby> target(&lobby);
  Common::WebViewUiMgr::SetLobbyPageRoutes({
      .ManualLoginBeforeConnectInfo =
          [target](const Data::callAppLogIn& data) {
            if (target) target->ManualLoginBeforeConnectInfo(data);
          },
      .ConnectAuthNumber =
          [target](const Data::callAuthNumber& data) {
            if (target) target->ConnectAuthNumber(data);
          },
      .ConnectAuthNumberCheck =
          [target](const Data::callAuthNumberCheck& data) {
            if (target) target->ConnectAuthNumberCheck(data);
          },
  });
}

}  // namespace zarvo::vrell::GameManager
