#pragma once

#include <cstdint>

namespace Shared {

// The kind of a quest step. The quest rows carry it as a 16-bit number
// (quest_spec::quest_type_1).
enum class eQuestType1 : std::int16_t {
  None = 0,
  Item_Get = 1,
  Item_Selling = 2,
  BankIng = 3,
  Qels_GetIt = 4,
  Building_Visit = 5,
  Area_Visit = 6,
  Portal_Use = 7,
  Energy_Consume = 8,
  LevelUp = 9,
  PlayTime = 10,
  Fishing = 11,
  Quiz = 12,
  Video_Watch = 13,
  Auth_Mail = 14,
  Auth_Pass = 15,
  Auth_Brightwake = 16,
  QuestMan_Attainment = 17,
  Auth_VQ_Halwyn = 18,
};

}  // namespace Shared
