#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/asset.h"

namespace engine {

// A call a clip makes when playback passes its time: the animator calls the
// handler registered under functionName with the event.
struct AnimationEvent {
  float time = 0;  // seconds from the clip's start
  std::string functionName = {};
  std::string stringParameter = {};
  float floatParameter = 0;
  int intParameter = 0;
};

// A clip: its length, whether it loops, and its events. Nothing is animated;
// the events are what game code sees of a clip. The events may be changed at
// run time and take effect on the next update.
class AnimationClip final : public Asset {
 public:
  AnimationClip(std::string name, float lengthSeconds, bool loop = false)
      : Asset(std::move(name)), length_(lengthSeconds > 0 ? lengthSeconds : 0), loop_(loop) {}

  float length() const { return length_; }
  bool isLooping() const { return loop_; }

  // In time order; events of equal time keep the order they were added in.
  const std::vector<AnimationEvent>& events() const { return events_; }
  void set_events(std::vector<AnimationEvent> events) {
    events_ = std::move(events);
    std::stable_sort(events_.begin(), events_.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  }
  void AddEvent(AnimationEvent event) {
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float time, const AnimationEvent& e) { return time < e.time; });
    events_.insert(at, std::move(event));
  }

 private:
  float length_;
  bool loop_;
  std::vector<AnimationEvent> events_;
};

}  // namespace engine
