/*
 * Runs a controller's states as clocks over their clips and raises the clip events that playback
 * passes. Update drives it: it takes at most one transition, advances the current state and,
 * during a blend, the next one, then calls the handlers registered by function name. Play, the
 * cross-fades and transitions all change state through Enter, which fills current_ or next_.
 * Parameters live in values_ as one float each, in the controller's order, so Rebind must rebuild
 * them when the controller changes. Without a controller or states, current_ stays empty and
 * Update does nothing.
 */
#include "platform/engine/animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/engine.h"

namespace engine {

namespace {

using ParameterType = AnimatorControllerParameterType;

constexpr std::string_view kBaseLayerPrefix = "Base Layer.";

// A state without a clip lasts one second, as in the engine.
constexpr double kEmptyStateSeconds = 1.0;

// An update spanning more passes of a looping clip than this fires each event
// only for the last ones, so a tiny clip cannot stall the frame.
constexpr int kMaxPassesPerUpdate = 1000;

float DefaultValue(const AnimatorControllerParameter& parameter) {
  switch (parameter.type) {
    case ParameterType::Float:
      return parameter.defaultFloat;
    case ParameterType::Int:
      return static_cast<float>(parameter.defaultInt);
    case ParameterType::Bool:
      return parameter.defaultBool ? 1.0f : 0.0f;
    case ParameterType::Trigger:
      return 0.0f;
  }
  return 0.0f;
}

// Requests may name the base layer as 0 or -1; the state queries accept just 0.
bool IsBaseLayer(int layer) { return layer == -1 || layer == 0; }

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const {
  // An empty name marks the info returned when there is no such state, so it must not match even
  // an empty argument.
  if (stateName.empty()) return false;
  if (name == stateName) return true;
  return name.starts_with(kBaseLayerPrefix) && name.substr(kBaseLayerPrefix.size()) == stateName;
}

void Animator::set_runtimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  Rebind();
}

// Restores parameter defaults and restarts at the default state, dropping any blend. Event
// handlers stay registered.
void Animator::Rebind() {
  values_.clear();
  current_.reset();
  next_.reset();
  if (!controller_) return;
  for (const AnimatorControllerParameter& parameter : controller_->parameters) {
    values_.push_back(DefaultValue(parameter));
  }
  std::size_t index = 0;
  // An empty or unknown default state falls back to the first state.
  if (!controller_->defaultState.empty() && !FindState(controller_->defaultState, &index)) index = 0;
  if (!controller_->states.empty()) current_ = Playback{index, 0, true};
}

// ---- Parameters --------------------------------------------------------------

int Animator::FindParameter(std::string_view name, ParameterType type) const {
  if (!controller_) return -1;
  const auto& parameters = controller_->parameters;
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].name != name) continue;
    // Triggers are bools that reset themselves, and read and write as bools.
    const ParameterType actual = parameters[i].type;
    // The first parameter with the name decides. On a type mismatch the result is -1, which makes
    // setters do nothing and getters return false or zero.
    const bool matches =
        actual == type || (type == ParameterType::Bool && actual == ParameterType::Trigger);
    return matches ? static_cast<int>(i) : -1;
  }
  return -1;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (int i = FindParameter(name, ParameterType::Bool); i >= 0) values_[i] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
  int i = FindParameter(name, ParameterType::Bool);
  return i >= 0 && values_[i] != 0;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (int i = FindParameter(name, ParameterType::Float); i >= 0) values_[i] = value;
}

float Animator::GetFloat(std::string_view name) const {
  int i = FindParameter(name, ParameterType::Float);
  return i >= 0 ? values_[i] : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
  if (int i = FindParameter(name, ParameterType::Int); i >= 0) values_[i] = static_cast<float>(value);
}

int Animator::GetInteger(std::string_view name) const {
  int i = FindParameter(name, ParameterType::Int);
  return i >= 0 ? static_cast<int>(values_[i]) : 0;
}

void Animator::SetTrigger(std::string_view name) {
  if (int i = FindParameter(name, ParameterType::Trigger); i >= 0) values_[i] = 1.0f;
}

void Animator::ResetTrigger(std::string_view name) {
  if (int i = FindParameter(name, ParameterType::Trigger); i >= 0) values_[i] = 0.0f;
}

// ---- States ------------------------------------------------------------------

const AnimatorState* Animator::FindState(std::string_view name, std::size_t* index) const {
  if (!controller_) return nullptr;
  // Accepts "Base Layer.Run" as well as "Run". The index is written just on success, so callers
  // must check the result before using it.
  if (name.starts_with(kBaseLayerPrefix)) name.remove_prefix(kBaseLayerPrefix.size());
  const auto& states = controller_->states;
  for (std::size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) {
      *index = i;
      return &states[i];
    }
  }
  return nullptr;
}

double Animator::Length(std::size_t state) const {
  const AnimatorState& entry = controller_->states[state];
  return entry.motion ? entry.motion->length() : kEmptyStateSeconds;
}

