// The client's servers on loopback with the default script, for scripts/run
// and for trying the client by hand. Prints one "role address" line per
// server, then serves until SIGINT or SIGTERM.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <memory>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <optional>
#include <string_view>
#include <utility>

#include <pthread.h>
#include <unistd.h>

#include "devserver/dev_server.h"
#include "src/net/codec_registry.h"

namespace {

constexpr const char* kUsage =
    "usage: vrell_devserver [--manager-port N] [--login-port N] [--world-port N] [--chat-port N]\n"
    "                       [--content-port N] [--upload-port N] [--content DIR]\n"
    "The content server serves DIR (a fresh temporary folder when absent), into\n"
    "which the start-up file CDN_GameData/cdn_game_data.csv is written and the\n"
    "packed content set is installed as DIR/bundles, replacing what was there. The\n"
    "recording-upload service takes the keys in VRELL_UPLOAD_API_KEY and\n"
    "VRELL_UPLOAD_HMAC_KEY and refuses every upload without them.\n";

struct Options {
  devserver::ServerPorts ports;
  std::filesystem::path content;
};

std::optional<std::uint16_t> Port(std::string_view text) {
  std::uint16_t port = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), port);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return port;
}

std::optional<Options> Parse(int argc, char** argv) {
  Options options;
  auto& p = options.ports;
  const std::pair<std::string_view, std::uint16_t*> port_flags[] = {{"--manager-port", &p.manager},
                                                                     {"--login-port", &p.login},
                                                                     {"--world-port", &p.world},
                                                                     {"--chat-port", &p.chat},
                                                                     {"--content-port", &p.content},
                                                                     {"--upload-port", &p.upload}};
  for (int i = 1; i < argc; i += 2) {
    if (i + 1 == argc) return std::nullopt;  // a flag without its value
    const std::string_view flag = argv[i];
    const std::string_view value = argv[i + 1];
    if (flag == "--content") {
      options.content = value;
      continue;
    }
    const auto* port = std::find_if(std::begin(port_flags), std::end(port_flags),
                                    [&](const auto& entry) { return entry.first == flag; });
    const auto parsed = Port(value);
    if (port == std::end(port_flags) || !parsed) return std::nullopt;
    *port->second = *parsed;
  }
  return options;
}

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out.flush());
}

}  // namespace

int main(int argc, char** argv) {
  const auto options = Parse(argc, argv);
  if (!options) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  // The scripts read and write the messages with the client's own codecs.
  MessagePack::MessagePackInitializer::Init();
  // Blocked before the servers' threads start, so only sigwait sees them.
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGINT);
  sigaddset(&stop, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stop, nullptr);

  std::error_code ec;
  const bool own_folder = options->content.empty();
  const std::filesystem::path content =
      own_folder ? std::filesystem::temp_directory_path(ec) / ("vrell_devserver." + std::to_string(getpid()))
                 : options->content;
  std::filesystem::create_directories(content / "CDN_GameData", ec);
  if (ec) {
    std::fprintf(stderr, "vrell_devserver: content folder %s: %s\n", content.c_str(), ec.message().c_str());
    return 1;
  }

  // Making the servers installs the content set into the folder.
  std::unique_ptr<devserver::DevServer> servers;
  try {
    servers = std::make_unique<devserver::DevServer>(content);
    servers->Start(options->ports);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vrell_devserver: %s\n", e.what());
    if (own_folder) std::filesystem::remove_all(content, ec);
    return 1;
  }
  devserver::DevServer& server = *servers;
  // The script must run after Start: it hands out the bound addresses.
  devserver::DefaultScript(server);
  // Secrets come from the environment, where no process listing shows them.
  const char* upload_api_key = std::getenv("VRELL_UPLOAD_API_KEY");
  const char* upload_hmac_key = std::getenv("VRELL_UPLOAD_HMAC_KEY");
  if (upload_api_key != nullptr && upload_hmac_key != nullptr) server.upload.SetKeys(upload_api_key, upload_hmac_key);
  // The start-up file names the manager server, whose port is known only now.
  if (!WriteFile(content / "CDN_GameData" / "cdn_game_data.csv", server.StartUpFile())) {
    std::fprintf(stderr, "vrell_devserver: cannot write the start-up file in %s\n", content.c_str());
    server.Stop();
    return 1;
  }
  std::printf("manager %s\nlogin %s\nworld %s\nchat %s\ncontent %s\nupload %s\n", server.manager.url().c_str(),
              server.login.url().c_str(), server.world.url().c_str(), server.chat.url().c_str(),
              server.content_url().c_str(), server.upload.url().c_str());
  std::fflush(stdout);

  int signal = 0;
  sigwait(&stop, &signal);
  server.Stop();
  if (own_folder) std::filesystem::remove_all(content, ec);
  return 0;
}
