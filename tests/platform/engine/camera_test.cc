/*
 * Checks a camera's mapping between world, screen and viewport in both projections, its view and
 * projection matrices, its pixel rectangle and the choice of the main camera. Expected values come
 * from the frustum's geometry on a 1920 by 1080 screen, with comparisons mostly allowing a small
 * tolerance. Screen and viewport points carry the depth along the camera's forward axis in z,
 * which is what lets a point be mapped back to the world.
 */
#include "platform/engine/camera.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/screen.h"
#include "tests/platform/engine/math_test_helpers.h"

namespace engine {
namespace {

using math_test::Near;

class CameraTest : public ::testing::Test {
 protected:
  // A landscape screen, so width and height cannot be mixed up unnoticed.
  CameraTest() { Screen::SetResolution(1920, 1080, true); }

  Camera& MakeCamera(const std::string& name, const Vector3& position, const Vector3& euler = Vector3::zero()) {
    GameObject& object = GameObject::Create(name);
    object.transform().set_position(position);
    object.transform().set_eulerAngles(euler);
    return object.AddComponent<Camera>();
  }

  // Screen points back to the world at their depth, and rays through them
  // pass through the world point.
  static void ExpectRoundTrips(const Camera& camera, const std::vector<Vector3>& points) {
    for (const Vector3& point : points) {
      SCOPED_TRACE(math_test::Text(point));
      const Vector3 screen = camera.WorldToScreenPoint(point);
      EXPECT_TRUE(Near(camera.ScreenToWorldPoint(screen), point, 1e-3f));
      const Ray ray = camera.ScreenPointToRay(screen);
      // The ray starts on the near plane, not at the camera, so the direction is measured from its
      // own origin. Points passed in must lie beyond that plane, or the ray would point away from
      // them.
      const Vector3 toPoint = point - ray.origin();
      EXPECT_TRUE(Near(ray.direction(), toPoint.normalized(), 1e-4f));
      const Vector3 viewport = camera.WorldToViewportPoint(point);
      EXPECT_TRUE(Near(camera.ViewportToWorldPoint(viewport), point, 1e-3f));
    }
  }

