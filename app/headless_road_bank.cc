#include <string>
#include <vector>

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
  return *World::WorldTemplates::FieldTriggerOf(World::CollFormType::Npc, kBankQuestMan);
}

std::string BoxPart(const std::string& part) { return std::string(kBox) + "/" + part; }

}  // namespace

// Its talk icon opens the box that offers its quiz or its talk; the player
// reads it and closes it, choosing neither.
std::vector<HeadlessPlayer::Step> HeadlessPlayer::BankQuestManSteps() {
  return {
      WalkIntoStep("walk to the bank's quest-man", &QuestManSpot),
      {
          .name = "read the quest-man's box",
          .ready = [] { return Shown(kBox); },
          .act = [] {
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
