// The assembled client at the devserver's e-bike spot: the ready pop-up
// reached from the spot's command, its time-out, and one ride from the start
// to the score the server checks and the Rocks it pays.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>

#include "app/headless_player.h"
#include "devserver/dev_tables.h"
#include "devserver/ebike_answers.h"
#include "devserver/replies.h"
#include "platform/engine/input.h"
#include "platform/engine/random.h"
#include "platform/ui/touch_screen.h"
#include "src/data/bike_game_data.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/fishing/ui_bike.h"
#include "src/fishing/ui_bike_ready.h"
#include "src/fishing/ui_bike_ui.h"
#include "src/net/messages/ebike_messages.h"
#include "src/net/net_protocol_mgr.h"
#include "src/ui/ui_root.h"
#include "src/world/coll_form_type.h"
#include "src/world/world_templates.h"
#include "tests/app/client_fixture.h"
#include "tests/app/wire_player.h"

namespace zarvo::vrell {
namespace {

using Common::Ui_Type;
using World::CollFormType;

constexpr const char* kMainHud = "uiParentTop/UI_Main_Hud_New";

class EBikeRoadTest : public testing::ClientRoadTest {
 protected:
  static std::string PathOf(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::Transform* t = object.transform().parent(); t; t = t->parent())
      path = t->gameObject().name() + "/" + path;
    return path;
  }
  static std::string TextAt(const std::string& path) {
    engine::GameObject* object = engine::GameObject::Find(path);
    auto* text = object ? object->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text() : "<no text at " + path + ">";
  }
  bool InWorld() {
    return ReachLobby() && SignInOnPage() && ReachWorld() &&
           RunUntil([&] { return Shown(kMainHud) && !net::NetProtocolMgr::Instance().Mute; }) && PutTheGreetingAway();
  }
  // A walk into the square's spot and a tap on its target icon.
  [[nodiscard]] bool TapSpot() {
    const auto* spot = World::WorldTemplates::FieldTriggerOf(CollFormType::EBike_Spot, devserver::kEBikeBuilding);
    return spot != nullptr && WalkIntoAndTap(*spot);
  }
  static Ui::UiBikeReady* Ready() {
    auto* ready = Ui::UiRoot::inst->UiGet<Ui::UiBikeReady>(Ui_Type::Ui_BikeGameReady);
    return ready && ready->gameObject().activeInHierarchy() ? ready : nullptr;
  }
  static Ui::UiBike* Ride() {
    auto* ride = Ui::UiRoot::inst->UiGet<Ui::UiBike>(Ui_Type::Ui_BikeGame);
    return ride && ride->gameObject().activeInHierarchy() ? ride : nullptr;
  }
  std::size_t Sent(const char* request) { return server().world.Calls(request).size(); }
};

TEST_F(EBikeRoadTest, TheReadyPopUpCountsFiveSecondsFromTheSpotThenClosesSendingNothing) {
  ASSERT_TRUE(InWorld());
  ASSERT_TRUE(TapSpot());
  ASSERT_TRUE(RunUntil([&] { return Ready() != nullptr; }));
  EXPECT_EQ(Sent("EBike_EnterReq"), 1u);
  const std::string at = PathOf(Ready()->gameObject());
  EXPECT_EQ(TextAt(at + "/_txtInfoCount"), "5/5");
  EXPECT_EQ(TextAt(at + "/_txtInfoTimer"), "05" + Text("mediaplay_count_text2"));
  RunFor(245);
  EXPECT_NE(Ready(), nullptr) << "open for its five seconds";
  RunFor(10);
  EXPECT_EQ(Ready(), nullptr);
  RunFor(25);
  EXPECT_EQ(Sent("EBike_StartReq"), 0u);
  EXPECT_EQ(Sent("EBike_ExitReq"), 0u) << "a spot never started holds no ride";
}

TEST_F(EBikeRoadTest, ARideSendsTheScoreItCountedAndTakesInTheRocksTheServerPays) {
  ASSERT_TRUE(InWorld());
  engine::Random::InitState(23);
  const std::int64_t rocksBefore = Player::PlayerData::Instance().GetRocksCnt();
  ASSERT_TRUE(TapSpot());
  ASSERT_TRUE(RunUntil([&] { return Ready() != nullptr; }));
  ASSERT_TRUE(Tap(PathOf(Ready()->gameObject()) + "/_btnGameStart"));
  ASSERT_TRUE(RunUntil([&] { return Ride() != nullptr; }));
  Ui::UiBike& ride = *Ride();
  EXPECT_EQ(Player::PlayerData::Instance().bikeCount, 1);
  const std::string at = PathOf(ride._uiBike->gameObject());
  ASSERT_TRUE(RunUntil([&] { return ride._isGameIng; })) << "the ready-go ends";

  int taps = 0;
  const auto tap = [&] {
    ASSERT_TRUE(Tap(at + "/_btnTouch"));
    ++taps;
  };
  for (int i = 0; i < 10; ++i) tap();
  // Pedal at a pace a hand keeps (below the server's taps a second) until
  // the first character is in reach, then touch it.
  int frame = 0;
  ASSERT_TRUE(RunUntil([&] {
    if (ride._uiBikeObject->IsDistanceCheck()) return true;
    if (++frame % 3 == 0) tap();
    return false;
  }));
  // A finger on the character, through the ride's own camera.
  const engine::Vector3 seen =
      ride.GetGameCam()->WorldToScreenPoint(ride._uiBikeObject->_objCharacter->transform().position());
  engine::ui::TouchScreen::Down(0, {seen.x, seen.y});
  RunFor(1);
  engine::ui::TouchScreen::Up(0, {seen.x, seen.y});
  RunFor(1);
  EXPECT_EQ(ride.cur_char, 1) << "the touch reached the character at " << seen.x << ", " << seen.y;
  // The ride's one charge bar, hit at the lowest width.
  const std::string bar = at + "/ChargeBar";
  ASSERT_TRUE(RunUntil([&] { return Shown(bar); }));
  // The player taps once the filling bar is inside the marked band.
  ASSERT_TRUE(RunUntil([&] { return ride._uiBike->_uiTargetReact->sizeDelta().x >= Ui::UiBikeUi::kChargeMinWidth; }));
  ASSERT_LE(ride._uiBike->_uiTargetReact->sizeDelta().x, Ui::UiBikeUi::kChargeMaxWidth);
  ASSERT_TRUE(Tap(bar + "/_btnCharge"));
  EXPECT_FALSE(Shown(bar));
  const int expected = taps + 10 + 20;
  EXPECT_EQ(ride._mNowScore, expected);

  ASSERT_TRUE(RunUntil([&] { return Shown(at + "/Result"); }));
  const auto ends = server().world.Calls("EBike_EndReq");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].request.value("score", -1), expected);
  const std::int64_t rocks = expected / devserver::EBikeRides::kPointsPerRock;
  EXPECT_EQ(TextAt(at + "/Result/_txtPoint"), std::to_string(expected));
  EXPECT_EQ(TextAt(at + "/Result/_txtMoney"), std::to_string(rocks));
  EXPECT_EQ(Player::PlayerData::Instance().GetRocksCnt(), rocksBefore + rocks);
  EXPECT_EQ(Player::PlayerData::Instance().bikeGameTotalScore, expected) << "the end notice raised the gauge";

  ASSERT_TRUE(Tap(at + "/Result/_btnResultExit"));
  EXPECT_EQ(Ride(), nullptr);
  EXPECT_TRUE(RunUntil([&] { return Shown(kMainHud); })) << "the main HUD comes back";
}

