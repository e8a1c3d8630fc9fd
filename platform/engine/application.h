#pragma once

#include <functional>
#include <string>

namespace engine {

enum class RuntimePlatform {
  OSXEditor = 0,
  OSXPlayer = 1,
  WindowsPlayer = 2,
  WindowsEditor = 7,
  IPhonePlayer = 8,
  Android = 11,
  LinuxPlayer = 13,
  LinuxEditor = 16,
};

enum class SystemLanguage {
  Chinese = 6,
  English = 10,
  French = 14,
  German = 15,
  Japanese = 22,
  Korean = 23,
  Spanish = 34,
  Unknown = 43,
};

enum class NetworkReachability {
  NotReachable = 0,
  ReachableViaCarrierDataNetwork = 1,
  ReachableViaLocalAreaNetwork = 2,
};

// What the application knows of itself and its device, kept per engine: an
// Android build in English on a local network unless a test, the app or the
// device layer says otherwise.
struct Application {
  static RuntimePlatform platform();
  static void set_platform(RuntimePlatform platform);
  static bool isEditor();
  static bool isMobilePlatform();

  static std::string version();
  static void set_version(std::string version);
  static std::string identifier();
  static void set_identifier(std::string identifier);

  static SystemLanguage systemLanguage();
  static void set_systemLanguage(SystemLanguage language);
  static NetworkReachability internetReachability();
  static void set_internetReachability(NetworkReachability reachability);

  // -1: the platform's own rate.
  static int targetFrameRate();
  static void set_targetFrameRate(int framesPerSecond);
  static bool runInBackground();
  static void set_runInBackground(bool value);

  // Where the app keeps its files: by default a folder named after the
  // identifier under the user's data folder (and cache folder).
  static std::string persistentDataPath();
  static void set_persistentDataPath(std::string path);
  static std::string temporaryCachePath();
  static void set_temporaryCachePath(std::string path);

  // Opens an address outside the app through the hook the device layer sets;
  // without one nothing happens.
  static void OpenURL(const std::string& url);
  static void SetOpenURLHandler(std::function<void(const std::string&)> handler);

  // Asks the engine to quit at the end of the frame.
  static void Quit();
};

}  // namespace engine
