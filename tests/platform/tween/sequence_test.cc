/*
 * Tests sequences, which place tweens, gaps and callbacks on one timeline and play them as a
 * single tween. The tests build a timeline, step the engine to chosen moments with Run, and
 * compare the tracked floats and the journal of callbacks with what the timeline says for that
 * time. Run uses frames of 0.25 s unless told otherwise, so the marks mostly fall on frame ends.
 * Order in the journal matters as much as its content.
 */
#include "platform/tween/sequence.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/value_tweener.h"
#include "tests/platform/tween/tween_fixture.h"

namespace engine::tween {
namespace {

using ::testing::ElementsAre;

class SequenceTest : public TweenFixture {
 protected:
  // `v` linearly to `end` in `duration` seconds.
  static Tween Track(float& v, float end, float duration) {
    // The lambdas keep a reference to `v`, so it must outlive the tween. The linear ease replaces
    // the default one, which lets the expected values be read straight off the elapsed time.
    return To([&v] { return v; }, [&v](float next) { v = next; }, end, duration).SetEase(Ease::Linear);
  }

  float x = 0;
  float y = 0;
  float z = 0;
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksKeepTheirTimes) {
  Sequence sequence = NewSequence();
  // A and B fill 0 to 1 s, the gap runs to 1.5 s, where the first callback sits, and C runs from
  // there to 2.5 s. D lies across A from 0.25 to 0.75 s, and the second callback at 2 s falls in
  // the middle of C. Inserted items do not move the end.
  sequence.Append(Track(x, 1, 1).OnStart(Note("A start")).OnComplete(Note("A complete")))
      .Join(Track(y, 2, 1).OnStart(Note("B start")).OnComplete(Note("B complete")))
      .AppendInterval(0.5f)
      .AppendCallback(Note("first callback"))
      .Append(Track(x, 3, 1).OnStart(Note("C start")).OnComplete(Note("C complete")))
      .Insert(0.25f, Track(z, 1, 0.5f).OnStart(Note("D start")).OnComplete(Note("D complete")))
      .InsertCallback(2, Note("second callback"))
      .OnComplete(Note("sequence complete"));
  EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);

  Run(0.5f);
  EXPECT_FLOAT_EQ(x, 0.5f);
  EXPECT_FLOAT_EQ(y, 1);
  EXPECT_FLOAT_EQ(z, 0.5f);
  Run(0.75f);
  EXPECT_FLOAT_EQ(x, 1);
  EXPECT_FLOAT_EQ(y, 2);
  EXPECT_FLOAT_EQ(z, 1);
  // Entries follow the time on the timeline, not the order of the calls: D was inserted last but
  // ends at 0.75 s, before A and B. Items at the same moment keep the order in which they were
  // added.
  EXPECT_THAT(journal, ElementsAre("A start", "B start", "D start", "D complete", "A complete", "B complete"));

