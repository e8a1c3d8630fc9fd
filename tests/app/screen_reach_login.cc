// The screens of the title, the lobby, the native sign-in (the phone screens
// with a number typed, the code screens once their resend unlocks), the
// development panels, the lobby page's tab bar and the avatar selection (on
// another tab than "All", so that its tab takes a tap).
#include <memory>
#include <string>
#include <vector>

#include "app/headless_road.h"
#include "devserver/dev_server.h"
#include "platform/engine/input.h"
#include "platform/prefs/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "src/data/client_table.h"
#include "src/data/game_set_mgr.h"
#include "src/data/table_mgr.h"
#include "src/login/game_state_login.h"
#include "src/login/ui_login_certify_base.h"
#include "src/login/ui_login_child_base.h"
#include "src/login/ui_login_mgr.h"
#include "tests/app/screen_reach.h"

namespace zarvo::vrell::testing {

namespace {

using From = ScreenCase::From;
using GameManager::UiLoginType;

constexpr const char* kDownloadView = "objStateTitle/WebViewAssetBundleUi";
constexpr const char* kAccessRights = "objStateTitle/UIAccessRights";
constexpr const char* kTitleUi = "objStateTitle/TitleUi";
constexpr const char* kDevTestPanel = "objStateCommon/objDevTestPanel";

GameManager::UiLoginMgr* LoginMgr() {
  auto* login = dynamic_cast<GameManager::GameStateLogin*>(
      GameManager::GameStateMgr::Instance().GetState(GameManager::STATE_LOGIN));
  return login != nullptr ? login->_uiLoginMgr.get() : nullptr;
}

// The development title's start control, whose road ends in the native
// sign-in on its title screen.
bool ReachNativeLogin(ScreenReachTest& test) {
  if (!test.ReachDevelopmentTitle() || !test.Tap(std::string(kTitleUi) + "/objTitlerStart/btnStart")) return false;
  return test.RunUntil([] {
    return GameManager::GameStateMgr::Instance().game_state == GameManager::STATE_LOGIN && LoginMgr() != nullptr &&
           LoginMgr()->ShownType() == UiLoginType::UiLoginType_Title;
  });
}

constexpr const char* kLoginScreens = "objStateLogin/UiLoginMgr/";
// The number a player signs up, resets or certifies with, and its account's
// password.
constexpr const char* kPhone = "01099990001";
constexpr const char* kPassword = "abc12345";

std::string LoginPath(const std::string& screen, const std::string& part) {
  return std::string(kLoginScreens) + screen + "/" + part;
}

bool ShownType(UiLoginType type) { return LoginMgr() != nullptr && LoginMgr()->ShownType() == type; }

// The sign-in title touched: the login screen.
bool AtTheLoginScreen(ScreenReachTest& test) {
  return ReachNativeLogin(test) && test.RunUntil([] { return !app::road::LoadingCoverUp(); }) &&
         test.Tap(LoginPath("UiLoginTitle", "btnTouch")) && ShownType(UiLoginType::UiLoginType_Base);
}

// A button of the login screen, up to the screen it opens.
bool FromTheLoginScreen(ScreenReachTest& test, const char* button, UiLoginType next) {
  if (!AtTheLoginScreen(test) || !test.Tap(LoginPath("UiLoginBase", button))) return false;
  return test.RunUntil([next] { return ShownType(next); });
}

// A text the sign-up's phone screen opens by one of its buttons.
engine::GameObject* SignUpText(ScreenReachTest& test, const char* button, const char* popup) {
  if (!FromTheLoginScreen(test, "btnCreate", UiLoginType::UiLoginType_Create_Phone) ||
      !test.Tap(LoginPath("UiLoginCreatePhone", button))) {
    return nullptr;
  }
  test.RunFor(2);
  return Shown(popup);
}

// The phone screen reached from the login screen with a whole number typed:
// its request button takes a tap.
engine::GameObject* PhoneTyped(ScreenReachTest& test, const char* button, UiLoginType type, const char* screen) {
  if (!FromTheLoginScreen(test, button, type)) return nullptr;
  engine::GameObject* field = Shown(LoginPath(screen, "_inputPhoneNumber"));
  if (field == nullptr) return nullptr;
  app::road::TypeInto(*field->GetComponent<engine::ui::InputField>(), kPhone);
  engine::GameObject* request = Shown(LoginPath(screen, "_btnConfirmPhoneNumber"));
  if (request == nullptr || !request->GetComponent<engine::ui::Button>()->interactable()) return nullptr;
  return Shown(std::string(kLoginScreens) + screen);
}

// The boxes of the code sent read and closed by their button.
bool CloseBoxes(ScreenReachTest& test) {
  const std::string box = app::road::kPopupBox;
  for (int open = 0; open < 8; ++open) {
    if (!test.RunUntil([] { return !app::road::LoadingCoverUp(); })) return false;
    if (!Shown(box)) return true;
    if (!test.Tap(box + "/btnSingle")) return false;
    test.RunFor(2);
  }
  return !Shown(box);
}

// The code screen `type` once its resend has unlocked, as a player waits for it.
engine::GameObject* ResendUnlocked(ScreenReachTest& test, UiLoginType type, const char* screen) {
  if (!test.RunUntil([type] { return ShownType(type); }) || !CloseBoxes(test)) return nullptr;
  auto* code = dynamic_cast<GameManager::UiLoginCertifyBase*>(LoginMgr()->GetLoginUi(type));
  if (code == nullptr || !test.RunUntil([code] { return code->IsResendUnlocked(); })) return nullptr;
  return Shown(std::string(kLoginScreens) + screen);
}

// The code asked for on the phone screen, its resend waited for.
engine::GameObject* CodeResend(ScreenReachTest& test, const char* button, UiLoginType phone, const char* phoneScreen,
                               UiLoginType code, const char* codeScreen) {
  if (PhoneTyped(test, button, phone, phoneScreen) == nullptr ||
      !test.Tap(LoginPath(phoneScreen, "_btnConfirmPhoneNumber"))) {
    return nullptr;
  }
  return ResendUnlocked(test, code, codeScreen);
}

// One native sign-in screen, opened by its manager as its screens open each other.
ScreenCase NativeLoginCase(const char* name, UiLoginType type) {
  return {name, {}, From::Lobby, true, [type](ScreenReachTest& test) -> engine::GameObject* {
            if (!ReachNativeLogin(test)) return nullptr;
            GameManager::UiLoginChildBase* screen = LoginMgr()->OpenUi(type);
            test.RunFor(2);
            return screen != nullptr && screen->gameObject().activeInHierarchy() ? &screen->gameObject() : nullptr;
          }};
}

// The avatar selection while it is open.
engine::GameObject* OpenSelection() {
  Ui::UiBase* screen = Ui::UiRoot::inst->UiGet<Ui::UiBase>(Common::Ui_Type::Ui_CharacterSelect);
  return screen != nullptr && screen->gameObject().activeInHierarchy() ? &screen->gameObject() : nullptr;
}

// The open selection with the avatar's row tapped, so that its confirm shows.
engine::GameObject* PickRow(ScreenReachTest& test, std::uint32_t avatar_id) {
  engine::GameObject* screen = OpenSelection();
  if (screen == nullptr ||
      !test.Tap(screen->transform().Path() + "/objScrollView/objContent/Raw_" + std::to_string(avatar_id) + "/btnSelect")) {
    return nullptr;
  }
  return screen;
}

// The price list the devserver sends, with normal avatars enough to fill
// the selection's list past its view.
void AddAvatarRows() {
  auto& tables = Table::TableMgr::Instance().game_table_mgr;
  const auto table = tables->Get<Table::AvatarPriceTable>();
  std::vector<Shared::avatar_price_spec> rows = table ? table->List() : std::vector<Shared::avatar_price_spec>{};
  const std::size_t served = rows.size();
  for (std::uint32_t i = 0; i < 16; ++i) {
    Shared::avatar_price_spec row = rows.front();
    row.no = static_cast<std::uint16_t>(served + i + 1);
    row.avatar_id = 1000 + i;
    row.special = 0;
    rows.push_back(row);
  }
  Shared::AvatarPriceTableInfo prices;
  prices.rows = std::move(rows);
  tables->AddTable_ForClient(std::make_shared<Table::AvatarPriceTable>(std::move(prices)));
}

// A new account's selection, as the page's start opens it, its list filled.
engine::GameObject* FirstSelection(ScreenReachTest& test) {
  if (!test.SignInOnPage()) return nullptr;
  AddAvatarRows();
  test.PostFromPage("appGameStart", R"({"location":"11"})");
  if (!test.RunUntil([] { return OpenSelection() != nullptr; })) return nullptr;
  test.RunFor(2);
  return OpenSelection();
}

}  // namespace

std::vector<ScreenCase> LoginScreenCases() {
  std::vector<ScreenCase> cases{
      {"Title_DownloadConsent", {}, From::Title, true,
       [](ScreenReachTest& test) -> engine::GameObject* {
         if (!test.RunUntil([] { return Shown(std::string(kDownloadView) + "/objDownStartInfo") != nullptr; })) {
           return nullptr;
         }
         return Shown(kDownloadView);
       }},
      {"Title_AccessRights", {}, From::Title, true,
       [](ScreenReachTest& test) -> engine::GameObject* {
         // A device that has not confirmed them yet.
         prefs::PlayerPrefs::DeleteKey(GameManager::GameStateTitle::kAccessRightsCheck);
         if (!test.RunUntil([] { return Shown(std::string(kDownloadView) + "/objDownStartInfo") != nullptr; }) ||
             !test.Tap(std::string(kDownloadView) + "/objDownStartInfo/btnDownLoad") ||
             !test.RunUntil([] { return Shown(kAccessRights) != nullptr; })) {
           return nullptr;
         }
         return Shown(kAccessRights);
       }},
      {"Title_DevelopmentPanel", {}, From::Lobby, true,
       [](ScreenReachTest& test) -> engine::GameObject* {
         return test.ReachDevelopmentTitle() ? Shown(kTitleUi) : nullptr;
       }},
      {"Title_DevTestPanel", {}, From::Lobby, true,
       [](ScreenReachTest& test) -> engine::GameObject* {
         if (!test.ReachDevelopmentTitle() || !test.Tap(std::string(kTitleUi) + "/objServerSelect/btnDevTestPanel")) {
           return nullptr;
         }
         test.RunFor(2);
         return Shown(kDevTestPanel);
       }},
      {"Lobby_ExitQuestion", {}, From::Lobby, true,
       [](ScreenReachTest& test) -> engine::GameObject* {
         // The device's back key on the lobby page.
         engine::Input::PressKey(engine::KeyCode::Escape);
         test.RunFor(2);
         return Shown("objStateLobby/GameStateLobbyExit");
       }},
      {"Lobby_PageTabBar", {}, From::Lobby, true,
       [](ScreenReachTest& test) -> engine::GameObject* {
         if (!test.RunUntil([] { return !Ui::UiRoot::inst->objLoading()->activeSelf(); })) return nullptr;
         engine::GameObject* holder = system::HierarchyMgr::Instance().common_webviewMgr();
         const engine::Transform* bar = holder ? holder->transform().Find("WebUi") : nullptr;
         return bar != nullptr && bar->gameObject().activeInHierarchy() ? &bar->gameObject() : nullptr;
       }},
      // A new account's first pick, in landscape.
      {"AvatarSelection_First", {Common::Ui_Type::Ui_CharacterSelect}, From::Lobby, false,
       [](ScreenReachTest& test) -> engine::GameObject* {
         return FirstSelection(test) != nullptr ? PickRow(test, 1) : nullptr;
       }},
      // A change from the profile in the world, with its close.
      {"AvatarSelection_Change", {Common::Ui_Type::Ui_CharacterSelect}, From::World, false,
       [](ScreenReachTest& test) -> engine::GameObject* {
         AddAvatarRows();
         if (Ui::UiRoot::inst->UiOpen(Common::Ui_Type::Ui_Pop_MyInfo) == nullptr ||
             !test.Tap("UI_MyInfo/btn_ChangeCharacter")) {
           return nullptr;
         }
         test.RunFor(2);
         return PickRow(test, 2);
       }},
      // Another tab chosen: "All" takes a tap again.
      {"AvatarSelection_NormalTab", {Common::Ui_Type::Ui_CharacterSelect}, From::Lobby, false,
       [](ScreenReachTest& test) -> engine::GameObject* {
         engine::GameObject* screen = FirstSelection(test);
         const std::string tabs = screen != nullptr ? screen->transform().Path() + "/objTabs/" : std::string();
         if (screen == nullptr || !test.Tap(tabs + "btnTab1")) return nullptr;
         test.RunFor(2);
         return engine::GameObject::Find(tabs + "btnTab0")->GetComponent<engine::ui::Button>()->interactable() ? screen
                                                                                                             : nullptr;
       }},
      {"NativeLogin_CreatePhoneTyped", {}, From::Lobby, true,
       [](ScreenReachTest& test) {
         return PhoneTyped(test, "btnCreate", UiLoginType::UiLoginType_Create_Phone, "UiLoginCreatePhone");
       }},
      {"NativeLogin_PwResetPhoneTyped", {}, From::Lobby, true,
       [](ScreenReachTest& test) {
         return PhoneTyped(test, "btnFindPW", UiLoginType::UiLoginType_PwReset_Phone, "UiLoginPwResetPhone");
       }},
      {"NativeLogin_CreatePhoneCertifyResend", {}, From::Lobby, true,
       [](ScreenReachTest& test) {
         return CodeResend(test, "btnCreate", UiLoginType::UiLoginType_Create_Phone, "UiLoginCreatePhone",
                           UiLoginType::UiLoginType_Create_Phone_Certify, "UiLoginCreatePhoneCertify");
       }},
      // A reset is for an account the number signed up.
      {"NativeLogin_PwResetPhoneCertifyResend", {}, From::Lobby, true,
       [](ScreenReachTest& test) {
         test.server().accounts.Login(kPhone, kPassword);
         return CodeResend(test, "btnFindPW", UiLoginType::UiLoginType_PwReset_Phone, "UiLoginPwResetPhone",
                           UiLoginType::UiLoginType_PwReset_Phone_Certify, "UiLoginPwResetPhoneCertify");
       }},
      // An integration account's first sign-in here: its own number gets the code.
      {"NativeLogin_ZubPhoneCertifyResend", {}, From::Lobby, true,
       [](ScreenReachTest& test) -> engine::GameObject* {
         test.server().accounts.AddIntegrationAccount(kPhone, kPassword,
                                                      Shared::eLoginState::Intergration_Login_SMS_NewPass_First);
         if (!AtTheLoginScreen(test)) return nullptr;
         for (const auto& [field, text] : {std::pair{"_inputID", kPhone}, std::pair{"_inputPW", kPassword}}) {
           engine::GameObject* input = Shown(LoginPath("UiLoginBase", field));
           if (input == nullptr) return nullptr;
           app::road::TypeInto(*input->GetComponent<engine::ui::InputField>(), text);
         }
         if (!test.Tap(LoginPath("UiLoginBase", "btnLogin")) ||
             !test.RunUntil([] { return ShownType(UiLoginType::UILoginType_Zub_Phone) && !app::road::LoadingCoverUp(); }) ||
             !test.Tap(LoginPath("UiLoginZubPhone", "btnReqNumber"))) {
           return nullptr;
         }
         return ResendUnlocked(test, UiLoginType::UILoginType_Zub_Phone_Certify, "UiLoginZubPhoneCertify");
       }},
      // The sign-up's terms and privacy texts, opened in the upright lobby.
      {"NativeLogin_SignUpTerms", {Common::Ui_Type::Ui_Popup_Text_Terms}, From::Lobby, true,
       [](ScreenReachTest& test) { return SignUpText(test, "btnInfoPersonal", "uiParentTop/UI_Popup_Text_Terms"); }},
      {"NativeLogin_SignUpPrivacy", {Common::Ui_Type::Ui_Popup_Text_Agree}, From::Lobby, true,
       [](ScreenReachTest& test) {
         return SignUpText(test, "btnInfoConditions", "uiParentTop/UI_Popup_Text_Privacy");
       }},
      {"NativeLogin_Video", {}, From::Lobby, true,
       [](ScreenReachTest& test) -> engine::GameObject* {
         if (!ReachNativeLogin(test) || !test.Tap("objStateLogin/UiLoginMgr/UiLoginTitle/btnVideo1")) return nullptr;
         test.RunFor(2);
         return Shown("objStateLogin/TitleYouTubeController");
       }},
  };
  using enum UiLoginType;
  for (const auto& [name, type] : std::vector<std::pair<const char*, UiLoginType>>{
           {"NativeLogin_IdLv", UiLoginType_Id_Lv},
           {"NativeLogin_Title", UiLoginType_Title},
           {"NativeLogin_Base", UiLoginType_Base},
           {"NativeLogin_CreatePhone", UiLoginType_Create_Phone},
           {"NativeLogin_CreatePhoneCertify", UiLoginType_Create_Phone_Certify},
           {"NativeLogin_CreatePw", UiLoginType_Create_PW},
           {"NativeLogin_CreateNick", UiLoginType_Create_Nick},
           {"NativeLogin_PwResetPhone", UiLoginType_PwReset_Phone},
           {"NativeLogin_PwResetPhoneCertify", UiLoginType_PwReset_Phone_Certify},
           {"NativeLogin_PwResetPw", UiLoginType_PwReset_Pw},
           {"NativeLogin_ZubPhone", UILoginType_Zub_Phone},
           {"NativeLogin_ZubPhoneCertify", UILoginType_Zub_Phone_Certify},
           {"NativeLogin_ZubPwSetting", UILoginType_Zub_PW_Setting},
           {"NativeLogin_ZubNickSetting", UILoginType_Zub_Setting_Nick},
       }) {
    cases.push_back(NativeLoginCase(name, type));
  }
  return cases;
}

}  // namespace zarvo::vrell::testing
