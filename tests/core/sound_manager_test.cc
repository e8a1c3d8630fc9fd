/*
 * Checks SoundManager with three short clips from an in-memory bundle and the built-in title
 * music. Effects are played by SoundObjects taken from a pool, which move out of it while busy and
 * return once their clip has run out or they are stopped; music and one-shots each have a source
 * of their own. Engine ticks move the time on, so every wait in a test is a Run that is longer
 * than the clip it waits for.
 */
#include "src/core/sound_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/resources.h"
#include "src/core/built_in_resources.h"
#include "tests/core/test_bundle.h"

namespace zarvo::vrell::GameManager {
namespace {

using Common::SoundType_BGM;
using Common::SoundType_Effect;
using Common::SoundType_Run;
using Common::SoundType_Voice;

class SoundManagerTest : public testing::BundleTest {
 protected:
  // The lengths matter to the tests: Click is over after half a second and Goods after one.
  SoundManagerTest() {
    engine::AssetBundleWriter writer("sound");
    writer.Add(engine::AudioClip("Click", 0.5f));
    writer.Add(engine::AudioClip("Goods", 1.0f));
    writer.Add(engine::AudioClip("world_bgm", 60.0f));
    Open(writer);
  }

  // A player counts as idle when it hangs below the pool and is inactive. Checking both catches
  // one that was switched off but left under its target.
  int IdlePlayers() const {
    int idle = 0;
    for (const auto& player : sound.soundObjects()) {
      const bool pooled = player->transform().parent() == &sound.trans_Pool().transform();
      idle += pooled && !player->gameObject().activeSelf() ? 1 : 0;
    }
    return idle;
  }

  void Run(float seconds) {
    // Many small ticks instead of one long one, so that players are updated throughout the time as
    // in a running game.
    for (float t = 0; t < seconds; t += 0.1f) engine.Tick(0.1f);
  }

