/*
 * Builds the steps that take a card holder from the HUD portrait through the profile pop-up to the
 * NFT request screen, then to the keyword screen and back out. Each step pairs a readiness test
 * with an action that returns a line of text for the report. The steps share no stored state: each
 * looks up the player's card and the open screens afresh when it runs.
 */
#include <string>
#include <vector>

#include "app/headless_player.h"
#include "app/headless_road.h"
#include "src/data/player_data.h"
#include "src/economy/ui_nft_publish_complete.h"

namespace zarvo::vrell::app {

using namespace road;

namespace {

// The profile pop-up the HUD's portrait opens, while it is open.
std::string Profile() {
  // The fallback keeps the result usable as a path prefix while no pop-up is open, so button paths
  // can still be built and tested.
  const Ui::Common::UiBase* pop = OpenScreen<Ui::Common::UiBase>(Common::Ui_Type::Ui_Pop_MyInfo);
  return pop ? pop->transform().Path() : std::string("UI_MyInfo");
}

}  // namespace

// A resident asks for the card's NFT on the profile pop-up, whose NFT button
// opens the request screen while the issue window runs; a traveller has no
// card and takes no step.
std::vector<HeadlessPlayer::Step> HeadlessPlayer::IdCardSteps() {
  // Captured by copy in the lambdas, since they outlive this call.
  const std::string request = "uiParentTop/UI_NFT_Publish_Request";
  const auto traveller = [] {
    const auto& card = Player::PlayerData::Instance()._myIDCard;
    // A missing state counts as "00", so a card without one still goes through the request, while
    // a state such as "01" ends these steps just as having no card does.
    return !card || card->nft_state.value_or("00") != "00";
  };
  return {
      {
          .name = "open the profile",
          .ready = [] { return Shown(std::string(kHud) + "/Game_Hud_Profile/Img_Thumb"); },
          .act = [] { return Tap(std::string(kHud) + "/Game_Hud_Profile/Img_Thumb"); },
          .passed = traveller,
      },
      {
          .name = "open the NFT request",
          .ready = [] { return Shown(Profile() + "/btnNFTGet"); },
          .act =
              [request] {
                // The tap is a statement of its own, so the request screen is looked for only
                // after it.
                const std::string tapped = Tap(Profile() + "/btnNFTGet");
                return tapped + (Shown(request) ? ": the request screen is shown" : ": not shown");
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
                // This test is what lets the action use the screen pointer without a null check.
                return OpenScreen<Ui::Common::UINFTPublishComplete>(Common::Ui_Type::Ui_NFTPublishComplete) != nullptr;
              },
          .act =
              [] {
                auto* done = OpenScreen<Ui::Common::UINFTPublishComplete>(Common::Ui_Type::Ui_NFTPublishComplete);
                // The keyword is read before the tap that closes its screen.
                const std::string keyword = done->_txt_Keyword->text();
                const std::string closed = Tap(done->transform().Path() + "/btn_Close");
                // The card state is read after the close tap. The step's passed test looks only
                // for a missing card, because the traveller test also turns true once the state
                // leaves "00".
                return "keyword " + keyword + ", card state " +
                       Player::PlayerData::Instance()._myIDCard->nft_state.value_or("none") + ", " + closed;
              },
          .passed = [] { return !Player::PlayerData::Instance()._myIDCard; },
      },
      {
          .name = "close the profile",
          .ready = [] { return true; },
          .act = [] { return Tap(Profile() + "/btn_Close"); },
          .passed = [] { return !Shown(Profile() + "/btn_Close"); },
      },
  };
}

}  // namespace zarvo::vrell::app
