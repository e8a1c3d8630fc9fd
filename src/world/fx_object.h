#pragma once

#include <cstdint>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "src/world/base_object_pool.h"

namespace zarvo::vrell::World {

enum class eRepeatType : std::int32_t { None = 0, Once = 1, Continuous = 2, Max = 3 };

// A pooled visual effect (the ground tap marker). A Once effect gives itself
// back when its life time is over; the others stay until given back.
class FxObject : public BaseObjectPool {
 public:
  static constexpr const char* kTypeName = "zarvo.vrell.World.FxObject";

  void Init() override;
  void ReSetPool() override;
  void ReturnPool() override;

  engine::Handle<engine::GameObject> obj_fx;  // template data
  eRepeatType repeat_type = eRepeatType::None;
  float life_time = 0;
  float _ani_time = 0;  // seconds since last taken
  bool _active = false;

 protected:
  void Update() override;

 private:
  void SetFx(bool enable);
};

}  // namespace zarvo::vrell::World
