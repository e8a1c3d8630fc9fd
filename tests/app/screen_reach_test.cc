#include "tests/app/screen_reach.h"

namespace zarvo::vrell::testing {
namespace {

class EveryScreenReachTest : public ScreenReachTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(EveryScreenReachTest, AFingerReachesEveryControlOnBothPhones) {
  const ScreenCase& screen = GetParam();
  ASSERT_TRUE(Reach(screen.from)) << screen.name << ": the client did not reach where the screen opens";
  engine::GameObject* root = screen.open(*this);
  ASSERT_NE(root, nullptr) << screen.name << " did not open";
  for (const Phone& phone : Phones()) {
    UsePhone(phone, screen.portrait);
    const std::vector<ControlReach> controls = Check(*root);
    Draw(screen.name + "_" + phone.name, controls);
    for (const ControlReach& control : controls) {
      EXPECT_TRUE(control.miss.empty()) << screen.name << " on the " << phone.name << " phone: " << control.path
                                        << " touched at (" << control.point.x << ", " << control.point.y
                                        << "): " << control.miss;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryScreenReachTest, ::testing::ValuesIn(AllScreenCases()),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return info.param.name; });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(EveryScreenReachTest);

}  // namespace
}  // namespace zarvo::vrell::testing
