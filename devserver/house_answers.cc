/*
 * Buys an item from the store table for a player and turns the outcome into a reply. Make
 * validates the request against the row found by StoreRow and takes the price from the balance as
 * its last step, so a refusal by an earlier check costs nothing. Ack builds the reply from the
 * recorded purchase, refused or not.
 */
#include "devserver/house_answers.h"

#include <limits>
#include <memory>

#include "devserver/dev_tables.h"
#include "devserver/request_fields.h"

namespace devserver {

namespace {

// The tables are loaded once, on the first call, and last until the program ends, so the returned
// pointer stays valid.
const Shared::house_store_spec* StoreRow(std::uint32_t buy_id) {
  static const Shared::GameTableAll tables = DevTables();
  if (!tables.house_store_table || !tables.house_store_table->rows) return nullptr;
  for (const auto& row : *tables.house_store_table->rows) {
    if (row.buy_id == buy_id) return &row;
  }
  return nullptr;
}

}  // namespace

HousePurchase HousePurchase::Make(const nlohmann::json& request, std::int64_t usn, DevAccounts& accounts) {
  HousePurchase purchase;
  const auto id = NumberOf<std::uint32_t>(request, "buy_id");
  const auto count = NumberOf<std::int64_t>(request, "buy_count");
  if (!id || !count || *count < 1) {
    purchase.error = Shared::eError::Invalid_Request_Param1;
    return purchase;
  }
  purchase.buy_id = *id;
  purchase.buy_count = *count;
  const Shared::house_store_spec* row = StoreRow(purchase.buy_id);
  if (!row || !row->cost_type || !row->cost_id || !row->cost_price) {
    purchase.error = Shared::eError::House_Store_NotFound_ID;
    return purchase;
  }
  // A max_count of 0 sets no limit.
  if (row->max_count > 0 && purchase.buy_count > row->max_count) {
    purchase.error = Shared::eError::House_Buy_MaxCount;
    return purchase;
  }
  // One price in goods is what the devserver's store sells for.
  if (row->cost_type->size() != 1 || row->cost_id->size() != 1 || row->cost_price->size() != 1 ||
      row->cost_type->front() != Shared::eCostType::Goods) {
    purchase.error = Shared::eError::House_Store_StoreInfo_Wrong;
    return purchase;
  }
  const std::uint32_t goods_id = row->cost_id->front();
  const std::int64_t unit = row->cost_price->front();
  // Divides because the product itself could overflow: at a unit price of 1000, counts above
  // 9223372036854775 are refused. Testing unit > 0 first avoids dividing by zero.
  if (unit < 0 || (unit > 0 && purchase.buy_count > std::numeric_limits<std::int64_t>::max() / unit)) {
    purchase.error = Shared::eError::House_Store_StoreInfo_Wrong;
    return purchase;
  }
  const auto after = accounts.Spend(usn, goods_id, unit * purchase.buy_count);
  if (!after) {
    purchase.error = Shared::eError::Hosue_Store_NotEnough_Price;
    return purchase;
  }
  // Three items at 30 from a balance of 100 record a price of 90 and an after of 10, which Ack
  // reports as a change of -90.
  purchase.paid.push_back({goods_id, unit * purchase.buy_count, *after});
  return purchase;
}

Shared::House_BuyAck HousePurchase::Ack(engine::DateTime now) const {
  Shared::House_BuyAck ack(now, error);
  ack.buy_id = buy_id;
  ack.buy_count = buy_count;
  // A refusal repeats the id and count but carries no results.
  if (error != Shared::eError::None) return ack;
  auto& results = *ack.results.emplace().results;
  for (const Paid& p : paid) {
    results.push_back(std::make_unique<Shared::GoodsResult>(Shared::GoodsData(p.goods_id, p.after, now), -p.price));
  }
  Shared::House_ObjectData object;
  object.object_id = buy_id;
  results.push_back(std::make_unique<Shared::HouseObjectResult>(object, buy_count));
  return ack;
}

}  // namespace devserver
