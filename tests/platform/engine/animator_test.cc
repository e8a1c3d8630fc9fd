/*
 * Checks an animator's states, blends, parameters and clip events by stepping the engine's clock
 * by hand. The fixture builds a controller with three clips, attaches an animator to a new object
 * and collects raised events in one list. Tests set something on the animator or a clip, tick,
 * then read the current state or the list. Time moves only in ticks, so the expected numbers
 * follow from the step sizes.
 */
#include "platform/engine/animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace engine {
namespace {

using ParameterType = AnimatorControllerParameterType;

// Idle (1 s, looping) and Walk (2 s, looping), and Open (1 s, once) reached
// from Idle by the trigger "action".
class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    idle = std::make_shared<AnimationClip>("idle", 1.0f, true);
    walk = std::make_shared<AnimationClip>("walk", 2.0f, true);
    open = std::make_shared<AnimationClip>("open", 1.0f, false);
    auto controller = std::make_shared<AnimatorController>();
    // Each entry gives a name, a type and then the defaults for float, int and bool in that order,
    // so an Int entry has to fill the float place first.
    controller->parameters = {{"action", ParameterType::Trigger},
                              {"speed", ParameterType::Float, 0.5f},
                              {"count", ParameterType::Int, 0.0f, 3},
                              {"grounded", ParameterType::Bool, 0.0f, 0, true}};
    AnimatorStateTransition to_open;
    to_open.destinationState = "Open";
    to_open.conditions = {{AnimatorConditionMode::If, "action"}};
    // Idle is listed first, and the tests rely on it being the starting state.
    controller->states = {{"Idle", idle, 1.0f, {to_open}}, {"Walk", walk}, {"Open", open}};
    // The engine member is declared before the others and so exists by the time this object is
    // created. The object owns the animator; the fixture keeps a plain pointer.
    animator = &GameObject::Create("box").AddComponent<Animator>();
    animator->set_runtimeAnimatorController(controller);
  }

  // Records the names of the events the animator raises.
  void Listen(const std::string& functionName) {
    animator->AddEventHandler(functionName, [this](const AnimationEvent& e) {
      calls.push_back(e.functionName + ":" + e.stringParameter);
    });
  }

  // The small slack absorbs rounding in the running sum of steps. For 0.3 s at 0.1 s a step it
  // gives ticks at 0, 0.1 and 0.2 and then stops, even if the sum comes out just below 0.3.
  void Run(float seconds, float step = 0.1f) {
    for (float t = 0; t < seconds - 1e-4f; t += step) engine.Tick(step);
  }

  AnimatorStateInfo Current() const { return animator->GetCurrentAnimatorStateInfo(0); }

  Engine engine;
  // Shared with the controller, so an event added to a clip during a test reaches the animator
  // that is already playing it.
  std::shared_ptr<AnimationClip> idle, walk, open;
  Animator* animator = nullptr;
  std::vector<std::string> calls;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateWithDefaultParameters) {
  EXPECT_TRUE(Current().IsName("Idle"));
  // A state answers to its bare name and to the name with its layer in front.
  EXPECT_TRUE(Current().IsName("Base Layer.Idle"));
  EXPECT_FALSE(Current().IsName("Walk"));
  EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 0.5f);
  EXPECT_EQ(animator->GetInteger("count"), 3);
  EXPECT_TRUE(animator->GetBool("grounded"));
}

