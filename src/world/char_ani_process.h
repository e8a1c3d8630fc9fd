#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/animator.h"
#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "src/world/actor_ani.h"

namespace zarvo::vrell::World {

// How an animation row would be driven as a controller parameter; carried,
// the world only cross-fades.
enum class TranType : std::int32_t { NONE = 0, INT = 1, FLOAT = 2, BOOL = 3 };

// One row of a model's animation table.
struct AniTransitionInfo {
  ActorAni char_ani = ActorAni::NONE;
  TranType tran_type = TranType::NONE;
  std::string ani_name;  // the state name in the model's animation controller
};

// Maps animation identifiers to the states of the animation controller on
// the same object.
class CharAniProcess : public engine::Component {
 public:
  CharAniProcess() : Component(false) {}

  // To the row's state over `duration` seconds; an identifier the table does
  // not list does nothing.
  virtual void CrossFade(ActorAni ani, float duration);

  std::vector<AniTransitionInfo> list_ani;  // template data
  std::map<ActorAni, std::size_t> dic_ani;  // identifier -> index in list_ani
  engine::Handle<engine::Animator> char_animator;

 protected:
  void Awake() override;
};

}  // namespace zarvo::vrell::World
