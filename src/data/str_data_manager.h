#pragma once

#include <string>

#include "src/core/singleton.h"

namespace zarvo::vrell::Data {

// Loads the text tables into the localisation store: the two built into the
// application at the title, the three of the bundles after each download.
// Texts read later replace texts of the same key.
class StrDataManager : public zarvo::vrell::Util::Singleton<StrDataManager> {
 public:
  // Korean on a Korean device, English on every other.
  void Initialize() override;

  // "Strings_System" into the screen texts, "eError" into the error and the screen texts.
  void ReadLocalFileCSV();
  // "Strings" into the screen texts, "Strings_Dialog" into the dialogue texts,
  // "eError_add" into the error and the screen texts.
  void ReadFileCSV();
  // Reads the binary text file of the device's language into the string
  // texts; false when it is missing or cannot be read (what was read stays).
  bool ReadFile();

 private:
  friend class zarvo::vrell::Util::Singleton<StrDataManager>;
  StrDataManager() = default;
};

}  // namespace zarvo::vrell::Data
