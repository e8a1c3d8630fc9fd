#pragma once

#include <cstdint>

namespace zarvo::vrell::World {

// The animation identifiers of the avatar models, the keys of their
// animation tables. The world plays IDLE, WALK, FISHING and the emotes 7 to 19.
enum class ActorAni : std::int32_t {
  NONE = 0,
  IDLE = 1,
  WALK = 2,
  RUN = 3,
  PICKUP = 4,
  STAIRS = 5,
  LADDER = 6,
  DANCE1 = 7,
  DANCE2 = 8,
  DANCE3 = 9,
  HI = 10,
  NOD = 11,
  SMILE = 12,
  CHEERS = 13,
  ANGRY = 14,
  TEARS = 15,
  SULK = 16,
  EMBARRASSED = 17,
  SURPRISE = 18,
  SUSPICTION = 19,
  FISHING = 20,
  ATTACK = 21,
  STOP = 22,
  DAMAGE = 23,
  DAMAGE2 = 24,
  DEATH = 25,
  SKILL = 26,
  ATTACK_AIM = 27,
  ATTACK_DELAY = 28,
  KNOCKBACK = 29,
  IS_DEAD = 30,
  ATTACK_START = 31,
  GROUND = 32,
  ZOMBIE = 33,
  MOVE_VERTICAL = 34,
  MOVE_HORIZONTAL = 35,
  AIM_ANGLE = 36,
  GUN_TYPE = 37,
  MOVE_STATE = 38,
  FIRE = 39,
  DEATH_1 = 40,
  THROW = 41,
  RELOAD = 42,
  HIT_1 = 43,
  HIT_2 = 44,
  MAX = 45,
};

}  // namespace zarvo::vrell::World
