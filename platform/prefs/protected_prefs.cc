/*
 * Keeps one sealed store in a function-local static, created in memory on first use; a successful
 * Open or an OpenInMemory destroys it and puts another in its place, which invalidates references
 * from Store().
 */
#include "platform/prefs/protected_prefs.h"

#include <memory>

namespace prefs {
namespace {

std::unique_ptr<ProtectedStore>& Current() {
  static std::unique_ptr<ProtectedStore> store = ProtectedStore::OpenInMemory();
  return store;
}

}  // namespace

bool ProtectedPrefs::Open(const std::filesystem::path& database, const std::filesystem::path& key_file,
                          std::string& error) {
  auto store = ProtectedStore::Open(database, key_file, error);
  if (!store) return false;
  Current() = std::move(store);
  return true;
}

void ProtectedPrefs::OpenInMemory() { Current() = ProtectedStore::OpenInMemory(); }

ProtectedStore& ProtectedPrefs::Store() { return *Current(); }

}  // namespace prefs
