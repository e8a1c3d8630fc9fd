#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/prefs/preference_store.h"

namespace prefs {

// The process-wide preference store that game code reaches statically. Until `Open` succeeds
// it is an empty in-memory store, so tests need no file. Main thread only.
class PlayerPrefs {
 public:
  // Switches to the store in `path`; on failure keeps the current store and says why.
  static bool Open(const std::filesystem::path& path, std::string& error);
  // Switches to a fresh, empty in-memory store.
  static void OpenInMemory();

  static std::int32_t GetInt(std::string_view key, std::int32_t default_value = 0) {
    return Store().GetInt(key, default_value);
  }
  static float GetFloat(std::string_view key, float default_value = 0.0f) {
    return Store().GetFloat(key, default_value);
  }
  static std::string GetString(std::string_view key, std::string_view default_value = "") {
    return Store().GetString(key, default_value);
  }
  static bool SetInt(std::string_view key, std::int32_t value) { return Store().SetInt(key, value); }
  static bool SetFloat(std::string_view key, float value) { return Store().SetFloat(key, value); }
  static bool SetString(std::string_view key, std::string_view value) { return Store().SetString(key, value); }
  static bool HasKey(std::string_view key) { return Store().HasKey(key); }
  static bool DeleteKey(std::string_view key) { return Store().DeleteKey(key); }
  static bool DeleteAll() { return Store().DeleteAll(); }
  static void Save() { Store().Save(); }

  static PreferenceStore& Store();
};

}  // namespace prefs
