#include "src/login/ui_login_title.h"

#include "platform/engine/application.h"
#include "src/data/game_set_mgr.h"
#include "src/login/game_state_login.h"
#include "src/ui/ui_root.h"

namespace zarvo::vrell::GameManager {

namespace {

constexpr const char* kBackTitle = "Popup_Iayerback_Common_Title";

}  // namespace

UiLoginTitle& UiLoginTitle::Build(engine::GameObject& root) {
  auto& screen = root.AddComponent<UiLoginTitle>();
  screen.Bind(root, "btnTouch", LoginLayout::Screen(), &UiLoginTitle::OnTouchStartTitle);
  screen.Bind(root, "btnVideo1", LoginLayout::Row(5, LoginLayout::Column::Left), &UiLoginTitle::OnClickVideo1);
  screen.Bind(root, "btnVideo2", LoginLayout::Row(5, LoginLayout::Column::Right), &UiLoginTitle::OnClickVideo2);
  return screen;
}

void UiLoginTitle::OnTouchStartTitle() {
  if (engine::Application::internetReachability() == engine::NetworkReachability::NotReachable) {
    Warn(kBackTitle, "Version_Check");
    return;
  }
  const GameStateLogin* state = LoginState();
  const Data::GameSetMgr* settings = Data::GameSetMgr::Instance();
  const bool live = settings == nullptr || settings->IsGameLive();
  if ((state != nullptr && state->_isAuthServerCheck) || !live) {
    OpenLoginUi(UiLoginType::UiLoginType_Base);
    return;
  }
  const engine::Handle<UiLoginTitle> self(this);
  GameStateBase::OnConnectInfo([self](const std::string&, Shared::Connect_InfoAck& ack, Shared::HttpActionResult&) {
    if (self) self->OnCompleteConnectInfo(ack);
  });
}

void UiLoginTitle::OnCompleteConnectInfo(const Shared::Connect_InfoAck& ack) {
  CloseLoading();
  GameStateLogin* state = LoginState();
  if (state != nullptr) state->_isAuthServerCheck = false;
  if (ack.error == Shared::eError::Net_500) {
    Warn(kBackTitle, "Version_Check");
  } else if (ack.error == Shared::eError::Invalid_Version) {
    ShowUpdatePopup();
  } else if (ack.error != Shared::eError::None) {
    ErrorRequest(ack.error);
  } else if (ack.recommended_update == 1) {
    ShowUpdatePopup();
  } else if (ack.IsServerBlocked()) {
    // The message is a text key; a missing key shows the text itself.
    Warn(kBackTitle, ack.ServerBlockMessage());
  } else if (!ack.server_address.value_or(std::string()).empty()) {
    if (state != nullptr) state->_isAuthServerCheck = true;
    OpenLoginUi(UiLoginType::UiLoginType_Base);
  } else {
    ShowUpdatePopup();
  }
}

void UiLoginTitle::ShowUpdatePopup() {
  Ui::UiRoot* root = Ui::UiRoot::inst.get();
  if (root == nullptr) return;
  root->ShowPopup(Common::E_UI_Popup_Kind::E_Popup_Single_Button_Single_Action, Text(kBackTitle),
                  Text("Page_Version_Up_Download"), Text("Popup_Iayerback_Button_Confirm"), "", "",
                  [] { GameStateLogin::ShowUpdateView(); }, nullptr, 0, true);
}

void UiLoginTitle::OnClickVideo1() {
  if (GameStateLogin* state = LoginState()) state->ShowYouTubePlayer(Common::E_PICTURE_ADDRESS_LOCATION::title1);
}

void UiLoginTitle::OnClickVideo2() {
  if (GameStateLogin* state = LoginState()) state->ShowYouTubePlayer(Common::E_PICTURE_ADDRESS_LOCATION::title2);
}

}  // namespace zarvo::vrell::GameManager
