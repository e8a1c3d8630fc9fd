/*
 * Files each catch id under two group keys, clearing both indexes first so that joining again
 * doubles nothing.
 */
#include "src/data/fishing_result_table_base.h"

namespace Shared {

void FishingResultTableBase::TableJoin() {
  dic_ratio_list.clear();
  dic_ratio_list_of_spot.clear();
  for (const fishing_result_spec& row : List()) {
    dic_ratio_list[{row.fishing_no, row.hook_id}].push_back(row.id);
    dic_ratio_list_of_spot[{row.fishing_no, row.hook_id, row.spot_id}].push_back(row.id);
  }
}

}  // namespace Shared
