/*
 * Checks when SetBanner puts a banner on the login screen, how it is laid out, and what EnterState
 * resets. Each test gets a fresh fixture with a registered template, a login state whose banner
 * parent is an empty panel, and a configuration with the window. A test sets the clock first, then
 * calls SetBanner, and reads the result from the parent's child count and from the _banner handle.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/engine/object_template.h"
#include "platform/ui/rect_transform.h"
#include "src/data/config_data.h"
#include "src/data/player_data.h"
#include "src/data/table_mgr.h"
#include "src/login/game_state_login.h"
#include "src/ui/widget_builder.h"
#include "tests/ui/ui_fixture.h"

namespace zarvo::vrell::GameManager {
namespace {

using engine::DateTime;
using engine::TimeSpan;

constexpr const char* kBanner = "Login_Banner_Test";

// The native login's banner parent, a banner template in the content and a
// banner window of one day in the configuration, on a clock in UTC.
class LoginBannerTest : public testing::UiTest {
 protected:
  // The template is registered under the same name that the configuration carries as its banner
  // path, which is how SetBanner gets from one to the other. Its transform is a RectTransform
  // because the layout test casts to that type.
  LoginBannerTest() : UiTest({kBanner}) {
    engine::ObjectTemplate banner(kBanner, [](engine::GameObject&) {});
    banner.transform = [] { return std::make_unique<engine::ui::RectTransform>(); };
    engine::TemplateRegistry::Instance().Register(std::move(banner));
    // A zero offset makes local time equal to UTC, so At can pass a window time to SetUtcNow
    // without converting it.
    engine.clock().SetTimeZone(TimeSpan());

    engine::GameObject& state = engine::GameObject::Create("objStateLogin");
    login = &state.AddComponent<GameStateLogin>();
    parent = &Ui::WidgetBuilder::FullPanel(state, "_transformBannerParent");
    login->_transformBannerParent = &parent->transform();

    config = std::make_shared<Data::ConfigData>();
    config->timeLoginBannerStart = start;
    config->timeLoginBannerEnd = start + TimeSpan::FromDays(1);
    config->strLgoinBannerPath = kBanner;
    Table::TableMgr::Instance().configData = config;
  }

  void At(const DateTime& local) { engine.clock().SetUtcNow(local); }
  int Banners() const { return static_cast<int>(parent->transform().children().size()); }

  // The initialiser runs before the constructor body, which derives both ends of the window from
  // this value.
  const DateTime start = DateTime(2026, 5, 10, 9, 0, 0, 0, engine::DateTimeKind::Utc);
  GameStateLogin* login = nullptr;
  engine::GameObject* parent = nullptr;
  std::shared_ptr<Data::ConfigData> config;
};

TEST_F(LoginBannerTest, TheBannerShowsFromTheStartOfItsWindowUpToItsEnd) {
  const struct {
    const char* when;
    DateTime now;
    int banners;
  } cases[] = {
      {"a second before the start", start - TimeSpan::FromSeconds(1), 0},
      {"at the start", start, 1},
      {"a second before the end", start + TimeSpan::FromDays(1) - TimeSpan::FromSeconds(1), 1},
      {"at the end", start + TimeSpan::FromDays(1), 0},
  };
  // The window includes its start and excludes its end: 09:00:00 on 10 May shows the banner,
  // 09:00:00 on 11 May does not.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.when);
    At(c.now);
    login->SetBanner();
    EXPECT_EQ(Banners(), c.banners);
    EXPECT_EQ(static_cast<bool>(login->_banner), c.banners == 1);
    // The cases share one login state, so the banner is destroyed and its handle dropped;
    // otherwise it would still be counted in the next case.
    if (login->_banner) {
      engine.DestroyImmediate(*login->_banner);
      login->_banner.reset();
    }
  }
}

TEST_F(LoginBannerTest, TheBannerIsMadeOnceAndStretchedOverItsParent) {
  At(start + TimeSpan::FromHours(2));
  login->SetBanner();
  login->SetBanner();
  ASSERT_EQ(Banners(), 1);
  ASSERT_TRUE(login->_banner);
  auto* rect = dynamic_cast<engine::ui::RectTransform*>(&login->_banner->transform());
  ASSERT_NE(rect, nullptr);
  // Anchors at zero and one with no offsets make the banner exactly as large as its parent.
  EXPECT_EQ(rect->anchorMin(), engine::Vector2::zero());
  EXPECT_EQ(rect->anchorMax(), engine::Vector2::one());
  EXPECT_EQ(rect->offsetMin(), engine::Vector2::zero());
  EXPECT_EQ(rect->offsetMax(), engine::Vector2::zero());
  EXPECT_EQ(rect->localScale(), engine::Vector3::one());
}

TEST_F(LoginBannerTest, WithoutABannerTemplateNothingIsShown) {
  // TableMgr holds the same shared object, so SetBanner sees the change. The clock is inside the
  // window, which leaves the path as the reason for no banner.
  config->strLgoinBannerPath.clear();
  At(start + TimeSpan::FromHours(2));
  login->SetBanner();
  EXPECT_EQ(Banners(), 0);
  EXPECT_FALSE(login->_banner);
}

// The same state object, entered: a sign-in starts over.
using LoginEntryTest = LoginBannerTest;

TEST_F(LoginEntryTest, EnteringForgetsTheLastSignInsStateAndTheCameraPlacement) {
  Player::PlayerData& player = Player::PlayerData::Instance();
  // This value also moves emaile_State, which the last check depends on.
  player.SetLoginState(Shared::eLoginState::Intergration_Login_Email_ReCerti);
  player.isCameraSetting = true;
  login->EnterState();
  EXPECT_EQ(player.loginState, Shared::eLoginState::None);
  EXPECT_FALSE(player.isCameraSetting);
  // Only the login state goes; the e-mail re-certification keeps its step.
  EXPECT_EQ(player.emaile_State, Player::E_Email_State::Email_LoginState_ReCerti);
}

}  // namespace
}  // namespace zarvo::vrell::GameManager
