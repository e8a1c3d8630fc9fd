/*
 * Drives a live Engine through hand-sized ticks and checks what its objects, components, timers,
 * clock and events do. Lifecycle tests add a Recorder, whose overrides append "label:Step" to the
 * vector that journal points at; the fixture points it at its own log, and Take() empties that log
 * between phases, so an expectation covers just the steps since the last Take().
 * GameObject::Create() takes no engine, so a fixture or test builds its Engine before its objects.
 * The EventTest cases need no engine and raise an Event directly.
 */
#include "platform/engine/engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Set while an EngineTest is alive and null otherwise, in which case Note() drops the step.
std::vector<std::string>* journal = nullptr;

// Writes every lifecycle step it gets into the journal as "name:Step".
class Recorder : public Component {
 public:
  explicit Recorder(std::string label) : label_(std::move(label)) {}
  int updates = 0;
  int fixed_updates = 0;

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override {
    ++fixed_updates;
    Note("FixedUpdate");
  }
  void Update() override {
    ++updates;
    Note("Update");
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

 private:
  // The null check matters at teardown: the fixture's destructor body clears journal before its
  // engine member is destroyed, so steps run by that destruction are not recorded.
  void Note(const char* step) {
    if (journal) journal->push_back(label_ + ":" + step);
  }
  std::string label_;
};

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() { journal = &log; }
  ~EngineTest() override { journal = nullptr; }
  // std::exchange moves the steps out and leaves an empty vector in the same member, so journal
  // stays valid.
  std::vector<std::string> Take() { return std::exchange(log, {}); }

  // Declared before engine, so it is built first and destroyed last.
  std::vector<std::string> log;
  Engine engine;
};

using Steps = std::vector<std::string>;

