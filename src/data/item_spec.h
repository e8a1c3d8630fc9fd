#pragma once

#include <cstdint>
#include <string>

#include "src/net/messages/e_item_type.h"

namespace Shared {

// A row of the item table, keyed by id. The pop-ups read the name and
// description keys and the kind; the table's other columns join with it.
struct item_spec {
  std::uint32_t id = 0;
  std::string string_id_name;
  std::string string_id_desc;
  eItemType type = eItemType::None;
};

}  // namespace Shared
