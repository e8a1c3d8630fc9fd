/*
 * Puts events on an animator's clips and passes them on to three replaceable actions. An event
 * carries the name of one of three handlers; the animator calls what is hooked under that name,
 * and the matching action gets the event's text. Animator and clips are looked up on first use and
 * then kept. Added events stay on the clips, so a user clears them with SetInitClipEvent before
 * setting up a new run.
 */
#include "src/economy/object_ani_ctr.h"

#include <algorithm>

#include "platform/engine/animator_controller.h"
#include "platform/engine/game_object.h"

namespace zarvo::vrell::Ui {

void ObjectAniCtr::Awake() { GetAnimator(); }

// Returns null while the object has no Animator; a later call looks again, so one added after
// Awake is still found and hooked.
engine::Animator* ObjectAniCtr::GetAnimator() {
  if (!animator) {
    animator = gameObject().GetComponent<engine::Animator>();
    if (animator) animator->set_keepAnimatorStateOnDisable(true);
  }
  if (animator && !hooked_) {
    hooked_ = true;
    // The handlers are stored in the animator, so they hold a handle and check it instead of
    // relying on this component still being there.
    const engine::Handle<ObjectAniCtr> self(this);
    animator->AddEventHandler("AnimationStartHandler", [self](const engine::AnimationEvent& e) {
      if (self) self->AnimationStartHandler(e.stringParameter);
    });
    animator->AddEventHandler("AnimationCompleteHandler", [self](const engine::AnimationEvent& e) {
      if (self) self->AnimationCompleteHandler(e.stringParameter);
    });
    animator->AddEventHandler("AnimationDoHandler", [self](const engine::AnimationEvent& e) {
      if (self) self->AnimationDoHandler(e.stringParameter);
    });
  }
  return animator.get();
}

const std::vector<std::shared_ptr<engine::AnimationClip>>& ObjectAniCtr::Clips() {
  // An empty list is not kept as the answer: the next call asks again, in case the controller is
  // set later.
  if (clips.empty()) {
    engine::Animator* current = GetAnimator();
    if (current && current->runtimeAnimatorController()) clips = current->runtimeAnimatorController()->animationClips();
  }
  return clips;
}

void ObjectAniCtr::SetInitClipEvent() {
  for (const auto& clip : Clips()) clip->set_events({});
}

void ObjectAniCtr::Add(const std::string& clip, const std::string& parameter, const char* handler, float time,
                       bool atEnd) {
  for (const auto& each : Clips()) {
    if (each->name() != clip) continue;
    engine::AnimationEvent event;
    // For a clip of 1.5 seconds, an end event lands at 1.5, a start event at 0, and a requested
    // time of 2 is cut to 1.5 so that it still lies within the clip.
    event.time = atEnd ? each->length() : std::min(time, each->length());
    event.functionName = handler;
    event.stringParameter = parameter;
    each->AddEvent(std::move(event));
  }
}

void ObjectAniCtr::SetCallBack(const std::string& clip, const std::string& parameter, bool isEnd) {
  Add(clip, parameter, isEnd ? "AnimationCompleteHandler" : "AnimationStartHandler", 0, isEnd);
}

void ObjectAniCtr::SetCallBackFrame(const std::string& clip, const std::string& parameter, float time) {
  Add(clip, parameter, "AnimationDoHandler", time, false);
}

void ObjectAniCtr::AnimationStartHandler(const std::string& parameter) {
  // Calling an empty std::function throws, so an action nobody has set is skipped.
  if (OnAnimationStart) OnAnimationStart(parameter);
}

void ObjectAniCtr::AnimationCompleteHandler(const std::string& parameter) {
  if (OnAnimationComplete) OnAnimationComplete(parameter);
}

void ObjectAniCtr::AnimationDoHandler(const std::string& parameter) {
  if (OnAnimationDo) OnAnimationDo(parameter);
}

}  // namespace zarvo::vrell::Ui
