/*
 * Maps one wide row of tuning values to string keys, so that generic MessagePack code can walk the
 * row without knowing its members. The data members hold the values, Fields() pairs each with its
 * key, and the table type at the end wraps the row. Nothing here checks a range: a relation
 * between members, such as a minimum below its maximum, rests on the data.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "src/net/field.h"
#include "src/net/messages/game_table_info_base.h"

namespace Shared {

// The battle tuning values shared with the servers; keys keep their mixed
// case. The client decodes the row with the table set and reads none of it.
struct config_battle_spec {
  static constexpr std::string_view kTypeName = "config_battle_spec";

  // Starts at 0 like the other plain numbers, so a row that was never filled looks the same as one
  // that carries zeros. A reader that divides by it needs a filled row first, as an IEEE float
  // division by 0 gives infinity or NaN instead of stopping.
  float velocity_Divisor = 0;
  std::int32_t corps_Default_Officer = 0;
  std::int32_t corps_Max_Officer = 0;
  // An absent list and an empty one are different states, so check that the optional holds a
  // value, then its size, before indexing.
  std::optional<std::vector<std::int32_t>> gathering_option_time_sec;
  // Twelve bounds start here, as front, middle and back pairs: first the Able set, then the
  // Defense set. They are signed, so a negative bound can be stored, and a reversed pair is kept
  // as it came.
  std::int32_t front_Able_Range_Min = 0;
  std::int32_t front_Able_Range_Max = 0;
  std::int32_t middle_Able_Range_Min = 0;
  std::int32_t middle_Able_Range_Max = 0;
  std::int32_t back_Able_Range_Min = 0;
  std::int32_t back_Able_Range_Max = 0;
  std::int32_t front_Defense_Range_Min = 0;
  std::int32_t front_Defense_Range_Max = 0;
  std::int32_t middle_Defense_Range_Min = 0;
  std::int32_t middle_Defense_Range_Max = 0;
  std::int32_t back_Defense_Range_Min = 0;
  std::int32_t back_Defense_Range_Max = 0;
  // Separate from velocity_Divisor above and from the integer velocity_factor near the end; each
  // has its own key.
  float troops_Velocity_Divisor = 0;
  float corps_Velocity_Factor = 0;
  float order_Add_Attacker = 0;
  float order_Add_Defender = 0;
  float order_Officer_Affect_Factor = 0;
  float order_Officer_None = 0;
  float projectile_Officer_Def_Factor = 0;
  float projectile_Officer_Att_Factor = 0;
  // The type does not fix the length, so an index worked out from a distance has to be checked
  // against the size.
  std::optional<std::vector<std::int32_t>> factor_by_distance;
  float shot_probability_Officer_Factor = 0;
  float shot_probability_max = 0;
  float defense_Facilities_Avoid = 0;
  float avoid_attack_Officer_Factor = 0;
  float avoid_attack_max = 0;
  std::int32_t defender_remain_None = 0;
  float get_Officer_EXP_Win = 0;
  float get_Officer_EXP_Draw = 0;
  float get_Officer_EXP_Lose = 0;
  float repair_value_Attacker = 0;
  float repair_value_Defender = 0;
  float defense_Facilities_Repair_Condition = 0;
  float defense_Facilities_Repair = 0;
  std::int32_t battle_turn_max = 0;
  // These four limits are one byte wide and hold 0 to 255, so 300 would not fit. Convert them to
  // int before streaming them as text, since std::uint8_t is normally a character type and would
  // print as one.
  std::uint8_t outgoing_slot_limit = 0;
  std::uint8_t outgoing_location_limit = 0;
  std::uint8_t battlefield_slot_limit = 0;
  std::uint8_t battlefield_location_limit = 0;
  // The factors from here on are whole numbers, unlike the float ones above. They cannot keep a
  // fraction such as 0.5, and dividing one by another drops the remainder: 7 / 2 gives 3.
  std::int32_t damage_control_armor_1_factor = 0;
  std::int32_t damage_control_armor_2_factor = 0;
  std::int32_t damage_control_crit_damage_factor = 0;
  std::int32_t hit_crit_chance_factor = 0;
  std::int32_t resist_crit_chance_factor = 0;
  std::int32_t hit_chance_factor = 0;
  std::int32_t avoid_chance_factor = 0;
  std::int32_t velocity_factor = 0;
  std::int32_t battle_unit_limit = 0;

  // Works from member pointers, not values, so it needs no row object and can be evaluated at
  // compile time.
  static constexpr auto Fields() {
    using MessagePack::Field;
    // Entries follow the declaration order. A new member needs its own entry here, because one
    // left out is unknown to code that walks this list, and the compiler does not report it. Two
    // members of the same type with their pointers swapped would also compile.
    return MessagePack::FieldList{
        Field("velocity_Divisor", &config_battle_spec::velocity_Divisor),
        Field("corps_Default_Officer", &config_battle_spec::corps_Default_Officer),
        Field("corps_Max_Officer", &config_battle_spec::corps_Max_Officer),
        Field("gathering_option_time_sec", &config_battle_spec::gathering_option_time_sec),
        Field("front_Able_Range_Min", &config_battle_spec::front_Able_Range_Min),
        Field("front_Able_Range_Max", &config_battle_spec::front_Able_Range_Max),
        Field("middle_Able_Range_Min", &config_battle_spec::middle_Able_Range_Min),
        Field("middle_Able_Range_Max", &config_battle_spec::middle_Able_Range_Max),
        Field("back_Able_Range_Min", &config_battle_spec::back_Able_Range_Min),
        Field("back_Able_Range_Max", &config_battle_spec::back_Able_Range_Max),
        Field("front_Defense_Range_Min", &config_battle_spec::front_Defense_Range_Min),
        Field("front_Defense_Range_Max", &config_battle_spec::front_Defense_Range_Max),
        Field("middle_Defense_Range_Min", &config_battle_spec::middle_Defense_Range_Min),
        Field("middle_Defense_Range_Max", &config_battle_spec::middle_Defense_Range_Max),
        Field("back_Defense_Range_Min", &config_battle_spec::back_Defense_Range_Min),
        Field("back_Defense_Range_Max", &config_battle_spec::back_Defense_Range_Max),
        Field("troops_Velocity_Divisor", &config_battle_spec::troops_Velocity_Divisor),
        Field("corps_Velocity_Factor", &config_battle_spec::corps_Velocity_Factor),
        Field("order_Add_Attacker", &config_battle_spec::order_Add_Attacker),
        Field("order_Add_Defender", &config_battle_spec::order_Add_Defender),
        Field("order_Officer_Affect_Factor", &config_battle_spec::order_Officer_Affect_Factor),
        Field("order_Officer_None", &config_battle_spec::order_Officer_None),
        Field("projectile_Officer_Def_Factor", &config_battle_spec::projectile_Officer_Def_Factor),
        Field("projectile_Officer_Att_Factor", &config_battle_spec::projectile_Officer_Att_Factor),
        Field("factor_by_distance", &config_battle_spec::factor_by_distance),
        Field("shot_probability_Officer_Factor", &config_battle_spec::shot_probability_Officer_Factor),
        Field("shot_probability_max", &config_battle_spec::shot_probability_max),
        Field("defense_Facilities_Avoid", &config_battle_spec::defense_Facilities_Avoid),
        Field("avoid_attack_Officer_Factor", &config_battle_spec::avoid_attack_Officer_Factor),
        Field("avoid_attack_max", &config_battle_spec::avoid_attack_max),
        Field("defender_remain_None", &config_battle_spec::defender_remain_None),
        Field("get_Officer_EXP_Win", &config_battle_spec::get_Officer_EXP_Win),
        Field("get_Officer_EXP_Draw", &config_battle_spec::get_Officer_EXP_Draw),
        Field("get_Officer_EXP_Lose", &config_battle_spec::get_Officer_EXP_Lose),
        Field("repair_value_Attacker", &config_battle_spec::repair_value_Attacker),
        Field("repair_value_Defender", &config_battle_spec::repair_value_Defender),
        Field("defense_Facilities_Repair_Condition", &config_battle_spec::defense_Facilities_Repair_Condition),
        Field("defense_Facilities_Repair", &config_battle_spec::defense_Facilities_Repair),
        Field("battle_turn_max", &config_battle_spec::battle_turn_max),
        Field("outgoing_slot_limit", &config_battle_spec::outgoing_slot_limit),
        Field("outgoing_location_limit", &config_battle_spec::outgoing_location_limit),
        Field("battlefield_slot_limit", &config_battle_spec::battlefield_slot_limit),
        Field("battlefield_location_limit", &config_battle_spec::battlefield_location_limit),
        Field("damage_control_armor_1_factor", &config_battle_spec::damage_control_armor_1_factor),
        Field("damage_control_armor_2_factor", &config_battle_spec::damage_control_armor_2_factor),
        Field("damage_control_crit_damage_factor", &config_battle_spec::damage_control_crit_damage_factor),
        Field("hit_crit_chance_factor", &config_battle_spec::hit_crit_chance_factor),
        Field("resist_crit_chance_factor", &config_battle_spec::resist_crit_chance_factor),
        Field("hit_chance_factor", &config_battle_spec::hit_chance_factor),
        Field("avoid_chance_factor", &config_battle_spec::avoid_chance_factor),
        Field("velocity_factor", &config_battle_spec::velocity_factor),
        Field("battle_unit_limit", &config_battle_spec::battle_unit_limit)};
  }
};

// Uses the GameTableInfo_Spec base, as the other config tables do, where the keyed tables use
// GameTableInfo_List.
struct ConfigBattleTableInfo : GameTableInfo_Spec<config_battle_spec> {
  static constexpr std::string_view kTypeName = "ConfigBattleTableInfo";
};

}  // namespace Shared
