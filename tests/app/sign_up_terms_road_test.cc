// The assembled client's native sign-up, in the portrait lobby as a phone
// shows it: its two buttons open the terms and the privacy texts, each fitted
// to the portrait screen with its close inside it, and a touch on that close
// puts the text away.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/screen.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "src/core/game_state_mgr.h"
#include "src/login/game_state_login.h"
#include "src/login/ui_login_mgr.h"
#include "tests/app/client_fixture.h"

namespace zarvo::vrell {
namespace {

using GameManager::UiLoginType;

// One test walks from the title to the phone sign-up and then runs the same open, measure and
// close steps for two pairs of button and popup. Taps drive the client by object path, while the
// login manager's shown type tells which screen is up. The order matters: closing the first text
// must lead back to the sign-up, because the second button is tapped from there.
constexpr const char* kScreens = "objStateLogin/UiLoginMgr/";

class SignUpTermsRoadTest : public testing::ClientRoadTest {
 protected:
  // The cast result is dereferenced at once, so the login state must already be registered.
  // ReachNativeLogin keeps to this by asking only after ReachDevelopmentLogin has succeeded.
  static GameManager::UiLoginMgr& Login() {
    return *dynamic_cast<GameManager::GameStateLogin*>(states().GetState(GameManager::STATE_LOGIN))->_uiLoginMgr;
  }
  bool ReachNativeLogin() {
    return ReachDevelopmentLogin() && RunUntil([] { return Login().ShownType() == UiLoginType::UiLoginType_Title; });
  }
  // Corner 0 is the bottom left and corner 2 the top right, which gives the minimum and maximum
  // directly. The object must carry a RectTransform, since the cast is unchecked.
  static engine::Rect ScreenRect(engine::GameObject& object) {
    const auto corners = static_cast<engine::ui::RectTransform&>(object.transform()).GetWorldCorners();
    return engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
  }
};

TEST_F(SignUpTermsRoadTest, TheTermsAndPrivacyTextsFitThePortraitLobbyAndCloseByTouch) {
  ASSERT_TRUE(ReachNativeLogin());
  ASSERT_LT(engine::Screen::width(), engine::Screen::height()) << "the lobby is held upright";
  ASSERT_TRUE(Tap(std::string(kScreens) + "UiLoginTitle/btnTouch"));
  ASSERT_TRUE(Tap(std::string(kScreens) + "UiLoginBase/btnCreate"));
  ASSERT_EQ(Login().ShownType(), UiLoginType::UiLoginType_Create_Phone);

  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  // Each pair names the popup its button is expected to open.
  for (const auto& [button, popup] : {std::pair{"btnInfoPersonal", "uiParentTop/UI_Popup_Text_Terms"},
                                      std::pair{"btnInfoConditions", "uiParentTop/UI_Popup_Text_Privacy"}}) {
    SCOPED_TRACE(popup);
    ASSERT_TRUE(Tap(std::string(kScreens) + "UiLoginCreatePhone/" + button));
    RunFor(2);
    ASSERT_TRUE(Shown(popup));
    for (const char* part : {"img_Panel", "btnClose", "txt_Text"}) {
      const engine::Rect at = ScreenRect(*engine::GameObject::Find(std::string(popup) + "/" + part));
      EXPECT_TRUE(at.xMin() >= 0 && at.yMin() >= 0 && at.xMax() <= width && at.yMax() <= height)
          << part << " stands out of the screen: x " << at.xMin() << " to " << at.xMax();
    }
    const engine::Rect panel = ScreenRect(*engine::GameObject::Find(std::string(popup) + "/img_Panel"));
    const engine::Rect close = ScreenRect(*engine::GameObject::Find(std::string(popup) + "/btnClose"));
    // With a panel from x 100 to 500, the close must start at 300 or later and end by 500.
    EXPECT_TRUE(close.xMax() <= panel.xMax() && close.yMax() <= panel.yMax() && close.xMin() >= panel.center().x)
        << "the close stands in the panel's top right corner";
    ASSERT_TRUE(Tap(std::string(popup) + "/btnClose"));
    RunFor(2);
    EXPECT_FALSE(Shown(popup));
    EXPECT_EQ(Login().ShownType(), UiLoginType::UiLoginType_Create_Phone) << "back on the sign-up";
  }
}

}  // namespace
}  // namespace zarvo::vrell
