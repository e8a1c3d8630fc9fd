/*
 * Describes a unit's row of base data and the table type built on it. The row holds values only;
 * Fields() ties each one to its key through a member pointer, and the table type passes the row on
 * to GameTableInfo_List. Members that may be absent are std::optional, while the numbers start at
 * 0, so a number left at its default looks the same as a real 0.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "src/net/field.h"
#include "src/net/messages/game_table_info_base.h"

namespace Shared {

// One unit, keyed by unit_id; a server table that no message carries. The
// stat keys are the servers' own: unit_stats_* up to the land accuracy,
// unit_stat_* from the critical damage on.
struct unit_spec {
  static constexpr std::string_view kTypeName = "unit_spec";

  std::uint16_t unit_id = 0;
  // These four texts start with no value, which is different from an empty string. Test them
  // before reading, since dereferencing an optional without a value is undefined.
  std::optional<std::string> stringid_unit_name;
  std::optional<std::string> stringid_unit_desc;
  std::optional<std::string> res_det_name;
  std::optional<std::string> res_rep_name;
  std::int16_t nation = 0;
  // Signed 16 bits end at 32767: a year such as 1944 fits, a packed date such as 19440606 does
  // not.
  std::int16_t product_date = 0;
  std::uint8_t tier = 0;
  std::uint8_t population = 0;
  std::int32_t attack_type = 0;
  // A long run of members of the same type starts here. The struct has no constructor, so a
  // positional initializer fills it in declaration order, and swapping two of these would still
  // compile while moving values to the wrong stat.
  std::int32_t unit_stats_hp = 0;
  std::int32_t unit_stats_armor_ke = 0;
  std::int32_t unit_stats_armor_ce = 0;
  std::int32_t unit_stats_avoid = 0;
  std::int32_t unit_stats_velocity = 0;
  std::int32_t unit_stats_range = 0;
  std::int32_t unit_stats_power = 0;
  std::int32_t unit_stats_accuracy_air = 0;
  std::int32_t unit_stats_accuracy_land = 0;
  std::int32_t unit_stat_crit_dmg = 0;
  std::int32_t unit_stat_crit_chance = 0;
  std::int32_t unit_stat_crit_resist = 0;
  std::int32_t unit_stat_armor_penetration = 0;
  std::int32_t unit_destroy_reward_type_id = 0;
  std::int32_t unit_destroy_reward_amount_id = 0;
  std::uint16_t unit_move_area = 0;
  std::uint16_t unit_attack_distance = 0;
  std::uint16_t unit_attack_range = 0;
  // Starts with no value rather than an empty list, so a loop over the ids has to check for the
  // optional first; both cases mean there is no id to visit.
  std::optional<std::vector<std::uint16_t>> unit_passive_skill_id;

  static constexpr auto Fields() {
    using MessagePack::Field;
    using S = unit_spec;
    // Each key repeats its member's name in full, including the change of prefix among the stats:
    // a search for unit_stats_ finds nine of the thirteen, and the last four need unit_stat_.
    // Changing a member's type needs no edit here, because Field takes the type from the member
    // pointer.
    return MessagePack::FieldList{Field("unit_id", &S::unit_id),
                                  Field("stringid_unit_name", &S::stringid_unit_name),
                                  Field("stringid_unit_desc", &S::stringid_unit_desc),
                                  Field("res_det_name", &S::res_det_name),
                                  Field("res_rep_name", &S::res_rep_name),
                                  Field("nation", &S::nation),
                                  Field("product_date", &S::product_date),
                                  Field("tier", &S::tier),
                                  Field("population", &S::population),
                                  Field("attack_type", &S::attack_type),
                                  Field("unit_stats_hp", &S::unit_stats_hp),
                                  Field("unit_stats_armor_ke", &S::unit_stats_armor_ke),
                                  Field("unit_stats_armor_ce", &S::unit_stats_armor_ce),
                                  Field("unit_stats_avoid", &S::unit_stats_avoid),
                                  Field("unit_stats_velocity", &S::unit_stats_velocity),
                                  Field("unit_stats_range", &S::unit_stats_range),
                                  Field("unit_stats_power", &S::unit_stats_power),
                                  Field("unit_stats_accuracy_air", &S::unit_stats_accuracy_air),
                                  Field("unit_stats_accuracy_land", &S::unit_stats_accuracy_land),
                                  Field("unit_stat_crit_dmg", &S::unit_stat_crit_dmg),
                                  Field("unit_stat_crit_chance", &S::unit_stat_crit_chance),
                                  Field("unit_stat_crit_resist", &S::unit_stat_crit_resist),
                                  Field("unit_stat_armor_penetration", &S::unit_stat_armor_penetration),
                                  Field("unit_destroy_reward_type_id", &S::unit_destroy_reward_type_id),
                                  Field("unit_destroy_reward_amount_id", &S::unit_destroy_reward_amount_id),
                                  Field("unit_move_area", &S::unit_move_area),
                                  Field("unit_attack_distance", &S::unit_attack_distance),
                                  Field("unit_attack_range", &S::unit_attack_range),
                                  Field("unit_passive_skill_id", &S::unit_passive_skill_id)};
  }
};

// Only the type name is added here; the rest comes from the base, so a change to the row type
// reaches the table without an edit.
struct UnitTableInfo : GameTableInfo_List<unit_spec> {
  static constexpr std::string_view kTypeName = "UnitTableInfo";
};

}  // namespace Shared