TEST_F(AnimatorTest, CrossFadeMakesTheTargetCurrentAfterTheBlend) {
  struct Case {
    const char* label;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*start)(Animator&);
    float blendSeconds;
  };
  const Case cases[] = {
      // Normalised to the current state's length (Idle: 1 s).
      {"normalised", [](Animator& a) { a.CrossFade("Walk", 0.4f); }, 0.4f},
      {"fixed", [](Animator& a) { a.CrossFadeInFixedTime("Walk", 0.4f); }, 0.4f},
      {"immediate", [](Animator& a) { a.CrossFade("Walk", 0.0f); }, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Each case leaves Walk current, so the next has to go back to the start of Idle.
    animator->Play("Idle", 0, 0.0f);
    c.start(*animator);
    if (c.blendSeconds > 0) {
      EXPECT_TRUE(Current().IsName("Idle"));
      EXPECT_TRUE(animator->IsInTransition(0));
      EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Walk"));
      // Stops 0.1 s short of the blend's end: the source state is still the current one at 0.3 s
      // of 0.4 s.
      Run(c.blendSeconds - 0.1f);
      EXPECT_TRUE(Current().IsName("Idle"));
    }
    Run(0.2f);
    EXPECT_TRUE(Current().IsName("Walk"));
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_FLOAT_EQ(Current().length, 2.0f);
    // The target played through the blend: 0.1 s of blend or none, then 0.2 s.
    const float played = c.blendSeconds > 0 ? c.blendSeconds + 0.1f : 0.2f;
    // With a blend, Walk has played 0.3 + 0.2 = 0.5 s of its 2 s, which is 0.25. Without one it
    // has played 0.2 s, which is 0.1.
    EXPECT_NEAR(Current().normalizedTime, played / 2.0f, 1e-4f);
  }
}

TEST_F(AnimatorTest, UnknownStatesAreIgnored) {
  animator->CrossFade("Swim", 0.0f);
  animator->Play("Swim");
  EXPECT_TRUE(Current().IsName("Idle"));
}

TEST_F(AnimatorTest, TriggerTakesTheTransitionAndIsConsumed) {
  animator->SetTrigger("action");
  // A set trigger reads as true until a transition uses it.
  EXPECT_TRUE(animator->GetBool("action"));
  engine.Tick(0.1f);
  // One tick is enough, as the transition sets no blend of its own.
  EXPECT_TRUE(Current().IsName("Open"));
  EXPECT_FALSE(animator->GetBool("action"));

  animator->Play("Idle", 0, 0.0f);
  animator->SetTrigger("action");
  // The trigger is withdrawn before any tick could see it, so the transition is not taken.
  animator->ResetTrigger("action");
  engine.Tick(0.1f);
  EXPECT_TRUE(Current().IsName("Idle"));
}

TEST_F(AnimatorTest, ParametersOfAnotherTypeOrNameAreIgnored) {
  // "action" is a trigger, "count" an int, and "missing" does not exist. None of the three calls
  // may convert or create a parameter.
  animator->SetInteger("action", 1);
  animator->SetFloat("count", 9.0f);
  animator->SetBool("missing", true);
  EXPECT_FALSE(animator->GetBool("action"));
  EXPECT_EQ(animator->GetInteger("count"), 3);
  EXPECT_FALSE(animator->GetBool("missing"));
  engine.Tick(0.1f);
  EXPECT_TRUE(Current().IsName("Idle"));
}

TEST_F(AnimatorTest, LoopingClipEventFiresOncePerPass) {
  idle->AddEvent({0.5f, "Step", "left"});
  Listen("Step");
  // Eight ticks of 0.25 s cover two loops, with the event passed at 0.5 s and at 1.5 s.
  Run(2.0f, 0.25f);
  EXPECT_EQ(calls, (std::vector<std::string>{"Step:left", "Step:left"}));

  // One long frame passes the event once per loop it covers.
  calls.clear();
  // Raised before the long tick so that the frame may cover all 3 s. Playback goes from 2 s to 5 s
  // and passes the event at 2.5, 3.5 and 4.5 s.
  engine.set_maximumDeltaTime(5.0f);
  engine.Tick(3.0f);
  EXPECT_EQ(calls.size(), 3u);
}

TEST_F(AnimatorTest, EndEventOfAOnceClipFiresOnceAndStartEventsOnEachPlay) {
  // The end event is added first, yet the start event is raised first: time decides, not the order
  // of adding.
  open->AddEvent({open->length(), "AnimationCompleteHandler", "Open"});
  open->AddEvent({0.0f, "AnimationStartHandler", "Open"});
  Listen("AnimationCompleteHandler");
  Listen("AnimationStartHandler");
  animator->Play("Open", 0, 0.0f);
  Run(3.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"AnimationStartHandler:Open", "AnimationCompleteHandler:Open"}));
  // Normalised time keeps growing after a clip that plays once has ended. After 3 s of a 1 s clip
  // it is about 3, while the end event has fired just once.
  EXPECT_GT(Current().normalizedTime, 2.9f);

  calls.clear();
  animator->Play("Open", 0, 0.0f);
  engine.Tick(0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"AnimationStartHandler:Open"}));
}

