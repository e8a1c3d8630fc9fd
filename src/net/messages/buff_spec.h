#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "src/net/field.h"
#include "src/net/messages/game_table_info_base.h"
#include "src/net/messages/shared_enums.h"

namespace Shared {

// What one kind of buff adds to an actor's statistics, keyed by its type.
// The prices and the energy decrease are the servers' business.
struct buff_spec {
  static constexpr std::string_view kTypeName = "buff_spec";

  std::uint8_t no = 0;
  eBuffType type = eBuffType::None;
  float energy_up = 0;   // added to max_energy
  float speed_up = 0;    // added to base_speed
  float fishing_up = 0;  // added to curr_fishing
  std::int64_t buff_buy = 0;
  std::int64_t buff_sell = 0;
  std::int64_t energy_decrease = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("no", &buff_spec::no),
                                  Field("type", &buff_spec::type),
                                  Field("energy_up", &buff_spec::energy_up),
                                  Field("speed_up", &buff_spec::speed_up),
                                  Field("fishing_up", &buff_spec::fishing_up),
                                  Field("buff_buy", &buff_spec::buff_buy),
                                  Field("buff_sell", &buff_spec::buff_sell),
                                  Field("energy_decrease", &buff_spec::energy_decrease)};
  }
};

struct BuffTableInfo : GameTableInfo_List<buff_spec> {
  static constexpr std::string_view kTypeName = "BuffTableInfo";
};

}  // namespace Shared
