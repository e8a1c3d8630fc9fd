#include "src/data/game_set_mgr.h"

#include <optional>
#include <string_view>

#include "platform/prefs/player_prefs.h"
#include "src/core/localization_mgr.h"
#include "src/net/http_client.h"

namespace zarvo::vrell::Data {

namespace {

// Where the servers live is a deployment setting; the schemes, ports and paths
// of each preset are fixed.
constexpr std::string_view kReleaseLobbyHost = "lobby.example.com";
constexpr std::string_view kReleaseWorldHost = "world.example.com";
constexpr std::string_view kReleaseChatHost = "chat.example.com";
constexpr std::string_view kReleaseAuthHost = "auth.example.com";
constexpr std::string_view kOffice151Host = "dev151.example.com";
constexpr std::string_view kOffice44Host = "dev44.example.com";
constexpr std::string_view kOfficeEtcHost = "dev-etc.example.com";
constexpr std::string_view kCloudDevLobbyHost = "dev-lobby.example.com";
constexpr std::string_view kCloudDevWorldHost = "dev-world.example.com";
constexpr std::string_view kCloudDevChatHost = "dev-chat.example.com";
constexpr std::string_view kCloudTestLobbyHost = "test-lobby.example.com";
constexpr std::string_view kContentOrigin = "https://cdn.example.com";
constexpr std::string_view kWebSiteHost = "www.example.com";

using ServerType = GameSetMgr::ServerType;

std::string Https(std::string_view host, std::string_view rest) {
  return "https://" + std::string(host) + std::string(rest);
}

struct PresetAddresses {
  std::string login;
  std::string game;
  std::string chat;
};

// A development machine on the office network: plain HTTP on the fixed ports.
PresetAddresses OfficeMachine(std::string_view host) {
  const std::string base = "http://" + std::string(host);
  return {base + ":8891/", base + ":8895/game_hub", base + ":8897/game_hub"};
}

PresetAddresses CloudDevelopment() {
  return {Https(kCloudDevLobbyHost, "/"), Https(kCloudDevWorldHost, "/game_hub"),
          Https(kCloudDevChatHost, "/game_hub")};
}

std::optional<PresetAddresses> Preset(ServerType type) {
  switch (type) {
    case ServerType::ServerType_Release:
      return PresetAddresses{Https(kReleaseLobbyHost, ":8891"), Https(kReleaseWorldHost, ":8895/game_hub"),
                             Https(kReleaseChatHost, ":8897")};
    case ServerType::ServerType_151:
      return OfficeMachine(kOffice151Host);
    case ServerType::ServerType_44:
      return OfficeMachine(kOffice44Host);
    case ServerType::ServerType_Etc:
      return OfficeMachine(kOfficeEtcHost);
    case ServerType::ServerType_AWS_DEV:
      return CloudDevelopment();
  }
  return std::nullopt;
}

}  // namespace

GameSetMgr::GameSetMgr()
    : Component(false),
      LoginURL_151(OfficeMachine(kOffice151Host).login),
      LoginURL_AWS_Dev(CloudDevelopment().login),
      LoginURL_AWS_Test(Https(kCloudTestLobbyHost, ":8891/")),
      LoginURL_Release(Https(kReleaseLobbyHost, "/")) {}

void GameSetMgr::Awake() {
  instance_ = this;
  engine::Application::set_runInBackground(false);
  SetLanguage(engine::SystemLanguage::Korean);
}

void GameSetMgr::SetLanguage(engine::SystemLanguage language) {
  system_language = language;
  Common::LocalizationMgr::Instance().InitData(language);
}

void GameSetMgr::SetInitServer() {
  game_live = true;
  // A developer's desktop editor runs against development servers and keeps
  // running while another window has the focus.
  if (engine::Application::platform() == engine::RuntimePlatform::WindowsEditor) {
    engine::Application::set_runInBackground(true);
    game_live = false;
  }
  BundleURL = GetDevBundleURL();
  PresetAddresses addresses = *Preset(ServerType::ServerType_44);
  LoginURL = std::move(addresses.login);
  GameURL = std::move(addresses.game);
  ChatURL = std::move(addresses.chat);
}

void GameSetMgr::SetServerType(ServerType type) {
  game_live = false;
  std::optional<PresetAddresses> addresses = Preset(type);
  if (!addresses) return;
  LoginURL = std::move(addresses->login);
  GameURL = std::move(addresses->game);
  ChatURL = std::move(addresses->chat);
  if (type != ServerType::ServerType_Release) return;
  game_live = true;
  if (Network::HttpClient* http = Network::HttpClient::client.get()) {
    http->SetAddress({Shared::eServer::Manager, ReleaseManagerURL()});
  }
}

std::string GameSetMgr::ReleaseManagerURL() { return Https(kReleaseAuthHost, "/"); }

std::string GameSetMgr::GetDevBundleURL() const { return std::string(kContentOrigin) + "/android/257t"; }

void GameSetMgr::SetDevBundlePath(const std::string& number) {
  const bool android = engine::Application::platform() == engine::RuntimePlatform::Android;
  BundleURL = std::string(kContentOrigin) + "/dev/" + number + "/" + (android ? "android" : "ios");
}

std::string GameSetMgr::GetBundlePath() { return prefs::PlayerPrefs::GetString(BundleSavePathKey); }

void GameSetMgr::SetSaveBundlePath(const std::string& path) { prefs::PlayerPrefs::SetString(BundleSavePathKey, path); }

std::string GameSetMgr::GetWebviewUrl() const {
  return _strWebviewUrl.empty() ? Https(kWebSiteHost, "/vue/home") : _strWebviewUrl;
}

}  // namespace zarvo::vrell::Data
