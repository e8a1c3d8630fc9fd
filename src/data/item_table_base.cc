/*
 * Sorts the item rows by kind into the ticket and coupon ids and the fish set.
 */
#include "src/data/item_table_base.h"

namespace Shared {

void ItemTableBase::TableJoin() {
  // Emptied first because insert only adds: fish of an earlier join would stay in the set.
  fish_book = {};
  for (const item_spec& row : List()) {
    switch (row.type) {
      case eItemType::Bless_Ticket:
        bless_ticket_id = row.id;
        break;
      case eItemType::Fish:
        fish_book.insert(row.id);
        break;
      case eItemType::Fishing_Ticket:
        fishing_ticket_id = row.id;
        break;
      case eItemType::Brightwake_Coupon_1:
        brightwake_coupon_1 = row.id;
        break;
      case eItemType::Brightwake_Coupon_2:
        brightwake_coupon_2 = row.id;
        break;
      default:
        break;
    }
  }
}

}  // namespace Shared
