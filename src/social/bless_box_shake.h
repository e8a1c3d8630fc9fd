#pragma once

#include <array>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/vector3.h"
#include "platform/tween/tween.h"

namespace zarvo::vrell::Ui::Common {

// The temple's box on the screen: it shakes with its question mark rising,
// then pops. The layout starts it.
class BlessBoxShake : public engine::Component {
 public:
  void PopEffect();

  std::array<engine::Handle<engine::GameObject>, 3> _obj_Pre_Effect;
  std::array<engine::Handle<engine::GameObject>, 4> _obj_End_Effect;
  engine::Handle<engine::GameObject> _obj_Question;
  engine::Vector3 _vec_EndQuestion{0, 0.44f, 2.19f};

 private:
  engine::tween::Tween _tw_Question;
};

}  // namespace zarvo::vrell::Ui::Common
