#pragma once

#include <cstdint>

namespace zarvo::vrell::Common {

// The item ids the client knows by name; each is the id of an item row.
enum class E_ITEM_ID : std::uint32_t {
  ITEM_Waste = 10000,
  ITEM_Recycle = 10001,
  ITEM_Stone = 10002,
  ITEM_Wood = 10003,
  ITEM_Seomgiricho = 10004,
  ITEM_Seomcholong = 10005,
  ITEM_IDCard = 10006,
  ITEM_Kinetic_Energy = 10007,
  ITEM_Bless_Ticket = 10008,
  ITEM_Common_Hook = 10009,
  ITEM_Gold_Hook = 10010,
  ITEM_Fishing_Ticket = 10011,
  ITEM_Synthetic_Ticket_Pro = 10014,
  ITEM_Synthetic_Ticket_Master = 10015,
  ITEM_SyntheticTool_Common = 30001,
  ITEM_SyntheticTool_Gold = 30002,
};

}  // namespace zarvo::vrell::Common
