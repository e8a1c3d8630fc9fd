#pragma once

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector3.h"
#include "platform/tween/tween.h"

namespace zarvo::vrell::World {

// The arrow over a talking character, bobbing up and down while shown.
class WithTalk_Arrow : public engine::Component {
 public:
  WithTalk_Arrow() : Component(false) {}

  // How long one way of the bob takes, in seconds.
  static constexpr float kBobSeconds = 0.6f;

  engine::Handle<engine::Transform> _trs_Image;
  // The local height the image bobs to.
  float _end_Value = 0.0f;
  engine::tween::Tween _tween;
  engine::Vector3 _origin_Position;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Stops the bob and puts the image back where the scene placed it.
  void ResetImage();
};

}  // namespace zarvo::vrell::World
