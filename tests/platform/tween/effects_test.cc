/*
 * Tests the tweens whose path is more than a blend of two values: shakes, which wander around a
 * resting pose and come back to it, and text that is typed out character by character. Shakes are
 * random, so they are recorded frame by frame from a seeded generator and judged by their
 * properties, not by exact positions. Typing is judged by the string that the setter last
 * received.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/tween/shake_tweener.h"
#include "platform/tween/text_tweener.h"
#include "platform/tween/transform_tweens.h"
#include "tests/platform/tween/tween_fixture.h"

namespace engine::tween {
namespace {

class EffectsTest : public TweenFixture {
 protected:
  // The 16 frames of ShakePath at this step make 0.8 s, the length of its shake, so the last
  // recorded position is the final one.
  static constexpr float kShakeFrame = 0.05f;

  // The local positions of a shake of `transform`, frame by frame to its end.
  std::vector<Vector3> ShakePath(Transform& transform, int seed, float randomness = 90, bool snapping = false) {
    // Seeding right before the shake is what makes two paths comparable, since the generator is
    // shared by the tweens of the manager.
    tweens.random().InitState(seed);
    ShakePosition(transform, 0.8f, 1.5f, 10, randomness, snapping).SetEase(Ease::Linear).OnComplete(Note("done"));
    std::vector<Vector3> path;
    for (int frame = 0; frame < 16; ++frame) {
      engine.Tick(kShakeFrame);
      path.push_back(transform.localPosition());
    }
    return path;
  }

  Transform& camera = GameObject::Create("camera").transform();
  const Vector3 rest{1, 2, 3};
};

TEST_F(EffectsTest, ShakeStaysWithinItsStrengthFadesOutAndEndsAtRest) {
  camera.set_localPosition(rest);
  const std::vector<Vector3> path = ShakePath(camera, 7);
  EXPECT_THAT(journal, ::testing::ElementsAre("done"));
  EXPECT_EQ(path.back(), rest);
  float early = 0;  // the largest offset of the first 0.2 s
  float late = 0;   // and of the last 0.2 s
  for (std::size_t i = 0; i < path.size(); ++i) {
    const float offset = Vector3::Distance(path[i], rest);
    EXPECT_LE(offset, 1.5f + 1e-4f);
    // Frames 0 to 3 end at 0.05 to 0.2 s, frames 12 to 15 at 0.65 to 0.8 s.
    if (i < 4) early = std::max(early, offset);
    if (i >= 12) late = std::max(late, offset);
  }
  EXPECT_GT(early, 1.0f);
  EXPECT_LT(late, early / 2);
}

TEST_F(EffectsTest, ShakeRepeatsForTheSameSeed) {
  camera.set_localPosition(rest);
  const std::vector<Vector3> first = ShakePath(camera, 7);
  // Starts where the first shake ended. That is the rest position again, so equal seeds must give
  // equal paths.
  const std::vector<Vector3> again = ShakePath(camera, 7);
  const std::vector<Vector3> other = ShakePath(camera, 8);
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
}

TEST_F(EffectsTest, ShakeWithoutRandomnessGoesBackAndForthOnOneLine) {
  camera.set_localPosition(rest);
  const std::vector<Vector3> path = ShakePath(camera, 3, 0);
  const Vector3 line = path[1] - rest;  // the first point, at 0.1 s
  for (const Vector3& position : path) {
    // The cross product vanishes for parallel and for opposite vectors alike, so either side of
    // the rest position passes.
    EXPECT_LT(Vector3::Cross(position - rest, line).magnitude(), 1e-4f);
  }
}

TEST_F(EffectsTest, SnappedShakeKeepsWholeNumbersAndRotationShakeReturns) {
  const std::vector<Vector3> path = ShakePath(camera, 5, 90, true);
  for (const Vector3& position : path) {
    for (float component : {position.x, position.y, position.z}) EXPECT_EQ(component, std::round(component));
  }

  Transform& goal = GameObject::Create("goal").transform();
  const Quaternion start = Quaternion::Euler(0, 30, 0);
  goal.set_localRotation(start);
  ShakeRotation(goal, 1, 45).SetEase(Ease::Linear);
  Run(0.5f);
  // Halfway through, the rotation must be off its start; otherwise the check at the end would also
  // pass for a shake that does nothing.
  EXPECT_FALSE(goal.localRotation() == start);
  Run(0.5f);
  EXPECT_EQ(goal.localRotation(), start);
}

struct TypingCase {
  std::string text;
  bool richText;
  float duration;  // one second per character
  float at;
  std::string shown;
};

TEST_F(EffectsTest, TypingRevealsCharactersAndKeepsTagsWhole) {
  const std::string colored = "<color=#ff0000>ab</color>cd";
  const std::string hangul = "\xea\xb0\x80\xeb\x82\x98\xeb\x8b\xa4";  // three syllables
  // The time in seconds equals the number of characters shown. An opening tag appears with the
  // first character after it, a closing tag together with the last character before it. Each
  // syllable of the Korean text takes three bytes in UTF-8, so two of them are the first six
  // bytes.
  const TypingCase cases[] = {
      {colored, true, 4, 0.5f, ""},
      {colored, true, 4, 1, "<color=#ff0000>a"},
      {colored, true, 4, 2, "<color=#ff0000>ab</color>"},
      {colored, true, 4, 3, "<color=#ff0000>ab</color>c"},
      {colored, true, 4, 4, colored},
      {"<b>x", false, 4, 2, "<b"},  // without rich text a tag is plain characters
      {"a<3 b", true, 5, 2, "a<"},  // not a tag
      {hangul, true, 3, 2, hangul.substr(0, 6)},
  };
  for (const TypingCase& c : cases) {
    // Most cases stop before their text is complete. A tween left running would write through its
    // reference into the string of an earlier pass, which no longer exists.
    tweens.KillAll();
    // The first case expects an empty string, so this start value proves that the setter was
    // called at all.
    std::string shown = "unset";
    TypeText([&](const std::string& text) { shown = text; }, c.text, c.duration, c.richText)
        .SetEase(Ease::Linear);
    Run(c.at);
    EXPECT_EQ(shown, c.shown) << c.text << " at " << c.at;
  }
}

}  // namespace
}  // namespace engine::tween
