#pragma once

#include "platform/engine/component.h"

namespace engine {

namespace detail {

// What the 3D and 2D bodies share.
class Body : public Component {
 public:
  bool isKinematic() const { return is_kinematic_; }
  void set_isKinematic(bool value) { is_kinematic_ = value; }

 protected:
  Body() : Component(false) {}

 private:
  bool is_kinematic_ = false;
};

}  // namespace detail

// A body that the colliders on its object and below it move with. Nothing is
// simulated: a body only decides, as in the engine, which trigger contacts are
// reported (a pair needs a body on at least one side), and it receives the
// contacts of its colliders.
class Rigidbody final : public detail::Body {};

// The same for 2D colliders.
class Rigidbody2D final : public detail::Body {};

}  // namespace engine
