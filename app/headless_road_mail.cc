/*
 * Builds the four steps of a mailbox visit and reports the mail counts and the Qel balance on the
 * way. The steps depend on their order: the mailbox opened first stays the target of the second
 * and the last, and the reward pop-up is confirmed in between. Steps that open the mailbox or
 * collect from it also wait until the network manager is not muted.
 */
#include "app/headless_player.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/vector2.h"
#include "src/core/command_mgr.h"
#include "src/core/game_state_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/data/game_datas.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/ui_base.h"
#include "app/headless_road.h"

namespace zarvo::vrell::app {

using namespace road;

namespace {

constexpr const char* kMailBox = "uiParentTop/UI_MailBox_new";
constexpr const char* kRewardPopup = "uiParentPopup/UI_Reward_Popup_2";

}  // namespace

// The mailbox from the HUD: open it, take every gift at once, confirm the
// reward pop-up and close it again.
std::vector<HeadlessPlayer::Step> HeadlessPlayer::MailSteps() {
  // The paths become strings so that parts can be appended, and the lambdas copy them because they
  // run after this method has returned.
  const std::string hud = kHud;
  const std::string box = kMailBox;
  const std::string reward = kRewardPopup;
  // Nothing waits on the world hub: a request sent now is not refused.
  const auto idle = [] { return !net::NetProtocolMgr::Instance().Mute; };
  // Counts from the player data, not from the screen: five mails of which three have a non-zero
  // is_receive give "5 mails, 3 taken".
  const auto mails = [] {
    const auto& list = Player::PlayerData::Instance().mail_list;
    const auto taken = std::ranges::count_if(list, [](const Shared::MailList_Data& m) { return m.is_receive != 0; });
    return std::to_string(list.size()) + " mails, " + std::to_string(taken) + " taken";
  };
  return {
      {
          .name = "open the mailbox",
          .ready = [hud, idle] { return Shown(hud) && idle(); },
          .act = [hud, box, mails] {
            // Tapped first and on its own, so the check for the mailbox sees the result of the
            // tap.
            const std::string tapped = Tap(hud + "/btn_MailBox");
            return tapped + ": " + (Shown(box) ? mails() : std::string("no mailbox"));
          },
          .passed = nullptr,
      },
      {
          .name = "receive all",
          .ready = [box, idle] { return Shown(box) && idle(); },
          .act = [box] { return Tap(box + "/_btn_GetAll"); },
          .passed = nullptr,
      },
      {
          .name = "take the gifts",
          .ready = [reward] { return Shown(reward); },
          .act = [reward, mails] {
            const auto& player = Player::PlayerData::Instance();
            // A lookup with find adds nothing to the goods, and a player without a Qel entry is
            // reported as having 0.
            const auto qel = player.goods.find(Player::PlayerData::kQel);
            // The whole text is put together before the confirm tap, so it describes the pop-up
            // while it is still shown.
            const std::string said = "the reward pop-up shows \"" + TextAt(reward + "/txt_Title") + "\", " + mails() +
                                     ", Qel " + std::to_string(qel == player.goods.end() ? 0 : qel->second.count);
            return said + ", " + Tap(reward + "/btn_Confirm");
          },
          .passed = nullptr,
      },
      {
          .name = "close the mailbox",
          .ready = [box] { return Shown(box); },
          .act = [box] { return Tap(box + "/_btn_Close"); },
          .passed = nullptr,
      },
  };
}

}  // namespace zarvo::vrell::app