AnimatorStateInfo Animator::Info(const Playback& playback) const {
  const AnimatorState& state = controller_->states[playback.state];
  const double length = Length(playback.state);
  AnimatorStateInfo info;
  info.stateName = state.name;
  info.length = static_cast<float>(length);
  // Time is not wrapped for looping clips: 5 seconds into a 2-second clip gives 2.5, two full
  // passes and a half. A clip of zero length counts as finished at 1.
  info.normalizedTime = length > 0 ? static_cast<float>(playback.time / length) : 1.0f;
  info.speed = state.speed;
  info.loop = state.motion && state.motion->isLooping();
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
  return current_ && layerIndex == 0 ? Info(*current_) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layerIndex) const {
  return next_ && layerIndex == 0 ? Info(*next_) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layerIndex) const { return layerIndex == 0 && next_.has_value(); }

// Enters a state `seconds` in, at once or blending over `blendSeconds`.
void Animator::Enter(std::size_t state, double seconds, double blendSeconds) {
  // A start before zero is clamped. The playback is marked fresh so that an event exactly at its
  // starting time still fires.
  Playback playback{state, std::max(0.0, seconds), true};
  if (blendSeconds > 0 && current_) {
    // Entering during a blend replaces the incoming state and restarts the blend clock; the
    // outgoing state plays on. Without a blend time, the branch below switches at once and drops
    // any blend.
    next_ = playback;
    blend_elapsed_ = 0;
    blend_seconds_ = blendSeconds;
  } else {
    current_ = playback;
    next_.reset();
  }
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  std::size_t index = 0;
  if (!IsBaseLayer(layer) || !FindState(stateName, &index)) return;
  // Negative infinity means no particular start time: a state already playing outside a blend is
  // left alone. Any other value, 0 included, restarts it, so 0.5 on a 2-second clip starts at 1
  // second.
  if (std::isinf(normalizedTime) && normalizedTime < 0) {
    if (current_ && current_->state == index && !next_) return;
    normalizedTime = 0;
  }
  Enter(index, normalizedTime * Length(index), 0);
}

void Animator::CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer,
                         float normalizedTimeOffset) {
  std::size_t index = 0;
  if (!IsBaseLayer(layer) || !FindState(stateName, &index)) return;
  // The duration is a fraction of the state being left, while the offset is a fraction of the one
  // entered. Leaving a 2-second state with 0.25 blends for 0.5 seconds; with no current state the
  // length is 0 and the switch is immediate.
  const double from_length = current_ ? Length(current_->state) : 0.0;
  Enter(index, normalizedTimeOffset * Length(index), normalizedTransitionDuration * from_length);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer,
                                    float fixedTimeOffset) {
  std::size_t index = 0;
  if (!IsBaseLayer(layer) || !FindState(stateName, &index)) return;
  Enter(index, fixedTimeOffset, fixedTransitionDuration);
}

// ---- Transitions -------------------------------------------------------------

bool Animator::Holds(const AnimatorCondition& condition) const {
  // A condition on an unknown parameter fails in every mode, IfNot included.
  if (!controller_) return false;
  const auto& parameters = controller_->parameters;
  for (std::size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].name != condition.parameter) continue;
    const float value = values_[i];
    switch (condition.mode) {
      case AnimatorConditionMode::If:
        return value != 0;
      case AnimatorConditionMode::IfNot:
        return value == 0;
      case AnimatorConditionMode::Greater:
        return value > condition.threshold;
      case AnimatorConditionMode::Less:
        return value < condition.threshold;
      case AnimatorConditionMode::Equals:
        return value == condition.threshold;
      case AnimatorConditionMode::NotEqual:
        return value != condition.threshold;
    }
  }
  return false;
}

// Takes the first transition that holds (any-state ones first); blends in
// progress are not interrupted.
void Animator::TakeTransitions() {
  // Triggers set during a blend are not consumed here; they stay set until a transition can use
  // them.
  if (!current_ || next_) return;
  const AnimatorState& state = controller_->states[current_->state];
  const float normalized = Info(*current_).normalizedTime;
  for (const auto* list : {&controller_->anyStateTransitions, &state.transitions}) {
    for (const AnimatorStateTransition& transition : *list) {
      std::size_t index = 0;
      if (!FindState(transition.destinationState, &index)) continue;
      // With an exit time of 0.75, a 2-second clip opens the transition from 1.5 seconds on. As
      // time does not wrap, a looping clip keeps it open in later passes too.
      if (transition.hasExitTime && normalized < transition.exitTime) continue;
      // An empty condition list holds, so a transition without conditions depends on its exit time
      // alone, if it has one.
      if (!std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [this](const AnimatorCondition& c) { return Holds(c); })) {
        continue;
      }
      // ResetTrigger ignores parameters of other types, so this uses up the triggers and leaves
      // bools and numbers as they are.
      for (const AnimatorCondition& condition : transition.conditions) ResetTrigger(condition.parameter);
      Enter(index, 0, transition.duration);
      return;
    }
  }
}

