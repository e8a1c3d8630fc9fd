/*
 * Checks how input reported between or during frames turns into state that components see frame by
 * frame. Presses and finger events go in through static Input functions, a later Tick() takes them
 * up, and a watcher component stores what it reads in vectors that the tests compare afterwards.
 * Both fixtures tick one idle frame first, so the recorded sequences begin with an entry without
 * input.
 */
#include "platform/engine/input.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace engine {
namespace {

// Notes, at each step of a frame, whether the back key is down.
class KeyWatcher : public Component {
 public:
  // A tick of 0.02 runs each step once, so equal indices in the three vectors belong to the same
  // frame.
  std::vector<bool> fixed;
  std::vector<bool> updates;
  std::vector<bool> late;
  // Optional hook, run after the Update reading of that frame has been stored.
  std::function<void()> onUpdate;

 protected:
  void FixedUpdate() override { fixed.push_back(Input::GetKeyDown(KeyCode::Escape)); }
  void Update() override {
    updates.push_back(Input::GetKeyDown(KeyCode::Escape));
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override { late.push_back(Input::GetKeyDown(KeyCode::Escape)); }
};

class InputTest : public ::testing::Test {
 protected:
  // engine is declared before watcher, so it exists when this initializer creates the object.
  InputTest() : watcher(GameObject::Create("watcher").AddComponent<KeyWatcher>()) { engine.Tick(0.02f); }

  Engine engine;
  KeyWatcher& watcher;
};

using Seen = std::vector<bool>;

TEST_F(InputTest, APressBetweenFramesIsDownForTheWholeNextFrameOnly) {
  Input::PressKey(KeyCode::Escape);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape)) << "not before the frame it belongs to";
  engine.Tick(0.02f);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape)) << "released at the end of its frame";
  engine.Tick(0.02f);
  EXPECT_EQ(watcher.fixed, (Seen{false, true, false}));
  EXPECT_EQ(watcher.updates, (Seen{false, true, false}));
  EXPECT_EQ(watcher.late, (Seen{false, true, false}));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::None));
}

