#pragma once

#include <utility>

#include "platform/engine/component.h"
#include "platform/engine/matrix4x4.h"
#include "platform/engine/ray.h"
#include "platform/engine/rect.h"
#include "platform/engine/vector3.h"

namespace engine {

// A camera maps between the world, its viewport (0..1 over its part of the
// screen, z the distance in front of it) and screen pixels (origin at the
// bottom left). It looks down its transform's forward axis; its view space is
// the engine's (OpenGL) one, looking down -z. Nothing is drawn.
class Camera final : public Component {
 public:
  Camera() : Component(false) {}

  // The first enabled camera on an active object tagged "MainCamera", or null.
  static Camera* main();

  float fieldOfView() const { return field_of_view_; }  // vertical, degrees
  void set_fieldOfView(float degrees) { field_of_view_ = degrees; }
  float nearClipPlane() const { return near_; }
  void set_nearClipPlane(float distance) { near_ = distance; }
  float farClipPlane() const { return far_; }
  void set_farClipPlane(float distance) { far_ = distance; }
  bool orthographic() const { return orthographic_; }
  void set_orthographic(bool value) { orthographic_ = value; }
  // Half the view's height in world units, when orthographic.
  float orthographicSize() const { return orthographic_size_; }
  void set_orthographicSize(float value) { orthographic_size_ = value; }
  float depth() const { return depth_; }
  void set_depth(float value) { depth_ = value; }
  int cullingMask() const { return culling_mask_; }
  void set_cullingMask(int mask) { culling_mask_ = mask; }

  // The part of the screen it covers, as fractions of the screen.
  const Rect& rect() const { return rect_; }
  void set_rect(const Rect& value) { rect_ = value; }
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  // Width over height of its pixel rect.
  float aspect() const;

  Matrix4x4 worldToCameraMatrix() const;
  Matrix4x4 projectionMatrix() const;

  Vector3 WorldToViewportPoint(const Vector3& position) const;
  Vector3 WorldToScreenPoint(const Vector3& position) const;
  // The z of the position is its distance in front of the camera.
  Vector3 ViewportToWorldPoint(const Vector3& position) const;
  Vector3 ScreenToWorldPoint(const Vector3& position) const;
  // From the near plane through the point; the position's z is ignored.
  Ray ViewportPointToRay(const Vector3& position) const;
  Ray ScreenPointToRay(const Vector3& position) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vector3 ScreenToViewportPoint(const Vector3& position) const;
  // Two world points on the line of sight through a viewport point: on the
  // near plane, and at the middle of the clip range.
  std::pair<Vector3, Vector3> ViewportLine(const Vector3& position) const;

  float field_of_view_ = 60.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  bool orthographic_ = false;
  float orthographic_size_ = 5.0f;
  float depth_ = 0.0f;
  int culling_mask_ = -1;
  Rect rect_ = Rect(0.0f, 0.0f, 1.0f, 1.0f);
};

}  // namespace engine
