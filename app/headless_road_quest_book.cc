/*
 * Builds two sets of steps. One reads the quest book, walks to the first trail's marker, confirms
 * the arrival and checks the situation map; the other goes through the identity-card event until
 * the card is held. The marker's place is worked out from the player's trails and the quest
 * tables, and the trail's state in the player data shows that the arrival was counted. Steps that
 * start from the HUD or send a confirmation also wait until the network manager is not muted.
 */
#include "app/headless_player.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/headless_road.h"
#include "platform/engine/engine.h"
#include "platform/engine/vector3.h"
#include "src/core/string_format.h"
#include "src/data/client_table.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/net/net_protocol_mgr.h"
#include "src/quest/ui_quest_event.h"
#include "src/quest/ui_quest_main.h"
#include "src/quest/ui_quest_situation.h"
#include "src/quest/ui_trail.h"
#include "src/world/coll_form_type.h"
#include "src/world/game_hud_item_target.h"
#include "src/world/world_actor_client.h"
#include "src/world/world_templates.h"

namespace zarvo::vrell::app {

using namespace road;

namespace {

const std::string kBook = "uiParentPopup/UI_Quest_Main_new";
const std::string kTrail = "uiParentTop/UI_Trail";
const std::string kEvent = "uiParentPopup/UI_EventQuest_new";

// Steps add this to their screen tests so that they do not tap while the network manager is muted.
bool Idle() { return !net::NetProtocolMgr::Instance().Mute; }

// The first trail's marker, where the trail-spot table puts it.
std::optional<engine::Vector3> TrailMarker() {
  // The trail's group leads to its quests, and a quest's quest_type_2 is the key into the spot
  // table. If the group's first quest has no spot under its key and the second has one under 12,
  // the position of spot 12 is returned.
  const auto& trails = Player::PlayerData::Instance()._trail_dic;
  const auto& tables = Table::TableMgr::Instance().game_table_mgr;
  // No trails, or tables not there yet, gives no marker instead of an error, so the caller can
  // simply ask again.
  if (trails.empty() || !tables) return std::nullopt;
  const auto quests = tables->Get<Table::QuestTable>();
  const auto spots = tables->Get<Table::TrailSpotTable>();
  if (!quests || !spots) return std::nullopt;
  for (const Shared::quest_spec& row : quests->List()) {
    if (row.quest_group != trails.begin()->second.group_id) continue;
    // A quest whose key is not in the spot table is passed over, and the search goes on to the
    // next one of the group.
    if (const Shared::trail_spot_spec* spot = spots->TryGet(row.quest_type_2)) {
      return engine::Vector3(spot->x, spot->y, spot->z);
    }
  }
  return std::nullopt;
}

// The first trail's marker as the volume its icon shows in.
std::optional<World::WorldTemplates::FieldTrigger> TrailSpot() {
  const auto marker = TrailMarker();
  if (!marker) return std::nullopt;
  // Reading the first trail needs no check here, because TrailMarker returns a value only when
  // there is one.
  const std::int64_t group = Player::PlayerData::Instance()._trail_dic.begin()->second.group_id;
  // Only x and z go into the volume; the marker's height is dropped.
  return World::WorldTemplates::FieldTrigger{"Trail", World::CollFormType::Trail_Spot, 0, group, marker->x, marker->z,
                                             2, 2};
}

Ui::Game_Hud_ItemTarget* TrailIcon() {
  // The object can exist while hidden, so it counts as the icon only when active in the hierarchy.
  auto* icon = engine::Engine::Current().FindObjectOfType<Ui::Game_Hud_ItemTarget>();
  return icon && icon->gameObject().activeInHierarchy() ? icon : nullptr;
}

std::uint8_t FirstTrailState() {
  const auto& trails = Player::PlayerData::Instance()._trail_dic;
  // No trail and a trail in state 0 both give 0, so a non-zero result proves that a trail exists
  // and has moved on.
  return trails.empty() ? 0 : trails.begin()->second.state;
}

}  // namespace

std::vector<HeadlessPlayer::Step> HeadlessPlayer::QuestBookSteps() {
  const std::string hud = kHud;
  // Outlives the single call of the walking step's test, so WalkInto gets the same optional each
  // time.
  auto camera_was = std::make_shared<std::optional<engine::Vector3>>();
  return {
      {
          .name = "open the quest book",
          .ready = [hud] { return Shown(hud) && Idle(); },
          .act = [hud] {
            // The book is opened, read and closed within one action, which leaves the HUD free for
            // the walk that follows.
            Tap(hud + "/btn_QuestViewOn");
            auto* book = OpenScreen<Ui::Common::UIQuestMain>(Common::Ui_Type::Ui_QuestMain);
            if (book == nullptr) return std::string("no quest book");
            std::string said = "resets in " + book->_txt_Remain_Time->text();
            for (const auto& item : book->_Scroll->items()) {
              // The scroll can hold empty or switched-off entries, and only active ones are
              // listed.
              if (!item || !item->activeSelf()) continue;
              const auto* row = item->GetComponent<Ui::Common::QuestMainScrollItem>();
              said += ", \"" + row->_txt_Title->text() + "\" " + row->_txt_Progress->text();
            }
            Tap(kBook + "/btn_Close");
            return said;
          },
          .passed = nullptr,
      },
      {
          .name = "walk to the trail marker",
          // Taps on the ground toward it, each where a finger's width of
          // ground shows, until its icon shows.
          .ready = [camera_was] {
            // The spot is worked out anew at each test, and the step waits as long as there is
            // none. WalkInto does the walking as well as the testing, so this test has an effect
            // on the game.
            const auto spot = TrailSpot();
            return spot && WalkInto(*spot, *camera_was);
          },
          .act = [] { return "at " + Where(Me()->curr_pos) + ", the trail's icon shows"; },
          .passed = nullptr,
      },
      {
          .name = "reach the trail",
          .ready = [] { return TrailIcon() != nullptr; },
          .act = [] {
            // The icon is tapped before the trail screen is looked for, since the tap is what
            // opens it.
            const std::string tapped = Tap(std::string(kTargetIcon) + "/_btnAction");
            auto* trail = OpenScreen<Ui::Common::UITrail>(Common::Ui_Type::Ui_Trail);
            // Returning here keeps the name from being read through a null screen.
            if (trail == nullptr) return std::string("no trail screen");
            return tapped + ": the trail icon opens \"" + trail->_txt_Trail_Name->text() + "\"";
          },
          .passed = nullptr,
      },
      {
          .name = "confirm the arrival",
          .ready = [] { return Shown(kTrail + "/_obj_Confirm_Button") && Idle(); },
          .act = [] { return Tap(kTrail + "/_obj_Confirm_Button"); },
          .passed = nullptr,
      },
      {
          .name = "see the trail reached",
          .ready = [] { return FirstTrailState() != 0 && Shown(kTrail + "/_obj_Done_Button"); },
          .act = [] {
            // Read before the Done button is tapped. The state is a byte, but to_string widens it
            // to int, so 1 is printed as a digit.
            const std::string said = "\"" + TextAt(kTrail + "/_txt_Info1") + "\", trail state " +
                                     std::to_string(FirstTrailState());
            Tap(kTrail + "/_obj_Done_Button");
            return said;
          },
          .passed = nullptr,
      },
      {
          .name = "look at the situation map",
          .ready = [hud] { return Shown(hud) && Idle(); },
          .act = [hud] {
            // This button sits on the HUD, so the step waits for the HUD to be shown again after
            // the trail screen.
            Tap(hud + "/btn_ExchangeViewOn");
            auto* map = OpenScreen<Ui::Common::UIQuestSituation>(Common::Ui_Type::Ui_Quest_Situation);
            if (map == nullptr) return std::string("no situation map");
            // Entry 0 of the titles and entry 0 of the map's markers are reported as one trail, so
            // both lists need at least one entry and the same order.
            std::string said = "trail \"" + map->_txt_Trail_Title[0]->text() + "\" at " +
                               Util::StringFormat::Format("({0}, {1})", map->_MiniMap->rect_Trails[0]->anchoredPosition().x,
                                                          map->_MiniMap->rect_Trails[0]->anchoredPosition().y);
            return said + ", " + Tap(map->transform().Path() + "/btn_Close");
          },
          .passed = nullptr,
      },
  };
}

// The first two steps count as passed once the player has a card, because there is then nothing
// left to claim.
std::vector<HeadlessPlayer::Step> HeadlessPlayer::EventQuestSteps() {
  const std::string hud = kHud;
  return {
      {
          .name = "open the identity-card event",
          .ready = [hud] { return Shown(hud + "/_btnIDCardEvent") && Idle(); },
          .act = [hud] {
            Tap(hud + "/_btnIDCardEvent");
            auto* event = OpenScreen<Ui::UiQuestEvent>(Common::Ui_Type::Ui_Event_Quest);
            if (event == nullptr) return std::string("no event screen");
            std::string said = "\"" + event->_txtQuestDay->text() + "\"";
            // Rows are listed only when present and switched on, each as its title in quotes
            // followed by its value.
            for (const auto& row : event->_listRaws) {
              if (row && row->gameObject().activeSelf()) {
                said += ", \"" + row->_txtTitle->text() + "\" " + row->_txtValue->text();
              }
            }
            // The event screen is left open on purpose: the next step taps the claim button on it.
            return said;
          },
          .passed = [] { return Player::PlayerData::Instance()._myIDCard.has_value(); },
      },
      {
          .name = "claim the identity card",
          .ready = [] { return Shown(kEvent + "/_btnGet") && Idle(); },
          .act = [] { return Tap(kEvent + "/_btnGet"); },
          .passed = [] { return Player::PlayerData::Instance()._myIDCard.has_value(); },
      },
      {
          .name = "hold the card",
          .ready = [] {
            // The card in the player data and its pop-up must both be there. Testing the root here
            // also lets the action use it unchecked.
            return Player::PlayerData::Instance()._myIDCard.has_value() && Ui::UiRoot::inst &&
                   Ui::UiRoot::inst->UiIsOpen(Common::Ui_Type::Ui_PopGetCard);
          },
          .act = [] {
            const Player::PlayerData& player = Player::PlayerData::Instance();
            // The backdrop around the card puts it away.
            const std::string closed = Tap(Ui::UiRoot::inst->UiGet(Common::Ui_Type::Ui_PopGetCard)->transform().Path() + "/Bg");
            // The right to choose a parcel is asked for after the card has been put away.
            return std::string("the card is issued; a parcel may be chosen: ") +
                   (player.IsMyGroundOwnSelect() ? "yes" : "no") + ", " + closed;
          },
          .passed = nullptr,
      },
  };
}

}  // namespace zarvo::vrell::app
