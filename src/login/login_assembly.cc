#include "src/login/login_assembly.h"

#include "platform/engine/game_object.h"
#include "src/core/hierarchy_mgr.h"
#include "src/login/game_state_lobby.h"
#include "src/login/game_state_login.h"
#include "src/login/game_state_login_web.h"
#include "src/login/game_state_title.h"
#include "src/login/title_you_tube_controller.h"
#include "src/login/ui_login_base.h"
#include "src/login/ui_login_create_nick.h"
#include "src/login/ui_login_create_phone.h"
#include "src/login/ui_login_create_phone_certify.h"
#include "src/login/ui_login_create_pw.h"
#include "src/login/ui_login_id_lv.h"
#include "src/login/ui_login_mgr.h"
#include "src/login/ui_login_pw_reset_phone.h"
#include "src/login/ui_login_pw_reset_phone_certify.h"
#include "src/login/ui_login_pw_reset_pw.h"
#include "src/login/ui_login_title.h"
#include "src/login/ui_login_zub_nick_setting.h"
#include "src/login/ui_login_zub_phone.h"
#include "src/login/ui_login_zub_phone_certify.h"
#include "src/login/ui_login_zub_pw_setting.h"
#include "src/login/ui_ver.h"
#include "src/ui/widget_builder.h"
#include "src/webview/web_view_ui_mgr.h"

namespace zarvo::vrell::GameManager {

namespace {

// The title's screens live under its root, so they show only while it is
// current. The root is a plain object, so each screen is a canvas of its
// own; those made later are drawn, and touched, above the earlier ones.
void BuildTitleScreens(engine::GameObject& root, GameStateTitle& title) {
  using Ui::WidgetBuilder;
  title.titleUi = &TitleUi::Build(WidgetBuilder::OwnCanvas(WidgetBuilder::Panel(root, "TitleUi")), title);
  title.uiVer = &UiVer::Build(WidgetBuilder::OwnCanvas(WidgetBuilder::Panel(root, "UiVer")));
  engine::GameObject& download = WidgetBuilder::OwnCanvas(WidgetBuilder::Panel(root, "WebViewAssetBundleUi"));
  title._bundleUi = &WebViewAssetBundleUi::Build(download);
  download.SetActive(false);
  engine::GameObject& access = WidgetBuilder::OwnCanvas(WidgetBuilder::Panel(root, "UIAccessRights"));
  title._AccessUI = &UIAccessRights::Build(access);
  access.SetActive(false);
}

// One screen of the manager: an inactive object under it, named after its type.
template <class T>
void AddScreen(UiLoginMgr& mgr, UiLoginType type, const char* name) {
  engine::GameObject& object = Ui::WidgetBuilder::FullPanel(mgr.gameObject(), name);
  object.SetActive(false);
  mgr.SetLoginUi(type, T::Build(object));
}

// The native login's screens live under its root: the title background, the
// screen manager with every child screen, the version label and the video,
// each a canvas of its own (the root is plain), drawn in that order.
void BuildLoginScreens(engine::GameObject& root, GameStateLogin& login) {
  using enum UiLoginType;
  login._uiTitleBack = &Ui::WidgetBuilder::OwnCanvas(Ui::WidgetBuilder::Panel(root, "_uiTitleBack"));
  login._transformBannerParent = &Ui::WidgetBuilder::FullPanel(*login._uiTitleBack, "_transformBannerParent").transform();
  auto& mgr = Ui::WidgetBuilder::OwnCanvas(Ui::WidgetBuilder::Panel(root, "UiLoginMgr")).AddComponent<UiLoginMgr>();
  login._uiLoginMgr = &mgr;
  AddScreen<UiLoginIDLv>(mgr, UiLoginType_Id_Lv, "UiLoginIDLv");
  AddScreen<UiLoginTitle>(mgr, UiLoginType_Title, "UiLoginTitle");
  AddScreen<UiLoginBase>(mgr, UiLoginType_Base, "UiLoginBase");
  AddScreen<UiLoginCreatePhone>(mgr, UiLoginType_Create_Phone, "UiLoginCreatePhone");
  AddScreen<UiLoginCreatePhoneCertify>(mgr, UiLoginType_Create_Phone_Certify, "UiLoginCreatePhoneCertify");
  AddScreen<UiLoginCreatePw>(mgr, UiLoginType_Create_PW, "UiLoginCreatePw");
  AddScreen<UiLoginCreateNick>(mgr, UiLoginType_Create_Nick, "UiLoginCreateNick");
  AddScreen<UiLoginPwResetPhone>(mgr, UiLoginType_PwReset_Phone, "UiLoginPwResetPhone");
  AddScreen<UiLoginPwResetPhoneCertify>(mgr, UiLoginType_PwReset_Phone_Certify, "UiLoginPwResetPhoneCertify");
  AddScreen<UiLoginPwResetPw>(mgr, UiLoginType_PwReset_Pw, "UiLoginPwResetPw");
  AddScreen<UiLoginZubPhone>(mgr, UILoginType_Zub_Phone, "UiLoginZubPhone");
  AddScreen<UiLoginZubPhoneCertify>(mgr, UILoginType_Zub_Phone_Certify, "UiLoginZubPhoneCertify");
  AddScreen<UiLoginZubPwSetting>(mgr, UILoginType_Zub_PW_Setting, "UiLoginZubPwSetting");
  AddScreen<UiLoginZubNickSetting>(mgr, UILoginType_Zub_Setting_Nick, "UiLoginZubNickSetting");
  login.uiVer = &UiVer::Build(Ui::WidgetBuilder::OwnCanvas(Ui::WidgetBuilder::Panel(root, "UiVer")));
  engine::GameObject& video = Ui::WidgetBuilder::OwnCanvas(Ui::WidgetBuilder::Panel(root, "TitleYouTubeController"));
  login.titleYouTubeCtr = &TitleYouTubeController::Build(video);
  video.SetActive(false);
}

}  // namespace

void LoginAssembly::Assemble() {
  auto& hierarchy = system::HierarchyMgr::Instance();
  auto& title = hierarchy.objStateTitle->AddComponent<GameStateTitle>();
  BuildTitleScreens(*hierarchy.objStateTitle, title);
  hierarchy.objStateLoginWeb->AddComponent<GameStateLoginWeb>();
  // A scene without the native login's root keeps only the web roads.
  if (hierarchy.objStateLogin) {
    auto& login = hierarchy.objStateLogin->AddComponent<GameStateLogin>();
    BuildLoginScreens(*hierarchy.objStateLogin, login);
  }

  auto& lobby = hierarchy.objStateLobby->AddComponent<GameStateLobby>();
  // The lobby's root is plain: its exit question is a canvas of its own.
  engine::GameObject& exit =
      Ui::WidgetBuilder::OwnCanvas(Ui::WidgetBuilder::Panel(*hierarchy.objStateLobby, "GameStateLobbyExit"));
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
