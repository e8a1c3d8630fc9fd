/*
 * Builds the version label and keeps the formatting apart from the gathering of its inputs. SetVer
 * reads the login address from the HTTP client and the build kind from the game settings, then
 * replaces the whole text, so it can be called again once the address is known. VersionText
 * compares that address with the configured ones to choose a suffix.
 */
#include "src/login/ui_ver.h"

#include "platform/engine/application.h"
#include "src/data/game_set_mgr.h"
#include "src/net/http_client.h"
#include "src/ui/widget_builder.h"

namespace zarvo::vrell::GameManager {

UiVer& UiVer::Build(engine::GameObject& root) {
  auto& label = root.AddComponent<UiVer>();
  label._txtVer = &Ui::WidgetBuilder::Text(root, "_txtVer");
  // In the bottom right corner, out of the way of every control.
  Ui::WidgetBuilder::Place(label._txtVer->gameObject(), Ui::Anchor::BottomRight, {-24, 24}, {640, 120});
  return label;
}

// On Android at version 1.2 with the address LoginURL_151, a live build gives "Ver_R_a[1.2]_151";
// a development build gives "Ver_D_a[1.2]", a line break, then the address followed by "_151".
std::string UiVer::VersionText(bool live, const std::string& loginAddress) {
  const engine::RuntimePlatform platform = engine::Application::platform();
  const char* os = platform == engine::RuntimePlatform::Android        ? "a"
                   : platform == engine::RuntimePlatform::IPhonePlayer ? "i"
                                                                       : "e";
  std::string text = std::string("Ver_") + (live ? "R" : "D") + "_" + os + "[" + engine::Application::version() + "]";
  if (loginAddress.empty()) return text;
  if (!live) text += "\n" + loginAddress;
  const Data::GameSetMgr* settings = Data::GameSetMgr::Instance();
  if (settings == nullptr) return text;
  // The first match wins if two settings hold the same address. The release address is tested only
  // to keep "_Etc" off it.
  if (loginAddress == settings->LoginURL_151) return text + "_151";
  if (loginAddress == settings->LoginURL_AWS_Dev) return text + "_AD";
  if (loginAddress == settings->LoginURL_AWS_Test) return text + "_AT";
  if (loginAddress == settings->LoginURL_Release) return text;
  return text + "_Etc";
}

void UiVer::SetVer() {
  gameObject().SetActive(true);
  std::string login;
  if (Network::HttpClient* http = Network::HttpClient::client.get()) {
    const auto& hosts = http->remote_hosts();
    if (const auto it = hosts.find(Shared::eServer::Login); it != hosts.end()) login = it->second;
  }
  const Data::GameSetMgr* settings = Data::GameSetMgr::Instance();
  // Missing settings count as live, which keeps the address itself off the label.
  if (_txtVer) _txtVer->set_text(VersionText(settings == nullptr || settings->IsGameLive(), login));
}

}  // namespace zarvo::vrell::GameManager
