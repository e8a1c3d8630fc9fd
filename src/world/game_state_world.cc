#include "src/world/game_state_world.h"

#include "src/data/player_data.h"
#include "src/net/messages/session_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/ui_root.h"

namespace zarvo::vrell::GameManager {

void GameStateWorld::Init() {
  const engine::Handle<GameStateWorld> self(this);
  net::NetProtocolMgr::Instance().AddNetNotiEventListener<Shared::Auth_InfoNoti>([self](Shared::ActionResultBase& ack) {
    if (self) self->OnAuthPassNoti(static_cast<Shared::Auth_InfoNoti&>(ack));
  });
}

void GameStateWorld::OnAuthPassNoti(Shared::Auth_InfoNoti& noti) {
  using Shared::eAuthState;
  using Shared::eAuthType;
  if (noti.error != Shared::eError::None) return;
  if (noti.info && noti.info->success) {
    Player::PlayerData& player = Player::PlayerData::Instance();
    switch (noti.info->auth_type) {
      case eAuthType::Mail:
        player.ChangeAuthMail(eAuthState::Complete);
        break;
      case eAuthType::Pass:
        player.ChangeAuthPass(eAuthState::Complete);
        break;
      case eAuthType::Brightwake:
        player.ChangeAuthBrightwake(eAuthState::Complete);
        break;
      case eAuthType::Brightwake_Cancel:
        player.ChangeAuthBrightwake(eAuthState::Wait);
        break;
      case eAuthType::QVHalwyn:
        player.ChangeAuthQVHalwyn(eAuthState::Complete);
        break;
      case eAuthType::QVHalwyn_Cancel:
        player.ChangeAuthQVHalwyn(eAuthState::Wait);
        break;
      default:  // None and the first event's link and cancellation
        break;
    }
  }
  if (!Ui::UiRoot::inst) return;
  if (auto action = Ui::UiRoot::inst->actionCallBack) action();  // a copy: the action may replace itself
}

}  // namespace zarvo::vrell::GameManager
