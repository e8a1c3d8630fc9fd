// The fishing's screens as a player opens them: the hole at a spot in each
// of its phases and with its way out when the catch never comes, the contest
// screen with its pages and its fee question, the rankings and a board, the
// agro-fishery centre's tabs with a full fish shop and the sale pop-up, the
// synthesis facility with its locked grades' covers, its panel empty and
// filled, pick pop-ups and tool shop, the pass office, the synthetic fish's
// 3D view with a full list and after a synthesis, and the e-bike's ready
// pop-up, ride, result and shared score.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/headless_road.h"
#include "devserver/dev_server.h"
#include "devserver/synthetic_answers.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/input.h"
#include "platform/engine/transform.h"
#include "src/data/player_data.h"
#include "src/fishing/ui_agro_fishery_center.h"
#include "src/fishing/ui_bike.h"
#include "src/fishing/ui_bike_ready.h"
#include "src/fishing/ui_bike_ui.h"
#include "src/fishing/ui_fish_ranking.h"
#include "src/fishing/ui_fish_synthetic.h"
#include "src/fishing/ui_fish_synthetic_3d.h"
#include "src/fishing/ui_fish_synthetic_main.h"
#include "src/fishing/ui_fish_tournament.h"
#include "src/fishing/ui_fishing_hole.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/ui_root.h"
#include "src/world/coll_form_type.h"
#include "src/world/world_templates.h"
#include "tests/app/screen_reach.h"

