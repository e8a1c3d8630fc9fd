/*
 * Registers the builders of three card screens, listens for the server's word on an issued NFT,
 * and gives PlayerData a way to pass named events to analytics. Assemble must run before these are
 * needed. From then on OnNftComplete_Noti is reached through NetProtocolMgr and works on the
 * shared PlayerData and UiRoot.
 */
#include "src/economy/id_card_assembly.h"

#include <string>

#include "src/analytics/ad_brix_manager.h"
#include "src/core/localization_mgr.h"
#include "src/data/player_data.h"
#include "src/economy/pop_get_card.h"
#include "src/economy/ui_nft_publish_complete.h"
#include "src/economy/ui_nft_publish_request.h"
#include "src/net/messages/economy_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/ui_root.h"
#include "src/ui/ui_templates.h"

namespace zarvo::vrell::Ui {

void IdCardAssembly::Assemble() {
  using zarvo::vrell::Common::Ui_Type;
  UiTemplates::RegisterUiScreen(Ui_Type::Ui_PopGetCard, &PopGetCard::Build);
  UiTemplates::RegisterUiScreen(Ui_Type::Ui_NFTPublishRequest, &Common::UINFTPublishRequest::Build);
  UiTemplates::RegisterUiScreen(Ui_Type::Ui_NFTPublishComplete, &Common::UINFTPublishComplete::Build);
  net::NetProtocolMgr::Instance().AddNetNotiEventListener<Shared::NftComplete_Noti>(&OnNftComplete_Noti);
  // The lambda captures nothing and asks for AdBrixManager at each call, so it can outlive this
  // function.
  Player::PlayerData::Instance().callCustomEvent = [](const std::string& name) {
    GameManager::AdBrixManager::Instance().CallCustomEvent(name);
  };
}

void IdCardAssembly::OnNftComplete_Noti(Shared::ActionResultBase& ack) {
  const auto* noti = dynamic_cast<const Shared::NftComplete_Noti*>(&ack);
  // A notice of another type, or one that carries an error, changes nothing and shows nothing.
  if (noti == nullptr || noti->error != Shared::eError::None) return;
  const char* toast = nullptr;
  Player::PlayerData& player = Player::PlayerData::Instance();
  switch (noti->nft_type) {
    case Shared::eNftType::IDCard:
      // With no card held here there is no state to change, but the toast still shows.
      if (player._myIDCard) player._myIDCard->nft_state = "03";
      toast = "Toastmessage_NFT_complete";
      break;
    case Shared::eNftType::SyntheticFish:
      toast = "Toastmessage_FishNFT_complete";
      break;
    default:
      return;
  }
  // The card's state is already set by now, so a missing UiRoot costs only the toast.
  if (UiRoot* root = UiRoot::inst.get()) {
    root->ShowToast(zarvo::vrell::Common::LocalizationMgr::Instance().GetTextOfId(toast));
  }
}

}  // namespace zarvo::vrell::Ui
