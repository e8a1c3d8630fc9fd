// The e-bike ride's pieces on a virtual clock: the road and its character,
// the overlay's digits and charge test, the ride's clock, speed and score,
// the ready pop-up's countdown and the shared score pop-up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/engine/sprite.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/fishing/ebike_assembly.h"
#include "src/fishing/ui_bike.h"
#include "src/fishing/ui_bike_ready.h"
#include "src/fishing/ui_bike_road_mgr.h"
#include "src/fishing/ui_bike_ui.h"
#include "src/fishing/ui_bike_ui_score.h"
#include "tests/ui/ui_fixture.h"

namespace zarvo::vrell {
namespace {

using Common::Ui_Type;
using Ui::BikeGameEvent;
using Ui::UiBike;
using Ui::UiBikeRoadMgr;
using Ui::UiBikeUi;

class EBikeTest : public testing::UiTest {
 protected:
  EBikeTest() : UiTest({"UiBikeGame", "popup_BikeMiniGame_start", "popup_total_score"}) {
    Ui::EBikeAssembly::Assemble();
    auto& data = Table::TableMgr::Instance().bikeGameData;
    // Each test gets a settings object of its own, so a value changed in one does not carry over
    // to the next.
    data = std::make_shared<Data::BikeGameData>();
    // A tap adds 10 to the speed, each fixed step takes 1 away, and a tap during a charge adds 5
    // more, up to the cap of 100. The speed figures in the tap test follow from these four values.
    data->BikeDataAddSpeed = 10;
    data->BikeDataSpeedDown = 1;
    data->BikeDataSpeedCharge = 5;
    data->BikeDataMaxSpeed = 100;
    data->BikeDataChargeTime = 3;
    // Bars five seconds apart in a sixty-second ride fall at 5, 10 and so on up to 55, which is
    // the eleven that the ride test counts.
    data->BikeDataChargeOnTimeInterval = 5;
    data->BikeDataPlayTime = 60;
    data->BikeDataChargeAddScore = 10;
    data->BikeDataOneDayCount = 5;
    data->BikeDataInfoViewExitTime = 5;
    // Minimum and maximum are equal in the three ranges, so the random draw can only give 20, 12
    // and 30.
    data->BikeDataCharacterOn_Min_1 = data->BikeDataCharacterOn_Max_1 = 20;
    data->BikeDataCharacterOn_Min_2 = data->BikeDataCharacterOn_Max_2 = 12;
    data->BikeDataCharacterOn_Min_3 = data->BikeDataCharacterOn_Max_3 = 30;
    // A character starts at 700 and is within reach at 60, so it has 640 units to travel. At the
    // full speed of 100, which is 2 units per fixed step, that takes about 320 steps.
    data->BikeDataCharacterOnPosZ = 700;
    data->BikeDataCharacterSlowStartDistance = 60;
    // This is matched by the road's fNowSlowSpeed of 0.5 while a character is near, so it acts as
    // a factor and not as a length. The slow motion itself lasts three seconds.
    data->BikeDataCharacterSlowTime = 0.5f;
    data->BikeDataSpeedUpEffect = 80;
    data->BikeDataCharacaterTouchScore = 20;
  }
  Data::BikeGameData& settings() { return *Table::TableMgr::Instance().bikeGameData; }