  // The title music is built in before the manager caches it.
  bool built_in_ = (Util::BuiltInResources::Register(), true);
  // Declared after built_in_ because members are initialised in the order of their declaration.
  SoundManager& sound = SoundManager::Instance();
};

TEST_F(SoundManagerTest, ThePoolGrowsForOverlappingPlayersAndTakesThemBack) {
  EXPECT_EQ(sound.soundObjects().size(), 4u);
  std::vector<SoundObject*> players;
  for (int i = 0; i < 5; ++i) players.push_back(sound.Play(SoundType_Effect, "Click"));
  // Four players are ready from the start, and the fifth overlapping sound adds one that stays in
  // the pool afterwards.
  EXPECT_EQ(sound.soundObjects().size(), 5u);
  EXPECT_EQ(IdlePlayers(), 0);
  for (SoundObject* player : players) {
    EXPECT_EQ(player->soundObjectState, SoundObjectState_Play);
    EXPECT_EQ(player->transform().parent(), &sound.transform());
  }
  Run(1.0f);
  EXPECT_EQ(IdlePlayers(), 5);
  EXPECT_EQ(players[0]->soundObjectState, SoundObjectState_Wait);
  // A returned player lets go of its clip.
  EXPECT_EQ(players[0]->audioSource().clip(), nullptr);
  // An idle player is taken again before the pool grows.
  sound.Play(SoundType_Effect, "Click");
  EXPECT_EQ(sound.soundObjects().size(), 5u);
}

TEST_F(SoundManagerTest, LoopingAnd3DPlayersReturnWhenStoppedOrFinished) {
  SoundObject* loop = sound.PlayLoop(SoundType_Run, "Click");
  engine::GameObject& target = engine::GameObject::Create("Avatar");
  SoundObject* spatial = sound.Play3D(target, SoundType_Effect, "Goods");
  ASSERT_NE(spatial, nullptr);
  EXPECT_EQ(spatial->transform().parent(), &target.transform());
  EXPECT_EQ(spatial->audioSource().rolloffMode(), engine::AudioRolloffMode::Linear);
  EXPECT_EQ(spatial->audioSource().maxDistance(), 1000.0f);
  Run(3.0f);
  // Three seconds outlast both clips. Of four players two were taken; the one playing Goods is
  // back and the loop is still out, which leaves 3.
  EXPECT_EQ(IdlePlayers(), 3) << "the 3D player came back, the loop did not";
  EXPECT_TRUE(loop->gameObject().activeSelf());
  sound.StopSoundType(SoundType_Run);
  EXPECT_EQ(IdlePlayers(), 4);
}

TEST_F(SoundManagerTest, MissingClipsPlayNothingAndAreLookedUpAgain) {
  EXPECT_EQ(sound.Play(SoundType_Effect, "Missing"), nullptr);
  EXPECT_EQ(sound.PlayBGM(SoundType_BGM, "Missing"), nullptr);
  // A failed Play must not keep a player out of the pool.
  EXPECT_EQ(IdlePlayers(), 4);
  engine::AssetBundleWriter late("late");
  late.Add(engine::AudioClip("Missing", 1.0f));
  Open(late);
  // The earlier miss was not remembered, so a bundle opened later can still supply the clip.
  EXPECT_NE(sound.Play(SoundType_Effect, "Missing"), nullptr);
}

TEST_F(SoundManagerTest, ClearingTheClipsKeepsTheBuiltInTitleMusic) {
  EXPECT_NE(sound.PlayBGM(SoundType_BGM, SoundManager::Name_Title_BGM), nullptr);
  ASSERT_NE(sound.GetClip(SoundType_Effect, "Click"), nullptr);
  // Takes away the source of the clips but not the manager's cache. Once ClearSoundData empties
  // that too, Click has nowhere left to come from, while the title music still has its built-in
  // copy.
  engine::AssetBundle::UnloadAllAssetBundles(true);
  EXPECT_NE(sound.GetClip(SoundType_Effect, "Click"), nullptr) << "still cached";
  sound.ClearSoundData();
  EXPECT_EQ(sound.GetClip(SoundType_Effect, "Click"), nullptr);
  engine::AudioSource* music = sound.PlayBGM(SoundType_BGM, SoundManager::Name_Title_BGM);
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->clip()->name(), "title_bgm");
  EXPECT_TRUE(music->loop());
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(SoundManagerTest, VolumesFollowTheSwitchesAndClampOneShots) {
  sound.SetVolume(SoundType_Effect, 0.8f);
  sound.PlayOneShot(SoundType_Effect, "Goods", 2.0f);
  sound.PlayOneShot(SoundType_Effect, "Goods", 0.5f);
  ASSERT_EQ(sound.audioOneShot().playedOneShots().size(), 2u);
  // The scale is the type's volume times the argument, held to 1: 0.8 * 2.0 = 1.6 becomes 1.0, and
  // 0.8 * 0.5 gives 0.4.
  EXPECT_FLOAT_EQ(sound.audioOneShot().playedOneShots()[0].volumeScale, 1.0f);
  EXPECT_FLOAT_EQ(sound.audioOneShot().playedOneShots()[1].volumeScale, 0.4f);

  // Every effect kind shares the one-shot source.
  sound.SetVolume(SoundType_Voice, 0.25f);
  EXPECT_FLOAT_EQ(sound.audioOneShot().volume(), 0.25f);

  // Started before the switches change, to show that SetAllVolume also reaches players that are
  // already sounding.
  SoundObject* effect = sound.PlayLoop(SoundType_Effect, "Click");
  sound.isSoundOnoff_Music = false;
  sound.isSoundOnoff_Effect = true;
  sound.SetAllVolume();
  EXPECT_FLOAT_EQ(sound.audioBGM().volume(), 0.0f);
  EXPECT_FLOAT_EQ(effect->audioSource().volume(), 1.0f);
  for (auto type : {SoundType_Effect, SoundType_Voice, SoundType_Run}) EXPECT_FLOAT_EQ(sound.volume(type), 1.0f);
  sound.isSoundOnoff_Effect = false;
  sound.SetAllVolume();
  EXPECT_FLOAT_EQ(effect->audioSource().volume(), 0.0f);
  EXPECT_FLOAT_EQ(sound.volume(SoundType_Run), 0.0f);
}

TEST_F(SoundManagerTest, TheBankLowersTheMusicOnlyWhileItIsOn) {
  sound.isSoundOnoff_Music = false;
  sound.SetBankRoomVolume(SoundManager::kBuildingBank);
  // With the music off the call is ignored, and the stored volume keeps its starting value.
  EXPECT_FLOAT_EQ(sound.volume(SoundType_BGM), 1.0f);
  sound.isSoundOnoff_Music = true;
  sound.SetBankRoomVolume(SoundManager::kBuildingBank);
  EXPECT_FLOAT_EQ(sound.audioBGM().volume(), 0.1f);
  sound.SetBankRoomVolume(SoundManager::kBuildingBankVipRoom);
  EXPECT_FLOAT_EQ(sound.audioBGM().volume(), 0.3f);
  sound.SetBankRoomVolume(3);  // a hotel changes nothing
  EXPECT_FLOAT_EQ(sound.audioBGM().volume(), 0.3f);
}

TEST_F(SoundManagerTest, PausingHoldsPlayersUntilResumed) {
  SoundObject* player = sound.Play(SoundType_Effect, "Goods");
  sound.PlayBGM(SoundType_BGM, "world_bgm");
  sound.PauseSoundAll();
  EXPECT_EQ(player->soundObjectState, SoundObjectState_Pause);
  EXPECT_FALSE(sound.audioBGM().isPlaying());
  Run(2.0f);
  EXPECT_TRUE(player->gameObject().activeSelf()) << "a paused player stays busy";
  // Resumes by type and clip name, so the music, paused by the same PauseSoundAll, stays silent.
  sound.UnPauseSoundClip(SoundType_Effect, "Goods");
  EXPECT_EQ(player->soundObjectState, SoundObjectState_Play);
  EXPECT_FALSE(sound.audioBGM().isPlaying());
  // The two paused seconds did not use up the one-second clip; it finishes now and its player
  // returns.
  Run(2.0f);
  EXPECT_EQ(IdlePlayers(), 4);
}

}  // namespace
}  // namespace zarvo::vrell::GameManager
