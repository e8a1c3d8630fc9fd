/*
 * Checks that floating point labels are pooled: showing one takes a waiting label or builds
 * another from the template, and the event at the end of its animation hides it and puts it back
 * in the queue.
 */
#include "src/world/game_point_ani.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/animation_clip.h"
#include "platform/engine/animator.h"
#include "platform/engine/animator_controller.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text.h"
#include "src/ui/ui_ani_event.h"

namespace zarvo::vrell::Ui {
namespace {

// A label that floats for a second and then reports its end.
void BuildLabel(engine::GameObject& root) {
  auto clip = std::make_shared<engine::AnimationClip>("Float", 1.0f);
  engine::AnimationEvent end;
  // Placed at the clip's very end, so the label returns to the queue after its full second. The
  // event finds its handler by name.
  end.time = 1.0f;
  end.functionName = "FuncEndSelf";
  clip->set_events({end});
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->states.push_back({"Float", clip});
  root.AddComponent<engine::Animator>().set_runtimeAnimatorController(controller);
  root.AddComponent<::UiAniEvent>();
  engine::GameObject::Create("txtPoint", &root.transform()).AddComponent<engine::ui::Text>();
}

class GamePointAniTest : public ::testing::Test {
 protected:
  GamePointAniTest() {
    points._txtPoint = engine::ObjectTemplate("Point", &BuildLabel);
    BuildLabel(engine::GameObject::Create("Placed", &panel.transform()));
    engine::GameObject::Create("Frame", &panel.transform());
    // Called after the children and the template are in place, because it collects the waiting
    // labels from the children; Frame has no animation and is left out.
    points.SetInit();
  }
  void Run(float seconds) {
    // The small margin keeps float rounding from adding a tick.
    for (float t = 0; t < seconds - 1e-4f; t += 0.02f) engine.Tick(0.02f);
  }
  static std::string Text(engine::GameObject& label) {
    return label.GetComponentInChildren<engine::ui::Text>(true)->text();
  }

  // Declared first, so it exists before the two members below create their objects and outlives
  // them.
  engine::Engine engine;
  engine::GameObject& panel = engine::GameObject::Create("Points");
  GamePointAni& points = panel.AddComponent<GamePointAni>();
};

TEST_F(GamePointAniTest, LabelsShowTheirTextOnceAndAreReusedAfterTheirAnimation) {
  ASSERT_EQ(points._queuePoint.size(), 1u) << "only the animated child waits";
  engine::GameObject* placed = points._queuePoint.front().get();
  EXPECT_FALSE(placed->activeSelf());

  points.ShowAni("+10");
  EXPECT_TRUE(placed->activeSelf());
  EXPECT_EQ(Text(*placed), "+10");
  points.ShowAni("+20");
  EXPECT_EQ(panel.transform().childCount(), 3) << "a second label from the template";
  engine::GameObject& made = panel.transform().GetChild(2)->gameObject();
  EXPECT_EQ(Text(made), "+20");

  // Runs past the one-second event of both labels.
  Run(1.1f);
  EXPECT_FALSE(placed->activeSelf());
  EXPECT_FALSE(made.activeSelf());
  EXPECT_EQ(points._queuePoint.size(), 2u);
  points.ShowAni("+30");
  EXPECT_EQ(panel.transform().childCount(), 3) << "a queued label is reused";
  EXPECT_EQ(points._queuePoint.size(), 1u);
}

}  // namespace
}  // namespace zarvo::vrell::Ui
