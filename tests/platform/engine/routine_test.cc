/*
 * Checks how coroutines owned by a component start, wait, resume and end. A test component
 * supplies the routines and records their progress in a step list or a loop counter, which the
 * tests compare after ticking the engine by hand. Starting a routine runs its body up to the first
 * wait before StartCoroutine returns; later ticks carry it on. The remaining tests cover the ways
 * a routine is cut short, through its owner's state, destruction or an explicit stop.
 */
#include "platform/engine/routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace engine {
namespace {

class Host : public Component {
 public:
  std::vector<std::string> steps;

  Routine Waits() {
    steps.push_back("begin");
    co_await NextFrame{};
    steps.push_back("next frame");
    co_await WaitSeconds{0.1f};
    steps.push_back("after 0.1");
    // The lambda reads the host through this, so the host has to live as long as the wait.
    co_await WaitUntil{[this] { return ready; }};
    steps.push_back("ready");
    co_await EndOfFrame{};
    steps.push_back("end of frame");
  }

  Routine Child() {
    steps.push_back("child begin");
    co_await NextFrame{};
    steps.push_back("child end");
  }

  Routine Parent() {
    co_await Child();
    steps.push_back("parent after child");
  }

  // Takes the completion by value; the test completes its own object and the routine still sees
  // the result, so copies share one state.
  Routine AwaitsResult(Completion<int> completion) {
    int value = co_await completion;
    steps.push_back("got " + std::to_string(value));
  }

  Routine Forever() {
    while (true) {
      ++loops;
      co_await NextFrame{};
    }
  }

  Routine DeactivatesItself() {
    steps.push_back("before");
    // This runs inside the routine's own step, so the body carries on to its next co_await and
    // ends there.
    gameObject().SetActive(false);
    co_await NextFrame{};
    steps.push_back("never");
  }

  bool ready = false;
  int loops = 0;
};

class RoutineTest : public ::testing::Test {
 protected:
  Engine engine;
  Host& host = GameObject::Create("host").AddComponent<Host>();
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenResumesAsEachWaitEnds) {
  RoutineHandle handle = host.StartCoroutine(host.Waits());
  EXPECT_EQ(host.steps, (std::vector<std::string>{"begin"}));
  engine.Tick(0.02f);
  EXPECT_EQ(host.steps.back(), "next frame");
  for (int i = 0; i < 4; ++i) engine.Tick(0.02f);
  // The 0.1 s wait began in the first tick, so these four ticks make 0.08 s and the fifth reaches
  // 0.1.
  EXPECT_EQ(host.steps.back(), "next frame");  // 0.08 s of 0.1
  engine.Tick(0.02f);
  EXPECT_EQ(host.steps.back(), "after 0.1");
  // A tick while ready is still false shows that the condition holds the routine back.
  engine.Tick(0.02f);
  EXPECT_EQ(host.steps.back(), "after 0.1");
  host.ready = true;
  engine.Tick(0.02f);
  // The condition and the end of the same frame.
  EXPECT_EQ(host.steps.back(), "end of frame");
  EXPECT_FALSE(handle.running());
  EXPECT_EQ(engine.routineCount(), 0u);
}

TEST_F(RoutineTest, AwaitingARoutineWaitsForItsEnd) {
  host.StartCoroutine(host.Parent());
  EXPECT_EQ(host.steps, (std::vector<std::string>{"child begin"}));
  engine.Tick(0.02f);
  // Two ticks leave room for the parent to resume either in the frame where the child ends or in
  // the one after.
  engine.Tick(0.02f);
  EXPECT_EQ(host.steps, (std::vector<std::string>{"child begin", "child end", "parent after child"}));
}

TEST_F(RoutineTest, AwaitsACompletionAndReadsItsValue) {
  Completion<int> completion;
  host.StartCoroutine(host.AwaitsResult(completion));
  engine.Tick(0.02f);
  EXPECT_TRUE(host.steps.empty());
  completion.Complete(7);
  completion.Complete(8);  // the first result stands
  engine.Tick(0.02f);
  EXPECT_EQ(host.steps, (std::vector<std::string>{"got 7"}));
}

TEST_F(RoutineTest, StopsWhenTheOwnerIsDeactivatedButNotWhenDisabled) {
  RoutineHandle handle = host.StartCoroutine(host.Forever());
  engine.Tick(0.02f);
  host.set_enabled(false);
  engine.Tick(0.02f);
  // One pass at the start plus one per tick makes three, so the tick after disabling still
  // counted.
  EXPECT_EQ(host.loops, 3);
  EXPECT_TRUE(handle.running());

  host.gameObject().SetActive(false);
  EXPECT_FALSE(handle.running());
  // Activating the owner again does not revive a stopped routine, hence the count stays at three.
  host.gameObject().SetActive(true);
  engine.Tick(0.02f);
  EXPECT_EQ(host.loops, 3);
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsOwnerEndsAtItsWait) {
  RoutineHandle handle = host.StartCoroutine(host.DeactivatesItself());
  EXPECT_FALSE(handle.running());
  host.gameObject().SetActive(true);
  engine.Tick(0.02f);
  EXPECT_EQ(host.steps, (std::vector<std::string>{"before"}));
}

TEST_F(RoutineTest, CannotStartOnAnInactiveObjectAndStopsWithDestroy) {
  host.gameObject().SetActive(false);
  EXPECT_FALSE(host.StartCoroutine(host.Forever()).running());
  // Zero loops shows that not even the part before the first wait ran.
  EXPECT_EQ(host.loops, 0);

  host.gameObject().SetActive(true);
  RoutineHandle handle = host.StartCoroutine(host.Forever());
  engine.Destroy(host.gameObject());
  // The handle reports the end straight after Destroy, before another tick.
  EXPECT_FALSE(handle.running());
  engine.Tick(0.02f);
  EXPECT_EQ(engine.routineCount(), 0u);
}

TEST_F(RoutineTest, StopCoroutineAndStopAll) {
  RoutineHandle a = host.StartCoroutine(host.Forever());
  RoutineHandle b = host.StartCoroutine(host.Forever());
  host.StopCoroutine(a);
  engine.Tick(0.02f);
  // Both routines count once at the start, then b alone adds one in the tick; a fourth pass would
  // mean a was still running.
  EXPECT_EQ(host.loops, 3);
  host.StopAllCoroutines();
  EXPECT_FALSE(b.running());
}

}  // namespace
}  // namespace engine
