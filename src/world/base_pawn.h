#pragma once

namespace Shared {

// Something placed in the shared world. Each kind of pawn keeps its position
// in its own record and exposes it through these properties.
class BasePawn {
 public:
  BasePawn() = default;
  BasePawn(const BasePawn&) = delete;
  BasePawn& operator=(const BasePawn&) = delete;
  virtual ~BasePawn() = default;

  virtual void FrameUpdate(float dt) = 0;
  virtual float pos_x() const = 0;
  virtual void set_pos_x(float value) = 0;
  virtual float pos_y() const = 0;
  virtual void set_pos_y(float value) = 0;
  virtual float pos_z() const = 0;
  virtual void set_pos_z(float value) = 0;
};

}  // namespace Shared
