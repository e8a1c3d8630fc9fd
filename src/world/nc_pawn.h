#pragma once

#include <cstdint>
#include <memory>

#include "src/world/actor_command.h"
#include "src/world/base_pawn.h"
#include "src/world/nc_actor.h"

namespace Shared {

// An item lying in the world, with the regeneration slot that produced it
// and its pick-up radius.
class NCPawn : public BasePawn {
 public:
  // Items never change on their own.
  void FrameUpdate(float) override {}

  float pos_x() const override { return _pos.x; }
  void set_pos_x(float value) override { _pos.x = value; }
  float pos_y() const override { return _pos.y; }
  void set_pos_y(float value) override { _pos.y = value; }
  float pos_z() const override { return _pos.z; }
  void set_pos_z(float value) override { _pos.z = value; }
  const Vector3& pos() const { return _pos; }
  void set_pos(const Vector3& value) { _pos = value; }

  // Whether `position` lies within the pick-up radius (its edge included).
  // The servers decide pick-ups; the client never asks.
  bool CheckPickup(const Vector3& position) const;

  std::uint32_t item_id = 0;  // the item's table id
  std::int32_t regen_index = 0;
  float radius = 0;
  std::uint8_t area = 0;
  std::uint8_t section = 0;
  std::int32_t sector_x = 0;
  std::int32_t sector_y = 0;
  Vector3 _pos;
  std::unique_ptr<NCActor> nc_actor;  // attached by whoever builds the item
};

}  // namespace Shared
