#pragma once

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "src/world/nc_actor.h"
#include "src/world/static_form.h"

namespace zarvo::vrell::World {

// An item's actor with its pooled static visual, which follows its placing.
class NCActorClient : public Shared::NCActor {
 public:
  void SetPosition(const Shared::Vector3& position) override;
  void InitPosition(const Shared::Vector3& position) override;

  engine::Handle<engine::GameObject> actor_object;
  engine::Handle<StaticForm> static_form;  // borrowed from the pool
};

}  // namespace zarvo::vrell::World
