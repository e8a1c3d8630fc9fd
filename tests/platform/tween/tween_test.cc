/*
 * Tests the life of a single tween and the manager's operations on groups of them. A tween is
 * built by chained setters, reads its start value when it begins to play rather than when it is
 * made, and then moves with the ticks of the engine until it completes, is killed or loses its
 * target. The tests advance time with Run and check the value, the state of the handle and the
 * journal of callbacks. Most use a linear ease to keep the expected numbers simple; the others get
 * the default OutQuad.
 */
#include "platform/tween/tween.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/value_tweener.h"
#include "tests/platform/tween/tween_fixture.h"

namespace engine::tween {
namespace {

using ::testing::ElementsAre;

class TweenTest : public TweenFixture {
 protected:
  // value from its current level to `end` in `duration` seconds.
  Tween ToValue(float end, float duration) {
    // The tween reads and writes the fixture's `value`, so several of these at once would
    // overwrite each other. Tests that need exact values in parallel use targets of their own.
    return To([this] { return value; }, [this](float v) { value = v; }, end, duration);
  }
};

TEST_F(TweenTest, LinearAndEasedValuesAtKnownTimes) {
  ToValue(10, 1).SetEase(Ease::Linear);
  Run(0.25f);
  EXPECT_FLOAT_EQ(value, 2.5f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(value, 7.5f);

  // The default ease is OutQuad; OutBack overshoots its end on the way.
  Transform& defaulted = GameObject::Create("defaulted").transform();
  Transform& overshooting = GameObject::Create("overshooting").transform();
  Move(defaulted, {10, 0, 0}, 1);
  Move(overshooting, {10, 0, 0}, 1).SetEase(Ease::OutBack);
  // Halfway, OutQuad is at 0.75 and OutBack at 1.0876975 of the distance of 10. The first tween
  // reaches its end during this run and stays there.
  Run(0.5f);
  EXPECT_FLOAT_EQ(value, 10);
  EXPECT_NEAR(defaulted.position().x, 7.5f, 1e-5f);
  EXPECT_NEAR(overshooting.position().x, 10.876975f, 1e-4f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(overshooting.position().x, 10);
}

TEST_F(TweenTest, DelayThenRunFromTheValueAtTheEndOfTheDelay) {
  ToValue(10, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart(Note("start"));
  Run(0.25f);
  value = 6;  // changed while waiting: the tween starts from here
  EXPECT_TRUE(journal.empty());
  // The delay ends at 0.5 s, so 0.25 s of the tween itself has passed by 0.75 s: 6 + 0.25 * 4 = 7.
  Run(0.5f);
  EXPECT_THAT(journal, ElementsAre("start"));
  EXPECT_FLOAT_EQ(value, 7);  // a quarter of the way from 6 to 10
  // The rest of the frame that ends the delay counts: 0.1 s of the 0.3 s frame.
  tweens.KillAll();
  value = 0;
  ToValue(10, 1).SetEase(Ease::Linear).SetDelay(0.2f);
  engine.Tick(0.3f);
  EXPECT_NEAR(value, 1, 1e-5f);
}

struct LoopCase {
  LoopType type;
  float atOneAndAQuarter;
  float atEnd;
};

TEST_F(TweenTest, LoopsRestartYoyoAndIncrementWithStepCallbacks) {
  // A quarter into the second loop, a restart is at 2.5 again, yoyo has gone back from 10 to 7.5,
  // and the incremental loop goes on from 10 to 12.5. After two loops they end at 10, 0 and 20.
  for (const LoopCase& c : {LoopCase{LoopType::Restart, 2.5f, 10}, LoopCase{LoopType::Yoyo, 7.5f, 0},
                            LoopCase{LoopType::Incremental, 12.5f, 20}}) {
    value = 0;
    journal.clear();
    Tween tween = ToValue(10, 1)
                      .SetEase(Ease::Linear)
                      .SetLoops(2, c.type)
                      .OnStepComplete(Note("step"))
                      .OnComplete(Note("complete"));
    Run(1.25f);
    EXPECT_FLOAT_EQ(value, c.atOneAndAQuarter) << static_cast<int>(c.type);
    EXPECT_EQ(tween.CompletedLoops(), 1);
    EXPECT_THAT(journal, ElementsAre("step"));
    Run(0.75f);
    EXPECT_FLOAT_EQ(value, c.atEnd) << static_cast<int>(c.type);
    // The last loop reports its own end as well, before the tween reports completion.
    EXPECT_THAT(journal, ElementsAre("step", "step", "complete"));
    EXPECT_FALSE(tween.IsActive());
  }
}

TEST_F(TweenTest, SeveralLoopsPassedInOneFrameEachReportTheirEnd) {
  int steps = 0;
  // One frame of 0.3 s crosses three loops of 0.1 s. The step callback must come once per loop,
  // not once per frame, and two loops are still left.
  ToValue(1, 0.1f).SetLoops(5).OnStepComplete([&] { ++steps; });
  engine.Tick(0.3f);
  EXPECT_EQ(steps, 3);
}

TEST_F(TweenTest, EndlessLoopRunsUntilKilled) {
  Tween tween = ToValue(10, 1)
                    .SetEase(Ease::Linear)
                    .SetLoops(-1, LoopType::Yoyo)
                    .OnStepComplete(Note("step"))
                    .OnComplete(Note("complete"))
                    .OnKill(Note("kill"));
  // Twenty passes have ended and the 21st, which runs forward again, is half done, hence 20 steps
  // and a value of 5.
  Run(20.5f);
  EXPECT_TRUE(tween.IsPlaying());
  EXPECT_EQ(journal.size(), 20u);
  EXPECT_FLOAT_EQ(value, 5);
  tween.Complete();  // an endless tween has no end to jump to
  EXPECT_TRUE(tween.IsPlaying());

  tween.Kill();
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(journal.back(), "kill");
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "complete"), 0);
  Run(1);
  EXPECT_FLOAT_EQ(value, 5);  // left where it was killed
}

TEST_F(TweenTest, CallbacksComeInTheirOrder) {
  // Two loops of two frames each. The first frame brings start, play and update; the second ends a
  // loop; the third is a plain update; the fourth ends both the loop and the tween, with the kill
  // last.
  ToValue(1, 0.5f)
      .SetLoops(2)
      .OnStart(Note("start"))
      .OnPlay(Note("play"))
      .OnUpdate(Note("update"))
      .OnStepComplete(Note("step"))
      .OnComplete(Note("complete"))
      .OnKill(Note("kill"));
  Run(1);
  // A frame that ends a loop reports the loop's end before its update.
  EXPECT_THAT(journal, ElementsAre("start", "play", "update", "step", "update", "update", "step", "update",
                                   "complete", "kill"));
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndFiresOnCompleteOnce) {
  // The passes of a yoyo alternate, so an odd number of loops finishes at the end value and an
  // even number at the start value.
  Tween tween = ToValue(10, 1).SetLoops(3, LoopType::Yoyo).OnComplete(Note("complete"));
  Run(0.25f);
  tween.Complete();
  EXPECT_FLOAT_EQ(value, 10);  // the end of the third (forward) loop
  tween.Complete();
  Run(1);
  EXPECT_THAT(journal, ElementsAre("complete"));
  EXPECT_FALSE(tween.IsActive());

  // Kept alive, a completed tween waits for a restart, which replays it.
  Tween kept = ToValue(0, 1).SetEase(Ease::Linear).SetAutoKill(false).OnStart(Note("start"));
  // Completed before it has played a single frame. It must still take 10 as its start value at
  // this point, or the restart below would have nothing to go back to.
  kept.Complete();
  EXPECT_TRUE(kept.IsComplete());
  EXPECT_FALSE(kept.IsPlaying());
  EXPECT_FLOAT_EQ(value, 0);
  kept.Restart();
  EXPECT_FLOAT_EQ(value, 10);  // back at its start
  Run(0.5f);
  EXPECT_FLOAT_EQ(value, 5);
  kept.Rewind();
  EXPECT_FLOAT_EQ(value, 10);
  Run(1);
  EXPECT_FLOAT_EQ(value, 10);  // rewound tweens stay paused
  // The start callback belongs to the tween, not to each playback, so the restart does not fire it
  // again.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "start"), 1);
}

TEST_F(TweenTest, KillCompletesOnlyWhenAsked) {
  Tween plain = ToValue(10, 1).OnComplete(Note("plain complete")).OnKill(Note("plain kill"));
  Run(0.5f);
  plain.Kill();
  // OutQuad at half time is 0.75, and a plain kill leaves the value there. The next tween
  // therefore starts from 7.5.
  EXPECT_FLOAT_EQ(value, 7.5f);
  EXPECT_THAT(journal, ElementsAre("plain kill"));

  journal.clear();
  Tween completing = ToValue(20, 1).OnComplete(Note("complete")).OnKill(Note("kill"));
  Run(0.5f);
  completing.Kill(true);
  // The second kill meets a tween that is already gone and must not repeat either callback.
  completing.Kill(true);
  EXPECT_FLOAT_EQ(value, 20);
  EXPECT_THAT(journal, ElementsAre("complete", "kill"));
}

TEST_F(TweenTest, KillAllAndCompleteAllCountTheTweensTheyChange) {
  int completed = 0;
  for (int i = 0; i < 3; ++i) ToValue(1, 1).OnComplete([&] { ++completed; });
  ToValue(1, 1).SetLoops(-1);
  // Without auto kill this tween stays with the manager after completing, which is why KillAll
  // still counts it later.
  Tween kept = ToValue(1, 1).SetAutoKill(false);
  Run(0.25f);

  // The three plain tweens and the kept one. Asked again, the kept one is already complete and the
  // endless one cannot be, so the count is 0.
  EXPECT_EQ(tweens.CompleteAll(), 4);  // not the endless one
  EXPECT_EQ(completed, 3);
  EXPECT_EQ(tweens.CompleteAll(), 0);
  EXPECT_TRUE(kept.IsComplete());
  EXPECT_EQ(tweens.KillAll(), 2);  // the endless one and the kept one
  EXPECT_EQ(tweens.KillAll(), 0);
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, PauseAndPlayAllCountPausedAndResumedTweens) {
  Tween first = ToValue(10, 1).SetEase(Ease::Linear).OnPlay(Note("play"));
  // These last 2 s because the third is never paused before the final count: it has played for 1 s
  // by then, and a shorter one would have finished and dropped out of it.
  Tween second = To([] { return 0.0f; }, [](float) {}, 1.0f, 2);
  Tween third = To([] { return 0.0f; }, [](float) {}, 1.0f, 2);
  Run(0.25f);
  first.Pause();
  second.Pause();
  Run(0.5f);
  EXPECT_FLOAT_EQ(value, 2.5f);
  EXPECT_FALSE(first.IsPlaying());
  EXPECT_TRUE(third.IsPlaying());

  // The third tween is still playing, so only two are resumed. The counts are of tweens that
  // change state, not of tweens that match.
  EXPECT_EQ(tweens.PlayAll(), 2);
  EXPECT_EQ(tweens.PlayAll(), 0);
  Run(0.25f);
  EXPECT_FLOAT_EQ(value, 5);
  EXPECT_THAT(journal, ElementsAre("play", "play"));  // started, then resumed
  EXPECT_EQ(tweens.PauseAll(), 3);
  EXPECT_EQ(tweens.PauseAll(), 0);
}

TEST_F(TweenTest, TargetsAndIdsSelectTweens) {
  Transform& camera = GameObject::Create("camera").transform();
  Transform& rig = GameObject::Create("rig").transform();
  LocalMove(camera, {1, 0, 0}, 1);
  Tween turn = LocalRotate(camera, {0, 90, 0}, 1);
  Move(rig, {0, 0, 5}, 1).OnComplete(Note("rig done"));
  ToValue(1, 1).SetId("pulse");

  turn.Pause();
  // Two tweens have the camera as target, but the move is already playing and is not counted.
  EXPECT_EQ(tweens.Play(camera), 1);  // only the paused one resumes
  EXPECT_EQ(tweens.Pause(camera), 2);
  EXPECT_EQ(tweens.Complete(rig), 1);
  EXPECT_THAT(journal, ElementsAre("rig done"));
  EXPECT_EQ(rig.position(), Vector3(0, 0, 5));
  EXPECT_EQ(tweens.Kill("pulse"), 1);
  EXPECT_EQ(tweens.Kill("pulse"), 0);
  // Both were paused and never got a frame. Killing with completion still takes them to their
  // ends, as the position below shows.
  EXPECT_EQ(tweens.Kill(camera, true), 2);
  EXPECT_EQ(camera.localPosition(), Vector3(1, 0, 0));
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, DestroyedTargetStopsTheTweenWithoutTouchingIt) {
  GameObject& doomed = GameObject::Create("doomed");
  Tween tween = Move(doomed.transform(), {5, 0, 0}, 1)
                    .OnUpdate(Note("update"))
                    .OnComplete(Note("complete"))
                    .OnKill(Note("kill"));
  // Still waiting when the target goes, so this covers a tween that has not yet read its start
  // value.
  Tween delayed = Scale(doomed.transform(), 2, 1).SetDelay(0.5f).OnStart(Note("delayed start"));
  Run(0.25f);
  engine.DestroyImmediate(doomed);
  Run(1);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_FALSE(delayed.IsActive());
  // One update from the frame before the destruction. A lost target ends the tween silently, with
  // neither the completion nor the kill callback.
  EXPECT_THAT(journal, ElementsAre("update"));
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeIsStopped) {
  float unscaled = 0;
  ToValue(10, 1).SetEase(Ease::Linear);
  To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 10.0f, 1).SetEase(Ease::Linear).SetUnscaledTime();
  // With a scale of 0 the ordinary tween gets no time at all, while the unscaled one sees the full
  // 0.5 s of the ticks.
  engine.set_timeScale(0);
  Run(0.5f);
  EXPECT_FLOAT_EQ(value, 0);
  EXPECT_FLOAT_EQ(unscaled, 5);
}

TEST_F(TweenTest, RelativeAndFromValues) {
  Transform& relative = GameObject::Create("relative").transform();
  relative.set_position({2, 1, 0});
  // The end value is an offset from the position at the start: (2, 1, 0) + (1, 0, 0).
  Move(relative, {1, 0, 0}, 1).SetRelative();
  Transform& from = GameObject::Create("from").transform();
  from.set_localScale({2, 2, 2});
  // From swaps the ends: the scale jumps to 0.5 and runs back to the 2 it had, passing 1.25 at
  // half time.
  Scale(from, 0.5f, 1).SetEase(Ease::Linear).From();
  EXPECT_EQ(from.localScale(), Vector3(0.5f, 0.5f, 0.5f));  // at once
  Run(0.5f);
  EXPECT_EQ(from.localScale(), Vector3(1.25f, 1.25f, 1.25f));
  Run(0.5f);
  EXPECT_EQ(relative.position(), Vector3(3, 1, 0));
  EXPECT_EQ(from.localScale(), Vector3(2, 2, 2));
}

TEST_F(TweenTest, EulerRotationTakesTheFullTurnOnlyWhenAsked) {
  Transform& spinning = GameObject::Create("spinning").transform();
  Transform& shortest = GameObject::Create("shortest").transform();
  // A quarter of -360 is -90, which reads back as 270 in Euler angles; three quarters is -270,
  // read as 90. At 1.25 s the second loop is again a quarter in.
  LocalRotate(spinning, {0, 0, -360}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear).SetLoops(-1);
  LocalRotate(shortest, {0, 0, -360}, 1).SetEase(Ease::Linear);
  Run(0.25f);
  EXPECT_NEAR(spinning.localEulerAngles().z, 270, 1e-3f);
  EXPECT_EQ(shortest.localRotation(), Quaternion::identity());  // -360 is where it already is
  Run(0.5f);
  EXPECT_NEAR(spinning.localEulerAngles().z, 90, 1e-3f);
  Run(0.5f);
  EXPECT_NEAR(spinning.localEulerAngles().z, 270, 1e-3f);  // restarted
}

TEST_F(TweenTest, QuaternionAndAxisTweens) {
  Transform& turning = GameObject::Create("turning").transform();
  const Quaternion end = Quaternion::Euler(0, 90, 0);
  RotateQuaternion(turning, end, 1).SetEase(Ease::Linear);
  Transform& bobbing = GameObject::Create("bobbing").transform();
  LocalMoveY(bobbing, -60, 1).SetEase(Ease::Linear);
  Run(0.5f);
  EXPECT_EQ(turning.rotation(), Quaternion::Euler(0, 45, 0));
  // The tween of one axis must leave the others alone. Writing back a whole position stored at the
  // start would undo the 7 and the 3.
  bobbing.set_localPosition({7, bobbing.localPosition().y, 3});  // moved elsewhere meanwhile
  Run(0.5f);
  EXPECT_EQ(turning.rotation(), end);
  EXPECT_EQ(bobbing.localPosition(), Vector3(7, -60, 3));
}

TEST_F(TweenTest, CallbacksMayKillOrRestartTheirOwnTween) {
  // Declared before it is assigned, so that the callback can capture the handle by reference. It
  // does not run until the first tick, when the handle is set.
  Tween tween;
  tween = ToValue(10, 1).SetLoops(5).OnStepComplete([&] {
    journal.push_back("step");
    tween.Kill();
  });
  Run(3);
  EXPECT_THAT(journal, ElementsAre("step"));

  int restarts = 0;
  Tween again;
  again = ToValue(10, 0.5f).SetAutoKill(false).OnComplete([&] {
    // Completions come at 0.5, 1 and 1.5 s. The third one does not restart, so the tween rests as
    // complete for the remaining time.
    if (++restarts < 3) again.Restart();
  });
  Run(3);
  EXPECT_EQ(restarts, 3);
  EXPECT_TRUE(again.IsComplete());
}

TEST_F(TweenTest, TweensMadeByACallbackStartWithTheNextUpdate) {
  ToValue(10, 0.25f).OnComplete([this] { ToValue(20, 1).SetEase(Ease::Linear); });
  Run(0.25f);
  // Had the new tween already been given the frame that created it, the value would be 12.5 here.
  EXPECT_FLOAT_EQ(value, 10);
  Run(0.25f);
  EXPECT_FLOAT_EQ(value, 12.5f);
}

}  // namespace
}  // namespace engine::tween
