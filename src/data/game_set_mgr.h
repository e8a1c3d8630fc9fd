#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/application.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"

namespace zarvo::vrell::Data {

// The client's start-up settings, on a scene object: the live flag that
// separates the product's behaviour from development behaviour, the server
// preset, the current language, the saved bundle path and the in-app web
// page's address. Made when the scene is assembled; every other part reads it
// through Instance.
class GameSetMgr : public engine::Component {
 public:
  enum class ServerType : std::int32_t {
    ServerType_Release = 0,  // the product servers
    ServerType_151 = 1,      // development machines on the office network
    ServerType_44 = 2,
    ServerType_AWS_DEV = 3,  // the development servers in the cloud
    ServerType_Etc = 4,
  };

  // Preference key of the bundle path saved after a finished patch run.
  static constexpr const char* BundleSavePathKey = "Key_bundlePath";

  GameSetMgr();

  // The component of the scene, or null before it is made.
  static GameSetMgr* Instance() { return instance_.get(); }

  bool IsGameLive() const { return game_live; }

  engine::SystemLanguage Language() const { return system_language; }
  // Keeps the language and sets the texts' language to it.
  void SetLanguage(engine::SystemLanguage language);

  // Start-up defaults: live (except in the Windows editor), the default
  // development bundle folder and the addresses of ServerType_44.
  void SetInitServer();
  // Applies a preset. Only the product preset is live; it also points the
  // HTTP client's manager road at the product's auth server.
  void SetServerType(ServerType type);

  // The content server's default development bundle folder.
  std::string GetDevBundleURL() const;
  // The development bundle folder of that number, for this device's platform.
  void SetDevBundlePath(const std::string& number);
  void SetBundleURL(const std::string& url) { BundleURL = url; }

  // The product's manager server, which the release preset and the title use.
  static std::string ReleaseManagerURL();

  static const char* GetBundlePathKey() { return BundleSavePathKey; }
  // The saved bundle path; empty on a device that never saved one.
  static std::string GetBundlePath();
  static void SetSaveBundlePath(const std::string& path);

  void SetWebviewUrl(const std::string& url) { _strWebviewUrl = url; }
  // The address set last, or the product's home page while none is set.
  std::string GetWebviewUrl() const;

  // The preset's addresses: the login server's base, the world hub and the
  // chat hub (used in development mode; live, the hubs come from the login
  // reply), and the base of the bundle folder.
  std::string LoginURL;
  std::string GameURL;
  std::string ChatURL;
  std::string BundleURL;

  // The community page of the HUD's cafe button and the promotional video
  // of the world's test control.
  static constexpr const char* kDefaultCafeUrl = "https://vrell.example/community";
  static constexpr const char* kDefaultAdVideoUrl = "https://vrell.example/ad";
  std::string cafeUrl = kDefaultCafeUrl;
  std::string strAdVideoUrl = kDefaultAdVideoUrl;

  // Reference login addresses by which the title's version label tags the
  // login host in use.
  const std::string LoginURL_151;
  const std::string LoginURL_AWS_Dev;
  const std::string LoginURL_AWS_Test;
  const std::string LoginURL_Release;

 protected:
  // Becomes the instance; the application does not run in the background and
  // starts in Korean.
  void Awake() override;

 private:
  static inline engine::Handle<GameSetMgr> instance_;

  bool game_live = true;
  engine::SystemLanguage system_language = engine::SystemLanguage::Korean;
  std::string _strWebviewUrl;
};

}  // namespace zarvo::vrell::Data
