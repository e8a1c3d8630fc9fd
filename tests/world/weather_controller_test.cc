/*
 * Checks how the weather controller takes its configuration, creates its effect from a registered
 * template and follows a target. SetInit comes first in each test, because it is what creates the
 * effect; OnOffWeather then switches it, and UpDateData moves the controller only while the
 * weather is on. The effect hangs below the controller, so moving the controller carries it along.
 */
#include "src/world/weather_controller.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/game_object.h"
#include "platform/engine/object_template.h"
#include "platform/engine/quaternion.h"
#include "src/data/config_data.h"
#include "src/data/table_mgr.h"
#include "tests/ui/ui_fixture.h"

namespace zarvo::vrell::Common {
namespace {

using engine::Vector3;

class WeatherControllerTest : public testing::UiTest {
 protected:
  WeatherControllerTest() : UiTest({"Fx_Rain"}) {
    // An empty builder is enough, as the tests look only at the effect's object, place and active
    // state.
    engine::TemplateRegistry::Instance().Register({"Fx_Rain", [](engine::GameObject&) {}});
    engine::GameObject& object = engine::GameObject::Create("WeatherController");
    // Place and scale start away from their defaults, so that the reset done by SetInit can be
    // seen.
    object.transform().set_localPosition(Vector3(7, 7, 7));
    object.transform().set_localScale(Vector3(2, 2, 2));
    weather = &object.AddComponent<WeatherController>();
  }

  WeatherController* weather = nullptr;
};

TEST_F(WeatherControllerTest, SetInitHangsTheEffectAtTheConfiguredHeightSwitchedOff) {
  auto config = std::make_shared<Data::ConfigData>();
  config->fWeatherPosY = 12;
  config->fWeatherMoveSpeed = 0.3f;
  // The table manager shares this object with the test, so the later change of the height reaches
  // the second SetInit.
  Table::TableMgr::Instance().configData = config;
  weather->SetInit("Fx_Rain");
  EXPECT_EQ(weather->_fWeatherMoveSpeed, 0.3f);
  EXPECT_EQ(weather->transform().localPosition(), Vector3::zero());
  EXPECT_EQ(weather->transform().localScale(), Vector3::one());
  ASSERT_TRUE(weather->_objWeather);
  EXPECT_EQ(weather->_objWeather->transform().parent(), &weather->transform());
  EXPECT_EQ(weather->_objWeather->transform().localPosition(), Vector3(0, 12, 0));
  EXPECT_FALSE(weather->_objWeather->activeSelf());
  EXPECT_FALSE(weather->_isWeatherOn);

  // A second initialisation keeps the effect it has and takes a changed
  // configuration.
  engine::GameObject* effect = weather->_objWeather.get();
  config->fWeatherPosY = 8;
  weather->SetInit("Fx_Rain");
  EXPECT_EQ(weather->_objWeather->transform().localPosition(), Vector3(0, 8, 0));
  EXPECT_EQ(weather->_objWeather.get(), effect);
  EXPECT_EQ(weather->transform().childCount(), 1);

  weather->OnOffWeather(true);
  EXPECT_TRUE(weather->_isWeatherOn);
  EXPECT_TRUE(effect->activeSelf());
}

TEST_F(WeatherControllerTest, WithoutAnEffectTheWeatherStaysOff) {
  weather->SetInit("Missing");
  EXPECT_FALSE(weather->_objWeather);
  // The flag follows the effect, not the request: with nothing to show, switching on is refused.
  weather->OnOffWeather(true);
  EXPECT_FALSE(weather->_isWeatherOn);
}

TEST_F(WeatherControllerTest, EachStepEasesTowardTheTargetFromRest) {
  weather->SetInit("Fx_Rain");
  engine::GameObject& avatar = engine::GameObject::Create("Avatar");
  avatar.transform().set_position(Vector3(10, 0, 0));

  weather->UpDateData(&avatar.transform());
  EXPECT_EQ(weather->transform().position(), Vector3::zero()) << "off: it stays";

  weather->OnOffWeather(true);
  // One tick gives the steps below a frame time. No further tick follows, so both steps work with
  // the same one.
  engine.Tick(0.02f);
  // Even when switched on, a null target leaves the controller where it is.
  weather->UpDateData(nullptr);
  EXPECT_EQ(weather->transform().position(), Vector3::zero());

  weather->UpDateData(&avatar.transform());
  const float first = weather->transform().position().x;
  EXPECT_GT(first, 0.0f);
  EXPECT_LT(first, 10.0f);
  weather->UpDateData(&avatar.transform());
  // The second step alone, without the ground already covered. If the first covers 1 of 10, this
  // one should cover 0.9 of the remaining 9.
  const float second = weather->transform().position().x - first;
  // From rest each time, the second step covers the same share of what is left.
  EXPECT_NEAR(second / (10.0f - first), first / 10.0f, 1e-4f);
}

}  // namespace
}  // namespace zarvo::vrell::Common