// The steps of scripts/run at the e-bike spot: the ready pop-up's start, a
// ride of taps, and the result left by its way out, back to the HUD.
TEST_F(EBikeRoadTest, TheHeadlessPlayerRidesAndLeavesTheResultByItsWayOut) {
  ASSERT_TRUE(InWorld());
  std::string printed;
  ASSERT_TRUE(PlaySteps(app::HeadlessPlayer::EBikeSteps(), printed)) << printed;
  EXPECT_NE(printed.find("start the ride: rides left 5/5, tapped"), std::string::npos) << printed;
  EXPECT_NE(printed.find("leave the ride: tapped"), std::string::npos) << printed;
  EXPECT_EQ(Sent("EBike_EndReq"), 1u);
  EXPECT_EQ(Ride(), nullptr);
  EXPECT_TRUE(RunUntil([&] { return Shown(kMainHud); })) << "the main HUD comes back";
}

// A second tap on the start while the first waits starts no second ride:
// the server counts one and the ride under way goes on.
TEST_F(EBikeRoadTest, ADoubleTapOnTheStartStartsOneRide) {
  ASSERT_TRUE(InWorld());
  ASSERT_TRUE(TapSpot()) << "the walk onto the spot and the tap on its icon";
  ASSERT_TRUE(RunUntil([&] { return Ready() != nullptr && !net::NetProtocolMgr::Instance().Mute; }));
  const std::string start = PathOf(Ready()->gameObject()) + "/_btnGameStart";
  ASSERT_TRUE(Tap(start));
  ASSERT_TRUE(Tap(start));
  ASSERT_TRUE(RunUntil([&] { return Ride() != nullptr && Ride()->_isGameIng; }));
  RunFor(25);
  EXPECT_EQ(Sent("EBike_StartReq"), 1u);
  EXPECT_EQ(Player::PlayerData::Instance().bikeCount, 1);
  EXPECT_TRUE(Ride() != nullptr && Ride()->_isGameIng) << "the ride under way goes on";
  EXPECT_EQ(OpenBoxText(), "");
}

