/*
 * Runs each screen case as a test of its own: the client is brought to the case's starting place,
 * the screen is opened once, and its controls are checked on one phone after another. A second
 * test goes the other way, from the table of screen types to the cases, so that a new screen
 * cannot be left out unnoticed.
 */
#include <set>

#include "platform/engine/object_template.h"
#include "tests/app/screen_reach.h"

namespace zarvo::vrell::testing {
namespace {

class EveryScreenReachTest : public ScreenReachTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(EveryScreenReachTest, AFingerReachesEveryControlOnEveryPhone) {
  const ScreenCase& screen = GetParam();
  ASSERT_TRUE(Reach(screen.from)) << screen.name << ": the client did not reach where the screen opens";
  engine::GameObject* root = screen.open(*this);
  ASSERT_NE(root, nullptr) << screen.name << " did not open";
  for (const Phone& phone : Phones()) {
    UsePhone(phone, screen.portrait);
    const std::vector<ControlReach> controls = Check(*root);
    Draw(screen.name + "_" + phone.name, controls);
    // Misses are expectations, not assertions, so one run lists them for all controls and phones.
    for (const ControlReach& control : controls) {
      EXPECT_TRUE(control.miss.empty()) << screen.name << " on the " << phone.name << " phone: " << control.path
                                        << " touched at (" << control.point.x << ", " << control.point.y
                                        << "): " << control.miss;
    }
  }
}

// GoogleTest takes the case's name into the test's name, so names must be unique and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Screens, EveryScreenReachTest, ::testing::ValuesIn(AllScreenCases()),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return info.param.name; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryScreenReachTest);

// A screen type that some feature registers and no case opens would go
// unchecked.
TEST_F(ScreenReachTest, EveryRegisteredScreenHasACase) {
  std::set<std::string_view> covered;
  for (const ScreenCase& screen : AllScreenCases()) {
    for (const Common::Ui_Type type : screen.types) {
      if (const auto* info = Common::FindUiTypeInfo(type)) covered.insert(info->asset);
    }
  }
  for (const Common::UiTypeInfo& info : Common::UiTypeTable()) {
    // Coverage goes by asset, so one case serves all types that share it.
    if (info.asset.empty() || engine::TemplateRegistry::Instance().Find(std::string(info.asset)) == nullptr) continue;
    EXPECT_TRUE(covered.contains(info.asset)) << info.name << " (" << info.asset << ") has no screen case";
  }
}

}  // namespace
}  // namespace zarvo::vrell::testing
