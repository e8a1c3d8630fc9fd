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
  std::vector<bool> fixed;
  std::vector<bool> updates;
  std::vector<bool> late;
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
    watcher.onUpdate = nullptr;
    Input::PressKey(KeyCode::Escape);
    Input::PressKey(KeyCode::Escape);
  };
  engine.Tick(0.02f);
  engine.Tick(0.02f);
  engine.Tick(0.02f);
  EXPECT_EQ(watcher.updates, (Seen{false, false, true, false}));
  EXPECT_EQ(watcher.late, (Seen{false, false, true, false}));
}

}  // namespace
}  // namespace engine
