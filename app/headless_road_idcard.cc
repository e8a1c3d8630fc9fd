#include <string>
#include <vector>

#include "app/headless_player.h"
#include "app/headless_road.h"
#include "src/data/player_data.h"
#include "src/economy/ui_nft_publish_complete.h"

namespace zarvo::vrell::app {

using namespace road;

// A resident asks for the card's NFT, as the profile's NFT button opens the
// request screen; a traveller has no card and takes no step.
std::vector<HeadlessPlayer::Step> HeadlessPlayer::IdCardSteps() {
  const std::string request = "uiParentTop/UI_NFT_Publish_Request";
  const auto traveller = [] {
    const auto& card = Player::PlayerData::Instance()._myIDCard;
    return !card || card->nft_state.value_or("00") != "00";
  };
  return {
      {
          .name = "open the NFT request",
          .ready = [] { return Ui::UiRoot::inst && Shown(kHud); },
          .act =
              [request] {
                Ui::UiRoot::inst->OpenUi(Common::Ui_Type::Ui_NFTPublishRequest);
                return Shown(request) ? std::string("the request screen is shown") : std::string("not shown");
              },
          .passed = traveller,
      },
      {
          .name = "ask for the card's NFT",
          .ready = [request] { return Shown(request + "/_btn_Request"); },
          .act = [request] { return Tap(request + "/_btn_Request"); },
          .passed = traveller,
      },
      {
          .name = "read the NFT keyword",
          .ready =
              [] {
                return OpenScreen<Ui::Common::UINFTPublishComplete>(Common::Ui_Type::Ui_NFTPublishComplete) != nullptr;
              },
          .act =
              [] {
                auto* done = OpenScreen<Ui::Common::UINFTPublishComplete>(Common::Ui_Type::Ui_NFTPublishComplete);
                const std::string keyword = done->_txt_Keyword->text();
                done->OnClickClose();
                return "keyword " + keyword + ", card state " +
                       Player::PlayerData::Instance()._myIDCard->nft_state.value_or("none");
              },
          .passed = [] { return !Player::PlayerData::Instance()._myIDCard; },
      },
  };
}

}  // namespace zarvo::vrell::app
