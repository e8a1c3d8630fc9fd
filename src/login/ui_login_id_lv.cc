#include "src/login/ui_login_id_lv.h"

#include "platform/engine/game_object.h"
#include "src/analytics/ad_brix_manager.h"
#include "src/core/game_state_mgr.h"
#include "src/core/string_format.h"
#include "src/data/player_data.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::GameManager {

UiLoginIDLv& UiLoginIDLv::Build(engine::GameObject& root) {
  auto& screen = root.AddComponent<UiLoginIDLv>();
  // The whole screen is touched to go on; the nickname and level show over it.
  screen.Bind(root, "btnTouch", LoginLayout::Screen(), &UiLoginIDLv::OnTouchStartGame);
  screen._txtNick = &Ui::WidgetBuilder::Text(root, "_txtNick");
  LoginLayout::Put(screen._txtNick->gameObject(), LoginLayout::Row(0));
  screen._txtLv = &Ui::WidgetBuilder::Text(root, "_txtLv");
  LoginLayout::Put(screen._txtLv->gameObject(), LoginLayout::Row(1));
  return screen;
}

void UiLoginIDLv::EnterUi() {
  Player::PlayerData& player = Player::PlayerData::Instance();
  const Shared::AvatarData* avatar = player.avatars.empty() ? nullptr : player.GetMyAvatar();
  if (_txtLv) {
    _txtLv->gameObject().SetActive(avatar != nullptr);
    if (avatar != nullptr) _txtLv->set_text(Util::StringFormat::Format("Lv {0}", static_cast<int>(avatar->level)));
  }
  if (_txtNick) _txtNick->set_text(player.nick);
}

void UiLoginIDLv::OnTouchStartGame() {
  if (UiLoginMgr* mgr = Mgr()) mgr->CloseAll();
  // The account's avatars are known only after the world login, which the
  // lobby runs: it opens the avatar selection when there is none yet.
  GameStateMgr::Instance().SetGameState(STATE_LOBBY);
  AdBrixManager::Instance().SendStartGame();
}

}  // namespace zarvo::vrell::GameManager
