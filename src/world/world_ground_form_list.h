#pragma once

#include <vector>

#include "platform/engine/object.h"
#include "src/core/singleton_mono.h"
#include "src/world/world_ground_form.h"

namespace zarvo::vrell::GameManager {

// The scene's ground pieces, in the order the scene lists them.
class WorldGroundFormList : public Util::SingletonMono<WorldGroundFormList> {
 public:
  static constexpr const char* kTypeName = "zarvo.vrell.GameManager.WorldGroundFormList";

  std::vector<engine::Handle<WorldGroundForm>> ground_path_list;
};

}  // namespace zarvo::vrell::GameManager
