#pragma once

#include <cstdint>
#include <map>

#include "platform/engine/object.h"
#include "src/core/singleton_mono.h"
#include "src/world/world_ground_form.h"
#include "src/world/world_ground_info.h"

namespace zarvo::vrell::GameManager {

// The ground pieces of the created world by their area mask.
class WorldMapObjMgr : public Util::SingletonMono<WorldMapObjMgr> {
 public:
  static constexpr const char* kTypeName = "zarvo.vrell.GameManager.WorldMapObjMgr";

  // Builds the maps anew from WorldGroundFormList, once per creation of the
  // world object; the first form of a mask wins.
  void SetInit();

  std::map<std::int32_t, engine::Handle<WorldGroundForm>> form_of_index;
  std::map<std::int32_t, WorldGroundInfo> type_of_mask;
  // Made empty with the others; nothing fills it.
  std::map<std::int32_t, engine::Handle<WorldGroundForm>> groundform_list;
};

}  // namespace zarvo::vrell::GameManager