  // Members are built before the constructor's body runs, so the resolution is set while this
  // engine exists.
  Engine engine;
};

TEST_F(CameraTest, PerspectiveMapsTheFrustumOntoTheScreen) {
  Camera& camera = MakeCamera("eye", Vector3::zero());
  ASSERT_EQ(camera.pixelWidth(), 1920);
  ASSERT_EQ(camera.pixelHeight(), 1080);
  // Half the view's height at depth 10 with a 60-degree field of view: 10 * tan(30°) is about
  // 5.77, and the aspect ratio widens that to about 10.26.
  const float halfHeight = 10.0f * std::tan(30.0f * Mathf::Deg2Rad);
  const float halfWidth = halfHeight * 1920.0f / 1080.0f;

  EXPECT_TRUE(Near(camera.WorldToScreenPoint(Vector3(0, 0, 10)), Vector3(960, 540, 10), 1e-3f));
  EXPECT_TRUE(Near(camera.WorldToScreenPoint(Vector3(halfWidth, halfHeight, 10)), Vector3(1920, 1080, 10), 1e-2f));
  EXPECT_TRUE(Near(camera.WorldToViewportPoint(Vector3(-halfWidth, 0, 10)), Vector3(0, 0.5f, 10), 1e-5f));
  EXPECT_TRUE(Near(camera.ScreenToWorldPoint(Vector3(1920, 0, 10)), Vector3(halfWidth, -halfHeight, 10), 1e-3f));
  // At depth 0 the frustum shrinks to the camera's own position, here the origin.
  EXPECT_TRUE(Near(camera.ViewportToWorldPoint(Vector3(0.5f, 0.5f, 0)), Vector3::zero(), 1e-4f));

  // The z of -1 has no effect on the ray, which still starts on the near plane at 0.3.
  const Ray centre = camera.ScreenPointToRay(Vector3(960, 540, -1));
  EXPECT_TRUE(Near(centre.origin(), Vector3(0, 0, 0.3f), 1e-5f));
  EXPECT_TRUE(Near(centre.direction(), Vector3::forward(), 1e-5f));
  const Ray corner = camera.ViewportPointToRay(Vector3(1, 1, 0));
  EXPECT_TRUE(Near(corner.direction(), Vector3(halfWidth, halfHeight, 10).normalized(), 1e-5f));

  ExpectRoundTrips(camera, {Vector3(3, -2, 7), Vector3(-40, 25, 300), Vector3(0.1f, 0.1f, 0.5f)});
}

TEST_F(CameraTest, PlacedAndTurnedCameraLooksAlongItsForward) {
  Camera& camera = MakeCamera("eye", Vector3(1, 2, 3), Vector3(30, 45, 0));
  camera.set_fieldOfView(40);
  const Transform& t = camera.transform();

  const Ray centre = camera.ScreenPointToRay(Vector3(960, 540, 0));
  EXPECT_TRUE(Near(centre.direction(), t.forward(), 1e-5f));
  EXPECT_TRUE(Near(centre.origin(), t.position() + t.forward() * 0.3f, 1e-4f));
  EXPECT_TRUE(Near(camera.WorldToScreenPoint(t.position() + t.forward() * 20.0f), Vector3(960, 540, 20), 1e-2f));
  // Up on the screen is the camera's up.
  EXPECT_GT(camera.WorldToScreenPoint(t.position() + t.forward() * 20.0f + t.up()).y, 540.0f);

  const Matrix4x4 view = camera.worldToCameraMatrix();
  EXPECT_TRUE(Near(view.MultiplyPoint3x4(t.position()), Vector3::zero(), 1e-5f));
  // Camera space looks down negative z, so a point 5 ahead has z = -5, while right stays positive
  // x.
  EXPECT_TRUE(Near(view.MultiplyPoint3x4(t.position() + t.forward() * 5.0f), Vector3(0, 0, -5), 1e-4f));
  EXPECT_TRUE(Near(view.MultiplyPoint3x4(t.position() + t.right()), Vector3(1, 0, 0), 1e-5f));

  ExpectRoundTrips(camera, {Vector3(1, 2, 13), Vector3(8, -3, 9), Vector3(30, 5, 40)});
}

TEST_F(CameraTest, OrthographicMapsABoxOntoTheScreen) {
  Camera& camera = MakeCamera("town", Vector3(0, 0, -10));
  camera.set_orthographic(true);
  camera.set_orthographicSize(5);
  // The orthographic size is half the height of the view, so 5 gives a box 10 high and about 17.78
  // wide.
  const float halfWidth = 5.0f * 1920.0f / 1080.0f;

  EXPECT_TRUE(Near(camera.WorldToScreenPoint(Vector3(halfWidth, 5, 0)), Vector3(1920, 1080, 10), 1e-3f));
  EXPECT_TRUE(Near(camera.WorldToScreenPoint(Vector3(0, 0, 90)), Vector3(960, 540, 100), 1e-3f));
  // The pointer's world point, whatever depth it is asked at, lies under it.
  EXPECT_TRUE(Near(camera.ScreenToWorldPoint(Vector3(960, 540, 0)), Vector3(0, 0, -10), 1e-4f));
  EXPECT_TRUE(Near(camera.ScreenToWorldPoint(Vector3(0, 1080, 10)), Vector3(-halfWidth, 5, 0), 1e-4f));

  const Ray ray = camera.ScreenPointToRay(Vector3(0, 0, 0));
  // The bottom left pixel shifts the ray's origin instead of tilting its direction. The z is the
  // camera's -10 plus the near distance of 0.3.
  EXPECT_TRUE(Near(ray.origin(), Vector3(-halfWidth, -5, -9.7f), 1e-4f));
  EXPECT_TRUE(Near(ray.direction(), Vector3::forward(), 1e-5f));

  camera.set_orthographicSize(100);
  EXPECT_TRUE(Near(camera.ScreenToWorldPoint(Vector3(960, 1080, 10)), Vector3(0, 100, 0), 1e-3f));
  // The matrix takes camera-space points: y = 100 is the top edge at this size and z = -1000 the
  // far plane, and both map to 1.
  EXPECT_TRUE(Near(camera.projectionMatrix().MultiplyPoint(Vector3(0, 100, -1000)), Vector3(0, 1, 1), 1e-4f));
  ExpectRoundTrips(camera, {Vector3(12, -30, 5), Vector3(-150, 80, 400)});
}

TEST_F(CameraTest, PixelRectFollowsTheScreenAndTheViewportRect) {
  Camera& camera = MakeCamera("side", Vector3::zero());
  // Changed after the camera was made, so the camera must follow the current screen size rather
  // than the one it started with.
  Screen::SetResolution(800, 600, true);
  camera.set_rect(Rect(0.5f, 0, 0.5f, 1));
  EXPECT_EQ(camera.pixelRect(), Rect(400, 0, 400, 600));
  EXPECT_FLOAT_EQ(camera.aspect(), 400.0f / 600.0f);
  // Screen points count from the corner of the whole screen: the right half starts at 400 and its
  // centre is 200 further on.
  EXPECT_TRUE(Near(camera.WorldToScreenPoint(Vector3(0, 0, 5)), Vector3(600, 300, 5), 1e-3f));
  const Matrix4x4 expected = Matrix4x4::Perspective(60, 400.0f / 600.0f, 0.3f, 1000);
  const Vector3 probe(1, 2, -30);
  EXPECT_TRUE(Near(camera.projectionMatrix().MultiplyPoint(probe), expected.MultiplyPoint(probe)));
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCameraOnAnActiveObject) {
  EXPECT_EQ(Camera::main(), nullptr);
  MakeCamera("plain", Vector3::zero());
  Camera& first = MakeCamera("first", Vector3::zero());
  Camera& second = MakeCamera("second", Vector3::zero());
  // The tags come after creation, so the choice has to follow an object's present tag; the
  // untagged camera made earlier never counts.
  first.gameObject().set_tag("MainCamera");
  second.gameObject().set_tag("MainCamera");
  EXPECT_EQ(Camera::main(), &first);

  first.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), &second);
  // The first camera's object is inactive and the second camera is disabled, so neither qualifies
  // although both keep their tag.
  second.set_enabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  first.gameObject().SetActive(true);
  EXPECT_EQ(Camera::main(), &first);
}

}  // namespace
}  // namespace engine
