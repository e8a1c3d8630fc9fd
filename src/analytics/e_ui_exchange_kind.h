#pragma once

#include <cstdint>

namespace zarvo::vrell::Common {

// The kind of item a sale screen buys; the value is that item's row id.
enum class E_UI_Exchange_Kind : std::uint32_t {
  E_UI_Exchange_None = 0,
  E_UI_Exchange_Trash = 10000,
  E_UI_Exchange_Bottle = 10001,
  E_UI_Exchange_Stone = 10002,
  E_UI_Exchange_Tree = 10003,
};

}  // namespace zarvo::vrell::Common
