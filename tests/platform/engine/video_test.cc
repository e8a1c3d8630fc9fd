/*
 * Drives a video player with simulated time and checks its state, its clock and the order of its
 * events. The fixture sets up a video of 2 seconds that takes 0.5 seconds to prepare. Events go
 * into a log, most of them as name@tenths of a second, so a test can compare the whole sequence at
 * once. Time moves through engine ticks of 0.1 seconds.
 */
#include "platform/engine/video_player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/engine.h"

namespace engine {
namespace {

class VideoTest : public ::testing::Test {
 protected:
  VideoTest() {
    player.set_playOnAwake(false);
    player.set_source(VideoSource::Url);
    player.set_url("https://videos.example/title.mp4");
    player.set_headless({.length = 2.0, .prepareSeconds = 0.5});
    player.prepareCompleted.Add([this](VideoPlayer& p) { Note("prepared", p); });
    player.started.Add([this](VideoPlayer& p) { Note("started", p); });
    player.loopPointReached.Add([this](VideoPlayer& p) { Note("end", p); });
    player.errorReceived.Add([this](VideoPlayer&, const std::string& message) { log.push_back("error"); });
  }

  void Note(const char* what, VideoPlayer& p) {
    // Adding 0.5 before the cast rounds to the nearest tenth, so 2.5 seconds is logged as 25 even
    // if the sum of the ticks is slightly off.
    log.push_back(std::string(what) + "@" + std::to_string(static_cast<int>(engine.unscaledTime() * 10 + 0.5)));
  }
  void Run(float seconds) {
    // The margin keeps float rounding from adding a tick when t ends just below seconds; Run(0.5f)
    // makes 5 ticks.
    for (float t = 0; t < seconds - 1e-4f; t += 0.1f) engine.Tick(0.1f);
  }

  Engine engine;
  VideoPlayer& player = GameObject::Create("Video").AddComponent<VideoPlayer>();
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(VideoTest, PreparePlayAndEndFollowTheClock) {
  player.Prepare();
  EXPECT_FALSE(player.isPrepared());
  EXPECT_EQ(player.length(), 0.0);
  Run(0.5f);
  EXPECT_TRUE(player.isPrepared());
  EXPECT_EQ(player.length(), 2.0);
  ASSERT_NE(player.texture(), nullptr);
  EXPECT_EQ(player.texture()->width(), 1920);

  player.Play();
  EXPECT_TRUE(player.isPlaying());
  Run(1.0f);
  EXPECT_NEAR(player.time(), 1.0, 1e-4);
  // 60 frames over 2 seconds is 30 a second, so one second in is frame 30.
  EXPECT_EQ(player.frame(), 30);
  EXPECT_EQ(player.frameCount(), 60u);
  Run(1.0f);
  EXPECT_FALSE(player.isPlaying());
  EXPECT_EQ(log, (Log{"prepared@5", "started@5", "end@25"}));
}

TEST_F(VideoTest, PlayPreparesFirstAndLoopingRaisesTheEndEachPass) {
  player.set_isLooping(true);
  player.Play();
  EXPECT_FALSE(player.isPlaying());
  Run(4.6f);
  EXPECT_TRUE(player.isPlaying());
  EXPECT_EQ(log, (Log{"prepared@5", "started@5", "end@25", "end@45"}));
}

TEST_F(VideoTest, AStalledPlayerNeverPreparesOrStarts) {
  player.set_headless({.stalled = true});
  player.Play();
  Run(30.0f);
  EXPECT_FALSE(player.isPrepared());
  EXPECT_FALSE(player.isPlaying());
  EXPECT_TRUE(log.empty());
}

TEST_F(VideoTest, StopReleasesThePreparedVideo) {
  player.Play();
  Run(1.0f);
  player.Stop();
  EXPECT_FALSE(player.isPrepared());
  EXPECT_FALSE(player.isPlaying());
  EXPECT_EQ(player.time(), 0.0);
  EXPECT_EQ(player.texture(), nullptr);
  EXPECT_EQ(player.frame(), -1);
}

TEST_F(VideoTest, PauseHoldsTheTime) {
  player.Play();
  Run(1.0f);
  player.Pause();
  EXPECT_TRUE(player.isPaused());
  // Half a second was played before the pause. The 5 paused seconds move the engine's clock to
  // 6.0, hence started@60, but leave the video at 0.5.
  Run(5.0f);
  player.Play();
  EXPECT_NEAR(player.time(), 0.5, 1e-4);
  EXPECT_EQ(log, (Log{"prepared@5", "started@5", "started@60"}));
}

TEST_F(VideoTest, AClipPlaysForItsOwnLengthAndAMissingSourceIsAnError) {
  player.set_source(VideoSource::VideoClip);
  player.Prepare();
  EXPECT_EQ(log, (Log{"error"}));

  player.set_clip(std::make_shared<VideoClip>("loading", 1.0, 720, 1280));
  // A clip gives its length before it is prepared, unlike the URL source, which reports 0 until
  // then.
  EXPECT_EQ(player.length(), 1.0);
  player.Play();
  Run(1.6f);
  EXPECT_EQ(player.texture()->height(), 1280);
  EXPECT_EQ(log, (Log{"error", "prepared@5", "started@5", "end@15"}));
}

TEST_F(VideoTest, PlayOnAwakeStartsWhenActivated) {
  GameObject& object = GameObject::Create("Loading");
  // Inactive while it is set up, so the clip is in place when activation triggers the play on
  // awake.
  object.SetActive(false);
  auto& loading = object.AddComponent<VideoPlayer>();
  loading.set_clip(std::make_shared<VideoClip>("loading", 1.0));
  object.SetActive(true);
  engine.Tick(0.1f);
  EXPECT_TRUE(loading.isPlaying());
}

}  // namespace
}  // namespace engine
