/*
 * Checks the engine-wide settings reached through static calls: screen, application, quality and
 * device information. A test builds an Engine first, because the static calls act on state that
 * starts afresh with a new engine. The tests then read the defaults, change a setting and read
 * back what follows from it. Folder lookups also depend on environment variables, which a scoped
 * helper changes and restores so that other tests are not affected.
 */
#include "platform/engine/screen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/quality_settings.h"
#include "platform/engine/system_info.h"

namespace engine {
namespace {

// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied into a string because the setenv call below may invalidate the
    // pointer getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value, 1);
  }
  ~ScopedEnv() {
    // An empty optional means the variable did not exist, which differs from one set to an empty
    // text; such a variable is removed again instead of being set.
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  // A copy would restore the variable a second time, and possibly too early.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Stored as a pointer without copying, so the name must outlive this object; the tests pass
  // string literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(ScreenTest, APortraitPhoneByDefaultThatTurnsWithItsOrientation) {
  Engine engine;
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_EQ(Screen::height(), 1920);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
  EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 1920));

  Screen::set_orientation(ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(Screen::width(), 1920);
  EXPECT_EQ(Screen::height(), 1080);
  // Turning the screen swaps width and height, and the safe area follows to cover the new full
  // size.
  EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1920, 1080));
  Screen::set_orientation(ScreenOrientation::LandscapeRight);
  EXPECT_EQ(Screen::width(), 1920) << "landscape to landscape keeps the size";

  Screen::set_safeArea(Rect(0, 0, 1920, 1000));
  EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1920, 1000));
}

TEST(ScreenTest, AutoRotationTurnsOnlyWhenTheOrientationIsForbidden) {
  Engine engine;
  Screen::set_orientation(ScreenOrientation::AutoRotation);
  // AutoRotation is a mode and not a reading: orientation() reports the actual position, here the
  // unchanged portrait.
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait) << "portrait is allowed";

  // The title's landscape set-up.
  Screen::set_autorotateToPortrait(false);
  Screen::set_autorotateToPortraitUpsideDown(false);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(Screen::width(), 1920);
  // Forbidding the current position forces a move to one that is still allowed, and landscape
  // right is the last of the four.
  Screen::set_autorotateToLandscapeLeft(false);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeRight);

  // A fixed orientation ignores the flags.
  Screen::set_orientation(ScreenOrientation::Portrait);
  // Now all four flags are off, yet the fixed portrait stays.
  Screen::set_autorotateToLandscapeRight(false);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
}

TEST(ScreenTest, StateIsPerEngine) {
  {
    // The inner scope destroys this engine before the next is built, so the changed values must be
    // gone and the defaults back.
    Engine engine;
    Screen::SetResolution(720, 1280, false);
    Application::set_platform(RuntimePlatform::IPhonePlayer);
    QualitySettings::SetQualityLevel(5);
  }
  Engine engine;
  EXPECT_EQ(Screen::width(), 1080);
  EXPECT_TRUE(Screen::fullScreen());
  EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
}

TEST(ApplicationTest, AnAndroidBuildInEnglishOnALocalNetworkByDefault) {
  Engine engine;
  EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
  EXPECT_FALSE(Application::isEditor());
  EXPECT_TRUE(Application::isMobilePlatform());
  EXPECT_EQ(Application::systemLanguage(), SystemLanguage::English);
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
  Application::set_platform(RuntimePlatform::WindowsEditor);
  EXPECT_TRUE(Application::isEditor());
  EXPECT_FALSE(Application::isMobilePlatform());
}

TEST(ApplicationTest, DataFoldersFollowTheUsersFoldersUnlessSet) {
  Engine engine;
  ScopedEnv data("XDG_DATA_HOME", "/home/player/.data");
  // A relative path is passed over, so the cache folder falls back to .cache under HOME, while the
  // absolute data path above is used as given.
  ScopedEnv cache("XDG_CACHE_HOME", "relative/is/ignored");
  ScopedEnv home("HOME", "/home/player");
  Application::set_identifier("com.example.town");
  EXPECT_EQ(Application::persistentDataPath(), "/home/player/.data/com.example.town");
  EXPECT_EQ(Application::temporaryCachePath(), "/home/player/.cache/com.example.town");
  // A path set explicitly is returned as it stands, without the identifier appended.
  Application::set_persistentDataPath("/tmp/run1");
  EXPECT_EQ(Application::persistentDataPath(), "/tmp/run1");
}

TEST(ApplicationTest, OpenURLGoesToTheDeviceHook) {
  Engine engine;
  Application::OpenURL("https://store.example/app");  // no hook yet: nothing happens
  std::string opened;
  Application::SetOpenURLHandler([&opened](const std::string& url) { opened = url; });
  Application::OpenURL("https://store.example/app");
  EXPECT_EQ(opened, "https://store.example/app");
}

TEST(QualitySettingsTest, LevelsStayWithinTheNames) {
  Engine engine;
  EXPECT_EQ(QualitySettings::names().size(), 6u);
  QualitySettings::SetQualityLevel(4);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 4);
  QualitySettings::SetQualityLevel(6);
  QualitySettings::SetQualityLevel(-1);
  // With six names the valid levels are 0 to 5. Both 6 and -1 are ignored rather than clamped,
  // since clamping would have left 5 or 0 here.
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 4);
  QualitySettings::set_names({"Low", "High"});
  // Shrinking the list to two names does clamp: level 4 drops to the last valid index, 1.
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
}

TEST(SystemInfoTest, TheUniqueIdentifierIsDrawnOnceAndCanBeSet) {
  Engine engine;
  const std::string id = SystemInfo::deviceUniqueIdentifier();
  EXPECT_EQ(id.size(), 32u);
  // npos means that no character falls outside the lower-case hexadecimal digits.
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
  SystemInfo::set_deviceUniqueIdentifier("device-1");
  EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), "device-1");
}

}  // namespace
}  // namespace engine
