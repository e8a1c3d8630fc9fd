#include "app/headless_player.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/game_object.h"
#include "src/core/command_mgr.h"
#include "src/core/game_state_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/data/game_datas.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "app/headless_road.h"

namespace zarvo::vrell::app {

using namespace road;

std::vector<HeadlessPlayer::Step> HeadlessPlayer::FriendSteps() {
  const std::string hud = kHud;
  const std::string screen = "uiParentTop/UI_Friend";
  return {
      {
          .name = "open the friend screen",
          .ready = [hud] { return Shown(hud + "/btn_Friend"); },
          .act = [hud] { return Tap(hud + "/btn_Friend"); },
          .passed = nullptr,
      },
      {
          .name = "list the friends",
          .ready = [screen] { return Shown(screen + "/obj_Friend_List") && Shown(screen + "/obj_Count"); },
          .act =
              [screen] {
                const auto& friends = Player::PlayerData::Instance().friend_list;
                std::string listed = TextAt(screen + "/obj_Count/txt_Count_Num");
                if (friends) {
                  for (const Shared::Friend_Info& info : *friends) listed += ", " + info.nick.value_or("?");
                }
                return listed;
              },
          .passed = nullptr,
      },
  };
}

}  // namespace zarvo::vrell::app
