/*
 * Builds two roads around the partner bank: a visit to its room, with one advert opened and
 * closed, and a box read at the quest-man. The visit follows PlayerData's building id, which tells
 * the inside from the field, and the bank room object, which must be active before its boards are
 * searched. Walking is left to WalkIntoStep, which gets a function naming the trigger to walk to;
 * the other steps wait for a screen or a place and then act or report on it.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "src/core/hierarchy_mgr.h"
#include "src/data/player_data.h"
#include "src/world/build_bank_ads.h"
#include "src/world/world_actor_client.h"

#include "app/headless_player.h"
#include "app/headless_road.h"
#include "src/world/coll_form_type.h"
#include "src/world/world_templates.h"

namespace zarvo::vrell::app {

using namespace road;

namespace {

// The partner bank's quest-man stands on the field south of the square.
constexpr std::int64_t kBankQuestMan = 100;
constexpr const char* kBox = "uiParentPopup/UI_Popup_CloseAction";

const World::WorldTemplates::FieldTrigger& QuestManSpot() {
  // The lookup gives a pointer that is dereferenced here, so the field triggers must hold an Npc
  // entry with id 100.
  return *World::WorldTemplates::FieldTriggerOf(World::CollFormType::Npc, kBankQuestMan);
}

std::string BoxPart(const std::string& part) { return std::string(kBox) + "/" + part; }

constexpr std::uint32_t kBankBuilding = 30;
// The building id that PlayerData holds outside; the last step of the visit waits for it.
constexpr std::uint32_t kOpenWorld = 11;
constexpr const char* kAdvert = "uiParentPopup/Pop_VqAds";
// The board whose advert is an event, the one a touch opens.
constexpr const char* kEventBoard = "VQ_Ad_Board_1";

const World::WorldTemplates::FieldTrigger& BankDoor() {
  return *World::WorldTemplates::FieldTriggerOf(World::CollFormType::Building, kBankBuilding);
}
const World::WorldTemplates::FieldTrigger& BankGate() { return World::WorldTemplates::kBankGate; }

engine::GameObject* BankRoom() {
  // activeInHierarchy also asks for active parents, so a room that exists under a hidden parent
  // counts as no room.
  engine::GameObject* room = system::HierarchyMgr::Instance().bank_room();
  return room && room->activeInHierarchy() ? room : nullptr;
}
bool InBuilding(std::uint32_t building) { return Player::PlayerData::Instance().building_id == building; }

}  // namespace

std::vector<HeadlessPlayer::Step> HeadlessPlayer::BankSteps() {
  // Empty at first and handed to GroundTappable at every ready test of the touch step. It is
  // shared because it must outlive this call and stay one value when the step's lambda is copied.
  auto camera_was = std::make_shared<std::optional<engine::Vector3>>();
  const auto board = [] {
    // The board is searched afresh on each call, so no pointer is kept from one step to the next;
    // an inactive room or a missing child gives null.
    engine::GameObject* room = BankRoom();
    engine::Transform* found = room ? room->transform().Find(kEventBoard) : nullptr;
    return found ? &found->gameObject() : nullptr;
  };
  return {
      WalkIntoStep("walk into the partner bank", &BankDoor),
      {
          .name = "look at the bank's boards",
          .ready = [] { return InBuilding(kBankBuilding) && BankRoom() != nullptr && Me() != nullptr && Standing(); },
          .act = [] {
            std::string boards;
            for (const engine::Transform* child : BankRoom()->transform().children()) {
              // Other children of the room are passed over. Two boards named A and B are reported
              // as "A, B", as the comma goes in front of later names only.
              if (!child->gameObject().GetComponent<World::Build_Bank_Ads>()) continue;
              boards += (boards.empty() ? "" : ", ") + child->gameObject().name();
            }
            return "in the bank at " + Where(Me()->curr_pos) + ", boards: " + boards;
          },
          .passed = nullptr,
      },
      {
          .name = "touch the event board",
          .ready = [board, camera_was] {
            engine::GameObject* target = board();
            return target && GroundTappable(target->transform().position(), *camera_was);
          },
          .act = [board] { return TouchObject(*board()); },
          .passed = nullptr,
      },
      {
          .name = "close the advert",
          .ready = [] { return Shown(kAdvert); },
          .act = [] { return Tap(std::string(kAdvert) + "/btn_Close"); },
          .passed = nullptr,
      },
      WalkIntoStep("walk into the bank's gate", &BankGate),
      {
          .name = "back on the field",
          .ready = [] { return InBuilding(kOpenWorld) && Me() != nullptr && Shown(kHud); },
          .act = [] { return "on the field at " + Where(Me()->curr_pos); },
          .passed = nullptr,
      },
  };
}

// Its talk icon opens the box that offers its quiz or its talk; the player
// reads it and closes it, choosing neither.
std::vector<HeadlessPlayer::Step> HeadlessPlayer::BankQuestManSteps() {
  return {
      WalkIntoStep("walk to the bank's quest-man", &QuestManSpot),
      {
          .name = "read the quest-man's box",
          .ready = [] { return Shown(kBox); },
          .act = [] {
            // The title, the text and both button labels are collected before btn_Close is tapped,
            // since the next step expects the box to be gone.
            const std::string read = "\"" + TextAt(BoxPart("txt_Title")) + "\": \"" + TextAt(BoxPart("txt_Desc")) +
                                     "\", [" + TextAt(BoxPart("obj_LeftButton/txt_LeftBtn")) + "] [" +
                                     TextAt(BoxPart("obj_RightButton/txt_RightBtn")) + "]";
            return read + ", " + Tap(BoxPart("btn_Close"));
          },
          .passed = nullptr,
      },
      {
          .name = "close the box",
          .ready = [] { return !Shown(kBox); },
          .act = [] { return Shown(kHud) ? std::string("the world HUD is back") : std::string("no HUD"); },
          .passed = nullptr,
      },
  };
}

}  // namespace zarvo::vrell::app
