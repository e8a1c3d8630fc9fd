/*
 * Converts points between world, viewport and screen space, and builds rays, from a camera's
 * transform, lens values and share of the screen. Matrices and the pixel rect are worked out
 * afresh on each call, so a changed transform, screen or setting needs no refresh. Forward
 * conversions chain the view and projection matrices; backward ones share ViewportLine, which
 * inverts their product. Enabled cameras sit in a per-engine list that main() searches.
 */
#include "platform/engine/camera.h"

#include <algorithm>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/screen.h"
#include "platform/engine/transform.h"
#include "platform/engine/vector4.h"

namespace engine {

namespace {

// The enabled cameras of an engine in the order they were enabled.
struct CameraList final : EngineService {
  std::vector<Camera*> cameras;
};

CameraList& Cameras() { return Engine::Current().Service<CameraList>(); }

}  // namespace

// Tags are compared on each call, so retagging an object takes effect at once. Among several
// matches the one enabled earliest wins; a camera switched off and on again goes to the back of
// the list.
Camera* Camera::main() {
  for (Camera* camera : Cameras().cameras) {
    if (camera->gameObject().CompareTag("MainCamera")) return camera;
  }
  return nullptr;
}

void Camera::OnEnable() { Cameras().cameras.push_back(this); }

void Camera::OnDisable() { std::erase(Cameras().cameras, this); }

Rect Camera::pixelRect() const {
  const auto width = static_cast<float>(Screen::width());
  const auto height = static_cast<float>(Screen::height());
  return Rect(rect_.x * width, rect_.y * height, rect_.width * width, rect_.height * height);
}

int Camera::pixelWidth() const { return Mathf::RoundToInt(pixelRect().width); }

int Camera::pixelHeight() const { return Mathf::RoundToInt(pixelRect().height); }

float Camera::aspect() const {
  const Rect pixels = pixelRect();
  // A pixel rect without height yields 1, which keeps a division by zero out of projectionMatrix.
  return pixels.height > 0.0f ? pixels.width / pixels.height : 1.0f;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  // The transform looks down +z; view space looks down -z.
  const Transform& t = transform();
  // Scale is fixed at one so that a scaled object does not distort view distances; the z flip
  // applies last, after the inverse has moved the point into the transform's space.
  return Matrix4x4::Scale(Vector3(1.0f, 1.0f, -1.0f)) *
         Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one()).inverse();
}

Matrix4x4 Camera::projectionMatrix() const {
  const float ratio = aspect();
  if (!orthographic_) return Matrix4x4::Perspective(field_of_view_, ratio, near_, far_);
  const float halfWidth = orthographic_size_ * ratio;
  return Matrix4x4::Ortho(-halfWidth, halfWidth, -orthographic_size_, orthographic_size_, near_, far_);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& position) const {
  const Vector3 view = worldToCameraMatrix().MultiplyPoint3x4(position);
  const Vector4 clip = projectionMatrix() * Vector4(view.x, view.y, view.z, 1.0f);
  return Vector3((clip.x / clip.w + 1.0f) * 0.5f, (clip.y / clip.w + 1.0f) * 0.5f, -view.z);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& position) const {
  const Vector3 viewport = WorldToViewportPoint(position);
  const Rect pixels = pixelRect();
  return Vector3(pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z);
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& position) const {
  const Rect pixels = pixelRect();
  return Vector3((position.x - pixels.x) / pixels.width, (position.y - pixels.y) / pixels.height, position.z);
}

std::pair<Vector3, Vector3> Camera::ViewportLine(const Vector3& position) const {
  const Matrix4x4 toWorld = (projectionMatrix() * worldToCameraMatrix()).inverse();
  const float x = position.x * 2.0f - 1.0f;
  const float y = position.y * 2.0f - 1.0f;
  // With the default perspective planes 0.3 and 1000, clip z -1 lies 0.3 ahead and clip z 0 only
  // about 0.6, so both points stay close to the camera.
  return {toWorld.MultiplyPoint(Vector3(x, y, -1.0f)), toWorld.MultiplyPoint(Vector3(x, y, 0.0f))};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& position) const {
  const auto [onNear, inside] = ViewportLine(position);
  // View depth is affine in the world, so it grows evenly along the line.
  const Matrix4x4 toView = worldToCameraMatrix();
  const float nearDepth = -toView.MultiplyPoint3x4(onNear).z;
  const float insideDepth = -toView.MultiplyPoint3x4(inside).z;
  // Depths 0.3 and 0.6 with a wanted z of 3 give a factor of 9, nine segments on from the near
  // point; a z below the near depth steps back.
  return onNear + (inside - onNear) * ((position.z - nearDepth) / (insideDepth - nearDepth));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& position) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(const Vector3& position) const {
  const auto [onNear, inside] = ViewportLine(position);
  return Ray(onNear, inside - onNear);
}

Ray Camera::ScreenPointToRay(const Vector3& position) const {
  return ViewportPointToRay(ScreenToViewportPoint(position));
}

}  // namespace engine
