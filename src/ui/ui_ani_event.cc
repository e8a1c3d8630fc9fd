/*
 * Stores handlers for three animation events and hooks them to the animator. Awake registers one
 * relay per event name, and each relay invokes the handlers stored when the event fires, so
 * SetInit and AddSound may come before or after it. Each setter clears only its own list.
 */
#include "src/ui/ui_ani_event.h"

void UiAniEvent::SetInit(std::function<void()> action) {
  actFunc.Clear();
  actFunc.Add(std::move(action));
}

void UiAniEvent::SetInit(std::function<void(engine::GameObject&)> action) {
  aniFuncSelf.Clear();
  aniFuncSelf.Add(std::move(action));
}

void UiAniEvent::AddSound(std::function<void(const std::string&)> action) {
  actFuncStr.Clear();
  actFuncStr.Add(std::move(action));
}

void UiAniEvent::Awake() {
  auto* animator = GetComponent<engine::Animator>();
  // Without an animator nothing is registered, and the Func methods then run only when code calls
  // them.
  if (animator == nullptr) return;
  const engine::Handle<UiAniEvent> self(this);
  animator->AddEventHandler("FuncEnd", [self] {
    if (self) self->FuncEnd();
  });
  animator->AddEventHandler("FuncEndSelf", [self] {
    if (self) self->FuncEndSelf();
  });
  animator->AddEventHandler("FuncSoundShot", [self](const engine::AnimationEvent& event) {
    if (self) self->FuncSoundShot(event.stringParameter);
  });
}
