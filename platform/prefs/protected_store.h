#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/sqlite_database.h"

namespace prefs {

// Secrets by key (session key and tokens, a remembered password), kept in an SQLite file only
// in sealed form: AES-256-GCM under a random per-install key, a fresh random nonce per value,
// and the key name as associated data, so a value copied under another key does not open.
//
// The install key lives in its own file, created with mode 0600. An existing key file is used
// only when it is a regular file owned by this user with no group or other permissions (the
// rule ssh applies to private keys); otherwise opening fails with a clear error and nothing is
// replaced, since a new key would silently orphan every stored secret.
//
// A value that was tampered with, or sealed under another key, reads as absent. Nothing here
// logs, and errors never carry a value. Main thread only.
class ProtectedStore {
 public:
  static std::unique_ptr<ProtectedStore> Open(const std::filesystem::path& database,
                                              const std::filesystem::path& key_file, std::string& error);
  // An empty store under a key that exists only in memory, for tests.
  static std::unique_ptr<ProtectedStore> OpenInMemory();

  ProtectedStore(const ProtectedStore&) = delete;
  ProtectedStore& operator=(const ProtectedStore&) = delete;
  ~ProtectedStore();

  // Returns whether the sealed value reached the disk; on false the key keeps its old value.
  bool Set(std::string_view key, std::string_view text);
  std::optional<std::string> Get(std::string_view key) const;
  bool Has(std::string_view key) const;
  bool Delete(std::string_view key);
  // Forgets every secret, as when the account they belong to is gone.
  bool DeleteAll();

  using Key = std::array<unsigned char, 32>;

 private:
  ProtectedStore(SqliteDatabase db, const Key& key);

  SqliteDatabase db_;
  Key key_;
};

}  // namespace prefs
