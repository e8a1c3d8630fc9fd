/*
 * Sets the listed interiors on each entry from the player's achievement record; without a record
 * they are hidden, and empty handles are skipped.
 */
#include "src/world/build_town_house.h"

#include "src/data/player_data.h"

namespace zarvo::vrell::World {

void Build_TownHouse::RoomEnter() {
  RoomResetInit();
  const auto& achievement = Player::PlayerData::Instance().achievementData;
  const bool fishingMaster = achievement.has_value() && achievement->fishing_god == 1;
  for (const auto& interior : listRoomInterior) {
    if (interior) interior->SetObject(fishingMaster);
  }
}

}  // namespace zarvo::vrell::World
