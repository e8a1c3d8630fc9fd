/*
 * Groups pointers to the table's rows by area.
 */
#include "src/data/town_valid_info_base.h"

namespace Shared {

void TownValidInfoBase::TableJoin() {
  town_valid_info.clear();
  for (const town_valid_info_spec& row : List()) {
    if (row.area < town_valid_info.size()) {
      town_valid_info[row.area].push_back(&row);
    } else {
      // With areas 0, 0, 1 the third row finds one group and opens index 1.
      town_valid_info.push_back(Group{&row});
    }
  }
}

}  // namespace Shared
