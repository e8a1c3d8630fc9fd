/*
 * Holds the numeric settings of a roulette as one flat row and wraps a list of these rows as a
 * named table. A row has no logic of its own: its members start at zero, and Fields() gives
 * generic code the name and the member pointer of each one.
 */
#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "src/net/field.h"
#include "src/net/messages/game_table_info_base.h"

namespace Shared {

// The settings of one roulette, keyed by index. Only the servers read them.
struct roulette_info_spec {
  static constexpr std::string_view kTypeName = "roulette_info_spec";

  std::uint32_t index = 0;
  std::uint32_t value = 0;
  std::uint32_t item = 0;
  std::int32_t reward_count = 0;
  std::int32_t price = 0;
  std::int32_t speed = 0;
  std::int32_t stop_time = 0;
  std::int32_t slow_time = 0;
  std::int32_t slow_speed = 0;
  std::int32_t popup_time = 0;
  std::int32_t max_count = 0;

  // The names are string literals, separate from the members: renaming a member leaves its field
  // name as it was, and a member added above but not listed here still compiles, yet stays unknown
  // to code that walks this list.
  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("index", &roulette_info_spec::index),
                                  Field("value", &roulette_info_spec::value),
                                  Field("item", &roulette_info_spec::item),
                                  Field("reward_count", &roulette_info_spec::reward_count),
                                  Field("price", &roulette_info_spec::price),
                                  Field("speed", &roulette_info_spec::speed),
                                  Field("stop_time", &roulette_info_spec::stop_time),
                                  Field("slow_time", &roulette_info_spec::slow_time),
                                  Field("slow_speed", &roulette_info_spec::slow_speed),
                                  Field("popup_time", &roulette_info_spec::popup_time),
                                  Field("max_count", &roulette_info_spec::max_count)};
  }
};

struct RouletteInfoTableInfo : GameTableInfo_List<roulette_info_spec> {
  static constexpr std::string_view kTypeName = "RouletteInfoTableInfo";
};

}  // namespace Shared
