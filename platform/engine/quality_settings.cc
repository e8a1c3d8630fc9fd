/*
 * Keeps the level names, the current level and the vsync count in one service per engine, looked
 * up again on every access, so a call acts on whichever engine is current.
 */
#include "platform/engine/quality_settings.h"

#include <algorithm>
#include <utility>

#include "platform/engine/engine.h"

namespace engine {

namespace {

struct QualityState : EngineService {
  std::vector<std::string> names = {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
  int level = 2;
  int vsync_count = 0;
};

QualityState& State() { return Engine::Current().Service<QualityState>(); }

}  // namespace

const std::vector<std::string>& QualitySettings::names() { return State().names; }

void QualitySettings::set_names(std::vector<std::string> names) {
  QualityState& state = State();
  state.names = std::move(names);
  // The inner max keeps the upper bound at 0 for an empty list, as std::clamp needs low <= high.
  // Cutting six names to two moves level 4 to 1.
  state.level = std::clamp(state.level, 0, std::max(0, static_cast<int>(state.names.size()) - 1));
}

int QualitySettings::GetQualityLevel() { return State().level; }

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
  QualityState& state = State();
  if (index >= 0 && index < static_cast<int>(state.names.size())) state.level = index;
}

int QualitySettings::vSyncCount() { return State().vsync_count; }
void QualitySettings::set_vSyncCount(int count) { State().vsync_count = std::clamp(count, 0, 4); }

}  // namespace engine
