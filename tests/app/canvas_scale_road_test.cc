// Every screen canvas of the assembled client is laid out in reference
// pixels and scaled to the screen, whichever state made it.
#include "platform/engine/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "tests/app/client_fixture.h"

namespace zarvo::vrell::testing {
namespace {

class CanvasScaleRoadTest : public ClientRoadTest {
 protected:
  // The root screen-space canvases of the scene, shown or not, that lay out
  // in screen pixels.
  std::vector<std::string> UnscaledRoots() {
    std::vector<std::string> unscaled;
    for (engine::ui::Canvas* canvas : engine_.FindObjectsOfType<engine::ui::Canvas>(true)) {
      if (!canvas->enabled() || !canvas->isRootCanvas() ||
          canvas->renderMode() == engine::ui::RenderMode::WorldSpace) {
        continue;
      }
      const auto* scaler = canvas->GetComponent<engine::ui::CanvasScaler>();
      if (scaler == nullptr || !scaler->enabled() ||
          scaler->uiScaleMode() != engine::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize) {
        unscaled.push_back(canvas->transform().Path());
      }
    }
    return unscaled;
  }
};

TEST_F(CanvasScaleRoadTest, EveryRootScreenCanvasScalesFromTheReference) {
  ASSERT_TRUE(ReachLobby());
  EXPECT_EQ(UnscaledRoots(), std::vector<std::string>()) << "in the lobby";
  ASSERT_TRUE(SignInOnPage() && ReachWorld() && WorldLoadEnded());
  EXPECT_EQ(UnscaledRoots(), std::vector<std::string>()) << "in the world";

  // On a phone that renders at half the reference the UI root is still the
  // reference's size, and a control drawn at half its size.
  engine::Screen::SetResolution(960, 540, true);
  RunFor(2);
  auto& root = static_cast<engine::ui::RectTransform&>(Ui::UiRoot::inst->transform());
  EXPECT_EQ(root.rect().size(), engine::Vector2(1920, 1080));
  EXPECT_FLOAT_EQ(root.lossyScale().x, 0.5f);
}

}  // namespace
}  // namespace zarvo::vrell::testing
