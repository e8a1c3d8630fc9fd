#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/animator_controller.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"

namespace engine {

// Where a layer's state is, as GetCurrentAnimatorStateInfo reports it.
struct AnimatorStateInfo {
  // The state's name, or its path on the base layer ("Base Layer.Idle").
  bool IsName(std::string_view name) const;

  std::string stateName;   // empty when there is no state
  float normalizedTime = 0;  // 1 per pass of the clip; keeps growing
  float length = 0;          // seconds of one pass
  float speed = 1;
  bool loop = false;
};

// Plays a controller's states on the engine clock (scaled time, times the
// animator's and the state's speed). Parameters drive the transitions; Play
// and CrossFade jump or blend to a state by name. When playback passes a clip
// event, the handler registered under the event's function name is called;
// an event with no handler is ignored. Only the base layer (0) exists.
class Animator final : public Component {
 public:
  using EventHandler = std::function<void(const AnimationEvent&)>;

  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

  const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }
  // Starts over in the controller's default state with default parameters.
  void set_runtimeAnimatorController(std::shared_ptr<const AnimatorController> controller);

  float speed() const { return speed_; }
  void set_speed(float speed) { speed_ = speed; }
  // Off (the default): deactivating the animator forgets its state and
  // parameters, so it starts over when active again.
  bool keepAnimatorStateOnDisable() const { return keep_state_on_disable_; }
  void set_keepAnimatorStateOnDisable(bool value) { keep_state_on_disable_ = value; }

  // Parameters; a name the controller lacks, or of another type, is ignored
  // (and reads as zero).
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  // Jumps to a state. With kKeepTime a state already playing goes on and any
  // other starts at 0; otherwise it starts at that normalised time. An
  // unknown state is ignored.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
  // Blends to a state over a part of the current state's length; the target
  // becomes the current state when the blend ends (at once for 0).
  void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                 float normalizedTimeOffset = 0);
  // The same with the blend and the offset in seconds.
  void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer = -1,
                            float fixedTimeOffset = 0);

  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
  // The target of the blend under way, or an empty record.
  AnimatorStateInfo GetNextAnimatorStateInfo(int layerIndex) const;
  bool IsInTransition(int layerIndex) const;

  // Back to the default state with default parameters.
  void Rebind();

  // Handlers of clip events by function name; several may share a name.
  std::uint64_t AddEventHandler(const std::string& functionName, EventHandler handler);
  std::uint64_t AddEventHandler(const std::string& functionName, std::function<void()> handler);
  bool RemoveEventHandler(std::string_view functionName, std::uint64_t token);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Playback {
    std::size_t state = 0;
    double time = 0;     // seconds into the state, not wrapped
    bool fresh = true;   // events at exactly `time` are still due
  };
  struct Fired {
    double at;
    AnimationEvent event;
  };

  const AnimatorState* FindState(std::string_view name, std::size_t* index) const;
  int FindParameter(std::string_view name, AnimatorControllerParameterType type) const;
  double Length(std::size_t state) const;
  AnimatorStateInfo Info(const Playback& playback) const;
  void Enter(std::size_t state, double seconds, double blendSeconds);
  bool Holds(const AnimatorCondition& condition) const;
  void TakeTransitions();
  void Advance(Playback& playback, double seconds, std::vector<Fired>& fired) const;
  void Raise(const std::vector<Fired>& fired);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<float> values_;  // one per controller parameter; bools and triggers as 0 or 1
  std::optional<Playback> current_;
  std::optional<Playback> next_;
  double blend_elapsed_ = 0;
  double blend_seconds_ = 0;
  float speed_ = 1;
  bool keep_state_on_disable_ = false;
  bool start_over_on_enable_ = false;
  std::map<std::string, Event<const AnimationEvent&>, std::less<>> handlers_;
};

}  // namespace engine
