/*
 * Checks how the GameSetMgr component chooses server addresses, the live flag, the asset bundle
 * folder and the web page address. The fixture supplies a new engine, preference store and
 * component, and a test changes settings and reads the public address fields or getters. Preset
 * addresses are compared by form or with each other, so no server host is written down here. The
 * platform is global to Application and must be set before the call that depends on it.
 */
#include "src/data/game_set_mgr.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/prefs/player_prefs.h"
#include "src/core/singleton.h"

namespace zarvo::vrell::Data {
namespace {

using engine::Application;
using engine::RuntimePlatform;
using ServerType = GameSetMgr::ServerType;

class GameSetMgrTest : public ::testing::Test {
 protected:
  GameSetMgrTest() { prefs::PlayerPrefs::OpenInMemory(); }
  ~GameSetMgrTest() override { Util::SingletonRegistry::ReleaseAll(); }

  // The host of an address of the given form, or empty when it has another form.
  static std::string Host(const std::string& address, const std::string& form) {
    std::smatch match;
    // The whole address must match, not just a part of it, and the host is the form's first group.
    // An address that ends in :8891 and a slash fails a form that ends in :8891 and gives an empty
    // result.
    return std::regex_match(address, match, std::regex(form)) ? match[1].str() : std::string();
  }

  // Declared before the component, because members are built in order and the engine must exist
  // when the game object is created. The destructor body releases the singletons while both
  // members still exist.
  engine::Engine engine;
  GameSetMgr& settings = engine::GameObject::Create("GameSetMgr").AddComponent<GameSetMgr>();
};

TEST_F(GameSetMgrTest, PresetsFixSchemesPortsAndPathsAndOnlyTheProductIsLive) {
  struct Case {
    ServerType type;
    bool live;
    const char* scheme;
    const char* login;  // what follows the host
    const char* game;
    const char* chat;
  };
  // The live login address ends at the port, while the other presets end it with a slash. Host
  // matches to the last character, so that difference is checked too.
  const Case cases[] = {
      {ServerType::ServerType_Release, true, "https", ":8891", ":8895/game_hub", ":8897"},
      {ServerType::ServerType_151, false, "http", ":8891/", ":8895/game_hub", ":8897/game_hub"},
      {ServerType::ServerType_44, false, "http", ":8891/", ":8895/game_hub", ":8897/game_hub"},
      {ServerType::ServerType_Etc, false, "http", ":8891/", ":8895/game_hub", ":8897/game_hub"},
      {ServerType::ServerType_AWS_DEV, false, "https", "/", "/game_hub", "/game_hub"},
  };
  std::set<std::string> login_hosts;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    settings.SetServerType(c.type);
    EXPECT_EQ(settings.IsGameLive(), c.live);
    const std::string start = std::string(c.scheme) + "://([a-z0-9.-]+)";
    const std::string login = Host(settings.LoginURL, start + c.login);
    const std::string game = Host(settings.GameURL, start + c.game);
    const std::string chat = Host(settings.ChatURL, start + c.chat);
    EXPECT_NE(login, "") << settings.LoginURL;
    EXPECT_NE(game, "") << settings.GameURL;
    EXPECT_NE(chat, "") << settings.ChatURL;
    // An office machine serves all three roles.
    if (std::string(c.scheme) == "http") {
      EXPECT_EQ(game, login);
      EXPECT_EQ(chat, login);
    }
    login_hosts.insert(login);
  }
  EXPECT_EQ(login_hosts.size(), std::size(cases)) << "every preset has its own servers";

  // A value outside the presets only clears the live flag.
  settings.SetServerType(ServerType::ServerType_Release);
  // Copies, since the next call works on the same component. Starting from the live preset also
  // makes the cleared flag visible.
  const std::string release[] = {settings.LoginURL, settings.GameURL, settings.ChatURL};
  settings.SetServerType(static_cast<ServerType>(9));
  EXPECT_FALSE(settings.IsGameLive());
  EXPECT_EQ(settings.LoginURL, release[0]);
  EXPECT_EQ(settings.GameURL, release[1]);
  EXPECT_EQ(settings.ChatURL, release[2]);
}

TEST_F(GameSetMgrTest, StartUpIsLiveOnTheDeviceAndNotInTheWindowsEditor) {
  const std::pair<RuntimePlatform, bool> cases[] = {{RuntimePlatform::Android, true},
                                                    {RuntimePlatform::WindowsEditor, false}};
  for (const auto& [platform, live] : cases) {
    SCOPED_TRACE(static_cast<int>(platform));
    Application::set_platform(platform);
    Application::set_runInBackground(false);
    // Starts from a preset whose live flag is the opposite of the expected one, so SetInitServer
    // has to change the flag for the test to pass.
    settings.SetServerType(live ? ServerType::ServerType_AWS_DEV : ServerType::ServerType_Release);

    settings.SetInitServer();

    EXPECT_EQ(settings.IsGameLive(), live);
    EXPECT_EQ(Application::runInBackground(), !live);
    EXPECT_EQ(settings.BundleURL, settings.GetDevBundleURL());
    // The addresses after start-up are those of ServerType_44 on both platforms, even where the
    // live flag is set. They are copied first because the SetServerType call below works on the
    // same fields.
    const std::string addresses[] = {settings.LoginURL, settings.GameURL, settings.ChatURL};
    settings.SetServerType(ServerType::ServerType_44);
    EXPECT_EQ(addresses[0], settings.LoginURL);
    EXPECT_EQ(addresses[1], settings.GameURL);
    EXPECT_EQ(addresses[2], settings.ChatURL);
  }
}

TEST_F(GameSetMgrTest, DevelopmentBundleFolderFollowsThePlatform) {
  const std::string folder = settings.GetDevBundleURL();
  const std::string suffix = "/android/257t";
  ASSERT_TRUE(folder.starts_with("https://") && folder.ends_with(suffix)) << folder;
  // The assertion above must stop the test first: with a folder shorter than the 13-character
  // suffix the subtraction would wrap round.
  const std::string origin = folder.substr(0, folder.size() - suffix.size());

  settings.SetDevBundlePath("12");
  EXPECT_EQ(settings.BundleURL, origin + "/dev/12/android");
  Application::set_platform(RuntimePlatform::IPhonePlayer);
  // The platform counts at the moment the path is set, so the call is repeated to turn android
  // into ios.
  settings.SetDevBundlePath("12");
  EXPECT_EQ(settings.BundleURL, origin + "/dev/12/ios");
}

TEST_F(GameSetMgrTest, BundlePathIsADevicePreference) {
  EXPECT_EQ(GameSetMgr::GetBundlePath(), "") << "fresh device";
  GameSetMgr::SetSaveBundlePath("https://cdn.example.com/android/300");
  EXPECT_EQ(GameSetMgr::GetBundlePath(), "https://cdn.example.com/android/300");
  EXPECT_EQ(prefs::PlayerPrefs::GetString("Key_bundlePath"), "https://cdn.example.com/android/300");
}

TEST_F(GameSetMgrTest, WebPageIsTheHomePageUntilOneIsSet) {
  const std::string home = settings.GetWebviewUrl();
  EXPECT_TRUE(home.starts_with("https://") && home.ends_with("/vue/home")) << home;
  settings.SetWebviewUrl("https://portal.example.com/lobby");
  EXPECT_EQ(settings.GetWebviewUrl(), "https://portal.example.com/lobby");
  settings.SetWebviewUrl("");
  EXPECT_EQ(settings.GetWebviewUrl(), home);
}

}  // namespace
}  // namespace zarvo::vrell::Data
