/*
 * Reports device details from state held by the current engine, starting from fixed defaults that
 * the setters can replace. The unique identifier is the exception: it is generated on the first
 * read unless one was set before.
 */
#include "platform/engine/system_info.h"

#include <optional>
#include <random>
#include <utility>

#include "platform/engine/engine.h"

namespace engine {

namespace {

struct SystemInfoState : EngineService {
  std::string device_model = "Generic Android Phone";
  // Empty means not chosen yet, which differs from an identifier set to an empty string.
  std::optional<std::string> unique_identifier;
  std::string operating_system = "Android OS 13 / API-33";
  int memory_megabytes = 4096;
};

SystemInfoState& State() { return Engine::Current().Service<SystemInfoState>(); }

// 32 lower-case hex digits, the form the device reports.
std::string RandomIdentifier() {
  static constexpr char kHex[] = "0123456789abcdef";
  std::random_device source;
  std::string id(32, '0');
  // Draws once per digit; the remainder by 16 stays within the table, so a draw of 26 gives index
  // 10, 'a'.
  for (char& c : id) c = kHex[source() % 16];
  return id;
}

}  // namespace

std::string SystemInfo::deviceModel() { return State().device_model; }
void SystemInfo::set_deviceModel(std::string model) { State().device_model = std::move(model); }

std::string SystemInfo::deviceUniqueIdentifier() {
  SystemInfoState& state = State();
  // Storing the result keeps later reads on the same engine equal to the first.
  if (!state.unique_identifier) state.unique_identifier = RandomIdentifier();
  return *state.unique_identifier;
}

void SystemInfo::set_deviceUniqueIdentifier(std::string identifier) {
  State().unique_identifier = std::move(identifier);
}

std::string SystemInfo::operatingSystem() { return State().operating_system; }
void SystemInfo::set_operatingSystem(std::string system) { State().operating_system = std::move(system); }
int SystemInfo::systemMemorySize() { return State().memory_megabytes; }
void SystemInfo::set_systemMemorySize(int megabytes) { State().memory_megabytes = megabytes; }

}  // namespace engine
