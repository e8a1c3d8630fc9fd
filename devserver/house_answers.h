#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

#include "devserver/dev_accounts.h"
#include "src/net/messages/house_messages.h"

namespace devserver {

// A yard-shop purchase for the player `usn`, checked against the store rows
// of the devserver's tables and paid from the account's balances.
struct HousePurchase {
  Shared::eError error = Shared::eError::None;
  std::uint32_t buy_id = 0;
  std::int64_t buy_count = 0;
  struct Paid {
    std::uint32_t goods_id = 0;
    std::int64_t price = 0;
    std::int64_t after = 0;
  };
  std::vector<Paid> paid;

  static HousePurchase Make(const nlohmann::json& request, std::int64_t usn, DevAccounts& accounts);
  // The reply, with what was paid and the object bought as its results.
  Shared::House_BuyAck Ack(engine::DateTime now) const;
};

}  // namespace devserver
