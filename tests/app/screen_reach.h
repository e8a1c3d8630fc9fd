#pragma once

// The check that a finger can press every control of every screen: each
// screen the client registers is opened in the assembled client, in its
// state's orientation, on a 16:9 phone, on a wide one with a display cut-out
// on either side, on a 4:3 tablet and on a small phone that renders at half
// its display, and every control a player can press (button, toggle,
// slider, input field, dropdown, list row) is touched at its visible centre;
// the touch must reach it, and the control must be big enough for a finger
// and clear of every other control where both show. Each screen and phone
// also gets a drawing of its
// controls (an SVG in the test's build folder, screen_reach/), so that a
// failure can be seen.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/device/android_runtime.h"
#include "src/ui/ui_type.h"
#include "tests/app/client_fixture.h"

namespace zarvo::vrell::testing {

// A phone the screens are checked on, held in landscape; portrait states
// turn it, and its cut-out is then on top.
struct Phone {
  std::string name;
  // The size the game renders at, in screen pixels.
  int width = 0;
  int height = 0;
  // The display's own size; the rendered size when zero.
  int displayWidth = 0;
  int displayHeight = 0;
  // The display cut-out in landscape, in the display's pixels.
  device::Insets cutout;
};
const std::vector<Phone>& Phones();

class ScreenReachTest;

// One screen as the check opens it.
struct ScreenCase {
  // Letters, digits and underscores: it names the test and the drawings.
  std::string name;
  // The registered screen types this case shows; empty for a state's own
  // screen (the title's, the lobby's, the native sign-in's).
  std::vector<Common::Ui_Type> types;
  // Where the client must stand before `open`.
  enum class From { Title, Lobby, World } from = From::World;
  // The screen's state shows it in portrait.
  bool portrait = false;
  // Opens the screen with enough rows to fill its lists and returns the
  // object whose controls are checked; null when it cannot be opened, which
  // fails the case.
  std::function<engine::GameObject*(ScreenReachTest&)> open;
};

// Helpers of the case files.
// The object at `path` when it shows, else null.
engine::GameObject* Shown(const std::string& path);
// No request of the world hub is out.
bool Idle();
// In the world with its HUD, the avatar standing and nothing waited for,
// the greeting slides the world opens with put away as a player would.
bool InTheWorld(ScreenReachTest& test);

// A case prints as its name in the test's output.
inline void PrintTo(const ScreenCase& screen, std::ostream* out) { *out << screen.name; }

// The cases of each part of the client, each in its own file.
std::vector<ScreenCase> LoginScreenCases();
std::vector<ScreenCase> FrameScreenCases();
std::vector<ScreenCase> WorldScreenCases();
std::vector<ScreenCase> TownScreenCases();
std::vector<ScreenCase> FishingScreenCases();
std::vector<ScreenCase> QuestScreenCases();
std::vector<ScreenCase> AccountScreenCases();
std::vector<ScreenCase> EconomyScreenCases();
std::vector<ScreenCase> SocialScreenCases();
// All of them.
std::vector<ScreenCase> AllScreenCases();

// What the check found of one control on one phone.
struct ControlReach {
  std::string path;
  engine::Rect rect;  // on the screen
  engine::Rect shown;  // the part of it its list's view shows
  engine::Vector2 point;
  std::string miss;   // empty when a finger reaches it where it should
};

class ScreenReachTest : public ClientRoadTest {
 public:
  using ClientRoadTest::PostFromPage;
  using ClientRoadTest::ReachDevelopmentTitle;
  using ClientRoadTest::ReachLobby;
  using ClientRoadTest::ReachWorld;
  using ClientRoadTest::RunFor;
  using ClientRoadTest::RunUntil;
  using ClientRoadTest::server;
  using ClientRoadTest::SignInOnPage;
  using ClientRoadTest::Tap;
  using ClientRoadTest::TouchLot;
  using ClientRoadTest::TypeInto;
  using ClientRoadTest::WorldLoadEnded;

  // Brings the client to where the case starts.
  bool Reach(ScreenCase::From from);
  // Puts the screen on the phone, in portrait or landscape, with its
  // cut-out, and lets a frame lay it out.
  void UsePhone(const Phone& phone, bool portrait);
  // Every control a player can press under root, on the current screen:
  // each touched at its visible centre (a list row scrolled into view
  // first), each inside the screen (or its list's view) and, but for a
  // backdrop, inside the safe area, at least a finger's size and clear of
  // the other controls.
  std::vector<ControlReach> Check(engine::GameObject& root);
  // Writes the drawing of the controls of one screen on one phone.
  static void Draw(const std::string& file, const std::vector<ControlReach>& controls);

  // Opens a registered screen by its type under the UI root, as the game
  // does, and returns its object; null when it did not open.
  static engine::GameObject* OpenUi(Common::Ui_Type type);
};

}  // namespace zarvo::vrell::testing