// A leave tapped while the start waits is not sent: the ride the server
// counted runs and its end is paid, no box in between.
TEST_F(EBikeRoadTest, ALeaveTappedWhileTheStartWaitsSendsNothingAndTheRideIsPaid) {
  ASSERT_TRUE(InWorld());
  ASSERT_TRUE(TapSpot());
  ASSERT_TRUE(RunUntil([&] { return Ready() != nullptr && !net::NetProtocolMgr::Instance().Mute; }));
  const std::string at = PathOf(Ready()->gameObject());
  ASSERT_TRUE(Tap(at + "/_btnGameStart"));
  ASSERT_TRUE(Tap(at + "/_btnExit"));
  ASSERT_TRUE(RunUntil([&] { return Ride() != nullptr && Ride()->_isGameIng; }));
  const std::string result = PathOf(Ride()->_uiBike->gameObject()) + "/Result";
  ASSERT_TRUE(RunUntil([&] { return Shown(result) || !OpenBoxText().empty(); }));
  EXPECT_EQ(OpenBoxText(), "");
  EXPECT_TRUE(Shown(result)) << "the ride's end is paid";
  EXPECT_EQ(Sent("EBike_StartReq"), 1u);
  EXPECT_EQ(Sent("EBike_ExitReq"), 0u);
  EXPECT_EQ(Sent("EBike_EndReq"), 1u);
  EXPECT_EQ(Player::PlayerData::Instance().bikeCount, 1);
}

// A start tapped while the leave waits is not sent: the pop-up closes on the
// leave's reply, no ride is counted and no box opens.
TEST_F(EBikeRoadTest, AStartTappedWhileTheLeaveWaitsSendsNothing) {
  ASSERT_TRUE(InWorld());
  ASSERT_TRUE(TapSpot());
  ASSERT_TRUE(RunUntil([&] { return Ready() != nullptr && !net::NetProtocolMgr::Instance().Mute; }));
  const std::string at = PathOf(Ready()->gameObject());
  ASSERT_TRUE(Tap(at + "/_btnExit"));
  ASSERT_TRUE(Tap(at + "/_btnGameStart"));
  ASSERT_TRUE(RunUntil([&] { return Ready() == nullptr; }));
  RunFor(25);
  EXPECT_EQ(Sent("EBike_ExitReq"), 1u);
  EXPECT_EQ(Sent("EBike_StartReq"), 0u);
  EXPECT_EQ(Ride(), nullptr);
  EXPECT_EQ(Player::PlayerData::Instance().bikeCount, 0);
  EXPECT_EQ(OpenBoxText(), "");
}

