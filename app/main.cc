#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "app/client_scene.h"
#include "app/headless_player.h"
#include "app/headless_pages.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/prefs/player_prefs.h"
#include "platform/prefs/protected_prefs.h"
#include "src/core/game_state_mgr.h"
#include "src/core/hierarchy_mgr.h"
#include "src/core/localization_mgr.h"
#include "src/core/singleton.h"
#include "src/login/game_state_title.h"
#include "src/net/http_client.h"

namespace {

constexpr const char* kUsage =
    "usage: vrell_client [--frames N] [--content CONTENT_URL] [--data DIR] [--account ID]\n"
    "  --frames   stop after N frames, whatever the player has done\n"
    "  --content  the content server the title reads its start-up file from\n"
    "  --data     the app's data folder (bundles, preferences); by default the user's\n"
    "  --account  the development account the player signs in with; its password\n"
    "             comes from VRELL_DEV_PASSWORD\n";
constexpr std::chrono::nanoseconds kFrame(1'000'000'000 / 60);

struct Options {
  std::optional<long long> frames;          // run until quit when absent
  std::optional<std::string> content;  // the content server's base address
  std::optional<std::string> data;     // the persistent data folder
  std::optional<std::string> account;  // the development account's id
};

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--frames" && i + 1 < argc) {
      const std::string_view value = argv[++i];
      long long frames = 0;
      auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), frames);
      if (ec != std::errc() || end != value.data() + value.size() || frames < 0) return std::nullopt;
      options.frames = frames;
    } else if (arg == "--content" && i + 1 < argc) {
      options.content = argv[++i];
    } else if (arg == "--data" && i + 1 < argc) {
      options.data = argv[++i];
    } else if (arg == "--account" && i + 1 < argc) {
      options.account = argv[++i];
    } else {
      return std::nullopt;
    }
  }
  return options;
}

// Preferences live in the app's data folder; without it the run keeps them in memory.
void OpenPreferences() {
  const std::filesystem::path folder = engine::Application::persistentDataPath();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::string error;
  if (ec || !prefs::PlayerPrefs::Open(folder / "prefs.sqlite", error)) {
    std::fprintf(stderr, "vrell_client: preferences kept in memory: %s\n", ec ? ec.message().c_str() : error.c_str());
  }
  // The session tokens: sealed under a key of this install.
  if (ec || !prefs::ProtectedPrefs::Open(folder / "protected.sqlite", folder / "protected.key", error)) {
    std::fprintf(stderr, "vrell_client: protected store kept in memory: %s\n",
                 ec ? ec.message().c_str() : error.c_str());
  }
}

// Where the title reads its start-up file, which names the manager server.
void SetContentHost(const std::string& content) {
  using zarvo::vrell::GameManager::GameStateTitle;
  engine::GameObject* root = zarvo::vrell::system::HierarchyMgr::Instance().objStateTitle.get();
  if (auto* title = root ? root->GetComponent<GameStateTitle>() : nullptr) title->addresses.content_host = content;
}

// The login server the connect-info reply named, once it has arrived.
std::string LoginHost() {
  using zarvo::vrell::Network::HttpClient;
  if (!HttpClient::client) return "none";
  const auto& hosts = HttpClient::client->remote_hosts();
  const auto login = hosts.find(Shared::eServer::Login);
  return login == hosts.end() ? "none" : login->second;
}

const char* StateName(zarvo::vrell::GameManager::GameState state) {
  using namespace zarvo::vrell::GameManager;
  switch (state) {
    case STATE_WORLD:
      return "WORLD";
    case STATE_LOGIN:
      return "LOGIN";
    case STATE_TITLE:
      return "TITLE";
    case STATE_LOBBY:
      return "LOBBY";
    case STATE_LOBBYWEB:
      return "LOBBYWEB";
    default:
      return "NONE";
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    std::fputs(kUsage, stderr);
    return 2;
  }

  engine::Engine engine(engine::Clock::Mode::Real);
  engine::Application::set_identifier("com.zarvo.vrell");
  // The headless client runs as a Linux program, not as the phone build.
  engine::Application::set_platform(engine::RuntimePlatform::LinuxPlayer);
  if (options->data) engine::Application::set_persistentDataPath(*options->data);
  OpenPreferences();
  zarvo::vrell::app::ClientScene::Assemble();
  zarvo::vrell::app::HeadlessPages::Install();
  if (options->content) SetContentHost(*options->content);

  // Real time at about 60 frames a second; the engine runs its fixed steps
  // inside. The run ends when the player has taken its road.
  // The password stays out of the command line, where other users could read it.
  zarvo::vrell::app::HeadlessPlayer::Account account;
  if (options->account) account.id = *options->account;
  if (const char* pw = std::getenv("VRELL_DEV_PASSWORD"); pw != nullptr && *pw != '\0') account.pw = pw;
  zarvo::vrell::app::HeadlessPlayer player = zarvo::vrell::app::HeadlessPlayer::ClientRoad(account);
  long long frames = 0;
  auto next = std::chrono::steady_clock::now();
  while (!engine.quitRequested() && !player.done() && (!options->frames || frames < *options->frames)) {
    engine.TickRealtime();
    player.Tick();
    ++frames;
    next += kFrame;
    const auto now = std::chrono::steady_clock::now();
    if (next < now) next = now;  // behind: do not rush to catch up
    std::this_thread::sleep_until(next);
  }
  if (!engine.quitRequested()) engine.Quit();

  using zarvo::vrell::GameManager::GameStateMgr;
  const char* state = GameStateMgr::Exists() ? StateName(GameStateMgr::Instance().game_state) : "NONE";
  std::printf("vrell_client: %lld frames, state %s, login server %s\n", frames, state, LoginHost().c_str());
  // A text the player was shown as its bare key fails the run as an error box does.
  const auto& missing = zarvo::vrell::Common::LocalizationMgr::MissingKeys();
  for (const std::string& key : missing) std::printf("vrell_client: no text for the key \"%s\"\n", key.c_str());
  zarvo::vrell::Util::SingletonRegistry::ReleaseAll();
  return player.failed() || !missing.empty() ? 1 : 0;
}