  // Only opens the ride. Tests that look at the time before the start call ReadyGame and GameStart
  // themselves.
  UiBike& Ride() {
    auto* ride = root->GetOpen3DUi<UiBike>(Ui_Type::Ui_BikeGame);
    EXPECT_NE(ride, nullptr) << root->UiOpenError();
    return *ride;
  }
  // The ride past its ready-go, its clock running.
  UiBike& Riding() {
    UiBike& ride = Ride();
    // ReadyGame comes first, and taps count nothing until GameStart. Calling GameStart by hand
    // saves waiting for the ready-go to play.
    ride.ReadyGame();
    ride._uiBike->GameStart();
    return ride;
  }
  // Fixed steps of 0.02 s, the ride stepped after each as the world steps it.
  void Step(UiBike& ride, int steps) {
    for (int i = 0; i < steps; ++i) {
      engine.Tick(0.02f);
      ride.UpdateData(0.02f);
    }
  }
};

// ---- Road

struct RoadParts {
  // The members are initialised in the order they are declared, and the later ones use the earlier
  // ones as parents, so this order must be kept.
  engine::GameObject& root = engine::GameObject::Create("Road");
  UiBikeRoadMgr& road = root.AddComponent<UiBikeRoadMgr>();
  engine::GameObject& base = engine::GameObject::Create("Base", &root.transform());
  engine::GameObject& character = engine::GameObject::Create("Character", &base.transform());
  RoadParts() {
    road.objBaseRoad = &base;
    for (int i = 0; i < 5; ++i) road.listRoad.emplace_back(&engine::GameObject::Create("P", &base.transform()));
    road._objCharacter = &character;
    // Comes last, since it needs the base, the pieces and the character in place. The five pieces
    // are created without positions and stand 100 apart afterwards.
    road.SetInit();
  }
  // These are positions local to the base. The base carries the pieces along, so a value changes
  // only when a piece is recycled.
  std::vector<float> PieceZ() const {
    std::vector<float> z;
    for (const auto& piece : road.listRoad) z.push_back(piece->transform().localPosition().z);
    return z;
  }
};

TEST_F(EBikeTest, TheRoadRecyclesOnePiecePerIntervalOnceItsBaseFallsBelowTheThreshold) {
  RoadParts parts;
  EXPECT_EQ(parts.PieceZ(), (std::vector<float>{0, 100, 200, 300, 400}));
  EXPECT_FLOAT_EQ(parts.road.checkValue, -100);
  // 50 a second: one unit per fixed step.
  parts.road.SetChangeSpeed(50);
  // The argument is 0 and the road still moves, so its step comes from the engine's fixed step: 50
  // times 0.02 is 1 unit, and 90 calls bring the base to -90.
  for (int i = 0; i < 90; ++i) parts.road.UpdateData(0);
  EXPECT_EQ(parts.PieceZ()[0], 0) << "at -90 nothing moves yet";
  parts.road.UpdateData(0);
  // At -91 the first piece goes behind the last one, from 0 to 400 + 100 = 500. The others keep
  // their places.
  EXPECT_EQ(parts.PieceZ(), (std::vector<float>{500, 100, 200, 300, 400}));
  EXPECT_FLOAT_EQ(parts.road.checkValue, -200);
  // The check value has dropped by 100, so the next piece is due 100 steps later, at -191, and
  // goes to 600.
  for (int i = 0; i < 100; ++i) parts.road.UpdateData(0);
  EXPECT_EQ(parts.PieceZ(), (std::vector<float>{500, 600, 200, 300, 400}));
}

TEST_F(EBikeTest, TheSpeedLinesShowOnlyAboveTheirSpeedAndACharacterComesIntoReachAtExactlyTheDistance) {
  RoadParts parts;
  engine::GameObject& lines = engine::GameObject::Create("Lines", &parts.root.transform());
  parts.road._objSpeedEffect = &lines;
  // Exactly 80, the speed set for the effect, is not yet above it. 80.5 is.
  parts.road.SetChangeSpeed(80);
  EXPECT_FALSE(lines.activeSelf());
  parts.road.SetChangeSpeed(80.5f);
  EXPECT_TRUE(lines.activeSelf());

  std::vector<BikeGameEvent> heard;
  parts.road.onActGameEvent.Add([&](BikeGameEvent event) { heard.push_back(event); });
  // Starts 10 units outside the reach of 60, so that a single step at speed 500 (500 times 0.02)
  // lands on the limit itself.
  parts.road.fCharacterZ = 70;
  parts.road.OnCharacter();
  parts.road.SetChangeSpeed(0);
  parts.road.UpdateData(0);
  EXPECT_EQ(parts.road.characterEvent(), Ui::CharacterEvent_On) << "standing still never comes closer";
  parts.road.SetChangeSpeed(500);  // ten units in one step: 60 away
  parts.road.UpdateData(0);
  EXPECT_EQ(parts.road.characterEvent(), Ui::CharacterEvent_DistanceOn);
  EXPECT_EQ(heard, std::vector<BikeGameEvent>{Ui::BikeGameEvent_OnCharacterSlowStart});
  // The slow motion's end comes after three seconds of game time.
  Run(2.9f);
  // The one event is still the slow start. The 2.9 and 0.2 seconds fall on either side of the
  // three-second end.
  EXPECT_EQ(heard.size(), 1u);
  Run(0.2f);
  EXPECT_EQ(heard.back(), Ui::BikeGameEvent_OnCharacterSlowEnd);
}

// ---- Overlay

TEST_F(EBikeTest, AChargeTapHitsWithinTheTargetWidthsBothEndsIncluded) {
  UiBike& ride = Ride();
  UiBikeUi& overlay = *ride._uiBike;
  struct Case {
    float width;
    BikeGameEvent heard;
  };
  // The pairs 119.9 and 120, and 170 and 170.1, stand on either side of the two limits, so a
  // strict comparison at either end would fail.
  for (const Case c : {Case{119.9f, Ui::BikeGameEvent_OnChargeFailed}, Case{120, Ui::BikeGameEvent_OnChargeSuc},
                       Case{170, Ui::BikeGameEvent_OnChargeSuc}, Case{170.1f, Ui::BikeGameEvent_OnChargeFailed}}) {
    std::vector<BikeGameEvent> heard;
    const auto token = overlay.onActGameEvent.Add([&](BikeGameEvent event) { heard.push_back(event); });
    overlay.ShowSpecialCharge();
    // Set after the bar is shown, so the tap is judged by this width and not by where the bar's
    // animation has got to.
    overlay._uiTargetReact->set_sizeDelta({c.width, 40});
    ASSERT_TRUE(Tap(overlay._uiAniEventChargeBar->transform().Path() + "/_btnCharge"));
    EXPECT_EQ(heard, std::vector<BikeGameEvent>{c.heard}) << "width " << c.width;
    EXPECT_FALSE(overlay._uiAniEventChargeBar->gameObject().activeSelf());
    // The overlay outlives this pass but the vector does not. Without the removal, the next event
    // would write through a dangling reference.
    overlay.onActGameEvent.Remove(token);
  }
  // A bar left alone runs out into the sad reaction.
  std::vector<BikeGameEvent> heard;
  overlay.onActGameEvent.Add([&](BikeGameEvent event) { heard.push_back(event); });
  overlay.ShowSpecialCharge();
  Run(2.5f);
  EXPECT_EQ(heard, std::vector<BikeGameEvent>{Ui::BikeGameEvent_OnChargeFailed});
}

TEST_F(EBikeTest, TheTimerShowsTheSecondsLeftAndTheResultCommentFollowsTheScoreBand) {
  UiBike& ride = Ride();
  UiBikeUi& overlay = *ride._uiBike;
  for (int digit = 0; digit < 10; ++digit) {
    overlay._spNumbers[digit] = std::make_shared<engine::Sprite>(std::to_string(digit), nullptr, engine::Rect());
  }
  // The timer's images are stored with the units first, so they are read backwards to give the
  // tens first. An image without a sprite reads as "-".
  const auto timer = [&] {
    std::string shown;
    for (auto it = overlay._imgTimers.rbegin(); it != overlay._imgTimers.rend(); ++it) {
      shown += (*it)->sprite() ? (*it)->sprite()->name() : "-";
    }
    return shown;
  };
  overlay.SetInit(60);
  EXPECT_EQ(timer(), "--") << "before the first step";  // the sprites of the bundle are none here
  for (int digit = 0; digit < 10; ++digit) {
    // Set again because the timer shows no digit sprites after SetInit. Without this, the checks
    // below would read "-" in place of digits.
    overlay._spNumbers[digit] = std::make_shared<engine::Sprite>(std::to_string(digit), nullptr, engine::Rect());
  }
  // The value is the time elapsed, not the time left: 60 of 60 seconds gone shows "00".
  overlay.SetTimerImg(60);
  EXPECT_EQ(timer(), "00");
  // The first argument is again the total elapsed, not a step. What is left is rounded up: 60 -
  // 0.9 = 59.1 shows "60", and 60 - 59.1 = 0.9 shows "01".
  overlay.UpdateData(0.9f, 0);
  EXPECT_EQ(timer(), "60");
  overlay.UpdateData(59.1f, 0);
  EXPECT_EQ(timer(), "01");
  overlay.UpdateData(55, 0);
  EXPECT_EQ(timer(), "05");

  struct Band {
    std::int64_t score;
    const char* key;
  };
  // The limits do not all fall the same way: 100 and 300 still belong to the lower comment, while
  // 400 already belongs to the higher one. A negative score gets the lowest comment.
  for (const Band b : {Band{-5, "bike_result_talk_0"}, Band{100, "bike_result_talk_0"}, Band{101, "bike_result_talk_1"},
                       Band{300, "bike_result_talk_2"}, Band{301, "bike_result_talk_3"}, Band{399, "bike_result_talk_3"},
                       Band{400, "bike_result_talk_4"}, Band{500, "bike_result_talk_5"}, Band{9000, "bike_result_talk_5"}}) {
    EXPECT_EQ(UiBikeUi::GetStringTalk(b.score), b.key) << b.score;
  }
}

// ---- Ride

TEST_F(EBikeTest, ChargeBarsComeEveryIntervalAndTheEndComesAtThePlayTime) {
  UiBike& ride = Riding();
  EXPECT_EQ(ride.maxCharge, 11);
  EXPECT_EQ(ride.maxChar, 3);
  int bars = 0;
  bool wasShown = false;
  while (ride._isGameIng && bars < 100) {
    Step(ride, 1);
    const bool shown = ride._uiBike->_uiAniEventChargeBar->gameObject().activeSelf();
    // A bar stays up for many steps, so only the change from hidden to shown is counted.
    if (shown && !wasShown) ++bars;
    wasShown = shown;
  }
  EXPECT_EQ(bars, 11);
  EXPECT_EQ(ride.bikeGameState, Ui::BikeGameState_End);
  EXPECT_GE(engine.clock().Stopwatch(), 60.0) << "not before the play time";
}

TEST_F(EBikeTest, TapsScoreOneAndRaiseTheSpeedUpToItsCapMoreSoWhileAChargeLasts) {
  // Uses Ride() and not Riding(), because the first tap has to fall between ReadyGame and
  // GameStart.
  UiBike& ride = Ride();
  ride.ReadyGame();
  ride.OnBikeEvent(Ui::BikeGameEvent_OnTouchDown);
  EXPECT_EQ(ride._mNowScore, 0) << "a tap during the ready-go counts nothing";
  ride._uiBike->GameStart();
  ride.OnBikeEvent(Ui::BikeGameEvent_OnTouchDown);
  EXPECT_FLOAT_EQ(ride._mNowSpeed, 10);
  Step(ride, 3);
  EXPECT_FLOAT_EQ(ride._mNowSpeed, 7) << "one lost per fixed step";
  ride.OnBikeEvent(Ui::BikeGameEvent_OnChargeSuc);
  ride.OnBikeEvent(Ui::BikeGameEvent_OnTouchDown);
  // 7 left after three steps, plus 10 for the tap and 5 for the charge, makes 22.
  EXPECT_FLOAT_EQ(ride._mNowSpeed, 22) << "the charge adds its speed";
  // Twenty taps at 15 each would add 300, so the speed must stop at the cap of 100.
  for (int i = 0; i < 20; ++i) ride.OnBikeEvent(Ui::BikeGameEvent_OnTouchDown);
  EXPECT_FLOAT_EQ(ride._mNowSpeed, 100);
  // One for the tap before the charge, 10 for hitting the charge, and 21 for the taps during it.
  // Taps made at the speed cap still score.
  EXPECT_EQ(ride._mNowScore, 1 + 10 + 21);
  ride.OnBikeEvent(Ui::BikeGameEvent_OnChargeFailed);
  EXPECT_FALSE(ride._isChargeOn) << "a failed charge ends the charge at once";
  // Twice the steps needed to lose 100, so the speed has to stop at zero and not go below it.
  Step(ride, 200);
  EXPECT_FLOAT_EQ(ride._mNowSpeed, 0);
}

TEST_F(EBikeTest, ACharacterScoresOnlyWithinReachAndAppearsAtTheDrawnTimesInQueueOrder) {
  UiBike& ride = Riding();
  UiBikeRoadMgr& road = *ride._uiBikeObject;
  Step(ride, 1);
  ride.OnBikeEvent(Ui::BikeGameEvent_OnCharacterTouch);
  EXPECT_EQ(ride._mNowScore, 0) << "no character in play";
  // Times drawn 20, 12, 30: the first at 20, the second at once after it.
  Step(ride, 998);
  EXPECT_EQ(road.characterEvent(), Ui::none);
  Step(ride, 2);
  EXPECT_EQ(road.characterEvent(), Ui::CharacterEvent_On);
  EXPECT_EQ(ride._queueCharacterOnTime.size(), 2u);
  Step(ride, 1);
  // The times are taken from the front of the queue and not sorted. 12 is long past once 20 has
  // gone, so it leaves on the very next step.
  EXPECT_EQ(ride._queueCharacterOnTime.size(), 1u) << "12 waited for 20";
  ride.OnBikeEvent(Ui::BikeGameEvent_OnCharacterTouch);
  EXPECT_EQ(ride._mNowScore, 0) << "shown but not yet near";
  // Full speed brings it within reach.
  while (road.characterEvent() != Ui::CharacterEvent_DistanceOn && ride._isGameIng) {
    // Each step takes some speed away, so the speed is set again on both sides of it. The approach
    // takes about 6.4 seconds from second 20, so it ends before the third time, 30, is due.
    ride._mNowSpeed = 100;
    ride._mAddSpeed = 0;
    Step(ride, 1);
    ride._mNowSpeed = 100;
  }
  ASSERT_EQ(road.characterEvent(), Ui::CharacterEvent_DistanceOn);
  EXPECT_FLOAT_EQ(road.fNowSlowSpeed, 0.5f);
  ride.OnBikeEvent(Ui::BikeGameEvent_OnCharacterTouch);
  // The whole score is the 20 for the touch. The charge bars that ran out untouched on the way
  // added nothing.
  EXPECT_EQ(ride._mNowScore, 20);
  EXPECT_EQ(ride.cur_char, 1);
  EXPECT_EQ(road.characterEvent(), Ui::none);
  EXPECT_FLOAT_EQ(road.fNowSlowSpeed, 1) << "the touch ends the slow motion";
}

TEST_F(EBikeTest, TheServersEndPausesAPlayingRideAndItsBoxClosesTheScreen) {
  UiBike& ride = Riding();
  Step(ride, 10);
  ride.ExitNotiAction();
  EXPECT_TRUE(ride.isPause);
  ride.OnBikeEvent(Ui::BikeGameEvent_OnTouchDown);
  EXPECT_EQ(ride._mNowScore, 0) << "a paused ride ignores its events";
  // The notice puts up a box with a single button, and the screen closes through that button.
  ASSERT_TRUE(Tap("uiParentPopup/Ui_PopupLayerBack/btnSingle"));
  EXPECT_FALSE(ride.gameObject().activeSelf());

  // After its own end request the notice changes nothing.
  UiBike& again = Riding();
  again.bikeGameState = Ui::BikeGameState_End;
  again.ExitNotiAction();
  EXPECT_FALSE(again.isPause);
}

// ---- Ready pop-up and score pop-up

TEST_F(EBikeTest, TheReadyPopUpShowsRidesLeftCountsDownAndClosesAfterItsTime) {
  SetText("mediaplay_count_text2", "s");
  auto* ready = root->GetOpenUi<Ui::UiBikeReady>(Ui_Type::Ui_BikeGameReady);
  ASSERT_NE(ready, nullptr) << root->UiOpenError();
  // The 7 is the number of rides taken out of 5 a day. The label shows 5 - 7 = -2 as it is,
  // without stopping at zero.
  ready->SetSenderData(701, 41, 7);
  EXPECT_EQ(ready->_txtInfoCount->text(), "-2/5");
  EXPECT_EQ(ready->_txtInfoTimer->text(), "05s");
  // 125 steps of 0.02 are 2.5 seconds. The second run of 125 brings the total to exactly 5, and
  // one more step closes the pop-up.
  for (int i = 0; i < 125; ++i) {
    engine.Tick(0.02f);
    ready->UpdateData(0.02f);
  }
  EXPECT_EQ(ready->_txtInfoTimer->text(), "03s") << "2.5 s left rounds away from zero";
  for (int i = 0; i < 125; ++i) {
    engine.Tick(0.02f);
    ready->UpdateData(0.02f);
  }
  EXPECT_TRUE(ready->gameObject().activeSelf()) << "exactly 5 s is not past the time";
  engine.Tick(0.02f);
  ready->UpdateData(0.02f);
  EXPECT_FALSE(ready->gameObject().activeSelf());
  EXPECT_FALSE(ready->_btnGameStart->interactable());
  // Closing has already put the label back to the full time.
  EXPECT_EQ(ready->_txtInfoTimer->text(), "05s");

  // Reopened, it counts from the full time again; no state for the building
  // means no rides taken.
  ready = root->GetOpenUi<Ui::UiBikeReady>(Ui_Type::Ui_BikeGameReady);
  ready->SetSenderData(701, 41, 7);
  // Starting the game reads the count again from the player's stored state, which replaces the 7
  // handed in above with 0.
  ready->OnClickGoGame();
  EXPECT_EQ(ready->_mNowCount, 0);
  EXPECT_EQ(ready->_txtInfoCount->text(), "-2/5") << "the label is not redrawn";
}

TEST_F(EBikeTest, TheScorePopUpShowsNineDigitsOfTheStoredScore) {
  auto* pop = root->GetOpenUi<Ui::UiBikeUiScore>(Ui_Type::Ui_BikeGameScore);
  ASSERT_NE(pop, nullptr) << root->UiOpenError();
  const auto shown = [&] {
    std::string digits;
    // The digits are stored with the units first, so they are read backwards.
    for (auto it = pop->_listTexts.rbegin(); it != pop->_listTexts.rend(); ++it) digits += (*it)->text();
    return digits;
  };
  struct Case {
    std::int64_t score;
    const char* shown;
  };
  // Short scores are padded with zeros to nine places. The ten-digit 1'000'000'000 is held at the
  // largest nine-digit number, and a negative score shows as zero.
  for (const Case c : {Case{12345, "000012345"}, Case{1'000'000'000, "999999999"}, Case{999'999'999, "999999999"},
                       Case{-7, "000000000"}, Case{0, "000000000"}}) {
    // SetInitData takes the score from the player's data, so it has to be stored first.
    Player::PlayerData::Instance().bikeGameTotalScore = c.score;
    pop->SetInitData();
    EXPECT_EQ(shown(), c.shown) << c.score;
  }
}

}  // namespace
}  // namespace zarvo::vrell
