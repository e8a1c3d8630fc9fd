#pragma once

#include "platform/engine/object.h"
#include "src/world/build_base.h"
#include "src/world/static_form.h"

namespace zarvo::vrell::World {

// The bank's VIP room: a room without behaviour of its own.
class Build_VipRoom : public BuildBase {
 public:
  // The room's lucky box, set in the scene.
  engine::Handle<StaticForm> _luckyBox;
};

}  // namespace zarvo::vrell::World
