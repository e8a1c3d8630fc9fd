#pragma once

#include <functional>
#include <string>

#include "platform/engine/animator.h"
#include "platform/engine/engine.h"

// Relays the animation events of the clips on its object to code: FuncEnd,
// FuncEndSelf (with the own object) and FuncSoundShot (with a path). An event
// without a handler does nothing.
class UiAniEvent : public engine::Component {
 public:
  UiAniEvent() : Component(false) {}

  // Each replaces the stored handlers; the events add and remove more.
  void SetInit(std::function<void()> action);
  void SetInit(std::function<void(engine::GameObject&)> action);
  void AddSound(std::function<void(const std::string&)> action);

  void FuncEnd() { actFunc.Invoke(); }
  void FuncEndSelf() { aniFuncSelf.Invoke(gameObject()); }
  void FuncSoundShot(const std::string& path) { actFuncStr.Invoke(path); }

  engine::Event<> actFunc;
  engine::Event<engine::GameObject&> aniFuncSelf;
  engine::Event<const std::string&> actFuncStr;

 protected:
  // The clips' events reach the relay through the animator on its object.
  void Awake() override;
};