TEST_F(AnimatorTest, SpeedScalesPlaybackAndEvents) {
  idle->AddEvent({0.5f, "Step"});
  Listen("Step");
  animator->set_speed(2.0f);
  // At double speed 0.3 s of ticks plays 0.6 s of the clip, which passes the event at 0.5 s once.
  Run(0.3f);
  EXPECT_NEAR(Current().normalizedTime, 0.6f, 1e-4f);
  EXPECT_EQ(calls.size(), 1u);
  // Speed zero freezes the state where it is, however long the engine runs.
  animator->set_speed(0.0f);
  Run(1.0f);
  EXPECT_NEAR(Current().normalizedTime, 0.6f, 1e-4f);
}

TEST_F(AnimatorTest, PlayKeepsTheTimeOfTheCurrentStateUnlessGivenOne) {
  Run(0.5f);
  // Without a start time, Play on the state that is already current does not restart it.
  animator->Play("Idle");
  EXPECT_NEAR(Current().normalizedTime, 0.5f, 1e-4f);
  animator->Play("Idle", 0, 0.0f);
  EXPECT_FLOAT_EQ(Current().normalizedTime, 0.0f);
  // The start time is normalised: 0.25 here means 0.5 s into the 2 s clip.
  animator->Play("Walk", 0, 0.25f);
  EXPECT_FLOAT_EQ(Current().normalizedTime, 0.25f);
}

TEST_F(AnimatorTest, HandlersByNameCanBeRemoved) {
  idle->AddEvent({0.05f, "FuncEnd"});
  int plain = 0;
  // A handler may leave out the event argument. The token it returns is needed to remove it later.
  const auto token = animator->AddEventHandler("FuncEnd", [&plain] { ++plain; });
  Listen("FuncEnd");
  engine.Tick(0.1f);
  EXPECT_EQ(plain, 1);
  EXPECT_TRUE(animator->RemoveEventHandler("FuncEnd", token));
  // A token counts only together with the name it was registered under.
  EXPECT_FALSE(animator->RemoveEventHandler("Other", token));
  Run(1.0f);
  EXPECT_EQ(plain, 1);
  // One call came from the first tick at 0.05 s and one from the next loop at 1.05 s, so removing
  // the plain handler left the other in place.
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(AnimatorTest, AHandlerThatDeactivatesTheObjectStopsLaterEvents) {
  // Both events fall within the same 0.1 s tick, so the animator has to notice the deactivation
  // between two handlers of one frame.
  idle->AddEvent({0.05f, "Hide"});
  idle->AddEvent({0.06f, "Step"});
  animator->AddEventHandler("Hide", [this] { animator->gameObject().SetActive(false); });
  Listen("Step");
  engine.Tick(0.1f);
  EXPECT_TRUE(calls.empty());
}

TEST_F(AnimatorTest, DeactivationStartsOverUnlessTheStateIsKept) {
  for (const bool keep : {false, true}) {
    SCOPED_TRACE(keep ? "kept" : "not kept");
    animator->set_keepAnimatorStateOnDisable(keep);
    animator->Play("Walk", 0, 0.0f);
    animator->SetFloat("speed", 2.0f);
    animator->gameObject().SetActive(false);
    animator->gameObject().SetActive(true);
    // Without the flag, switching the object off and on returns the animator to Idle and sets
    // "speed" back to its default of 0.5.
    EXPECT_EQ(Current().IsName("Walk"), keep);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), keep ? 2.0f : 0.5f);
  }
}

TEST_F(AnimatorTest, ClearedClipEventsNoLongerFire) {
  idle->AddEvent({0.5f, "Step"});
  Listen("Step");
  // The controller hands out the clips that are playing, not copies, so emptying their event lists
  // silences the running animator.
  for (const auto& clip : animator->runtimeAnimatorController()->animationClips()) clip->set_events({});
  Run(2.0f);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(animator->runtimeAnimatorController()->animationClips().size(), 3u);
}

}  // namespace
}  // namespace engine
