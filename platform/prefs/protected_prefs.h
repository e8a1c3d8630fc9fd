#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/protected_store.h"

namespace prefs {

// The process-wide protected store that game code reaches statically. Until `Open` succeeds it
// is an empty in-memory store under a key that exists only in memory. Main thread only.
class ProtectedPrefs {
 public:
  // Switches to the store in `database` sealed under the key in `key_file`; on failure keeps
  // the current store and says why.
  static bool Open(const std::filesystem::path& database, const std::filesystem::path& key_file, std::string& error);
  // Switches to a fresh, empty in-memory store.
  static void OpenInMemory();

  static bool Set(std::string_view key, std::string_view text) { return Store().Set(key, text); }
  static std::optional<std::string> Get(std::string_view key) { return Store().Get(key); }
  static bool Has(std::string_view key) { return Store().Has(key); }
  static bool Delete(std::string_view key) { return Store().Delete(key); }
  static bool DeleteAll() { return Store().DeleteAll(); }

  static ProtectedStore& Store();
};

}  // namespace prefs
