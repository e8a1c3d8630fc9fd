#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/animation_clip.h"
#include "platform/engine/animator.h"
#include "platform/engine/component.h"

namespace zarvo::vrell::Ui {

// Turns the start and end of a box object's named clips into calls: events
// are put on the clips by name and call back with their text.
class ObjectAniCtr : public engine::Component {
 public:
  using Action = std::function<void(const std::string&)>;

  // The object's animator, kept in its state while the object is inactive.
  engine::Animator* GetAnimator();
  // Removes every event of every clip.
  void SetInitClipEvent();
  // Adds to every clip of that name an event at its end (isEnd) or its start.
  void SetCallBack(const std::string& clip, const std::string& parameter, bool isEnd);
  // Adds to every clip of that name an event at the time, at most its length.
  void SetCallBackFrame(const std::string& clip, const std::string& parameter, float time);

  void AnimationStartHandler(const std::string& parameter);
  void AnimationCompleteHandler(const std::string& parameter);
  void AnimationDoHandler(const std::string& parameter);

  Action OnAnimationStart;
  Action OnAnimationComplete;
  Action OnAnimationDo;

 protected:
  void Awake() override;

 private:
  const std::vector<std::shared_ptr<engine::AnimationClip>>& Clips();
  void Add(const std::string& clip, const std::string& parameter, const char* handler, float time, bool atEnd);

  engine::Handle<engine::Animator> animator;
  std::vector<std::shared_ptr<engine::AnimationClip>> clips;
  bool hooked_ = false;
};

}  // namespace zarvo::vrell::Ui
