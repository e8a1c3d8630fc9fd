/*
 * Opens the friend screen twice over: one list of steps reads the friends and closes it, the other
 * finds a player by nickname, sends a request and follows it to the list of sent ones. Rows are
 * found by the nickname they show, not by position, and are looked up again in each test and
 * action. The request counts as taken only when the player's own data holds it, after which the
 * screen's list is checked too.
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

#include "platform/engine/game_object.h"
#include "platform/ui/input_field.h"
#include "src/core/command_mgr.h"
#include "src/core/game_state_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/data/game_datas.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/net/net_protocol_mgr.h"
#include "src/social/friend_scroll_item.h"
#include "app/headless_road.h"

namespace zarvo::vrell::app {

using namespace road;

namespace {

constexpr const char* kFriendScreen = "uiParentTop/UI_Friend";
// The player the headless player asks to be friends, by the nickname it types.
constexpr const char* kNeighbour = "Neighbour";

// The request steps open the screen only when Mute is off. Once it is open, Loading is the test
// that tells whether its data is still on the way.
bool Idle() { return !net::NetProtocolMgr::Instance().Mute; }
// The loading cover shows while the screen waits for the login server.
bool Loading() { return Shown("UiRoot/objLoading"); }

// The shown entry of the list at `scroll` for the player of that nickname.
Ui::Common::FriendScrollItem* EntryOf(const std::string& scroll, const std::string& nick) {
  engine::GameObject* content = Find(scroll + "/Viewport/Content");
  // A missing or hidden list gives null just as an absent player does, so a ready test can simply
  // wait for a result that is not null.
  if (content == nullptr || !content->activeInHierarchy()) return nullptr;
  for (engine::Transform* row : content->transform().children()) {
    // Rows that are not shown are passed over, so a hidden one that still carries the nickname
    // cannot match.
    if (!row->gameObject().activeInHierarchy()) continue;
    auto* entry = row->gameObject().GetComponent<Ui::Common::FriendScrollItem>();
    // The nickname is optional, and an empty optional never equals a string, so nameless entries
    // do not match. If two shown rows share the nickname, the first in child order is returned.
    if (entry != nullptr && entry->friend_info().nick == nick) return entry;
  }
  return nullptr;
}

// The player an entry shows, by its nickname, number and level.
std::string Named(const Ui::Common::FriendScrollItem& entry) {
  const Shared::Friend_Info& info = entry.friend_info();
  // A missing nickname is written as "?". Number 7 at level 3 would read "?" (usn 7, Lv. 3).
  return "\"" + info.nick.value_or("?") + "\" (usn " + std::to_string(info.usn) + ", Lv. " + std::to_string(info.lv) +
         ")";
}

}  // namespace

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
          .ready =
              [screen] { return !Loading() && Shown(screen + "/obj_Friend_List") && Shown(screen + "/obj_Count"); },
          .act =
              [screen] {
                const auto& friends = Player::PlayerData::Instance().friend_list;
                std::string listed = TextAt(screen + "/obj_Count/txt_Count_Num");
                // The friend list may be unset, which differs from being empty. In both cases the
                // report is just the count text from the screen.
                if (friends) {
                  for (const Shared::Friend_Info& info : *friends) listed += ", " + info.nick.value_or("?");
                }
                return listed;
              },
          .passed = nullptr,
      },
      {
          // Its back covers the HUD the steps after use.
          .name = "close the friend list",
          .ready = [screen] { return Shown(screen + "/btn_Close") && !Loading(); },
          .act = [screen] { return Tap(screen + "/btn_Close"); },
          .passed = nullptr,
      },
  };
}

std::vector<HeadlessPlayer::Step> HeadlessPlayer::FriendRequestSteps() {
  const std::string hud = kHud;
  const std::string screen = kFriendScreen;
  // Root of the search results; the sent requests have their own root below. EntryOf appends
  // "/Viewport/Content", so both must name the scroll object itself.
  const std::string found = screen + "/obj_Friend_Request/scroll";
  const std::string sent = screen + "/obj_Friend_Request_Done/scroll_Request_Done";
  return {
      {
          .name = "open the friend screen for a request",
          .ready = [hud] { return Shown(hud + "/btn_Friend") && Idle(); },
          .act = [hud] { return Tap(hud + "/btn_Friend"); },
          .passed = nullptr,
      },
      {
          .name = "open the request tab",
          // Once the screen has its friends' news and shows their list.
          .ready = [screen] { return !Loading() && Shown(screen + "/obj_Friend_List") && Shown(screen + "/obj_Count"); },
          .act = [screen] { return Tap(screen + "/Tabs/toggle_Friend_Request"); },
          .passed = nullptr,
      },
      {
          .name = "search for the neighbour",
          .ready = [screen] { return Shown(screen + "/obj_Friend_Request/input_ReqSearch"); },
          .act =
              [screen] {
                engine::GameObject* field = Find(screen + "/obj_Friend_Request/input_ReqSearch");
                // A field that is not found and one without an InputField both end as null here,
                // so a single test covers them.
                auto* input = field ? field->GetComponent<engine::ui::InputField>() : nullptr;
                // The early returns are spelled std::string because a lambda without a declared
                // return type needs each return to deduce the same type. A bare literal beside the
                // joined string at the end would not compile.
                if (input == nullptr) return std::string("no search field");
                if (!TypeInto(*input, kNeighbour)) return std::string("nothing typed");
                return "typed \"" + input->text() + "\", " + Tap(screen + "/obj_Friend_Request/btn_ReqSearch");
              },
          .passed = nullptr,
      },
      {
          .name = "ask the neighbour",
          .ready = [found] { return EntryOf(found, kNeighbour) != nullptr; },
          .act =
              [found] {
                // Dereferenced without a test, since ready has just found this entry. The action
                // must therefore follow its ready test with nothing changing the list in between.
                const Ui::Common::FriendScrollItem& entry = *EntryOf(found, kNeighbour);
                // The path starts at the row's own transform, so the button belongs to the
                // neighbour wherever the row stands in the list.
                const std::string button = entry.transform().Path() + "/objs_ContensBtn_1/btn_Request";
                return "found " + Named(entry) + ", " + Tap(button);
              },
          .passed = nullptr,
      },
      {
          .name = "see the request pending",
          // The server took it: the sent requests hold the neighbour.
          .ready =
              [screen] {
                const auto& sent_list = Player::PlayerData::Instance().friend_request_list;
                // The list is tested before it is searched, as it may be unset. The order of the
                // && operands matters: any_of must not run on an empty optional.
                return sent_list && std::ranges::any_of(*sent_list, [](const Shared::Friend_Info& info) {
                         return info.nick == kNeighbour;
                       }) && Shown(screen + "/Tabs/toggle_Friend_Request_Done");
              },
          .act = [screen] { return Tap(screen + "/Tabs/toggle_Friend_Request_Done"); },
          .passed = nullptr,
      },
      {
          .name = "list the sent requests",
          .ready = [sent] { return EntryOf(sent, kNeighbour) != nullptr; },
          .act =
              [screen, sent] {
                // Searches under the sent list's root, so a search result with the same nickname
                // cannot be taken for the pending request. As before, ready has made sure that the
                // entry exists.
                const Ui::Common::FriendScrollItem& entry = *EntryOf(sent, kNeighbour);
                return TextAt(screen + "/obj_Count/txt_Count_Num") + ": " + Named(entry) + ", asked at " +
                       entry.friend_info().reg_date.ToIso8601();
              },
          .passed = nullptr,
      },
      {
          .name = "close the friend screen",
          .ready = [screen] { return Shown(screen + "/btn_Close"); },
          .act = [screen] { return Tap(screen + "/btn_Close"); },
          .passed = nullptr,
      },
  };
}

}  // namespace zarvo::vrell::app
