/*
 * Keeps one store in a function-local static and replaces it whole, so a reference from Store()
 * dangles after a successful Open or an OpenInMemory.
 */
#include "platform/prefs/player_prefs.h"

#include <memory>

namespace prefs {
namespace {

std::unique_ptr<PreferenceStore>& Current() {
  static std::unique_ptr<PreferenceStore> store = PreferenceStore::OpenInMemory();
  return store;
}

}  // namespace

bool PlayerPrefs::Open(const std::filesystem::path& path, std::string& error) {
  auto store = PreferenceStore::Open(path, error);
  if (!store) return false;
  // Reached only with an opened store; the move destroys the previous one.
  Current() = std::move(store);
  return true;
}

void PlayerPrefs::OpenInMemory() { Current() = PreferenceStore::OpenInMemory(); }

PreferenceStore& PlayerPrefs::Store() { return *Current(); }

}  // namespace prefs
