// Fingers on the town map: a tap glides onto the cell and opens its parcel
// panel, a pan moves the camera in steps and opens nothing, a pinch zooms
// between its limits and opens nothing, and a press that began on the
// screen's controls neither pans nor taps.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/input.h"
#include "platform/engine/vector2.h"
#include "platform/engine/vector3.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/touch_screen.h"
#include "src/data/game_datas.h"
#include "tests/town/town_test.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::ui::TouchScreen;
using Shared::Town_Data;
using zarvo::vrell::Data::TileKinds_Ground;

constexpr const char* kPanel = "_Information_Group";

class TownTouchTest : public town_test::TownTest {
 protected:
  TownTouchTest() {
    // Area 3: 6 x 4 cells, (1, 0) and (2, 0) for sale, (3, 0) sold.
    LayArea(3, 6, 4, 2);
    SetCode(3, 1, 0, TileKinds_Ground);
    SetCode(3, 2, 0, TileKinds_Ground);
    SetCode(3, 3, 0, TileKinds_Ground);
  }

  // The map open on area 3, zoomed in so that a cell spans many pixels.
  bool OpenZoomed() {
    if (!OpenMap(3, {Town_Data(3, 0, 3, 4, "Ann")})) return false;
    tiles->Zoom(GameTownTiles::zoomMax - GameTownTiles::zoomMin);
    (void)CameraRestsAt();
    return true;
  }
  using GameTownTiles = zarvo::vrell::Ui::GameTownTiles;

  Vector2 OnScreen(const Vector3& world) const {
    const Vector3 p = townCamera->WorldToScreenPoint(world);
    return Vector2(p.x, p.y);
  }
  static Vector2 CellCentre(int x, int y) { return Vector2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f); }
  Vector2 CellOnScreen(int x, int y) const {
    const Vector2 c = CellCentre(x, y);
    return OnScreen(Vector3(c.x, c.y, 0));
  }
  Vector3 CameraAt() const { return townCamera->transform().position(); }
  bool PanelShown() { return Shown(At(kPanel)); }
  void ClosePanel() { Screen()->OnClickCloseInformationButton(); }
  void TapAt(const Vector2& point) {
    TouchScreen::Down(0, point);
    TouchScreen::Up(0, point);
    Run(0.3f);
  }
};

TEST_F(TownTouchTest, ATapGlidesOntoTheCellAndOpensItsPanel) {
  ASSERT_TRUE(OpenZoomed());
  ASSERT_FALSE(PanelShown());
  TapAt(CellOnScreen(1, 0));
  EXPECT_TRUE(PanelShown());
  EXPECT_EQ(CameraRestsAt(), Vector3(1.5f, 0.5f, -10.0f));
  EXPECT_EQ(TextAt(At(std::string(kPanel) + "/_txt_HomeInfo_Coordinate")), "(X:1,Y:0)");

  // Another player's parcel asks the server for its owner first.
  ClosePanel();
  const std::size_t before = PostCount(kMorePath);
  TapAt(CellOnScreen(3, 0));
  EXPECT_EQ(CameraRestsAt(), Vector3(3.5f, 0.5f, -10.0f));
  ASSERT_TRUE(WaitForPosts(kMorePath, before + 1));
  ClosePanel();

  // Blocked ground and a cell off the grid open nothing.
  const std::size_t asked = PostCount(kMorePath);
  TapAt(CellOnScreen(4, 2));
  TapAt(CellOnScreen(-1, 0));
  EXPECT_FALSE(PanelShown());
  EXPECT_EQ(CameraRestsAt(), Vector3(3.5f, 0.5f, -10.0f));
  EXPECT_EQ(PostCount(kMorePath), asked);
}

