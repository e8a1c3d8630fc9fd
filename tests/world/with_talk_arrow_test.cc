/*
 * Ticks an arrow by hand through one and a half legs of its bob, then hides and shows it to check
 * that the image returns to its starting place and the tween ends.
 */
#include "src/world/with_talk_arrow.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace zarvo::vrell::World {
namespace {

using engine::Vector3;

TEST(WithTalkArrowTest, BobsWhileShownAndIsPutBackWhenHiddenOrShownAgain) {
  engine::Engine engine;
  engine::GameObject& arrow = engine::GameObject::Create("Arrow");
  arrow.SetActive(false);
  engine::GameObject& image = engine::GameObject::Create("Image", &arrow.transform());
  // A starting height other than zero tells a return to the origin from a plain reset to zero.
  image.transform().set_localPosition(Vector3(0, 1, 0));
  auto& bob = arrow.AddComponent<WithTalk_Arrow>();
  bob._trs_Image = &image.transform();
  bob._end_Value = 2;

  arrow.SetActive(true);
  // 30 ticks make 0.3 s, half of a 0.6 s leg; the 60 that follow end at 0.9 s, half way through
  // the second leg.
  for (int i = 0; i < 30; ++i) engine.Tick(0.01f);  // half way up
  EXPECT_GT(image.transform().localPosition().y, 1.0f);
  EXPECT_LT(image.transform().localPosition().y, 2.0f);
  for (int i = 0; i < 60; ++i) engine.Tick(0.01f);  // up, and half way down again
  EXPECT_LT(image.transform().localPosition().y, 2.0f) << "back and forth";
  EXPECT_TRUE(bob._tween.IsPlaying());

  arrow.SetActive(false);
  EXPECT_EQ(image.transform().localPosition(), Vector3(0, 1, 0));
  EXPECT_FALSE(bob._tween.IsActive());

  arrow.SetActive(true);
  engine.Tick(0.01f);
  EXPECT_LT(image.transform().localPosition().y, 1.1f) << "a fresh bob from the origin";
}

}  // namespace
}  // namespace zarvo::vrell::World
