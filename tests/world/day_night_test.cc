/*
 * Checks how the world switches between its day and night looks, either from the local hour or by
 * the manual switch. The fixture builds the three things a look consists of (light, water and sky)
 * and hooks them up where the world finds them. A test sets the clock first, then starts the
 * world, lets time pass with Run, and compares Shown() with kDay or kNight. The number of running
 * tweens tells a fade from an immediate change.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>

#include "platform/engine/color.h"
#include "platform/engine/date_time.h"
#include "platform/engine/game_object.h"
#include "platform/engine/light.h"
#include "platform/engine/material.h"
#include "platform/engine/render_settings.h"
#include "platform/engine/renderer.h"
#include "platform/tween/tween_manager.h"
#include "src/core/game_state_mgr.h"
#include "src/core/hierarchy_mgr.h"
#include "src/world/game_state_world.h"
#include "tests/world/world_fixture.h"

namespace zarvo::vrell {
namespace {

using engine::Color;
using engine::Color32;
using GameManager::GameStateMgr;

// What the scene shows: the light's colour, the water's colour, the sky's exposure.
struct Look {
  Color light;
  Color water;
  float exposure;
};
// GoogleTest finds this by argument lookup, so a failed comparison prints colours instead of raw
// bytes.
void PrintTo(const Look& look, std::ostream* os) {
  *os << "light " << engine::ColorUtility::ToHtmlStringRGBA(look.light) << ", water "
      << engine::ColorUtility::ToHtmlStringRGBA(look.water) << ", exposure " << look.exposure;
}
bool operator==(const Look& a, const Look& b) {
  // A faded exposure is a computed float, so it is compared with a tolerance; the colours use
  // their own equality.
  return a.light == b.light && a.water == b.water && std::abs(a.exposure - b.exposure) < 1e-4f;
}

const Look kDay{Color32(255, 255, 255, 255), Color32(0x00, 0x8A, 0xE7, 0xFF), 0.5f};
const Look kNight{Color32(45, 45, 45, 255), Color32(0x00, 0x1F, 0x33, 0xFF), 0.2f};

// The world with its light, the scene's sky and the field's water, and the
// clock on local time at UTC.
class DayNightTest : public testing::WorldTest {
 protected:
  DayNightTest() {
    // With a zero offset the UTC time set by SetLocalTime is also the local time, whatever machine
    // runs the test.
    engine.clock().SetTimeZone(engine::TimeSpan());
    light = &engine::GameObject::Create("Directional Light").AddComponent<engine::Light>();
    light->set_type(engine::LightType::Directional);
    // The light is handed to the world directly, while the sky goes through the global render
    // settings and the water is placed by name in the hierarchy.
    world->_objectLight_Day = light;
    engine::RenderSettings::set_skybox(sky);
    engine::GameObject* parent = system::HierarchyMgr::Instance().objStateWorld.get();
    engine::GameObject* water = nullptr;
    // Each part becomes the child of the one before, so the loop ends with the water as the
    // deepest object below objStateWorld. A changed name or order would give the water another
    // path.
    for (const char* part : {"World", "Field", "Background", "Morva_Terrain", "SM_Water1_1 (1)"}) {
      water = &engine::GameObject::Create(part, &parent->transform());
      parent = water;
    }
    water->AddComponent<engine::MeshRenderer>().set_sharedMaterial(std::make_shared<engine::Material>("Water"));
    waterRenderer = water->GetComponent<engine::Renderer>();
  }
  // The skybox is a global setting and would otherwise stay in place for the next test.
  ~DayNightTest() override { engine::RenderSettings::set_skybox(nullptr); }

  void SetLocalTime(int hour, int minute, int second) {
    // The date is fixed, so tests differ in the time of day alone.
    engine.clock().SetUtcNow(engine::DateTime(2026, 3, 1, hour, minute, second, 0, engine::DateTimeKind::Utc));
  }
  Look Shown() {
    // Needs the water renderer alive, so it cannot be used once a test has destroyed the water.
    return {light->color(), waterRenderer->material()->GetColor("_WaterColor"), sky->GetFloat("_Exposure")};
  }
  int Transitions() { return engine.Service<engine::tween::TweenManager>().ActiveCount(); }

  engine::Light* light = nullptr;
  engine::Renderer* waterRenderer = nullptr;
  // Member initialisers run before the constructor body, so the sky already exists when the body
  // passes it to the render settings.
  std::shared_ptr<engine::Material> sky = std::make_shared<engine::Material>("Sky", "Skybox/Procedural");
};

struct StartCase {
  int hour;
  int minute;
  bool day;
};
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.hour << ":" << c.minute; }

class DayNightStart : public DayNightTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(DayNightStart, StartingShowsTheLookOfTheLocalHourAtOnce) {
  const StartCase& c = GetParam();
  SetLocalTime(c.hour, c.minute, 0);
  // Starting from the wrong flag shows that StartState works it out from the clock and does not
  // keep what was there.
  world->isDay = !c.day;
  world->StartState();
  EXPECT_EQ(world->isDay, c.day);
  EXPECT_EQ(Shown(), c.day ? kDay : kNight);
  // No tween is running: the look was set directly, not faded in.
  EXPECT_EQ(Transitions(), 0);
}

// Day runs from 6:00 up to 17:59. The cases sit on both sides of each border: 5:59 is night and
// 6:00 day, 17:59 is day and 18:00 night.
INSTANTIATE_TEST_SUITE_P(Hours, DayNightStart,
                         ::testing::Values(StartCase{0, 0, false}, StartCase{5, 59, false}, StartCase{6, 0, true},
                                           StartCase{12, 30, true}, StartCase{17, 59, true}, StartCase{18, 0, false},
                                           StartCase{23, 59, false}));

TEST_F(DayNightTest, DummyChangeSkyBoxFlipsTheFlagAndFadesLinearlyOverOneSecond) {
  SetLocalTime(12, 0, 0);
  world->StartState();
  ASSERT_EQ(Shown(), kDay);

  world->DummyChangeSkyBox();
  EXPECT_FALSE(world->isDay) << "at noon: the switch ignores the hour";
  Run(0.5f);
  // Half way through, each value is the mean of its two ends; for the exposure (0.5 + 0.2) / 2 =
  // 0.35.
  EXPECT_EQ(Shown(), (Look{(kDay.light + kNight.light) * 0.5f, (kDay.water + kNight.water) * 0.5f, 0.35f}));
  // Together 1.04 s, slightly past the one-second fade, which leaves room for the last frame to
  // finish it.
  Run(0.54f);
  EXPECT_EQ(Shown(), kNight);
  EXPECT_EQ(Transitions(), 0);

  world->DummyChangeSkyBox();
  EXPECT_TRUE(world->isDay);
  Run(1.04f);
  EXPECT_EQ(Shown(), kDay);
}

TEST_F(DayNightTest, WithoutAWorldMapTheSwitchOnlyFlipsTheFlag) {
  world->_objectLight_Day = nullptr;
  engine::RenderSettings::set_skybox(nullptr);
  // Destroyed at once, so the water is gone before the switch runs. The pointer is stale from here
  // on, which is why the check below reads the light and not Shown().
  engine::Engine::Current().DestroyImmediate(waterRenderer->gameObject());
  world->DummyChangeSkyBox();
  EXPECT_FALSE(world->isDay);
  Run(1.04f);
  // StartState was not called and the world no longer points at the light, so it keeps its initial
  // white.
  EXPECT_EQ(light->color(), Color::white());
}

struct HourCase {
  const char* name;
  int hour;  // the last second of this hour is the start
  Look before;
  Look after;
};
void PrintTo(const HourCase& c, std::ostream* os) { *os << c.name; }

class DayNightHour : public DayNightTest, public ::testing::WithParamInterface<HourCase> {};

TEST_P(DayNightHour, TheHourBoundaryPlaysItsTransitionOnceWhileWorldIsCurrent) {
  const HourCase& c = GetParam();
  SetLocalTime(c.hour, 59, 59);
  // Entering the state through the manager makes WORLD the current one, which following the hour
  // depends on; calling StartState alone would not do.
  ASSERT_TRUE(GameStateMgr::Instance().SetGameState(GameManager::STATE_WORLD));
  ASSERT_EQ(Shown(), c.before);
  const bool dayBefore = world->isDay;

  // One second before the boundary plus 0.9 s is still the old hour, for example 17:59:59.9.
  Run(0.9f);
  EXPECT_EQ(world->isDay, dayBefore) << "still the old hour";
  EXPECT_EQ(Transitions(), 0);
  // Now 1.1 s have passed, about 18:00:00.1. A single tween carries light, water and sky together.
  Run(0.2f);
  EXPECT_NE(world->isDay, dayBefore);
  EXPECT_EQ(Transitions(), 1);
  // At 2.1 s the fade that began near 1.0 s is over.
  Run(1.0f);
  EXPECT_EQ(Shown(), c.after);
  // The new hour goes on for three more seconds and must not start the fade again.
  Run(3.0f);
  EXPECT_EQ(Transitions(), 0) << "played once";
  EXPECT_EQ(Shown(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, DayNightHour,
                         ::testing::Values(HourCase{"Dusk", 17, kDay, kNight}, HourCase{"Dawn", 5, kNight, kDay}),
                         [](const ::testing::TestParamInfo<HourCase>& info) { return std::string(info.param.name); });

TEST_F(DayNightTest, TheHourIsNotFollowedOutsideWorld) {
  SetLocalTime(17, 59, 59);
  world->StartState();
  // The clock passes 18:00 here, as in the Dusk case, but StartState was called without making
  // WORLD current.
  Run(2.0f);
  EXPECT_TRUE(world->isDay) << "WORLD is not current";
  EXPECT_EQ(Shown(), kDay);
}

}  // namespace
}  // namespace zarvo::vrell
