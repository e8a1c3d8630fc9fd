/*
 * Answers questions about the app and its device from one ApplicationState record, which State()
 * fetches from the current engine at every call. The setters overwrite a field of that record and
 * the getters read it back by value, so a change made under one engine is seen through that
 * engine. The two path getters compute a default from the environment when no override is set, and
 * they only build the string. Quit alone bypasses the record and goes straight to the engine.
 */
#include "platform/engine/application.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>

#include "platform/engine/engine.h"

namespace engine {

namespace {

// $<variable>, else $HOME/<fallback>, else the system's temporary folder.
std::filesystem::path UserFolder(const char* variable, const char* fallback) {
  // The null test comes first because getenv gives null for an unset variable. An empty or
  // relative value, such as "data", fails the test for a leading slash and falls through to HOME.
  if (const char* value = std::getenv(variable); value != nullptr && *value == '/') return value;
  if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
    return std::filesystem::path(home) / fallback;
  }
  return std::filesystem::temp_directory_path();
}

struct ApplicationState : EngineService {
  RuntimePlatform platform = RuntimePlatform::Android;
  std::string version = "1.0.0";
  std::string identifier = "com.example.client";
  SystemLanguage language = SystemLanguage::English;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  int target_frame_rate = -1;
  bool run_in_background = false;
  // While this is empty the path is worked out anew at each call. Once set, its value is returned
  // as it stands, without the identifier added.
  std::optional<std::string> persistent_data_path;
  std::optional<std::string> temporary_cache_path;
  std::function<void(const std::string&)> open_url;
};

ApplicationState& State() { return Engine::Current().Service<ApplicationState>(); }

}  // namespace

RuntimePlatform Application::platform() { return State().platform; }
void Application::set_platform(RuntimePlatform platform) { State().platform = platform; }

// Goes by the stored platform, so set_platform changes the answer.
bool Application::isEditor() {
  switch (platform()) {
    case RuntimePlatform::OSXEditor:
    case RuntimePlatform::WindowsEditor:
    case RuntimePlatform::LinuxEditor:
      return true;
    default:
      return false;
  }
}

bool Application::isMobilePlatform() {
  return platform() == RuntimePlatform::Android || platform() == RuntimePlatform::IPhonePlayer;
}

std::string Application::version() { return State().version; }
void Application::set_version(std::string version) { State().version = std::move(version); }
std::string Application::identifier() { return State().identifier; }
void Application::set_identifier(std::string identifier) { State().identifier = std::move(identifier); }

SystemLanguage Application::systemLanguage() { return State().language; }
void Application::set_systemLanguage(SystemLanguage language) { State().language = language; }
NetworkReachability Application::internetReachability() { return State().reachability; }
void Application::set_internetReachability(NetworkReachability reachability) {
  State().reachability = reachability;
}

int Application::targetFrameRate() { return State().target_frame_rate; }
void Application::set_targetFrameRate(int framesPerSecond) { State().target_frame_rate = framesPerSecond; }
bool Application::runInBackground() { return State().run_in_background; }
void Application::set_runInBackground(bool value) { State().run_in_background = value; }

std::string Application::persistentDataPath() {
  const ApplicationState& state = State();
  if (state.persistent_data_path) return *state.persistent_data_path;
  // The identifier is read at call time, so a later set_identifier moves the default folder. With
  // XDG_DATA_HOME unset, HOME=/home/u and the initial identifier, this gives
  // /home/u/.local/share/com.example.client.
  return (UserFolder("XDG_DATA_HOME", ".local/share") / state.identifier).string();
}

void Application::set_persistentDataPath(std::string path) { State().persistent_data_path = std::move(path); }

std::string Application::temporaryCachePath() {
  const ApplicationState& state = State();
  if (state.temporary_cache_path) return *state.temporary_cache_path;
  return (UserFolder("XDG_CACHE_HOME", ".cache") / state.identifier).string();
}

void Application::set_temporaryCachePath(std::string path) { State().temporary_cache_path = std::move(path); }

void Application::OpenURL(const std::string& url) {
  // A copy, so the handler may replace itself.
  if (auto handler = State().open_url) handler(url);
}

// Replaces the previous handler; an empty function removes it, since OpenURL tests the handler
// before calling it.
void Application::SetOpenURLHandler(std::function<void(const std::string&)> handler) {
  State().open_url = std::move(handler);
}

void Application::Quit() { Engine::Current().Quit(); }

}  // namespace engine
