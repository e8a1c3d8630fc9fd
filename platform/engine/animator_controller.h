#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/animation_clip.h"

namespace engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
  std::string name = {};
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
  float defaultFloat = 0;
  int defaultInt = 0;
  bool defaultBool = false;
};

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

// If and IfNot test a bool or trigger; the others compare a number with the threshold.
struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter = {};
  float threshold = 0;
};

// Taken when all conditions hold and, with an exit time, once the source
// state has played that far (normalised). Triggers it tests are consumed.
struct AnimatorStateTransition {
  std::string destinationState = {};
  std::vector<AnimatorCondition> conditions = {};
  bool hasExitTime = false;
  float exitTime = 1;
  float duration = 0;  // seconds
};

struct AnimatorState {
  std::string name = {};
  std::shared_ptr<AnimationClip> motion = {};  // none: an empty state one second long
  float speed = 1;
  std::vector<AnimatorStateTransition> transitions = {};
};

// What an animator plays: named states on one layer, their transitions and the
// parameters those test. Built by the code that builds an object's template;
// several animators may share one.
struct AnimatorController {
  std::vector<AnimatorControllerParameter> parameters = {};
  std::vector<AnimatorState> states = {};
  std::vector<AnimatorStateTransition> anyStateTransitions = {};  // tested before the current state's
  std::string defaultState = {};                                  // empty: the first state

  // Every clip the states play, each once.
  std::vector<std::shared_ptr<AnimationClip>> animationClips() const {
    std::vector<std::shared_ptr<AnimationClip>> clips;
    for (const AnimatorState& state : states) {
      if (state.motion && std::find(clips.begin(), clips.end(), state.motion) == clips.end()) {
        clips.push_back(state.motion);
      }
    }
    return clips;
  }
};

}  // namespace engine
