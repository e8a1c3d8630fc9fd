#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/prefs/sqlite_database.h"

namespace prefs {

// Durable int, float and text values by key, one SQLite file. Each key holds one value of one
// type: setting a key replaces whatever it held, and reading it as another type gives the
// default. Every write is its own transaction, committed to disk before the call returns, so a
// process killed mid-write leaves the old or the new value. Main thread only.
class PreferenceStore {
 public:
  // Opens or creates the file; a file that is not a preference store is refused, untouched.
  static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& path, std::string& error);
  // An empty store that lives as long as the object, for tests.
  static std::unique_ptr<PreferenceStore> OpenInMemory();

  std::int32_t GetInt(std::string_view key, std::int32_t default_value = 0) const;
  float GetFloat(std::string_view key, float default_value = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view default_value = "") const;

  // Each returns whether the value reached the disk; on false the key keeps its old value.
  bool SetInt(std::string_view key, std::int32_t value);
  bool SetFloat(std::string_view key, float value);
  bool SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  bool DeleteKey(std::string_view key);
  bool DeleteAll();

  // Writes are committed as they are made, so by the time a caller asks to save there is
  // nothing left to write.
  void Save() {}

 private:
  enum class Type : std::int64_t { Int = 0, Float = 1, String = 2 };

  explicit PreferenceStore(SqliteDatabase db) : db_(std::move(db)) {}
  // A statement positioned on the key's row when it holds a value of `type`, else nothing.
  std::optional<SqliteStatement> Find(std::string_view key, Type type) const;
  SqliteStatement Upsert(std::string_view key, Type type) const;

  SqliteDatabase db_;
};

}  // namespace prefs
