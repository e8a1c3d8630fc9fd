#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>

#include "src/net/field.h"

namespace Shared {

// One level of the avatar level curve, keyed by level: the experience it takes
// and the bonuses added to the base abilities at that level.
struct avatar_level_spec {
  static constexpr std::string_view kTypeName = "avatar_level_spec";

  std::uint16_t no = 0;
  std::uint16_t level = 0;
  std::int64_t exp = 0;     // from the level below to this one
  std::int64_t sumexp = 0;  // total experience at which this level begins
  float weight_energy = 0;
  float weight_speed = 0;
  float weight_fishing = 0;

  static constexpr auto Fields() {
    using MessagePack::Field;
    return MessagePack::FieldList{Field("no", &avatar_level_spec::no),
                                  Field("level", &avatar_level_spec::level),
                                  Field("exp", &avatar_level_spec::exp),
                                  Field("sumexp", &avatar_level_spec::sumexp),
                                  Field("weight_energy", &avatar_level_spec::weight_energy),
                                  Field("weight_speed", &avatar_level_spec::weight_speed),
                                  Field("weight_fishing", &avatar_level_spec::weight_fishing)};
  }
};

}  // namespace Shared
