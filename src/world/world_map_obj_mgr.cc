/*
 * Copies the scene's listed ground pieces into maps keyed by area mask, which WorldMapMgr
 * searches.
 */
#include "src/world/world_map_obj_mgr.h"

#include <cstdint>

#include "src/world/world_ground_form_list.h"

namespace zarvo::vrell::GameManager {

void WorldMapObjMgr::SetInit() {
  groundform_list.clear();
  form_of_index.clear();
  type_of_mask.clear();
  for (const auto& form : WorldGroundFormList::Instance().ground_path_list) {
    // A piece that is unset or already destroyed tests false.
    if (!form) continue;
    const auto key = static_cast<std::int32_t>(form->mask);
    // When pieces A and B share a mask, A stays in both maps and B's neighbours are dropped.
    type_of_mask.try_emplace(key, WorldGroundInfo{form->mask, form->neighbor_id_list});
    form_of_index.try_emplace(key, form);
  }
}

}  // namespace zarvo::vrell::GameManager
