// A tap on a control is a touch at its visible centre, made only when the
// hit test gives the touch there to the control.
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/mask.h"
#include "platform/ui/text.h"
#include "platform/ui/touch_screen.h"
#include "tests/platform/ui/ui_test_scene.h"

namespace engine::ui {
namespace {

class TouchProbeTest : public UiTest {
 protected:
  // Each click appends the button's name, so the string tells which buttons were clicked and in
  // what order. The name is captured by value because the listener outlives the argument.
  Button& MakeButton(const std::string& name, GameObject& parent, const Rect& area) {
    Button& button = Target(name, parent, area).AddComponent<Button>();
    button.onClick.Add([this, name] { clicked += name + ";"; });
    return button;
  }
  std::string clicked;
};

TEST_F(TouchProbeTest, ATapReachesTheControlOnTopAtItsCentreOrIsNotMadeAndSaysWhatTookIt) {
  MakeButton("under", canvas_object, Rect(100, 100, 200, 100));
  // The label covers the whole button, so the touch at the centre lands on the label first.
  GameObject& label = Box("label", RectOf(canvas_object.transform().Find("under")->gameObject()).gameObject(),
                          Rect(0, 0, 200, 100));
  label.AddComponent<Image>();  // a child without a handler hands the press to its button
  TouchProbe probe = TouchScreen::Tap(*GameObject::Find("Canvas/under"));
  EXPECT_TRUE(probe.reaches()) << probe.miss;
  EXPECT_EQ(probe.point, Vector2(200, 150));
  EXPECT_EQ(clicked, "under;");

  // Covers x 150 to 450 and y 120 to 180, and so the lower button's centre at (200, 150). As the
  // later sibling it is drawn on top.
  MakeButton("over", canvas_object, Rect(150, 120, 300, 60));
  probe = TouchScreen::Tap(*GameObject::Find("Canvas/under"));
  EXPECT_FALSE(probe.reaches());
  EXPECT_EQ(probe.miss, "Canvas/over takes the touch");
  EXPECT_EQ(clicked, "under;") << "no touch is made for a covered control";
}

TEST_F(TouchProbeTest, AControlOffTheScreenUnderNoCanvasOrHiddenIsNotTapped) {
  // Starts at y 900, above the top of the 800 high screen.
  GameObject& high = MakeButton("high", canvas_object, Rect(100, 900, 200, 100)).gameObject();
  GameObject& loose = MakeButton("loose", CreateUiObject("Bare"), Rect(100, 100, 200, 100)).gameObject();
  GameObject& hidden = MakeButton("hidden", canvas_object, Rect(100, 100, 200, 100)).gameObject();
  hidden.SetActive(false);
  // A plain box has no image, so the hit test finds nothing to hit even though a button is there.
  GameObject& bare = Box("bare", canvas_object, Rect(600, 100, 200, 100));
  bare.AddComponent<Button>();
  const struct {
    GameObject& control;
    const char* miss;
  } cases[] = {
      {high, "none of it shows on the screen"},
      {loose, "no screen canvas holds it"},
      {hidden, "it is not shown"},
      {bare, "nothing there takes a touch"},
  };
  for (const auto& c : cases) EXPECT_EQ(TouchScreen::Tap(c.control).miss, c.miss) << c.control.name();
  EXPECT_EQ(clicked, "");
}

TEST_F(TouchProbeTest, AMaskedRowIsTouchedInWhatShowsOfItAndABackdropBesideItsPanel) {
  GameObject& view = Target("view", canvas_object, Rect(100, 100, 400, 200));
  view.AddComponent<RectMask2D>();
  // Half the row lies below the view's bottom edge.
  MakeButton("row", view, Rect(0, -50, 400, 100));
  TouchProbe probe = TouchScreen::Tap(*GameObject::Find("Canvas/view/row"));
  EXPECT_TRUE(probe.reaches()) << probe.miss;
  EXPECT_EQ(probe.point, Vector2(300, 125));

  MakeButton("backdrop", canvas_object, Rect(0, 0, 1000, 800));
  // The panel spans (200, 200) to (800, 600) and covers the backdrop's centre at (500, 400), so
  // the touch has to be made at a point outside the panel.
  Target("panel", canvas_object, Rect(200, 200, 600, 400));  // drawn over the backdrop, takes its touches
  probe = TouchScreen::Tap(*GameObject::Find("Canvas/backdrop"));
  EXPECT_TRUE(probe.reaches()) << probe.miss;
  EXPECT_FALSE(Rect(200, 200, 600, 400).Contains(probe.point));
  EXPECT_EQ(clicked, "row;backdrop;");
}

}  // namespace
}  // namespace engine::ui
