#include "src/login/login_assembly.h"

#include "platform/engine/game_object.h"
#include "src/core/hierarchy_mgr.h"
#include "src/login/game_state_lobby.h"
#include "src/login/game_state_login_web.h"
#include "src/login/game_state_title.h"
#include "src/ui/widget_builder.h"
#include "src/webview/web_view_ui_mgr.h"

namespace zarvo::vrell::GameManager {

namespace {

// The title's screens live under its root, so they show only while it is current.
void BuildTitleScreens(engine::GameObject& root, GameStateTitle& title) {
  title.titleUi = &TitleUi::Build(Ui::WidgetBuilder::FullPanel(root, "TitleUi"), title);
  title.uiVer = &UiVer::Build(Ui::WidgetBuilder::Panel(root, "UiVer"));
  engine::GameObject& download = Ui::WidgetBuilder::FullPanel(root, "WebViewAssetBundleUi");
  title._bundleUi = &WebViewAssetBundleUi::Build(download);
  download.SetActive(false);
  engine::GameObject& access = Ui::WidgetBuilder::FullPanel(root, "UIAccessRights");
  title._AccessUI = &UIAccessRights::Build(access);
  access.SetActive(false);
}

}  // namespace

void LoginAssembly::Assemble() {
  auto& hierarchy = system::HierarchyMgr::Instance();
  auto& title = hierarchy.objStateTitle->AddComponent<GameStateTitle>();
  BuildTitleScreens(*hierarchy.objStateTitle, title);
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