// AddComponent() on an active object runs Awake and OnEnable before it returns, while Start is
// held back until the next tick, ahead of the first FixedUpdate. A tick of 0.02 holds one fixed
// step, hence the single FixedUpdate.
TEST_F(EngineTest, FirstFrameRunsAwakeEnableStartThenTicksInOrder) {
  GameObject& object = GameObject::Create("a");
  object.AddComponent<Recorder>("a");
  EXPECT_EQ(Take(), (Steps{"a:Awake", "a:OnEnable"}));

  engine.Tick(0.02f);
  EXPECT_EQ(Take(), (Steps{"a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

// The child's own flag stays true, but the inactive parent makes it inactive in the hierarchy, so
// adding the component runs nothing. The first activation brings Awake and OnEnable; later
// switches bring OnDisable and OnEnable alone.
TEST_F(EngineTest, InactiveObjectWakesOnFirstActivationOnlyOnce) {
  GameObject& parent = GameObject::Create("parent");
  GameObject& child = GameObject::Create("child", &parent.transform());
  parent.SetActive(false);
  child.AddComponent<Recorder>("c");
  EXPECT_TRUE(Take().empty());
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());

  parent.SetActive(true);
  parent.SetActive(false);
  parent.SetActive(true);
  EXPECT_EQ(Take(), (Steps{"c:Awake", "c:OnEnable", "c:OnDisable", "c:OnEnable"}));
}

// Update needs both an enabled component and an active object. Of the four ticks the first and
// last meet both; the second has the component disabled and the third has the object inactive, so
// updates reads 1, 1, 1, 2.
TEST_F(EngineTest, OnlyActiveAndEnabledComponentsTick) {
  GameObject& object = GameObject::Create("a");
  auto& recorder = object.AddComponent<Recorder>("a");
  engine.Tick(0.02f);
  recorder.set_enabled(false);
  engine.Tick(0.02f);
  object.SetActive(false);
  recorder.set_enabled(true);
  engine.Tick(0.02f);
  EXPECT_EQ(recorder.updates, 1);
  EXPECT_FALSE(recorder.isActiveAndEnabled());
  object.SetActive(true);
  engine.Tick(0.02f);
  EXPECT_EQ(recorder.updates, 2);
}

// The tick that passes while the component is disabled must not use up its Start, which comes in
// the first tick after enabling, between OnEnable and FixedUpdate.
TEST_F(EngineTest, StartWaitsUntilTheComponentIsFirstEnabled) {
  GameObject& object = GameObject::Create("a");
  auto& recorder = object.AddComponent<Recorder>("a");
  recorder.set_enabled(false);
  engine.Tick(0.02f);
  // Drops the steps from adding and disabling the component, so the list below begins with its
  // second OnEnable.
  Take();
  recorder.set_enabled(true);
  engine.Tick(0.02f);
  EXPECT_EQ(Take(), (Steps{"a:OnEnable", "a:Start", "a:FixedUpdate", "a:Update", "a:LateUpdate"}));
}

TEST_F(EngineTest, FixedStepsFollowScaledTime) {
  auto& recorder = GameObject::Create("a").AddComponent<Recorder>("a");
  engine.Tick(0.05f);  // two steps, 0.01 left over
  EXPECT_EQ(recorder.fixed_updates, 2);
  engine.Tick(0.01f);  // the remainder completes a third
  EXPECT_EQ(recorder.fixed_updates, 3);
  // At scale 0 a tick still runs Update, so updates reaches 3 after three ticks, but no scaled
  // time arrives to fill a fixed step. The unscaled delta still reports the 0.1 passed in.
  engine.set_timeScale(0);
  engine.Tick(0.1f);
  EXPECT_EQ(recorder.fixed_updates, 3);
  EXPECT_EQ(recorder.updates, 3);
  EXPECT_FLOAT_EQ(engine.deltaTime(), 0);
  EXPECT_FLOAT_EQ(engine.unscaledDeltaTime(), 0.1f);
}

// 0.02f is not exactly 0.02, and small errors add up when leftover time is summed. A sum a hair
// short of a step would leave one frame without a FixedUpdate, so the total has to come out at
// exactly 1000.
TEST_F(EngineTest, ManyFloatFramesOfOneStepRunOneStepEach) {
  auto& recorder = GameObject::Create("a").AddComponent<Recorder>("a");
  for (int i = 0; i < 1000; ++i) engine.Tick(0.02f);
  EXPECT_EQ(recorder.fixed_updates, 1000);
}

// Destroying the parent takes the child and its component along. The references parent, child and
// recorder dangle after that call, so the checks go through handles made while the objects were
// alive.
TEST_F(EngineTest, DestroyedObjectsReadAsAbsentThroughHandles) {
  GameObject& parent = GameObject::Create("parent");
  GameObject& child = GameObject::Create("child", &parent.transform());
  auto& recorder = child.AddComponent<Recorder>("c");
  Handle<GameObject> parent_handle(&parent);
  Handle<GameObject> child_handle(&child);
  Handle<Recorder> recorder_handle(&recorder);
  Take();

  engine.Destroy(parent);  // outside a frame: at once
  EXPECT_FALSE(parent_handle);
  EXPECT_FALSE(child_handle);
  EXPECT_EQ(recorder_handle.get(), nullptr);
  // An enabled component gets OnDisable before OnDestroy, as if it had been switched off first.
  EXPECT_EQ(Take(), (Steps{"c:OnDisable", "c:OnDestroy"}));
  EXPECT_TRUE(engine.roots().empty());
}

// Asks for the destruction of its own object from inside Update, while the frame is still running.
class SelfDestroyer : public Component {
 protected:
  void Update() override { Engine::Current().Destroy(gameObject()); }
};

// Although the request comes in Update, the Recorder on the same object still gets its LateUpdate.
// The object is gone by the time Tick() returns, so recorder must not be used after it; the handle
// may.
TEST_F(EngineTest, DestroyDuringAFrameWaitsForItsEnd) {
  GameObject& object = GameObject::Create("a");
  object.AddComponent<SelfDestroyer>();
  auto& recorder = object.AddComponent<Recorder>("a");
  Handle<Recorder> handle(&recorder);
  engine.Tick(0.02f);
  EXPECT_FALSE(handle);
  Steps steps = Take();
  // The frame ran to its end before the object went.
  EXPECT_EQ(steps.back(), "a:OnDestroy");
  EXPECT_NE(std::find(steps.begin(), steps.end(), "a:LateUpdate"), steps.end());
}

// A path without a leading slash may start at any depth, so "Popup/Button" is found below UiRoot.
// A leading slash ties the first name to a root object, so "/Popup/Button" fails because Popup is
// a child. The second Button has no Popup above it and must not be picked.
TEST_F(EngineTest, FindsObjectsByNameAndPath) {
  GameObject& ui = GameObject::Create("UiRoot");
  GameObject& popup = GameObject::Create("Popup", &ui.transform());
  GameObject& button = GameObject::Create("Button", &popup.transform());
  GameObject::Create("Button");

  EXPECT_EQ(GameObject::Find("Popup/Button"), &button);
  EXPECT_EQ(GameObject::Find("/UiRoot/Popup/Button"), &button);
  EXPECT_EQ(GameObject::Find("/Popup/Button"), nullptr);
  EXPECT_EQ(ui.transform().Find("Popup/Button"), &button.transform());
  EXPECT_EQ(ui.transform().Find("Popup/Missing"), nullptr);

  popup.SetActive(false);
  EXPECT_EQ(GameObject::Find("Popup/Button"), nullptr);  // active objects only
  // Unlike the global search, a search below a transform also sees inactive objects.
  EXPECT_EQ(ui.transform().Find("Popup/Button"), &button.transform());
}

// An object's own components come before those of its children, and a child's whole subtree before
// the next sibling: root, a, a1, b. The order of the AddComponent() calls does not count, since
// in_root is added last and listed first.
TEST_F(EngineTest, FindsComponentsByTypeDepthFirst) {
  GameObject& root = GameObject::Create("root");
  GameObject& a = GameObject::Create("a", &root.transform());
  GameObject& a1 = GameObject::Create("a1", &a.transform());
  GameObject& b = GameObject::Create("b", &root.transform());
  auto& in_a1 = a1.AddComponent<Recorder>("a1");
  auto& in_b = b.AddComponent<Recorder>("b");
  auto& in_root = root.AddComponent<Recorder>("root");

  EXPECT_EQ(root.GetComponentsInChildren<Recorder>(), (std::vector<Recorder*>{&in_root, &in_a1, &in_b}));
  EXPECT_EQ(engine.FindObjectOfType<Recorder>(), &in_root);
  root.SetActive(false);
  EXPECT_EQ(engine.FindObjectOfType<Recorder>(), nullptr);
  EXPECT_EQ(engine.FindObjectOfType<Recorder>(true), &in_root);
  // a1 and its ancestors are inactive by now, so the upward search returns null although a1 and
  // root both carry a Recorder.
  EXPECT_EQ(a1.GetComponentInParent<Recorder>(), nullptr);
}

// The order goes from a, b, c to c, a, b and then to c, b, a. Indices count from 0, so a ends at
// 2.
TEST_F(EngineTest, SiblingOrderCanBeChanged) {
  GameObject& root = GameObject::Create("root");
  GameObject& a = GameObject::Create("a", &root.transform());
  GameObject& b = GameObject::Create("b", &root.transform());
  GameObject& c = GameObject::Create("c", &root.transform());
  c.transform().SetAsFirstSibling();
  a.transform().SetAsLastSibling();
  EXPECT_EQ(root.transform().GetChild(0), &c.transform());
  EXPECT_EQ(root.transform().GetChild(1), &b.transform());
  EXPECT_EQ(a.transform().GetSiblingIndex(), 2);
}

TEST_F(EngineTest, ReparentingUnderAnInactiveParentDeactivates) {
  GameObject& hidden = GameObject::Create("hidden");
  hidden.SetActive(false);
  GameObject& object = GameObject::Create("object");
  object.AddComponent<Recorder>("o");
  Take();
  object.transform().SetParent(&hidden.transform());
  EXPECT_FALSE(object.activeInHierarchy());
  EXPECT_EQ(Take(), (Steps{"o:OnDisable"}));
  // No cycles.
  hidden.transform().SetParent(&object.transform());
  // hidden is already the parent of object, so hanging it below object would close a loop. The
  // call leaves it a root.
  EXPECT_EQ(hidden.transform().parent(), nullptr);
}

// The build callback fills the copy while it is held inactive, so AddComponent() runs no step
// there. Once it returns, the finished tree wakes from the root down: root first, although the
// Recorder on the text object was added earlier.
TEST_F(EngineTest, InstantiatedTemplateWakesOnlyWhenBuilt) {
  ObjectTemplate bubble{"Bubble", [](GameObject& root) {
                          GameObject& text = GameObject::Create("Text", &root.transform());
                          text.AddComponent<Recorder>("text");
                          root.AddComponent<Recorder>("root");
                          // Runs in both Instantiate() calls below, so the journal has to be
                          // emptied between them.
                          EXPECT_TRUE(journal->empty());
                        }};
  GameObject& copy = engine.Instantiate(bubble);
  EXPECT_EQ(copy.name(), "Bubble(Clone)");
  EXPECT_EQ(Take(), (Steps{"root:Awake", "root:OnEnable", "text:Awake", "text:OnEnable"}));

  bubble.active = false;
  GameObject& hidden = engine.Instantiate(bubble);
  EXPECT_FALSE(hidden.activeSelf());
  EXPECT_TRUE(Take().empty());
}

TEST_F(EngineTest, DelayedCallsRunOnTimeAndCanBeCancelled) {
  std::vector<int> calls;
  // Ticks of 0.02 bring the time to 0.02, 0.04 and 0.06, so a delay of 0.05 falls due in the
  // third.
  engine.DelayedCall(0.05f, [&] { calls.push_back(1); });
  std::uint64_t cancelled = engine.DelayedCall(0.05f, [&] { calls.push_back(2); });
  engine.DelayedCall(0.02f, [&] { calls.push_back(3); }, true);
  EXPECT_TRUE(engine.CancelDelayedCall(cancelled));
  // The first cancel used up the token, so the second finds nothing and returns false.
  EXPECT_FALSE(engine.CancelDelayedCall(cancelled));

  engine.Tick(0.02f);
  EXPECT_EQ(calls, (std::vector<int>{3}));
  engine.Tick(0.02f);
  engine.Tick(0.02f);
  EXPECT_EQ(calls, (std::vector<int>{3, 1}));

  engine.DelayedCall(0.01f, [&] { calls.push_back(4); });
  engine.CancelAllDelayedCalls();
  // Goes well past the 0.01 delay, so a call that survived the cancel would add a 4.
  engine.Tick(0.1f);
  EXPECT_EQ(calls, (std::vector<int>{3, 1}));
}

// Fifteen ticks of 0.02 reach 0.3, so the third repeat falls right on the last of them, and
// rounding in the time sum must not push it into a sixteenth.
TEST_F(EngineTest, ComponentInvokesRepeatAndEndWithTheComponent) {
  GameObject& object = GameObject::Create("a");
  auto& recorder = object.AddComponent<Recorder>("a");
  int ticks = 0;
  recorder.InvokeRepeating([&] { ++ticks; }, 0.1f, 0.1f);
  EXPECT_TRUE(recorder.IsInvoking());
  for (int i = 0; i < 15; ++i) engine.Tick(0.02f);
  EXPECT_EQ(ticks, 3);  // at 0.1, 0.2 and 0.3
  // Ends the repeating call along with the component. recorder dangles from here on, so the second
  // half watches the local counter, which would otherwise go past 3.
  engine.Destroy(object);
  for (int i = 0; i < 15; ++i) engine.Tick(0.02f);
  EXPECT_EQ(ticks, 3);
}

TEST_F(EngineTest, ApplicationEventsReachLiveComponentsAndListeners) {
  GameObject& object = GameObject::Create("a");
  object.AddComponent<Recorder>("a");
  bool heard = false;
  engine.applicationPaused.Add([&](bool paused) { heard = paused; });
  Take();
  engine.SetApplicationPaused(true);
  engine.SetApplicationPaused(false);
  EXPECT_EQ(Take(), (Steps{"a:Pause", "a:Resume"}));
  // heard follows the latest notice: true, then false, now true again.
  engine.SetApplicationPaused(true);
  EXPECT_TRUE(heard);
  EXPECT_TRUE(engine.isPaused());
}

// One second moves 23:30:00 UTC to 23:30:01, and nine hours more give 08:30:01 local time on the
// next day, hence day 2 and hour 8. Stopwatch() counts the ticked second and is not moved by
// setting the time or the zone.
TEST_F(EngineTest, VirtualClockMovesWithTicksAndFollowsTheTimeZone) {
  Clock& clock = engine.clock();
  clock.SetUtcNow(DateTime(2026, 3, 1, 23, 30, 0, 0, DateTimeKind::Utc));
  clock.SetTimeZone(TimeSpan::FromHours(9));
  engine.Tick(1.0f);
  EXPECT_EQ(clock.UtcNow(), DateTime(2026, 3, 1, 23, 30, 1, 0, DateTimeKind::Utc));
  DateTime local = clock.Now();
  EXPECT_EQ(local.Day(), 2);
  EXPECT_EQ(local.Hour(), 8);
  EXPECT_EQ(local.Kind(), DateTimeKind::Local);
  EXPECT_DOUBLE_EQ(clock.Stopwatch(), 1.0);
}

// In the first round the first listener removes itself and adds a late one, which has to wait for
// the next round, while the second still runs. The next round calls second, then late, and those
// two are what Count() finds.
TEST(EventTest, ListenersMayRemoveThemselvesAndAddOthersWhileRaised) {
  Event<int> event;
  std::vector<std::string> calls;
  // Declared ahead of Add() because the listener reads it by reference when it runs, after the
  // assignment has stored the token.
  Event<int>::Token first = 0;
  first = event.Add([&](int v) {
    calls.push_back("first" + std::to_string(v));
    // The lambda goes on using its captures after removing itself, so the event must keep a
    // running listener alive until it returns.
    event.Remove(first);
    event.Add([&](int w) { calls.push_back("late" + std::to_string(w)); });
  });
  event.Add([&](int v) { calls.push_back("second" + std::to_string(v)); });
  event.Invoke(1);
  event.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first1", "second1", "second2", "late2"}));
  EXPECT_EQ(event.Count(), 2u);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(TransformTest, ReparentingKeepsWorldPlacementUnlessTold) {
  Engine engine;
  GameObject& parent = GameObject::Create("parent");
  parent.transform().set_position({10, 0, 0});
  parent.transform().set_rotation(Quaternion::Euler(0, 90, 0));
  parent.transform().set_localScale({2, 2, 2});

  GameObject& child = GameObject::Create("child");
  child.transform().set_position({10, 0, 4});
  child.transform().SetParent(&parent.transform());
  ExpectNear(child.transform().position(), {10, 0, 4});
  // Four units along world z are two local units along the parent's -x.
  ExpectNear(child.transform().localPosition(), {-2, 0, 0});
  ExpectNear(child.transform().localScale(), {0.5f, 0.5f, 0.5f});
  ExpectNear(child.transform().forward(), {0, 0, 1});

  GameObject& other = GameObject::Create("other");
  other.transform().set_localPosition({1, 0, 0});
  // With false the local position is kept and the world position changes: (1, 0, 0) is doubled by
  // the scale, turned to -z by the yaw and shifted by the parent to (10, 0, -2). The check after
  // it runs the same mapping backwards.
  other.transform().SetParent(&parent.transform(), false);
  ExpectNear(other.transform().position(), {10, 0, -2});
  ExpectNear(parent.transform().InverseTransformPoint({10, 0, -2}), {1, 0, 0});
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(EventTest, AListenerMayDestroyTheEventsOwner) {
  struct Owner {
    Event<> clicked;
  };
  auto owner = std::make_unique<Owner>();
  int later_calls = 0;
  // The reset destroys the owner and its event in the middle of Invoke(), which then has to stop
  // without reading the event's members and without calling the second listener.
  owner->clicked.Add([&] { owner.reset(); });
  owner->clicked.Add([&] { ++later_calls; });
  owner->clicked.Invoke();  // must not touch the destroyed event (sanitizers check)
  EXPECT_EQ(owner, nullptr);
  EXPECT_EQ(later_calls, 0);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Adds nothing; its type alone tells a transform made by the template from a plain one.
class PanelTransform : public Transform {};

TEST(TemplateTest, ACopysRootTakesTheTemplatesTransformKind) {
  Engine engine;
  ObjectTemplate panel("Panel", nullptr);
  // Makes the transform for the root of a copy and hands over its ownership. The lookup by the
  // base type below must still find this derived one.
  panel.transform = [] { return std::make_unique<PanelTransform>(); };
  GameObject& copy = engine.Instantiate(panel);
  EXPECT_NE(dynamic_cast<PanelTransform*>(&copy.transform()), nullptr);
  EXPECT_EQ(copy.GetComponent<Transform>(), &copy.transform());
}

}  // namespace
}  // namespace engine