// ---- Playback ----------------------------------------------------------------

// Moves a playback on and collects the events it passes: each event once per
// pass of a looping clip, and once at most for a clip that does not loop.
void Animator::Advance(Playback& playback, double seconds, std::vector<Fired>& fired) const {
  const AnimatorState& state = controller_->states[playback.state];
  const double from = playback.time;
  // A negative state speed holds the playback still instead of running it backwards.
  const double to = from + seconds * std::max(0.0f, state.speed);
  const bool include_from = playback.fresh;
  playback.time = to;
  playback.fresh = false;
  if (!state.motion) return;
  const AnimationClip& clip = *state.motion;
  const double length = clip.length();
  // The span leaves out its start and includes its end, so an event on the boundary of two updates
  // fires once. A fresh playback includes its start too, which lets an event at time 0 fire on
  // entry.
  auto due = [&](double at) { return (at > from || (include_from && at == from)) && at <= to; };

  const std::size_t first = fired.size();
  for (const AnimationEvent& event : clip.events()) {
    const double t = event.time;
    if (!clip.isLooping() || length <= 0) {
      // Time runs on past the end of a clip that does not loop, but events placed beyond its
      // length do not fire.
      if (t <= length && due(t)) fired.push_back({t, event});
      continue;
    }
    // Works out which passes can hold the event. For a 1-second clip moving from 0.9 to 2.3 with
    // an event at 0.25, last is 2 and first is 0; of the times 0.25, 1.25 and 2.25, due accepts
    // the latter two.
    const double last = std::floor((to - t) / length);
    const double first = std::max({0.0, std::floor((from - t) / length), last - kMaxPassesPerUpdate});
    for (int i = 0; i <= kMaxPassesPerUpdate && first + i <= last; ++i) {
      const double at = (first + i) * length + t;
      if (due(at)) fired.push_back({at, event});
    }
  }
  // The loop above groups hits by event, so they are put in time order here. Just this call's
  // entries are sorted: during a blend, the outgoing state's events all come before the incoming
  // state's.
  std::stable_sort(fired.begin() + static_cast<std::ptrdiff_t>(first), fired.end(),
                   [](const Fired& a, const Fired& b) { return a.at < b.at; });
}

// Handlers may change this animator or its object (even remove their own
// entry, which the event survives), so raising stops once the animator is gone
// or inactive.
void Animator::Raise(const std::vector<Fired>& fired) {
  Handle<Component> self(this);
  for (const Fired& entry : fired) {
    if (!self || !isActiveAndEnabled()) return;
    // Looked up anew for each event, since an earlier handler may have added handlers. Events
    // without a handler are skipped.
    auto it = handlers_.find(entry.event.functionName);
    if (it == handlers_.end()) continue;
    it->second.Invoke(entry.event);
  }
}

void Animator::Update() {
  if (!current_) return;
  // Transitions are judged on the time reached by the previous update, and a state entered here
  // already advances in this one.
  TakeTransitions();
  const double seconds = Time::deltaTime() * std::max(0.0f, speed_);
  std::vector<Fired> fired;
  Advance(*current_, seconds, fired);
  if (next_) {
    Advance(*next_, seconds, fired);
    // The blend clock follows the animator's speed but not the states' own. At speed 2 and
    // 0.1-second frames, a 0.25-second blend ends on its second update.
    blend_elapsed_ += seconds;
    if (blend_elapsed_ >= blend_seconds_) {
      // The incoming state keeps the time it gathered during the blend, so it does not restart.
      current_ = next_;
      next_.reset();
    }
  }
  // Raising comes last because a handler may destroy this animator or change its state; no member
  // is touched afterwards.
  if (!fired.empty()) Raise(fired);
}

void Animator::OnEnable() {
  if (start_over_on_enable_) Rebind();
  start_over_on_enable_ = false;
}

// Decides now, but leaves the Rebind to the next OnEnable, which also puts parameters back to
// their defaults.
void Animator::OnDisable() { start_over_on_enable_ = !keep_state_on_disable_; }

// ---- Event handlers ------------------------------------------------------------

std::uint64_t Animator::AddEventHandler(const std::string& functionName, EventHandler handler) {
  return handlers_[functionName].Add(std::move(handler));
}

std::uint64_t Animator::AddEventHandler(const std::string& functionName, std::function<void()> handler) {
  // The wrapper drops the event argument; its token works with RemoveEventHandler like any other.
  return AddEventHandler(functionName, [handler = std::move(handler)](const AnimationEvent&) { handler(); });
}

// A token is looked up under its function name, so removal needs the name used when adding. The
// name's entry stays in the map even when its last handler goes.
bool Animator::RemoveEventHandler(std::string_view functionName, std::uint64_t token) {
  auto it = handlers_.find(functionName);
  return it != handlers_.end() && it->second.Remove(token);
}

}  // namespace engine
