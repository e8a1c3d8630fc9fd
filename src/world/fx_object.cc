/*
 * Runs a pooled effect's clock from being taken to being returned, switching its object on and off
 * to match.
 */
#include "src/world/fx_object.h"

#include "platform/engine/engine.h"
#include "src/data/data_pool_mgr.h"

namespace zarvo::vrell::World {

void FxObject::Init() {
  BaseObjectPool::Init();
  _active = false;
}

void FxObject::ReSetPool() {
  _active = true;
  _ani_time = 0;
  SetFx(true);
}

void FxObject::ReturnPool() {
  _active = false;
  SetFx(false);
}

void FxObject::Update() {
  if (!_active) return;
  // Tested before time is added, so the update that reaches life_time still leaves the effect
  // showing.
  if (repeat_type == eRepeatType::Once && _ani_time >= life_time) {
    Data::DataPoolMgr::Instance().ReturnObj(*this);
    return;
  }
  _ani_time += engine::Time::deltaTime();
}

void FxObject::SetFx(bool enable) {
  if (obj_fx && obj_fx->activeSelf() != enable) obj_fx->SetActive(enable);
}

}  // namespace zarvo::vrell::World
