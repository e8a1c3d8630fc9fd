#pragma once

#include <string>
#include <vector>

namespace engine {

// The graphics quality levels, kept per engine. The levels are the engine's
// six defaults unless set; a new engine is at "Medium".
struct QualitySettings {
  static const std::vector<std::string>& names();
  // Sets the levels and keeps the current index within them.
  static void set_names(std::vector<std::string> names);
  static int GetQualityLevel();
  // An index outside the levels is ignored.
  static void SetQualityLevel(int index, bool applyExpensiveChanges = true);
  static int vSyncCount();
  static void set_vSyncCount(int count);
};

}  // namespace engine
