#pragma once

#include <cstdint>
#include <vector>

#include "src/world/actor_command.h"

namespace Shared {

// The engine-free state of a world item: placed once, never stepped (items
// have no state machine). A presentation subclass overrides the placing.
class NCActor {
 public:
  NCActor() = default;
  NCActor(const NCActor&) = delete;
  NCActor& operator=(const NCActor&) = delete;
  virtual ~NCActor() = default;

  virtual void SetDirection(const Vector3& direction) { dir = direction; }
  virtual void SetPosition(const Vector3& position) { curr_pos = position; }
  virtual void InitPosition(const Vector3& position) { curr_pos = position; }
  virtual void SetDestPosition(const Vector3& position) { dest_pos = position; }
  virtual void SetDestPosition(const std::vector<Vector3>& pos_list, std::int32_t progress);

  // A fresh command and path, zero vectors and the item speed of 6.
  void Init();

  std::int64_t id = 0;  // the item's world object id
  ACTOR_STATE actor_state = ACTOR_STATE::NONE;
  ActorCommand command;
  float pos_x = 0;
  float pos_y = 0;
  float pos_z = 0;
  Vector3 dir;
  Vector3 curr_pos;
  Vector3 dest_pos;
  std::vector<Vector3> dest_pos_list;
  std::int32_t dest_pos_progress = 0;
  std::int32_t sector_curr_pos_x = 0;
  std::int32_t sector_curr_pos_y = 0;
  std::int32_t sector_old_pos_x = 0;
  std::int32_t sector_old_pos_y = 0;
  float speed = 0;
};

}  // namespace Shared
