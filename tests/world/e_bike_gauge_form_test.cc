/*
 * Checks the gauge that lights more tanks as the stored score passes the steps of a table.
 * SetGauge takes the score from PlayerData and the steps from TableMgr, both singletons, so a test
 * writes those two first and then asks for a redraw. Later tests go through the world's
 * ChangeTank, which redraws the gauge it holds. Lit() turns the result into one flag per tank, in
 * list order.
 */
#include "src/world/e_bike_gauge_form.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/game_object.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "tests/world/world_fixture.h"

namespace zarvo::vrell {
namespace {

using Player::PlayerData;
using World::EBikeGaugeForm;

class EBikeGaugeTest : public testing::WorldTest {
 protected:
  // A gauge of `tanks` tanks, all shown as the scene sets them up.
  EBikeGaugeForm& Gauge(int tanks) {
    engine::GameObject& object = engine::GameObject::Create("EBikeGauge");
    auto& gauge = object.AddComponent<EBikeGaugeForm>();
    for (int i = 0; i < tanks; ++i) {
      // Tanks are appended in order and start active, so a hidden tank in a result was hidden by
      // the gauge itself.
      gauge.listTanks.emplace_back(&engine::GameObject::Create("Tank" + std::to_string(i), &object.transform()));
    }
    return gauge;
  }
  static std::vector<bool> Lit(const EBikeGaugeForm& gauge) {
    std::vector<bool> lit;
    // activeSelf looks at the tank alone, so the state of the parent gauge does not matter.
    for (const auto& tank : gauge.listTanks) lit.push_back(tank->activeSelf());
    return lit;
  }
  static void SetSteps(std::vector<std::int64_t> steps) {
    // Replaces the whole table, so steps set earlier in a test do not linger.
    Table::TableMgr::Instance().listScoreTotalValue = std::move(steps);
  }
  static void SetScore(std::int64_t score) { PlayerData::Instance().bikeGameTotalScore = score; }
};

TEST_F(EBikeGaugeTest, InitHidesEveryTank) {
  EBikeGaugeForm& gauge = Gauge(3);
  gauge.Init();
  EXPECT_EQ(Lit(gauge), std::vector<bool>(3, false));
}

struct GaugeCase {
  std::int64_t score;
  std::vector<bool> lit;
};

// The number lit is one plus the number of steps at or below the score. 99 passes none and lights
// one tank, 100 passes the first and lights two, 300 passes all three and lights four. A negative
// score still lights one.
TEST_F(EBikeGaugeTest, TheStoredScoreLightsOneTankMoreForEachStepPassedAndStaysFullPastTheLast) {
  SetSteps({100, 200, 300});
  // Init is not called, so all four tanks are showing and the first case already requires SetGauge
  // to hide three.
  EBikeGaugeForm& gauge = Gauge(4);
  const std::vector<GaugeCase> cases = {
      {-5, {true, false, false, false}}, {0, {true, false, false, false}},   {99, {true, false, false, false}},
      {100, {true, true, false, false}}, {199, {true, true, false, false}},  {200, {true, true, true, false}},
      {299, {true, true, true, false}},  {300, {true, true, true, true}},    {5000, {true, true, true, true}},
  };
  for (const GaugeCase& c : cases) {
    SetScore(c.score);
    gauge.SetGauge(123456);  // the argument plays no part
    EXPECT_EQ(Lit(gauge), c.lit) << "score " << c.score;
  }
}

TEST_F(EBikeGaugeTest, WithoutStepsOneTankIsLitAndAShortGaugeShowsAllItHas) {
  EBikeGaugeForm& gauge = Gauge(3);
  SetScore(250);
  // No steps have been set, so even 250 passes none and just the one basic tank is lit.
  gauge.SetGauge(0);
  EXPECT_EQ(Lit(gauge), (std::vector<bool>{true, false, false}));

  SetSteps({100, 200, 300});
  EBikeGaugeForm& shortGauge = Gauge(2);
  // 250 passes 100 and 200, which asks for 1 + 2 = 3 tanks; the count must be capped at the list's
  // two.
  shortGauge.SetGauge(0);
  EXPECT_EQ(Lit(shortGauge), (std::vector<bool>{true, true})) << "three tanks due, two there";
}

TEST_F(EBikeGaugeTest, ChangeTankShowsTheTotalScoreThatDummyAddGaugeRaisesBy30000) {
  SetSteps({30000, 60000, 90000});
  world->ChangeTank();  // no gauge in the world yet: nothing to draw
  world->eBikeGauge = &Gauge(4);
  // Starting at 10 puts each later total just past a step: 30010 passes 30000 but not 60000, and
  // 60010 passes both.
  SetScore(10);

  world->ChangeTank();
  EXPECT_EQ(Lit(*world->eBikeGauge), (std::vector<bool>{true, false, false, false}));
  PlayerData::Instance().DummyAddGauge();
  EXPECT_EQ(PlayerData::Instance().bikeGameTotalScore, 30010);
  // DummyAddGauge changes the score and leaves the tanks as they were until ChangeTank runs.
  EXPECT_EQ(Lit(*world->eBikeGauge), (std::vector<bool>{true, false, false, false})) << "drawn only when asked";
  world->ChangeTank();
  EXPECT_EQ(Lit(*world->eBikeGauge), (std::vector<bool>{true, true, false, false}));
  PlayerData::Instance().DummyAddGauge();
  world->ChangeTank();
  EXPECT_EQ(Lit(*world->eBikeGauge), (std::vector<bool>{true, true, true, false}));
}

}  // namespace
}  // namespace zarvo::vrell
