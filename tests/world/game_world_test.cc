#include "src/world/game_world.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/asset_bundle.h"
#include "platform/engine/asset_bundle_writer.h"
#include "platform/engine/audio_clip.h"
#include "platform/engine/camera.h"
#include "platform/engine/game_object.h"
#include "src/core/sound_manager.h"
#include "src/ui/ui_root.h"
#include "src/ui/ui_state.h"
#include "src/world/world_assembly.h"
#include "tests/ui/ui_fixture.h"

namespace zarvo::vrell {
namespace {

using GameManager::SoundManager;
using World::Game_World;

// The world as the client's scene assembles it, with its music in a bundle and
// an advert of 2 seconds.
class GameWorldAdTest : public testing::UiTest {
 protected:
  GameWorldAdTest() {
    engine::GameObject& root = engine::GameObject::Create("objStateWorld");
    root.SetActive(false);
    system::HierarchyMgr::Instance().objStateWorld = &root;
    engine::AssetBundleWriter writer("sound");
    writer.Add(engine::AudioClip(SoundManager::Name_World_BGM, 60.0f));
    EXPECT_TRUE(engine::AssetBundle::LoadFromMemory(writer.Finish()));
    World::WorldAssembly::Assemble();
    camera = engine::Camera::main();
    player = Game_World::_inst->_adYoutubeCtr.get();
    player->set_headless({.length = 2.0});
    sound.PlayBGM(Common::SoundType_BGM, SoundManager::Name_World_BGM);
  }

  bool MusicPlays() const { return sound.audioBGM().isPlaying(); }
  bool CameraOn() const { return camera->gameObject().activeSelf(); }
  bool PlayerShown() const { return player->gameObject().activeSelf(); }

  SoundManager& sound = SoundManager::Instance();
  engine::Camera* camera = nullptr;
  engine::VideoPlayer* player = nullptr;
};

TEST_F(GameWorldAdTest, TheAssembledWorldKeepsItsPlayerAwayAndTheCameraOn) {
  ASSERT_TRUE(Game_World::_inst);
  ASSERT_NE(camera, nullptr);
  EXPECT_TRUE(CameraOn());
  EXPECT_FALSE(PlayerShown());
}

TEST_F(GameWorldAdTest, TheAdvertTakesTheScreenUntilItEndsThenRunsTheEndActionOnce) {
  Ui::PopupLayer* box = root->ShowSingleWarringPop("title", "message");
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->gameObject().activeSelf());
  int ends = 0;
  Game_World::_inst->ShowYouTubeAd([&] {
    ++ends;
    EXPECT_TRUE(CameraOn()) << "the world is back when the action runs";
  });

  EXPECT_FALSE(box->gameObject().activeSelf()) << "every screen closes";
  EXPECT_FALSE(CameraOn());
  EXPECT_TRUE(PlayerShown());
  EXPECT_EQ(player->url(), Game_World::_inst->strAdVideoUrl);
  EXPECT_EQ(root->uiState(), Ui::UiState_ADVideoPlay);
  EXPECT_FALSE(MusicPlays());
  Run(1.9f);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_EQ(ends, 0);

  Run(0.2f);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(CameraOn());
  EXPECT_EQ(root->uiState(), Ui::UiState_HUD);
  EXPECT_TRUE(MusicPlays());
  EXPECT_EQ(sound.audioBGM().clip()->name(), SoundManager::Name_World_BGM);
  EXPECT_EQ(sound.audioBGM().volume(), 1.0f);
  EXPECT_TRUE(PlayerShown()) << "put away half a second later";
  Run(0.5f);
  EXPECT_FALSE(PlayerShown());
  Run(3.0f);
  EXPECT_EQ(ends, 1);
}

TEST_F(GameWorldAdTest, WithoutAnEndActionTheAdvertStillReturnsToTheWorldAtTheMusicSwitchVolume) {
  sound.isSoundOnoff_Music = false;
  Game_World::_inst->ShowYouTubeAd(nullptr);
  Run(2.1f);
  EXPECT_TRUE(CameraOn());
  EXPECT_EQ(root->uiState(), Ui::UiState_HUD);
  EXPECT_TRUE(MusicPlays());
  EXPECT_EQ(sound.audioBGM().volume(), 0.0f) << "the music switch is off";
  Run(0.5f);
  EXPECT_FALSE(PlayerShown());
}

TEST_F(GameWorldAdTest, SetInitPutsAPlayingAdvertAwayAndForgetsItsEndAction) {
  int ends = 0;
  Game_World::_inst->ShowYouTubeAd([&] { ++ends; });
  Run(0.5f);
  Game_World::_inst->SetInit();
  EXPECT_FALSE(PlayerShown());
  EXPECT_FALSE(player->isPlaying());
  Game_World::_inst->OnFinishYoutube();
  EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace zarvo::vrell