  journal.clear();
  Run(0.75f);
  EXPECT_FLOAT_EQ(x, 2);  // C starts from where A left x
  EXPECT_THAT(journal, ElementsAre("first callback", "C start", "second callback"));
  Run(0.5f);
  EXPECT_FLOAT_EQ(x, 3);
  EXPECT_THAT(journal, ElementsAre("first callback", "C start", "second callback", "C complete",
                                   "sequence complete"));
  EXPECT_FALSE(sequence.IsActive());
}

// The journal covers both loops, a full 2 s of play.
struct SequenceLoopCase {
  LoopType type;
  float atOneAndAQuarter;
  std::vector<std::string> journal;
};

TEST_F(SequenceTest, LoopsReplayTheTimelineAndYoyoPlaysItBack) {
  const SequenceLoopCase cases[] = {
      {LoopType::Restart, 0.25f, {"zero", "x done", "end", "zero", "x done", "end"}},
      // On the way back the end mark is where it turns; the zero mark is passed again.
      {LoopType::Yoyo, 0.75f, {"zero", "x done", "end", "zero"}},
  };
  for (const SequenceLoopCase& c : cases) {
    x = 0;
    journal.clear();
    Sequence sequence = NewSequence();
    sequence.InsertCallback(0, Note("zero"))
        .Append(Track(x, 1, 1).OnComplete(Note("x done")))
        .AppendCallback(Note("end"))
        .SetLoops(2, c.type);
    // This is 0.25 s into the second loop: a restart has x at 0.25 again, while yoyo has come back
    // from 1 to 0.75. Backwards, the tween inside does not report its completion a second time.
    Run(1.25f);
    EXPECT_FLOAT_EQ(x, c.atOneAndAQuarter) << static_cast<int>(c.type);
    EXPECT_EQ(sequence.CompletedLoops(), 1);
    Run(0.75f);
    EXPECT_EQ(journal, c.journal) << static_cast<int>(c.type);
    EXPECT_FALSE(sequence.IsActive());
  }
}

TEST_F(SequenceTest, PrependsAndOwnDelaysShiftTheTimeline) {
  Sequence sequence = NewSequence();
  // The later prepend goes in front of the earlier one. The result is a gap to 0.25 s, y to 0.75
  // s, x to 1.75 s, the delay of z to 2.25 s and z itself to 2.75 s.
  sequence.Append(Track(x, 1, 1))
      .Prepend(Track(y, 1, 0.5f))
      .PrependInterval(0.25f)
      .Append(Track(z, 1, 0.5f).SetDelay(0.5f));
  EXPECT_FLOAT_EQ(sequence.Duration(), 2.75f);  // 0.25 + 0.5 + 1 + 0.5 delay + 0.5
  Run(0.5f);
  EXPECT_FLOAT_EQ(y, 0.5f);
  EXPECT_FLOAT_EQ(x, 0);
  Run(0.5f);
  EXPECT_FLOAT_EQ(y, 1);
  EXPECT_FLOAT_EQ(x, 0.25f);
  Run(1.25f);
  EXPECT_FLOAT_EQ(x, 1);
  EXPECT_FLOAT_EQ(z, 0);  // still in its delay
  Run(0.25f);
  EXPECT_FLOAT_EQ(z, 0.5f);
}

TEST_F(SequenceTest, LaterStartWinsAnOverlapAndFramesLandOnMarks) {
  Sequence overlapping = NewSequence();
  // Inserted in reverse order of time, so that the start time and not the order of insertion must
  // decide. At 0.75 s, x is 0.5 + 0.25 * (5 - 0.5) = 1.625.
  overlapping.Insert(0.5f, Track(x, 5, 1)).Insert(0, Track(x, 1, 1));
  Run(0.75f);
  EXPECT_FLOAT_EQ(x, 1.625f);  // a quarter of the way from 0.5, where the earlier one had x

  // 25 frames of 0.02 s fall short of 0.5 s in floats; the tween ending there
  // and the mark there still agree that it was reached.
  Sequence marked = NewSequence();
  marked.Append(Track(y, 1, 0.5f).OnComplete(Note("first done"))).AppendCallback(Note("mark")).AppendInterval(1);
  Run(0.5f, 0.02f);
  EXPECT_THAT(journal, ElementsAre("first done", "mark"));
}

TEST_F(SequenceTest, NestedSequenceKeepsExactTimingAcrossLoops) {
  Sequence inner = NewSequence();
  // Inner lasts 1 s, half of it an empty gap, with its callback on the very last moment. In outer
  // it runs from 0.25 to 1.25 s, so that callback also falls on the loop boundary, where it could
  // easily be lost or fired twice.
  inner.Append(Track(x, 1, 0.5f)).AppendInterval(0.5f).AppendCallback(Note("inner end"));
  Sequence outer = NewSequence();
  outer.AppendInterval(0.25f).Append(inner).Join(Track(y, 1, 1)).SetLoops(2);
  // Without loops, the duration is that of a single pass.
  EXPECT_FLOAT_EQ(outer.Duration(false), 1.25f);

  Run(0.5f);
  EXPECT_FLOAT_EQ(x, 0.5f);
  EXPECT_FLOAT_EQ(y, 0.25f);
  Run(0.75f);
  EXPECT_THAT(journal, ElementsAre("inner end"));
  Run(0.5f);
  EXPECT_FLOAT_EQ(x, 0.5f);  // the second loop starts over
  EXPECT_FLOAT_EQ(y, 0.25f);
  Run(0.75f);
  EXPECT_THAT(journal, ElementsAre("inner end", "inner end"));
  EXPECT_FALSE(outer.IsActive());
}

TEST_F(SequenceTest, CompleteRunsTheRestOnceAndAKillFromInsideStopsIt) {
  Sequence sequence = NewSequence();
  sequence.Append(Track(x, 1, 1))
      .AppendCallback(Note("callback"))
      .Append(Track(y, 1, 1).OnComplete(Note("y done")))
      .OnComplete(Note("sequence done"));
  Run(0.5f);
  // Jumping to the end still runs the callbacks that lie ahead, in timeline order. The second call
  // finds a finished sequence and adds nothing.
  sequence.Complete();
  sequence.Complete();
  EXPECT_FLOAT_EQ(x, 1);
  EXPECT_FLOAT_EQ(y, 1);
  EXPECT_THAT(journal, ElementsAre("callback", "y done", "sequence done"));

  journal.clear();
  Sequence stopping = NewSequence();
  // The callback and the end of the tween share the moment 0.5 s, so the kill has to take effect
  // within the same frame. The lambda captures the handle by reference, which is why `stopping`
  // must stay in scope during Run.
  stopping.Append(Track(z, 1, 0.5f).OnComplete([&] { stopping.Kill(); })).AppendCallback(Note("after"));
  Run(1);
  EXPECT_FLOAT_EQ(z, 1);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(stopping.IsActive());
}

TEST_F(SequenceTest, ChildOfADestroyedTargetStopsAndTheRestGoesOn) {
  GameObject& doomed = GameObject::Create("doomed");
  Sequence sequence = NewSequence();
  Tween move = Move(doomed.transform(), {1, 0, 0}, 1).OnComplete(Note("move done"));
  sequence.Append(move).Join(Track(x, 1, 1)).OnComplete(Note("sequence done"));
  Run(0.25f);
  // The child loses its target at 0.25 s. It ends without its completion callback, but the
  // sequence still plays x to 1 s and completes.
  engine.DestroyImmediate(doomed);
  Run(1);
  EXPECT_FLOAT_EQ(x, 1);
  EXPECT_FALSE(move.IsActive());
  EXPECT_THAT(journal, ElementsAre("sequence done"));
}

TEST_F(SequenceTest, OnlyFreshTweensJoinAndDelayedCallsWait) {
  Tween running = Track(x, 1, 1);
  Run(0.25f);
  Tween taken = Track(y, 1, 1);
  Sequence first = NewSequence();
  first.Append(taken);
  Sequence second = NewSequence();
  // Neither tween is accepted: one has already played for a frame, the other belongs to `first`.
  // The duration of 0 shows that nothing was added.
  second.Append(running).Append(taken);
  EXPECT_FLOAT_EQ(second.Duration(), 0);
  Sequence outer = NewSequence();
  outer.Append(first);
  // Accepting this would stretch `first` to 2 s under an outer sequence that has already placed it
  // as 1 s long.
  first.Append(Track(z, 1, 1));  // first is inside another now
  EXPECT_FLOAT_EQ(first.Duration(), 1);
  EXPECT_FLOAT_EQ(outer.Duration(), 1);

  Tween cancelled = DelayedCall(0.5f, Note("never"));
  DelayedCall(0.5f, Note("called"));
  // Killed before its time is up, a delayed call never runs its callback.
  cancelled.Kill();
  Run(0.25f);
  EXPECT_TRUE(journal.empty());
  Run(0.25f);
  EXPECT_THAT(journal, ElementsAre("called"));
}

}  // namespace
}  // namespace engine::tween