// The ride's end finds the hub waiting for another reply: it goes once the
// hub gives up on that one, and the score is paid as ever.
TEST_F(EBikeRoadTest, TheRidesEndWaitsForARequestHeldOnTheHubAndStillPays) {
  ASSERT_TRUE(InWorld());
  const std::int64_t rocksBefore = Player::PlayerData::Instance().GetRocksCnt();
  ASSERT_TRUE(TapSpot());
  ASSERT_TRUE(RunUntil([&] { return Ready() != nullptr; }));
  ASSERT_TRUE(Tap(PathOf(Ready()->gameObject()) + "/_btnGameStart"));
  ASSERT_TRUE(RunUntil([&] { return Ride() != nullptr && Ride()->_isGameIng; }));
  Ui::UiBike& ride = *Ride();
  const std::string at = PathOf(ride._uiBike->gameObject());
  // Pedalling at a hand's pace earns a few Rocks; the hub is held meanwhile.
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(Tap(at + "/_btnTouch"));
  int frame = 0;
  ASSERT_TRUE(RunUntil([&] { return ride._mNowScore >= 3 * devserver::EBikeRides::kPointsPerRock ||
                                    (++frame % 3 == 0 && !Tap(at + "/_btnTouch")); }));
  const int score = ride._mNowScore;
  ASSERT_GE(score, 3 * devserver::EBikeRides::kPointsPerRock) << "every tap reached the pedal";
  ASSERT_TRUE(HoldWorldHub());
  ASSERT_TRUE(RunUntil([&] { return !ride._isGameIng; })) << "the play time runs out";
  ASSERT_EQ(ride._mNowScore, score) << "no taps after the hold";
  RunFor(50);
  EXPECT_EQ(Sent("EBike_EndReq"), 0u) << "not past the held request";
  EXPECT_FALSE(Shown(at + "/Result"));

  engine_.clock().Advance(net::NetProtocolMgr::kDefaultReplyTimeoutSeconds);
  ASSERT_TRUE(RunUntil([&] { return Shown(at + "/Result"); }));
  EXPECT_EQ(held_errors_, std::vector<Shared::eError>{Shared::eError::Net_500});
  const auto ends = server().world.Calls("EBike_EndReq");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0].request.value("score", -1), score);
  const std::int64_t rocks = score / devserver::EBikeRides::kPointsPerRock;
  EXPECT_EQ(TextAt(at + "/Result/_txtMoney"), std::to_string(rocks));
  EXPECT_EQ(Player::PlayerData::Instance().GetRocksCnt(), rocksBefore + rocks);
}

// The server ends a ride under way: the paused ride takes no touch of its
// own, so its box is the way out, and however the player puts the box away
// (its button, its corner close, the back key) the ride's screen goes with it.
class EBikeEndBoxTest : public EBikeRoadTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(EBikeEndBoxTest, TheServersEndOfARideClosesItsScreenHoweverItsBoxCloses) {
  ASSERT_TRUE(InWorld());
  ASSERT_TRUE(TapSpot());
  ASSERT_TRUE(RunUntil([&] { return Ready() != nullptr; }));
  ASSERT_TRUE(Tap(PathOf(Ready()->gameObject()) + "/_btnGameStart"));
  ASSERT_TRUE(RunUntil([&] { return Ride() != nullptr && Ride()->_isGameIng; }));
  const auto starts = server().world.Calls("EBike_StartReq");
  ASSERT_EQ(starts.size(), 1u);
  Shared::EBike_EndNoti ended(Player::PlayerData::Instance().id, starts[0].request.value("obj_id", 0u),
                              starts[0].request.value("building_id", 0u));
  ended.server_time = devserver::ServerNow();
  server().world.Push(starts[0].connection_id, devserver::MakeReplies(ended));
  ASSERT_TRUE(RunUntil([&] { return OpenBoxText() == Text("bike_exit_timelimit_text"); }));
  ASSERT_TRUE(Ride()->isPause);

  const std::string way = GetParam();
  if (way == "back") {
    engine::Input::PressKey(engine::KeyCode::Escape);
    RunFor(1);
  } else {
    ASSERT_TRUE(TapInBox(way.c_str()));
  }
  EXPECT_EQ(OpenBoxText(), "");
  EXPECT_EQ(Ride(), nullptr) << "the paused ride stayed on the screen";
  EXPECT_TRUE(RunUntil([&] { return Shown(kMainHud); })) << "the main HUD comes back";
}

INSTANTIATE_TEST_SUITE_P(Ways, EBikeEndBoxTest, ::testing::Values("btnSingle", "btnClose", "back"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param == std::string("back") ? "BackKey" : info.param);
                         });