namespace zarvo::vrell::testing {

namespace {

using Common::Ui_Type;
using engine::GameObject;
using Hole = Ui::Common::UIFishingHole;
using World::CollFormType;

const std::string kHud = app::road::kHud;
const std::string kSlides = "uiParentPopup/Pop_Slider";
const std::string kBox = "uiParentPopup/Ui_PopupLayerBack";
// The buildings and spots of the devserver's field.
constexpr std::int64_t kEastHole = 22;
constexpr std::int64_t kCentre = 24;
constexpr std::int64_t kCatKiosk = 26;
constexpr std::int64_t kSynthesisFacility = 50;
constexpr std::int64_t kSyntheticShop = 51;
constexpr std::int64_t kSynthesisPass = 52;
constexpr std::int64_t kEBike = 43;
// More than each list shows at once: fish stacks of the centre's shop, fish
// of the synthetic list.
constexpr std::int64_t kFishHeld = 400;
constexpr int kSyntheticFish = 14;

template <class T>
T* Open(Ui_Type type) {
  T* screen = Ui::UiRoot::inst ? Ui::UiRoot::inst->UiGet<T>(type) : nullptr;
  return screen != nullptr && screen->gameObject().activeInHierarchy() ? screen : nullptr;
}

std::string PathIn(const engine::Component& screen, const std::string& part) {
  return screen.transform().Path() + "/" + part;
}

// Walked into a volume of the field, its icon tapped.
bool WalkIn(ScreenReachTest& test, CollFormType kind, std::int64_t id) {
  const World::WorldTemplates::FieldTrigger* spot = World::WorldTemplates::FieldTriggerOf(kind, id);
  if (spot == nullptr || !InTheWorld(test)) return false;
  std::optional<engine::Vector3> camera_was;
  if (!test.RunUntil([&] { return app::road::WalkInto(*spot, camera_was); })) return false;
  return ScreenReachTest::Tap(std::string(app::road::kTargetIcon) + "/_btnAction");
}

// Seated at the east hole, on its hook choice.
Hole* SitAtTheHole(ScreenReachTest& test) {
  if (!WalkIn(test, CollFormType::Fishing_Spot, kEastHole)) return nullptr;
  if (!test.RunUntil([] {
        Hole* hole = Open<Hole>(Ui_Type::UI_FishingHole);
        return hole != nullptr && hole->phase() == Hole::FishingHolePhase::UI_Hole && Idle();
      })) {
    return nullptr;
  }
  return Open<Hole>(Ui_Type::UI_FishingHole);
}

// A game of the common hook under way.
Hole* StartAGame(ScreenReachTest& test) {
  Hole* hole = SitAtTheHole(test);
  if (hole == nullptr || !ScreenReachTest::Tap(PathIn(*hole, "_obj_FishingHole/_btn_CommonHook")) ||
      !ScreenReachTest::Tap(kBox + "/btnSingle")) {
    return nullptr;
  }
  return test.RunUntil([] {
    Hole* open = Open<Hole>(Ui_Type::UI_FishingHole);
    return open != nullptr && open->phase() == Hole::FishingHolePhase::UI_Fishing;
  })
             ? Open<Hole>(Ui_Type::UI_FishingHole)
             : nullptr;
}

// The game played to its end, left untapped, up to the wait for the catch.
Hole* PlayToTheEnd(ScreenReachTest& test) {
  if (StartAGame(test) == nullptr) return nullptr;
  return test.RunUntil([] {
    Hole* open = Open<Hole>(Ui_Type::UI_FishingHole);
    return open != nullptr && open->ResultReceived() && Shown(PathIn(*open, "_obj_Fishing/_obj_WaitPanel"));
  })
             ? Open<Hole>(Ui_Type::UI_FishingHole)
             : nullptr;
}

const std::string kContest = "uiParentTop/UI_FishTournament_new";

bool OpenContest(ScreenReachTest& test) {
  return InTheWorld(test) && ScreenReachTest::Tap(kHud + "/_obj_FishButton") && Shown(kContest) != nullptr;
}

bool OpenContestState(ScreenReachTest& test) {
  return OpenContest(test) && ScreenReachTest::Tap(kContest + "/_toggle_State") &&
         Shown(kContest + "/_obj_StateGroup") != nullptr;
}

Ui::Common::UIFishRanking* OpenRankings(ScreenReachTest& test) {
  if (!OpenContest(test) || !ScreenReachTest::Tap(kContest + "/_btn_Rank")) return nullptr;
  return Open<Ui::Common::UIFishRanking>(Ui_Type::UI_FishRanking);
}

using Centre = Ui::Common::UIAgroFisheryCenter;

// The player's catch, as the login brings it: many of each fish of the
// table, so the fish shop fills with stacks.
void HoldFish() {
  for (std::uint32_t fish = 20001; fish <= 20004; ++fish) {
    Player::PlayerData::Instance().items[fish] = Shared::ItemData(fish, kFishHeld);
  }
}

Centre* EnterCentre(ScreenReachTest& test, std::int64_t building = kCentre) {
  if (!WalkIn(test, CollFormType::Building, building)) return nullptr;
  return test.RunUntil([] { return Open<Centre>(Ui_Type::UI_AgroFisheryCenter) != nullptr && Idle(); })
             ? Open<Centre>(Ui_Type::UI_AgroFisheryCenter)
             : nullptr;
}

Centre* CentreOnTab(ScreenReachTest& test, const std::string& tab, std::int64_t building = kCentre) {
  Centre* centre = EnterCentre(test, building);
  if (centre == nullptr || !ScreenReachTest::Tap(PathIn(*centre, "Tabs/" + tab))) return nullptr;
  return test.RunUntil(Idle) ? centre : nullptr;
}

using Facility = Ui::Common::UIFishSynthetic_Main;
using Panel = Ui::Common::UIFishSynthetic;
using View = Ui::Common::UIFishSynthetic3D;

// The facility, with a fish point that opens every grade.
Facility* EnterFacility(ScreenReachTest& test) {
  if (!InTheWorld(test)) return nullptr;
  if (Shared::AvatarData* avatar = Player::PlayerData::Instance().GetMyAvatar()) avatar->fishing_stat = 100000;
  if (!WalkIn(test, CollFormType::Building, kSynthesisFacility)) return nullptr;
  return test.RunUntil([] { return Open<Facility>(Ui_Type::UI_Fish_Synthetic) != nullptr; })
             ? Open<Facility>(Ui_Type::UI_Fish_Synthetic)
             : nullptr;
}

// The Master panel, every slot open.
Panel* MasterPanel(ScreenReachTest& test) {
  Facility* facility = EnterFacility(test);
  if (facility == nullptr || !ScreenReachTest::Tap(PathIn(*facility, "_obj_GradeGroup/_btn_Master"))) return nullptr;
  Panel* panel = facility->_ui_FishSynthetic.get();
  return panel != nullptr && panel->gameObject().activeInHierarchy() ? panel : nullptr;
}

// What a Master synthesis takes, caught and bought before: four fish kinds
// and three common tools, held on the server and, as the login brings them,
// on the client.
void HoldWhatAMasterSynthesisTakes(ScreenReachTest& test) {
  const std::int64_t usn = Player::PlayerData::Instance().id;
  devserver::FishingHub& hub = test.server().fishing_hub;
  const auto hold = [&](std::uint32_t item, std::int64_t count) {
    Player::PlayerData::Instance().UpdateItem_Remains(item, hub.Grant(usn, item, count));
  };
  for (std::uint32_t i = 0; i < devserver::FishingHub::kFishKinds; ++i) hold(devserver::FishingHub::kFirstFish + i, 1);
  hold(devserver::kSyntheticCommonTool, Panel::kToolSlots);
}

// The synthetic fish the login brings, each of another minute.
void OwnSyntheticFish() {
  auto& owned = Player::PlayerData::Instance().syntheticFish_Datas;
  const auto& parts = devserver::SyntheticAnswers::kParts;
  const engine::DateTime first = engine::Engine::Current().clock().UtcNow().AddDays(-1);
  for (int i = 0; i < kSyntheticFish; ++i) {
    owned.emplace_back(devserver::SyntheticAnswers::kFirstSyntheticFish + static_cast<std::uint32_t>(i % 2),
                       first.AddMinutes(i), parts[0][0], parts[1][0], parts[2][0], parts[3][0], parts[4][0],
                       parts[5][0], parts[6][0], parts[7][0], parts[8][0], parts[9][0]);
  }
}

View* EnterSyntheticShop(ScreenReachTest& test) {
  if (!WalkIn(test, CollFormType::Building, kSyntheticShop)) return nullptr;
  return test.RunUntil([] { return Open<View>(Ui_Type::UI_Fish_Synthetic_3D) != nullptr && Idle(); })
             ? Open<View>(Ui_Type::UI_Fish_Synthetic_3D)
             : nullptr;
}

Ui::UiBikeReady* BikeReady(ScreenReachTest& test) {
  if (!WalkIn(test, CollFormType::EBike_Spot, kEBike)) return nullptr;
  return test.RunUntil([] { return Open<Ui::UiBikeReady>(Ui_Type::Ui_BikeGameReady) != nullptr && Idle(); })
             ? Open<Ui::UiBikeReady>(Ui_Type::Ui_BikeGameReady)
             : nullptr;
}

Ui::UiBike* Riding(ScreenReachTest& test) {
  Ui::UiBikeReady* ready = BikeReady(test);
  if (ready == nullptr || !ScreenReachTest::Tap(PathIn(*ready, "_btnGameStart"))) return nullptr;
  return test.RunUntil([] {
    auto* ride = Open<Ui::UiBike>(Ui_Type::Ui_BikeGame);
    return ride != nullptr && ride->_isGameIng;
  })
             ? Open<Ui::UiBike>(Ui_Type::Ui_BikeGame)
             : nullptr;
}

}  // namespace

std::vector<ScreenCase> FishingScreenCases() {
  const auto world = ScreenCase::From::World;
  return {
      // The hole's hook choice, with its way out.
      {"Fishing_HoleHooks", {Ui_Type::UI_FishingHole}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         Hole* hole = SitAtTheHole(test);
         return hole ? &hole->gameObject() : nullptr;
       }},
      // A ring running on the line: its target is the one control.
      {"Fishing_HoleRing", {Ui_Type::UI_FishingHole}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         if (StartAGame(test) == nullptr) return nullptr;
         if (!test.RunUntil([] {
               Hole* hole = Open<Hole>(Ui_Type::UI_FishingHole);
               return hole == nullptr || hole->RingRunning();
             })) {
           return nullptr;
         }
         Hole* hole = Open<Hole>(Ui_Type::UI_FishingHole);
         return hole ? &hole->gameObject() : nullptr;
       }},
      // The line run out, the catch heard: the wait panel to tap.
      {"Fishing_HoleWait", {Ui_Type::UI_FishingHole}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         Hole* hole = PlayToTheEnd(test);
         return hole ? &hole->gameObject() : nullptr;
       }},
      {"Fishing_HoleResult", {Ui_Type::UI_FishingHole}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         Hole* hole = PlayToTheEnd(test);
         if (hole == nullptr || !ScreenReachTest::Tap(PathIn(*hole, "_obj_Fishing/_obj_WaitPanel/_btn_WaitPanel"))) {
           return nullptr;
         }
         return Shown(PathIn(*hole, "_obj_ResultPanel")) ? &hole->gameObject() : nullptr;
       }},
      // The catch never comes: the warning, put away by the device's back
      // key, leaves the way out where the close was.
      {"Fishing_HoleNoResult", {Ui_Type::UI_FishingHole}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         test.server().world.Script("Fishing_PlayReq", [](const devserver::HubCall&) { return devserver::Replies{}; });
         if (StartAGame(test) == nullptr) return nullptr;
         if (!test.RunUntil([] {
               Hole* open = Open<Hole>(Ui_Type::UI_FishingHole);
               return open != nullptr && Shown(PathIn(*open, "_obj_ExitButton")) != nullptr && Shown(kBox) != nullptr;
             })) {
           return nullptr;
         }
         engine::Input::PressKey(engine::KeyCode::Escape);
         test.RunFor(2);
         Hole* hole = Open<Hole>(Ui_Type::UI_FishingHole);
         return hole != nullptr && !Shown(kBox) && Shown(PathIn(*hole, "_obj_ExitButton")) ? &hole->gameObject() : nullptr;
       }},
      {"Fishing_Contest", {Ui_Type::UI_FishTournament}, world, false,
       [](ScreenReachTest& test) -> GameObject* { return OpenContest(test) ? Shown(kContest) : nullptr; }},
      // The state page before the ticket: fee, hook and the teleports.
      {"Fishing_ContestState", {Ui_Type::UI_FishTournament}, world, false,
       [](ScreenReachTest& test) -> GameObject* { return OpenContestState(test) ? Shown(kContest) : nullptr; }},
      // The fee's question over the page.
      {"Fishing_ContestFee", {Ui_Type::UI_FishTournament}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         if (!OpenContestState(test) || !ScreenReachTest::Tap(kContest + "/_obj_StateGroup/_obj_Fee_Button")) {
           return nullptr;
         }
         return Shown(kContest + "/_obj_Popup");
       }},
      // The contest fish, one button each.
      {"Fishing_Rankings", {Ui_Type::UI_FishRanking}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         Ui::Common::UIFishRanking* rankings = OpenRankings(test);
         return rankings ? &rankings->gameObject() : nullptr;
       }},
      {"Fishing_RankingBoard", {Ui_Type::UI_FishRanking}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         Ui::Common::UIFishRanking* rankings = OpenRankings(test);
         if (rankings == nullptr || !ScreenReachTest::Tap(PathIn(*rankings, "_obj_Fish_Panel/_rankingItem_1"))) {
           return nullptr;
         }
         return test.RunUntil([&] { return Shown(PathIn(*rankings, "_obj_Board_Panel")) != nullptr; })
                    ? &rankings->gameObject()
                    : nullptr;
       }},
      // The centre on its gear tab: the two hook rows with their steppers.
      {"Fishing_CentreGear", {Ui_Type::UI_AgroFisheryCenter}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         Centre* centre = EnterCentre(test);
         return centre ? &centre->gameObject() : nullptr;
       }},
      {"Fishing_CentreBook", {Ui_Type::UI_AgroFisheryCenter}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         Centre* centre = CentreOnTab(test, "_tg_Encyclopedia");
         return centre ? &centre->gameObject() : nullptr;
       }},
      {"Fishing_CentreBookTip", {Ui_Type::UI_AgroFisheryCenter}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         Centre* centre = CentreOnTab(test, "_tg_Encyclopedia");
         if (centre == nullptr || !ScreenReachTest::Tap(PathIn(*centre, "_obj_Encyclopedia/_btn_Tip"))) return nullptr;
         return Shown(PathIn(*centre, "_obj_Encyclopedia/_obj_Tip"));
       }},
      // A full fish shop under its sort.
      {"Fishing_CentreFishShop", {Ui_Type::UI_AgroFisheryCenter}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         if (!InTheWorld(test)) return nullptr;
         HoldFish();
         Centre* centre = CentreOnTab(test, "_tg_Fish_Shop");
         return centre ? &centre->gameObject() : nullptr;
       }},
      // The cat kiosk's record tab while the contest runs.
      {"Fishing_KioskRecords", {Ui_Type::UI_AgroFisheryCenter}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         Centre* centre = CentreOnTab(test, "_tg_FishRecord", kCatKiosk);
         if (centre == nullptr) return nullptr;
         return test.RunUntil([&] {
           return Shown(PathIn(*centre, "_obj_FishRecord/_scroll_FishRecord/Viewport/Content/Row_0")) != nullptr;
         })
                    ? &centre->gameObject()
                    : nullptr;
       }},
      {"Fishing_Sale", {Ui_Type::UI_Pop_FishSell}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         if (!InTheWorld(test)) return nullptr;
         HoldFish();
         Centre* centre = CentreOnTab(test, "_tg_Fish_Shop");
         if (centre == nullptr ||
             !ScreenReachTest::Tap(PathIn(*centre, "_obj_Fish_Shop/_scroll_FishShop/Viewport/Content/Cell_0"))) {
           return nullptr;
         }
         auto* sale = Open<Ui::UiBase>(Ui_Type::UI_Pop_FishSell);
         return sale ? &sale->gameObject() : nullptr;
       }},
      // The facility's grades, each open.
      {"Fishing_SynthesisGrades", {Ui_Type::UI_Fish_Synthetic}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         Facility* facility = EnterFacility(test);
         return facility ? &facility->gameObject() : nullptr;
       }},
      // The Master panel: four fish slots and three tool slots.
      {"Fishing_SynthesisPanel", {Ui_Type::UI_Fish_Synthetic}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         Panel* panel = MasterPanel(test);
         return panel ? &panel->gameObject() : nullptr;
       }},
      // Every slot filled through the pick pop-ups: the synthesis takes a tap.
      {"Fishing_SynthesisPanelFilled", {Ui_Type::UI_Fish_Synthetic}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         if (!InTheWorld(test)) return nullptr;
         HoldWhatAMasterSynthesisTakes(test);
         Panel* panel = MasterPanel(test);
         if (panel == nullptr) return nullptr;
         for (int slot = 0; slot < Panel::kFishSlots; ++slot) {
           if (!ScreenReachTest::Tap(PathIn(*panel, "FishSlots/FishSlot_" + std::to_string(slot))) ||
               !ScreenReachTest::Tap(PathIn(*panel, "_obj_FishPopup/Entry_" + std::to_string(slot)))) {
             return nullptr;
           }
         }
         for (int slot = 0; slot < Panel::kToolSlots; ++slot) {
           if (!ScreenReachTest::Tap(PathIn(*panel, "ToolSlots/ToolSlot_" + std::to_string(slot))) ||
               !ScreenReachTest::Tap(PathIn(*panel, "_obj_ToolPopup/Entry_0"))) {
             return nullptr;
           }
         }
         return panel->makeInteractable() ? &panel->gameObject() : nullptr;
       }},
      // A new player's fish point: the grades above it lie under their covers.
      {"Fishing_SynthesisGradesLocked", {Ui_Type::UI_Fish_Synthetic}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         if (!WalkIn(test, CollFormType::Building, kSynthesisFacility) ||
             !test.RunUntil([] { return Open<Facility>(Ui_Type::UI_Fish_Synthetic) != nullptr; })) {
           return nullptr;
         }
         Facility* facility = Open<Facility>(Ui_Type::UI_Fish_Synthetic);
         return facility->_obj_Grade3Block->activeSelf() ? &facility->gameObject() : nullptr;
       }},
      {"Fishing_SynthesisFishPick", {Ui_Type::UI_Fish_Synthetic}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         Panel* panel = MasterPanel(test);
         if (panel == nullptr || !ScreenReachTest::Tap(PathIn(*panel, "FishSlots/FishSlot_0"))) return nullptr;
         return Shown(PathIn(*panel, "_obj_FishPopup"));
       }},
      {"Fishing_SynthesisToolPick", {Ui_Type::UI_Fish_Synthetic}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         Panel* panel = MasterPanel(test);
         if (panel == nullptr || !ScreenReachTest::Tap(PathIn(*panel, "ToolSlots/ToolSlot_0"))) return nullptr;
         return Shown(PathIn(*panel, "_obj_ToolPopup"));
       }},
      {"Fishing_SynthesisToolShop", {Ui_Type::UI_Fish_Synthetic}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         Facility* facility = EnterFacility(test);
         if (facility == nullptr || !ScreenReachTest::Tap(PathIn(*facility, "_obj_GradeGroup/_btn_Tool"))) {
           return nullptr;
         }
         return Shown(PathIn(*facility, "UIFishSynthetic_ToolShop"));
       }},
      {"Fishing_SynthesisPass", {Ui_Type::UI_Fish_Synthetic_Pass}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         if (!WalkIn(test, CollFormType::Building, kSynthesisPass)) return nullptr;
         if (!test.RunUntil([] { return Open<Ui::UiBase>(Ui_Type::UI_Fish_Synthetic_Pass) != nullptr; })) {
           return nullptr;
         }
         return &Open<Ui::UiBase>(Ui_Type::UI_Fish_Synthetic_Pass)->gameObject();
       }},
      // The 3D view of the synthetic fish, its list fuller than it shows.
      {"Fishing_Synthetic3DList", {Ui_Type::UI_Fish_Synthetic_3D}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         if (!InTheWorld(test)) return nullptr;
         OwnSyntheticFish();
         View* view = EnterSyntheticShop(test);
         return view != nullptr && view->rows().size() == kSyntheticFish ? &view->gameObject() : nullptr;
       }},
      // The view as a synthesis shows its new fish: only its close.
      {"Fishing_Synthetic3DReward", {Ui_Type::UI_Fish_Synthetic_3D}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         if (!InTheWorld(test)) return nullptr;
         OwnSyntheticFish();
         View* view = EnterSyntheticShop(test);
         if (view == nullptr) return nullptr;
         const Shared::SyntheticFish_Data made = Player::PlayerData::Instance().syntheticFish_Datas.back();
         view->Open3dPopup(&made);
         return Shown(PathIn(*view, "Canvas/_obj_Reward_CloseButton")) ? &view->gameObject() : nullptr;
       }},
      {"Fishing_BikeReady", {Ui_Type::Ui_BikeGameReady}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         Ui::UiBikeReady* ready = BikeReady(test);
         return ready ? &ready->gameObject() : nullptr;
       }},
      // The ride with its charge bar up.
      {"Fishing_BikeRide", {Ui_Type::Ui_BikeGame}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         Ui::UiBike* ride = Riding(test);
         if (ride == nullptr) return nullptr;
         const std::string bar = PathIn(*ride->_uiBike, "ChargeBar");
         return test.RunUntil([&] { return Shown(bar) != nullptr || !ride->_isGameIng; }) && ride->_isGameIng
                    ? &ride->gameObject()
                    : nullptr;
       }},
      // The ride's end: the result over the ride, and its way out.
      {"Fishing_BikeResult", {Ui_Type::Ui_BikeGame}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         Ui::UiBike* ride = Riding(test);
         if (ride == nullptr) return nullptr;
         const std::string result = PathIn(*ride->_uiBike, "Result");
         return test.RunUntil([&] { return Shown(result) != nullptr; }) ? Shown(result) : nullptr;
       }},
      // The shared score, as its screen on the field opens it.
      {"Fishing_BikeScore", {Ui_Type::Ui_BikeGameScore}, world, false,
       [](ScreenReachTest& test) -> GameObject* {
         if (!InTheWorld(test)) return nullptr;
         return ScreenReachTest::OpenUi(Ui_Type::Ui_BikeGameScore);
       }},
  };
}

}  // namespace zarvo::vrell::testing
