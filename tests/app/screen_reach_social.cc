#include "tests/app/screen_reach.h"

namespace zarvo::vrell::testing {

std::vector<ScreenCase> SocialScreenCases() { return {}; }

}  // namespace zarvo::vrell::testing