// A score is what a peer on the wire claims: the hub takes none that no ride
// could give, and pays nothing for it.
class EBikeWireTest : public EBikeRoadTest {
 protected:
  EBikeWireTest() : rider(server().login.url(), "01055507001") {}
  bool RunRider(const std::function<bool()>& done) {
    return peers::RunUntil(engine_, done, [this] {
      PlayPages();
      rider.Poll();
    });
  }
  // Seated at the square's spot with a ride started.
  bool Riding() {
    rider.Start();
    if (!RunRider([&] { return rider.SignedIn(); })) return false;
    rider.EnterRoom(devserver::WorldHub::kWorldBuilding);
    if (!RunRider([&] { return !rider.Heard<Shared::Room_EnterRoomAck>().empty(); })) return false;
    rider.Send<Shared::EBike_EnterReq, Shared::EBike_EnterAck>({devserver::kEBikeSpot, devserver::kEBikeBuilding});
    if (!RunRider([&] { return !rider.ErrorsOf<Shared::EBike_EnterAck>().empty(); })) return false;
    rider.Send<Shared::EBike_StartReq, Shared::EBike_StartAck>(
        {devserver::kEBikeSpot, devserver::kEBikeBuilding, engine::DateTime(), 0});
    return RunRider([&] { return !rider.ErrorsOf<Shared::EBike_StartAck>().empty(); }) &&
           rider.ErrorsOf<Shared::EBike_StartAck>()[0] == Shared::eError::None;
  }
  std::int64_t Rocks() { return *server().accounts.Earn(rider.usn(), devserver::kGoodsRocks, 0); }
  testing::WirePlayer rider;
};

TEST_F(EBikeWireTest, AScoreNoRideCouldGiveIsRefusedAndPaysNothing) {
  // The cap is that of the ride the content ships.
  using devserver::EBikeRides;
  ASSERT_TRUE(ReachLobby());
  const Data::BikeGameData& ride = *Table::TableMgr::Instance().bikeGameData;
  EXPECT_EQ(ride.BikeDataPlayTime, EBikeRides::kPlaySeconds);
  EXPECT_EQ(ride.BikeDataChargeOnTimeInterval, EBikeRides::kChargeInterval);
  EXPECT_EQ(ride.BikeDataChargeAddScore, EBikeRides::kChargeScore);
  EXPECT_EQ(ride.BikeDataCharacaterTouchScore, EBikeRides::kCharacterScore);
  const float earliest[] = {ride.BikeDataCharacterOn_Min_1, ride.BikeDataCharacterOn_Min_2,
                            ride.BikeDataCharacterOn_Min_3};
  for (std::size_t i = 0; i < std::size(earliest); ++i) {
    EXPECT_EQ(earliest[i], static_cast<float>(EBikeRides::kCharacterEarliest[i])) << "character " << i + 1;
  }
  EXPECT_EQ(EBikeRides::kMaxScore, 6 * 20 + 10 + 20) << "one charge bar and one character fit in a ride";

  ASSERT_TRUE(Riding());
  const std::int64_t rocksBefore = Rocks();
  struct Claim {
    std::int64_t score;
    Shared::eError error;
  };
  // Refused scores keep the ride, so the last, fair one still ends it.
  for (const Claim& claim : {Claim{EBikeRides::kMaxScore + 1, Shared::eError::Invalid_Request_Param2},
                             Claim{-1, Shared::eError::Invalid_Request_Param2},
                             Claim{EBikeRides::kMaxScore, Shared::eError::None}}) {
    const std::size_t heard = rider.ErrorsOf<Shared::EBike_EndAck>().size();
    rider.Send<Shared::EBike_EndReq, Shared::EBike_EndAck>(
        {claim.score, devserver::kEBikeSpot, devserver::kEBikeBuilding});
    ASSERT_TRUE(RunRider([&] { return rider.ErrorsOf<Shared::EBike_EndAck>().size() > heard; })) << claim.score;
    EXPECT_EQ(rider.ErrorsOf<Shared::EBike_EndAck>().back(), claim.error) << claim.score;
    if (claim.error != Shared::eError::None) {
      EXPECT_EQ(Rocks(), rocksBefore) << claim.score;
    }
  }
  EXPECT_EQ(Rocks(), rocksBefore + EBikeRides::kMaxScore / EBikeRides::kPointsPerRock);
}

}  // namespace
}  // namespace zarvo::vrell
