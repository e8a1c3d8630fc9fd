/*
 * Advances the engine in steps of 0.1 seconds and checks how an audio source's playing state,
 * position and one-shot record respond. The fixture gives each test its own engine, one source
 * that does not start by itself, and clips of 1 and 0.5 seconds. Playback moves only while the
 * engine ticks, so a test sets the source up, runs some seconds, then reads the state.
 */
#include "platform/engine/audio_source.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/audio_listener.h"
#include "platform/engine/engine.h"

namespace engine {
namespace {

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() { source.set_playOnAwake(false); }

  void Run(float seconds) {
    // The slack absorbs rounding in the summed steps, which could otherwise add a tick: Run(0.9f)
    // makes nine ticks, not ten.
    for (float t = 0; t < seconds - 1e-4f; t += 0.1f) engine.Tick(0.1f);
  }

  // Declared before the source, because members are initialised in this order and the source's
  // object is created while the engine exists.
  Engine engine;
  AudioSource& source = GameObject::Create("AudioSource_OneShot").AddComponent<AudioSource>();
  std::shared_ptr<AudioClip> click = std::make_shared<AudioClip>("Click", 1.0f);
  std::shared_ptr<AudioClip> goods = std::make_shared<AudioClip>("Goods", 0.5f);
};

TEST_F(AudioTest, PlaysForTheClipsLengthThenStopsAtTimeZero) {
  source.set_clip(click);
  source.Play();
  Run(0.9f);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.9f, 1e-4f);
  Run(0.2f);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.time(), 0.0f);
}

TEST_F(AudioTest, LoopingClipPlaysUntilStopped) {
  source.set_clip(click);
  source.set_loop(true);
  source.Play();
  Run(3.5f);
  EXPECT_TRUE(source.isPlaying());
  // Three full laps of the 1-second clip leave 0.5.
  EXPECT_NEAR(source.time(), 0.5f, 1e-3f);
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, PlayDelayedStartsLateAndCountsAsPlayingMeanwhile) {
  source.set_clip(click);
  source.PlayDelayed(1.0f);
  Run(0.5f);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FLOAT_EQ(source.time(), 0.0f);
  Run(1.0f);
  // 1.5 seconds have passed and the delay took the first one.
  EXPECT_NEAR(source.time(), 0.5f, 1e-4f);
  Run(0.6f);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, OneShotsOverlapAreRecordedAndKeepTheSourcePlaying) {
  source.PlayOneShot(goods, 0.8f);
  Run(0.2f);
  source.PlayOneShot(click, 2.0f);
  source.PlayOneShot(nullptr);
  ASSERT_EQ(source.playedOneShots().size(), 2u);
  EXPECT_EQ(source.playedOneShots()[0].clip, goods);
  EXPECT_FLOAT_EQ(source.playedOneShots()[0].volumeScale, 0.8f);
  EXPECT_EQ(source.playedOneShots()[1].clip, click);
  // The goods shot ended at 0.5. The click began at 0.2 and lasts until 1.2, so it sounds at 1.1
  // and is over at 1.3.
  Run(0.9f);
  EXPECT_TRUE(source.isPlaying()) << "the second shot still sounds";
  Run(0.2f);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.playedOneShots().size(), 2u) << "the record outlives playback";
}

TEST_F(AudioTest, PauseAndTheListenersPauseHoldThePlace) {
  source.set_clip(click);
  source.Play();
  Run(0.3f);
  source.Pause();
  EXPECT_FALSE(source.isPlaying());
  Run(2.0f);
  source.UnPause();
  EXPECT_NEAR(source.time(), 0.3f, 1e-4f);

  AudioListener::set_pause(true);
  Run(2.0f);
  EXPECT_NEAR(source.time(), 0.3f, 1e-4f);
  // The listener is still paused here, so only this flag lets the time move on from 0.3.
  source.set_ignoreListenerPause(true);
  Run(0.2f);
  EXPECT_NEAR(source.time(), 0.5f, 1e-4f);
}

TEST_F(AudioTest, PlaybackIgnoresTheTimeScaleAndFollowsThePitch) {
  source.set_clip(click);
  engine.set_timeScale(0.0f);
  source.set_pitch(2.0f);
  source.Play();
  Run(0.3f);
  // A zero time scale would freeze scaled time; 0.3 real seconds at pitch 2 give 0.6.
  EXPECT_NEAR(source.time(), 0.6f, 1e-4f);
}

TEST_F(AudioTest, DisabledSourcePlaysNothingAndDisablingStops) {
  source.set_clip(click);
  source.Play();
  source.set_enabled(false);
  EXPECT_FALSE(source.isPlaying());
  source.Play();
  source.PlayOneShot(goods);
  EXPECT_FALSE(source.isPlaying());
  EXPECT_TRUE(source.playedOneShots().empty());
}

TEST_F(AudioTest, PlayOnAwakeStartsWhenTheObjectIsActivated) {
  GameObject& object = GameObject::Create("PoolingSoundObject");
  // Switched off before the source is added, so that the clip is in place when activation starts
  // playback.
  object.SetActive(false);
  auto& pooled = object.AddComponent<AudioSource>();
  pooled.set_clip(goods);
  object.SetActive(true);
  EXPECT_TRUE(pooled.isPlaying());
  object.SetActive(false);
  EXPECT_FALSE(pooled.isPlaying());
}

TEST_F(AudioTest, ChangingTheClipStopsTheOldOne) {
  source.set_clip(click);
  source.Play();
  source.set_clip(goods);
  EXPECT_FALSE(source.isPlaying());
  source.set_time(3.0f);
  EXPECT_FLOAT_EQ(source.time(), 0.5f) << "time stays within the clip";
}

}  // namespace
}  // namespace engine
