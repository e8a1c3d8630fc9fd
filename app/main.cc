#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "app/client_scene.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/prefs/player_prefs.h"
#include "platform/prefs/protected_prefs.h"
#include "src/core/game_state_mgr.h"
#include "src/core/singleton.h"
#include "src/net/http_client.h"
#include "src/net/messages/session_messages.h"

namespace {

constexpr const char* kUsage = "usage: vrell_client [--frames N] [--connect-info MANAGER_URL]\n";
constexpr std::chrono::nanoseconds kFrame(1'000'000'000 / 60);

struct Options {
  std::optional<long long> frames;          // run until quit when absent
  std::optional<std::string> connect_info;  // the manager server's base address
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
    } else if (arg == "--connect-info" && i + 1 < argc) {
      options.connect_info = argv[++i];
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

// The start-up exchange with the manager server, which answers where the
// login server is: the client's first request.
void SendConnectInfo(const std::string& manager) {
  using zarvo::vrell::Network::HttpClient;
  HttpClient::client->Initialize({{Shared::eServer::Manager, manager}});
  HttpClient::client->Post<Shared::Connect_InfoReq, Shared::Connect_InfoAck>(
      Shared::Connect_InfoReq(engine::Application::version()),
      [](const std::string& error, Shared::Connect_InfoAck& ack, Shared::HttpActionResult&) {
        std::printf("vrell_client: connect info: %s, login server %s%s%s\n", Shared::ToString(ack.error).c_str(),
                    ack.server_address.value_or("none").c_str(), error.empty() ? "" : ", ", error.c_str());
        std::fflush(stdout);
      });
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
  OpenPreferences();
  zarvo::vrell::app::ClientScene::Assemble();
  if (options->connect_info) SendConnectInfo(*options->connect_info);

  // Real time at about 60 frames a second; the engine runs its fixed steps inside.
  long long frames = 0;
  auto next = std::chrono::steady_clock::now();
  while (!engine.quitRequested() && (!options->frames || frames < *options->frames)) {
    engine.TickRealtime();
    ++frames;
    next += kFrame;
    const auto now = std::chrono::steady_clock::now();
    if (next < now) next = now;  // behind: do not rush to catch up
    std::this_thread::sleep_until(next);
  }
  if (!engine.quitRequested()) engine.Quit();

  using zarvo::vrell::GameManager::GameStateMgr;
  const char* state = GameStateMgr::Exists() ? StateName(GameStateMgr::Instance().game_state) : "NONE";
  std::printf("vrell_client: %lld frames, state %s\n", frames, state);
  zarvo::vrell::Util::SingletonRegistry::ReleaseAll();
  return 0;
}
