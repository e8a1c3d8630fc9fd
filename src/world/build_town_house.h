#pragma once

#include <vector>

#include "platform/engine/object.h"
#include "src/world/build_base.h"
#include "src/world/build_house_interior.h"

namespace zarvo::vrell::World {

// A town house: its interiors show only to the fishing master.
class Build_TownHouse : public BuildBase {
 public:
  void RoomEnter() override;

  std::vector<engine::Handle<Build_House_Interior>> listRoomInterior;
};

}  // namespace zarvo::vrell::World