TEST_F(InputTest, APressDuringAFrameGoesDownInTheNextAndRepeatedPressesAreOne) {
  watcher.onUpdate = [this] {
    // Clears the hook so that the presses happen in one frame only. This ends the running lambda's
    // own storage, so the lines after it use static calls and no longer the captured this.
    watcher.onUpdate = nullptr;
    Input::PressKey(KeyCode::Escape);
    Input::PressKey(KeyCode::Escape);
  };
  engine.Tick(0.02f);
  engine.Tick(0.02f);
  engine.Tick(0.02f);
  // The presses come in frame 1, and even its LateUpdate sees nothing. Frame 2 shows the key down,
  // and the second press is not kept for frame 3.
  EXPECT_EQ(watcher.updates, (Seen{false, false, true, false}));
  EXPECT_EQ(watcher.late, (Seen{false, false, true, false}));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// What each frame's update saw of the fingers and the mouse that follows the first.
class TouchWatcher : public Component {
 public:
  // Holds the touches by value, so a stored frame stays as it was when later ticks change the
  // input.
  struct Seen {
    std::vector<Touch> touches;
    bool mouseDown;
    bool mouseHeld;
    bool mouseUp;
    Vector3 mouse;
    float axisX;
  };
  std::vector<Seen> frames;

 protected:
  void Update() override {
    // The values fill Seen by position and must keep the order of its fields.
    frames.push_back({Input::touches(), Input::GetMouseButtonDown(0), Input::GetMouseButton(0),
                      Input::GetMouseButtonUp(0), Input::mousePosition(), Input::GetAxis("Mouse X")});
  }
};

class TouchTest : public ::testing::Test {
 protected:
  TouchTest() : watcher(GameObject::Create("watcher").AddComponent<TouchWatcher>()) { engine.Tick(0.02f); }
  // The reference points into frames, which the next tick may reallocate, so tests that keep a
  // frame copy it with auto.
  const TouchWatcher::Seen& Frame() {
    engine.Tick(0.02f);
    return watcher.frames.back();
  }

  Engine engine;
  TouchWatcher& watcher;
};

TEST_F(TouchTest, AFingerBeginsMovesStandsAndEndsFrameByFrame) {
  Input::TouchDown(3, Vector2(10, 20));
  auto seen = Frame();
  ASSERT_EQ(seen.touches.size(), 1u);
  EXPECT_EQ(seen.touches[0].fingerId, 3);
  EXPECT_EQ(seen.touches[0].phase, TouchPhase::Began);
  EXPECT_TRUE(seen.mouseDown && seen.mouseHeld && !seen.mouseUp);
  EXPECT_EQ(seen.mouse, Vector3(10, 20, 0));

  // Two moves before one frame are one movement.
  Input::TouchMove(3, Vector2(15, 20));
  Input::TouchMove(3, Vector2(25, 28));
  seen = Frame();
  EXPECT_EQ(seen.touches[0].phase, TouchPhase::Moved);
  // Measured from the position in the last frame: 25 - 10 = 15 and 28 - 20 = 8. The mouse axis
  // carries the x part.
  EXPECT_EQ(seen.touches[0].deltaPosition, Vector2(15, 8));
  EXPECT_EQ(seen.axisX, 15.0f);
  EXPECT_FALSE(seen.mouseDown);

  seen = Frame();
  EXPECT_EQ(seen.touches[0].phase, TouchPhase::Stationary);
  EXPECT_EQ(seen.touches[0].deltaPosition, Vector2::zero());

  Input::TouchUp(3, Vector2(30, 28));
  seen = Frame();
  EXPECT_EQ(seen.touches[0].phase, TouchPhase::Ended);
  // Lifting the finger at a new place still counts as movement, 30 - 25 = 5, in the frame that
  // reports the end.
  EXPECT_EQ(seen.touches[0].deltaPosition, Vector2(5, 0));
  EXPECT_TRUE(seen.mouseUp && !seen.mouseHeld);
  seen = Frame();
  EXPECT_TRUE(seen.touches.empty());
  EXPECT_FALSE(seen.mouseUp);
  EXPECT_EQ(seen.mouse, Vector3(30, 28, 0)) << "the mouse stays where the finger left";
}

// Both events arrive before a frame but are spread over two, so an update cannot miss the tap.
// IsFingerDown() goes by the reported events and is false even before the first of those frames.
TEST_F(TouchTest, AQuickTapIsDownForOneFrameAndUpTheNext) {
  Input::TouchDown(0, Vector2(1, 1));
  Input::TouchUp(0, Vector2(1, 1));
  EXPECT_FALSE(Input::IsFingerDown(0));
  EXPECT_EQ(Frame().touches.at(0).phase, TouchPhase::Began);
  EXPECT_EQ(Frame().touches.at(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Frame().touches.empty());
}

TEST_F(TouchTest, SeveralFingersKeepTheirOrderAndTheMouseFollowsTheFirst) {
  Input::TouchDown(0, Vector2(100, 100));
  Input::TouchDown(1, Vector2(300, 100));
  auto seen = Frame();
  ASSERT_EQ(seen.touches.size(), 2u);
  EXPECT_EQ(seen.touches[1].fingerId, 1);
  Input::TouchMove(1, Vector2(350, 100));
  // A cancelled finger stays listed at its index for one frame, in which the mouse button goes up.
  // In the frame after it, finger 1 moves to index 0 and the mouse jumps to its place at (350,
  // 100).
  Input::TouchCancel(0);
  seen = Frame();
  EXPECT_EQ(seen.touches[0].phase, TouchPhase::Canceled);
  EXPECT_EQ(seen.touches[1].phase, TouchPhase::Moved);
  EXPECT_TRUE(seen.mouseUp);
  seen = Frame();
  ASSERT_EQ(seen.touches.size(), 1u);
  EXPECT_EQ(seen.touches[0].fingerId, 1);
  EXPECT_EQ(seen.mouse, Vector3(350, 100, 0));

  // Moving or lifting a finger that is not down does nothing.
  Input::TouchMove(7, Vector2(1, 1));
  Input::TouchUp(7, Vector2(1, 1));
  EXPECT_EQ(Frame().touches.size(), 1u);
}

}  // namespace
}  // namespace engine