TEST_F(TownTouchTest, APanMovesTheCameraInStepsAndOpensNothing) {
  ASSERT_TRUE(OpenZoomed());
  const Vector3 start = CameraAt();
  const Vector2 from = CellOnScreen(1, 0);
  TouchScreen::Down(0, from);
  Run(0.04f);
  // Within one world unit of the press: nothing moves.
  TouchScreen::Move(0, OnScreen(Vector3(1.5f + 0.8f, 0.5f, 0)));
  Run(0.04f);
  EXPECT_EQ(CameraAt(), start);
  // Past it: the camera jumps so that the pressed point is under the finger.
  const Vector2 to = OnScreen(Vector3(1.5f + 3.0f, 0.5f, 0));
  TouchScreen::Move(0, to);
  Run(0.04f);
  EXPECT_NEAR(CameraAt().x, start.x - 3.0f, 1e-3f);
  EXPECT_NEAR(CameraAt().y, start.y, 1e-3f);
  TouchScreen::Up(0, to);
  Run(0.3f);
  EXPECT_FALSE(PanelShown());
  EXPECT_NEAR(CameraAt().x, start.x - 3.0f, 1e-3f);
}

TEST_F(TownTouchTest, APinchZoomsWithinItsLimitsAndOpensNothing) {
  ASSERT_TRUE(OpenZoomed());
  tiles->Zoom(-20);  // size 25
  const Vector2 centre = CellOnScreen(1, 0);
  const auto pinch = [&](float spread) {
    TouchScreen::Down(0, centre - Vector2(100, 0));
    TouchScreen::Down(1, centre + Vector2(100, 0));
    Run(0.04f);
    TouchScreen::Move(0, centre - Vector2(100 + spread, 0));
    TouchScreen::Move(1, centre + Vector2(100 + spread, 0));
    Run(0.04f);
    TouchScreen::Up(0, centre - Vector2(100 + spread, 0));
    TouchScreen::Up(1, centre + Vector2(100 + spread, 0));
    Run(0.3f);
  };
  // Spreading by 100 pixels comes 10 nearer.
  pinch(50);
  EXPECT_FLOAT_EQ(townCamera->orthographicSize(), 15.0f);
  EXPECT_FALSE(PanelShown()) << "lifting the fingers of a pinch is no tap";
  pinch(500);
  EXPECT_FLOAT_EQ(townCamera->orthographicSize(), GameTownTiles::zoomMin);
  // Closing by 190 pixels would take it 19 farther, past the far limit.
  tiles->Zoom(-90);
  pinch(-95);
  EXPECT_FLOAT_EQ(townCamera->orthographicSize(), GameTownTiles::zoomMax);
  EXPECT_FALSE(PanelShown());
}

TEST_F(TownTouchTest, APressOnTheScreensControlsNeitherPansNorTaps) {
  ASSERT_TRUE(OpenZoomed());
  // The screen's button back to the world.
  const auto buttons = engine::GameObject::Find(kScreen)->GetComponentsInChildren<engine::ui::Button>();
  ASSERT_FALSE(buttons.empty());
  auto& rect = static_cast<engine::ui::RectTransform&>(buttons.front()->transform());
  const auto corners = rect.GetWorldCorners();
  const Vector2 onControl((corners[0] + corners[2]) * 0.5f);
  ASSERT_TRUE(GameTownTiles::IsPointerOverUIObject(onControl));
  ASSERT_FALSE(GameTownTiles::IsPointerOverUIObject(CellOnScreen(1, 0)));

  const Vector3 start = CameraAt();
  TouchScreen::Down(0, onControl);
  Run(0.04f);
  TouchScreen::Move(0, CellOnScreen(1, 0));
  Run(0.04f);
  TouchScreen::Up(0, CellOnScreen(1, 0));
  Run(0.3f);
  EXPECT_EQ(CameraAt(), start);
  EXPECT_FALSE(PanelShown());
}

// A release is a tap only while the camera stayed within 0.01 of where it
// was at the press.
TEST_F(TownTouchTest, AReleaseIsATapOnlyWithTheCameraStill) {
  ASSERT_TRUE(OpenZoomed());
  for (const auto& [moved, tap] : {std::pair{0.02f, false}, std::pair{0.005f, true}}) {
    SCOPED_TRACE(moved);
    const Vector2 at = CellOnScreen(1, 0);
    TouchScreen::Down(0, at);
    Run(0.04f);
    townCamera->transform().set_position(CameraAt() + Vector3(moved, 0, 0));
    TouchScreen::Up(0, at);
    Run(0.3f);
    EXPECT_EQ(PanelShown(), tap);
  }
}

}  // namespace
